#include "TestScreens.h"

#include "screens/testing/FinalTest.h"

#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Picture.h"
#include "ui/RadioButton.h"

#include <QKeyEvent>

#include <random>
#include <vector>

namespace {

using testing_support::TestScreens;

// The final test's questions as the design lays them out: the radio buttons top to bottom, the
// right one, and the mark slots (the own screen's tick and cross, the copies on Form26 and Form27).
struct Question {
    int screen;
    std::vector<const char*> radios;
    const char* right;
    const char* tick;
    const char* cross;
    const char* copyOn26 = nullptr;
    const char* copyOn27 = nullptr;
};

// clang-format off
const std::vector<Question> questions{
    {25, {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4"}, "RadioButton1", "Image2", "Image6", "Image18", "Image9"},
    {25, {"RadioButton5", "RadioButton6", "RadioButton12"}, "RadioButton6", "Image5", "Image9", "Image19", "Image10"},
    {25, {"RadioButton8", "RadioButton7"}, "RadioButton8", "Image4", "Image8", "Image20", "Image11"},
    {25, {"RadioButton9", "RadioButton10", "RadioButton11", "RadioButton14"}, "RadioButton10", "Image3", "Image7", "Image21", "Image12"},
    {26, {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4"}, "RadioButton2", "Image6", "Image7", nullptr, "Image13"},
    {26, {"RadioButton5", "RadioButton6", "RadioButton7"}, "RadioButton5", "Image11", "Image8", nullptr, "Image14"},
    {26, {"RadioButton8", "RadioButton9", "RadioButton10", "RadioButton11"}, "RadioButton9", "Image12", "Image9", nullptr, "Image15"},
    {26, {"RadioButton12", "RadioButton13"}, "RadioButton12", "Image13", "Image10", nullptr, "Image16"},
    {27, {"RadioButton1", "RadioButton2", "RadioButton11"}, "RadioButton1", "Image2", "Image3"},
    {27, {"RadioButton3", "RadioButton4", "RadioButton5", "RadioButton6"}, "RadioButton3", "Image6", "Image4"},
    {27, {"RadioButton7", "RadioButton8", "RadioButton9", "RadioButton10"}, "RadioButton8", "Image7", "Image5"},
};
// The grade screen's tick and cross for each question.
const std::vector<std::pair<const char*, const char*>> gradeMarks{
    {"Image3", "Image2"},   {"Image4", "Image5"},   {"Image6", "Image7"},   {"Image8", "Image9"},
    {"Image10", "Image11"}, {"Image12", "Image13"}, {"Image14", "Image15"}, {"Image16", "Image17"},
    {"Image18", "Image19"}, {"Image20", "Image21"}, {"Image22", "Image23"},
};
// clang-format on

const Question& question(int number) {
    return questions.at(static_cast<std::size_t>(number - 1));
}

enum class Given { Right, Wrong, None };

// The mark table: fewer than nine right answers out of eleven give "2".
QString markFor(int right) {
    switch (right) {
    case 11:
        return "5";
    case 10:
        return "4";
    case 9:
        return "3";
    default:
        return "2";
    }
}

class FinalTest : public TestScreens {
protected:
    void SetUp() override { openFromMainScreen(true); }
    // No answer may end in an error report.
    void TearDown() override { EXPECT_EQ(messages.errors, QStringList()); }

    // A new run: every screen made afresh, the answer record empty.
    void restartProgram() {
        screens.reset();
        screens = app::startUp();
    }
    // The final-test screen in view.
    int current() const {
        for (const int screen : visibleScreens())
            if (screen >= 25 && screen <= 27)
                return screen;
        return 0;
    }
    // By the navigation bars: Next from Form25 and Form26, Back from Form27 and Form26.
    void goToScreen(int screen) {
        while (current() != 0 && current() < screen)
            click(current(), "SpeedButton2");
        while (current() > screen)
            click(current(), "SpeedButton1");
        ASSERT_EQ(current(), screen);
    }
    // Answers question `number` right or with its first wrong option, from its own screen.
    void answer(int number, Given given) {
        const Question& q = question(number);
        goToScreen(q.screen);
        const char* chosen = q.right;
        if (given == Given::Wrong)
            chosen = q.radios.front() == std::string(q.right) ? q.radios.at(1) : q.radios.front();
        click(q.screen, chosen);
    }
    // Answers every question of the vector that a student can answer (a question comes into view
    // only when the one before it on its screen is answered), and returns what was really given.
    std::vector<Given> answerAll(std::vector<Given> givens) {
        for (int number = 1; number <= 11; ++number) {
            const Question& q = question(number);
            const bool firstOfScreen = number == 1 || question(number - 1).screen != q.screen;
            auto& given = givens.at(static_cast<std::size_t>(number - 1));
            if (!firstOfScreen && givens.at(static_cast<std::size_t>(number - 2)) == Given::None)
                given = Given::None;
            if (given != Given::None)
                answer(number, given);
        }
        return givens;
    }

    ui::RadioButton& radio(int screen, const char* name) const {
        return control<ui::RadioButton>(screen, name);
    }
    const QImage* copyIn(int screen, const char* slot) const {
        const auto& image = control<ui::Image>(screen, slot);
        return image.hasPicture() ? &image.picture() : nullptr;
    }

    void openGradeScreen() {
        goToScreen(27);
        click(27, "SpeedButton3");
        settle();
        ASSERT_EQ(visibleScreens(), (std::vector<int>{21, 27}));
    }
    void expectGrade(const std::vector<Given>& givens) {
        int right = 0;
        for (std::size_t i = 0; i < givens.size(); ++i) {
            const bool isRight = givens.at(i) == Given::Right;
            right += isRight ? 1 : 0;
            EXPECT_EQ(shown(21, gradeMarks.at(i).first), isRight) << "question " << i + 1;
            EXPECT_EQ(shown(21, gradeMarks.at(i).second), !isRight) << "question " << i + 1;
        }
        EXPECT_EQ(control<ui::Label>(21, "Label3").caption(), QString::number(right));
        EXPECT_EQ(control<ui::Label>(21, "Label4").caption(), markFor(right));
    }
};

// Every question right or wrong or, where the screen allows it, left unanswered: the marks on the
// questions' own screens, their copies on the later screens, and the record.
TEST_F(FinalTest, EachAnswerIsMarkedOnItsScreenAndCopiedToTheLaterScreens) {
    const QImage tick = assessment::tickPicture().image();
    const QImage cross = assessment::crossPicture().image();
    std::mt19937 random(1403);
    for (int run = 0; run < 12; ++run) {
        restartProgram();
        openFromMainScreen(true);
        std::vector<Given> wanted(11);
        for (Given& given : wanted)
            given = static_cast<Given>(random() % 3);
        const std::vector<Given> givens = answerAll(wanted);
        for (int number = 1; number <= 11; ++number) {
            SCOPED_TRACE(testing::Message() << "run " << run << ", question " << number);
            const Question& q = question(number);
            const Given given = givens.at(static_cast<std::size_t>(number - 1));
            EXPECT_EQ(shown(q.screen, q.tick), given == Given::Right);
            EXPECT_EQ(shown(q.screen, q.cross), given == Given::Wrong);
            const QImage* expected = given == Given::Right ? &tick : given == Given::Wrong ? &cross : nullptr;
            for (const auto& [screen, slot] : {std::pair{26, q.copyOn26}, std::pair{27, q.copyOn27}}) {
                if (!slot)
                    continue;
                const QImage* copy = copyIn(screen, slot);
                EXPECT_EQ(copy != nullptr, expected != nullptr) << "Form" << screen << " " << slot;
                if (copy && expected) {
                    EXPECT_EQ(*copy, *expected) << "Form" << screen << " " << slot;
                }
            }
            EXPECT_EQ(assessment::AnswerRecord[number].chosen != 0, given != Given::None);
            EXPECT_EQ(assessment::AnswerRecord.isRight(number), given == Given::Right);
        }
    }
}

TEST_F(FinalTest, TheGradeCountsTheRightAnswersAndGivesTheMarkOfTheTable) {
    // The questions of Form27 must all be answered to reach the result; before them, any prefix
    // of each screen's questions, each answer right or wrong.
    auto all = [](Given given) { return std::vector<Given>(11, given); };
    auto except = [](std::vector<Given> givens, std::initializer_list<int> wrong) {
        for (int number : wrong)
            givens.at(static_cast<std::size_t>(number - 1)) = Given::Wrong;
        return givens;
    };
    std::vector<std::vector<Given>> vectors{
        all(Given::Right),
        except(all(Given::Right), {7}),
        except(all(Given::Right), {1, 11}),
        except(all(Given::Right), {2, 5, 9}),
        all(Given::Wrong),
        {Given::None, Given::None, Given::None, Given::None, Given::None, Given::None, Given::None,
         Given::None, Given::Right, Given::Right, Given::Right},
    };
    std::mt19937 random(2111);
    for (int extra = 0; extra < 10; ++extra) {
        std::vector<Given> givens(11);
        for (Given& given : givens)
            given = static_cast<Given>(random() % 3);
        for (int number = 9; number <= 11; ++number)
            givens.at(static_cast<std::size_t>(number - 1)) = random() % 2 ? Given::Right : Given::Wrong;
        vectors.push_back(givens);
    }
    for (std::size_t run = 0; run < vectors.size(); ++run) {
        SCOPED_TRACE(testing::Message() << "vector " << run);
        restartProgram();
        openFromMainScreen(true);
        const std::vector<Given> givens = answerAll(vectors.at(run));
        openGradeScreen();
        expectGrade(givens);
    }
}

TEST_F(FinalTest, AnAnsweredQuestionCannotBeChangedByMouseOrKeyboard) {
    answer(1, Given::Wrong); // RadioButton2
    EXPECT_TRUE(shown(25, "Image6"));
    for (const char* other : {"RadioButton1", "RadioButton3", "RadioButton4"}) {
        EXPECT_FALSE(radio(25, other).isEnabled()) << other;
        click(25, other);
    }
    click(25, "RadioButton2"); // the chosen one again
    EXPECT_TRUE(radio(25, "RadioButton2").isChecked());
    EXPECT_TRUE(radio(25, "RadioButton2").isEnabled());

    // The keys that move a radio group's choice or check the focused button, within the group (Tab
    // would rightly lead on to the next question's group).
    radio(25, "RadioButton2").setFocus();
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Space}) {
        QTest::keyClick(&form(25), key);
        if (QWidget* focused = QApplication::focusWidget())
            QTest::keyClick(focused, Qt::Key_Space);
    }
    for (const char* other : {"RadioButton1", "RadioButton3", "RadioButton4"})
        EXPECT_FALSE(radio(25, other).isChecked()) << other;
    EXPECT_TRUE(radio(25, "RadioButton2").isChecked());
    EXPECT_EQ(assessment::AnswerRecord[1].chosen, 2);
    EXPECT_FALSE(assessment::AnswerRecord.isRight(1));
    EXPECT_TRUE(shown(25, "Image6"));
    EXPECT_FALSE(shown(25, "Image2"));

    // Answering the next question leaves the first one's answer checked: each is its own group.
    answer(2, Given::Right);
    EXPECT_TRUE(radio(25, "RadioButton2").isChecked());
    EXPECT_TRUE(radio(25, "RadioButton6").isChecked());

    // Nothing brings the choice back on a second pass through the test.
    goToScreen(27);
    goToScreen(25);
    EXPECT_FALSE(radio(25, "RadioButton1").isEnabled());
    EXPECT_TRUE(shown(25, "Image6"));
}

TEST_F(FinalTest, AnyAnswerBringsUpTheNextQuestionAndTheLastOneTheResultButton) {
    const std::vector<std::vector<const char*>> revealed{
        {},
        {"Label7", "Panel3"},
        {"Label10", "Label24", "Label26", "Panel4"},
        {"Label13", "Panel5"},
        {},
        {"Label7", "Panel3"},
        {"Label11", "Image14", "Panel4"},
        {"Label16", "Label17", "Panel5"},
        {},
        {"Label6", "Panel3"},
        {"Label11", "Image8", "Label13", "Panel4"},
    };
    for (int number = 1; number <= 11; ++number) {
        const Question& q = question(number);
        goToScreen(q.screen);
        const bool nextOnScreen = number < 11 && question(number + 1).screen == q.screen;
        const std::vector<const char*> next =
            nextOnScreen ? revealed.at(static_cast<std::size_t>(number)) : std::vector<const char*>{};
        for (const char* name : next) {
            EXPECT_FALSE(shown(q.screen, name)) << "question " << number + 1 << " " << name;
        }
        EXPECT_FALSE(shown(27, "SpeedButton3"));
        answer(number, number % 2 ? Given::Wrong : Given::Right);
        for (const char* name : next) {
            EXPECT_TRUE(shown(q.screen, name)) << "question " << number + 1 << " " << name;
        }
    }
    EXPECT_TRUE(shown(27, "SpeedButton3"));
    EXPECT_EQ(control<ui::SpeedButton>(27, "SpeedButton3").caption(), "   результат     ");
}

TEST_F(FinalTest, TheGradeFollowsLaterAnswersWhenItsWindowIsActivatedAgain) {
    answerAll({Given::None, Given::None, Given::None, Given::None, Given::None, Given::None, Given::None,
               Given::None, Given::Right, Given::Right, Given::Wrong});
    openGradeScreen();
    expectGrade({Given::None, Given::None, Given::None, Given::None, Given::None, Given::None, Given::None,
                 Given::None, Given::Right, Given::Right, Given::Wrong});

    // With the grade screen still open, answer question 1 and come back to the grade screen.
    click(27, "SpeedButton1");
    click(26, "SpeedButton1");
    click(25, "RadioButton1");
    form(21).activateWindow();
    settle();
    expectGrade({Given::Right, Given::None, Given::None, Given::None, Given::None, Given::None, Given::None,
                 Given::None, Given::Right, Given::Right, Given::Wrong});
}

TEST_F(FinalTest, ClosingTheGradeReturnsToTheLastScreenAndTheMainScreenIsAsItWasLeft) {
    // The main screen is left with its "КОНТРОЛЬ" row open.
    restartProgram();
    advance(10'000);
    control<ui::SpeedButton>(1, "SpeedButton3").click();
    std::set<std::string> mainScreenControls;
    for (const ui::Control* each : form(1).findChildren<ui::Control*>())
        mainScreenControls.insert(each->objectName().toStdString());
    const std::set<std::string> inViewOnMain = shownOf(1, mainScreenControls);
    chooseFromMenuBar(1, {"Разделы", "Контроль", "Итоговый тест"});
    answerAll({Given::Right, Given::Right, Given::Right, Given::Right, Given::Right, Given::Right,
               Given::Right, Given::Right, Given::Right, Given::Right, Given::Right});
    openGradeScreen();
    expectGrade(std::vector<Given>(11, Given::Right));

    click(21, "SpeedButton1");
    EXPECT_EQ(visibleScreens(), std::vector<int>{27});
    // The result stays available; the window's own close box closes the grade as OK does.
    click(27, "SpeedButton3");
    settle();
    expectGrade(std::vector<Given>(11, Given::Right));
    form(21).close();
    EXPECT_EQ(visibleScreens(), std::vector<int>{27});
    EXPECT_EQ(ending.requests, 0);
    chooseFromMenuBar(27, {"файл", "на главную"});
    EXPECT_EQ(visibleScreens(), std::vector<int>{1});
    EXPECT_EQ(shownOf(1, mainScreenControls), inViewOnMain);
}

} // namespace

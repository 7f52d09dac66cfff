/*
 * Checks the quiz on screen 29: how it judges a choice, when it brings up the next question, what
 * it keeps between answers and visits, and where its pictures sit. The expectations stand in one
 * table with an entry per question, and the tests drive the screen with clicks and compare it with
 * that table. Sets of control names carry most checks: the fixture filters a set down to what is
 * shown, so one comparison proves both what is in view and what is hidden. Questions appear one
 * after another, so a test has to answer them in order before it can click in a later one.
 */
#include "TestScreens.h"

#include "app/Navigation.h"

#include "ui/Colors.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Picture.h"
#include "ui/RadioButton.h"

#include <vector>

namespace {

using testing_support::TestScreens;
using Names = std::set<std::string>;

// One question as the screen should hold it. The strings name controls of screen 29, except
// `wrongText`, which is the caption expected of the wrong verdict. `right` has to be one of
// `radios`, or no click would ever count as correct.
struct Question {
    std::vector<const char*> radios; // top to bottom
    const char* right;
    const char* rightVerdict;
    const char* wrongVerdict;
    const char* wrongText;
    const char* smilingFace;
    const char* sadFace;
    Names controls; // its text, option labels and panel
};

// clang-format off
const std::vector<Question> questions{
    {{"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4"}, "RadioButton1", "Label6", "Label7",
     "Вы не правы! Это катодное покрытие.", "Image3", "Image8", {"Label1", "Label2", "Label3", "Label4", "Label5", "Panel1"}},
    {{"RadioButton5", "RadioButton6", "RadioButton7", "RadioButton8"}, "RadioButton7", "Label14", "Label13",
     "Вы не правы! Это катодное покрытие.", "Image4", "Image9", {"Label8", "Label9", "Label10", "Label11", "Label12", "Panel2"}},
    {{"RadioButton9", "RadioButton10", "RadioButton11", "RadioButton12"}, "RadioButton10", "Label21", "Label20",
     "Вы не правы! Это анодное покрытие.", "Image5", "Image10", {"Label15", "Label16", "Label17", "Label18", "Label19", "Panel3"}},
    {{"RadioButton13", "RadioButton14", "RadioButton15", "RadioButton16"}, "RadioButton16", "Label28", "Label27",
     "Вы не правы! Это анодное покрытие.", "Image6", "Image11", {"Label22", "Label23", "Label24", "Label25", "Label26", "Panel4"}},
};
// clang-format on

const Question& question(int number) {
    // Numbers count from 1, as in the test comments, while the table counts from 0: question(2) is
    // entry 1. A number outside the table, 0 included, makes at() throw.
    return questions.at(static_cast<std::size_t>(number - 1));
}

// Both verdicts and both faces together, so that comparing the shown ones with an expected pair
// also fails when the opposite verdict or face is still in view.
Names feedbackOf(const Question& q) {
    return {q.rightVerdict, q.wrongVerdict, q.smilingFace, q.sadFace};
}

// The student's way in: the coatings lesson, once it has been typed, and its "Тестик" button.
class Quiz : public TestScreens {
protected:
    // The waits come before the steps that depend on them: the main screen's title first, then the
    // lesson whose button opens the quiz. If the quiz is not the one visible screen, the fatal
    // assertion keeps the test body from running.
    void SetUp() override {
        advance(10'000);
        nav::goTo(form(1), form(6));
        advance(30'000);
        click(6, "SpeedButton7");
        ASSERT_EQ(visibleScreens(), std::vector<int>{29});
    }
    bool checked(const char* radio) const { return control<ui::RadioButton>(29, radio).isChecked(); }
};

TEST_F(Quiz, AtFirstOnlyTheFirstQuestionIsInViewWithNothingCheckedAndNoVerdict) {
    for (std::size_t i = 0; i < questions.size(); ++i) {
        const Question& q = questions.at(i);
        // The first question has to show its whole set, the later ones nothing of theirs.
        EXPECT_EQ(shownOf(29, q.controls), i == 0 ? q.controls : Names{}) << "question " << i + 1;
        EXPECT_EQ(shownOf(29, feedbackOf(q)), Names{}) << "question " << i + 1;
        for (const char* radio : q.radios)
            EXPECT_FALSE(checked(radio)) << radio;
    }
    EXPECT_TRUE(shown(29, "Image7")) << "the activity series";
}

// Every option of every question, each after every other: the verdict and the face follow the
// choice, and every answer brings up the next question.
TEST_F(Quiz, EachChoiceIsJudgedWithItsVerdictAndFaceAndBringsUpTheNextQuestion) {
    // Runs in table order because the clicks on one question bring the next into view.
    for (std::size_t i = 0; i < questions.size(); ++i) {
        const Question& q = questions.at(i);
        SCOPED_TRACE(testing::Message() << "question " << i + 1);
        for (const char* first : q.radios)
            for (const char* then : q.radios)
                for (const char* radio : {first, then}) {
                    // A button that is already checked is passed over, so each click made changes
                    // the choice. With options A and B, the pair (A, A) clicks A once; (A, B) then
                    // finds A checked and clicks just B.
                    if (checked(radio))
                        continue;
                    click(29, radio);
                    const bool right = std::string(radio) == q.right;
                    const Names expected =
                        right ? Names{q.rightVerdict, q.smilingFace} : Names{q.wrongVerdict, q.sadFace};
                    EXPECT_EQ(shownOf(29, feedbackOf(q)), expected) << radio;
                    // The last question has no successor, and at(i + 1) would throw there.
                    if (i + 1 < questions.size()) {
                        EXPECT_EQ(shownOf(29, questions.at(i + 1).controls), questions.at(i + 1).controls);
                    }
                }
        // Captions and colours are read whether or not the label is in view, so both verdicts can
        // be checked after the last click.
        EXPECT_EQ(control<ui::Label>(29, q.rightVerdict).caption(), "Верно! Молодец!");
        EXPECT_EQ(control<ui::Label>(29, q.rightVerdict).fontColor(), ui::clLime);
        EXPECT_EQ(control<ui::Label>(29, q.wrongVerdict).caption(), QString::fromUtf8(q.wrongText));
        EXPECT_EQ(control<ui::Label>(29, q.wrongVerdict).fontColor(), ui::clYellow);
    }
}

TEST_F(Quiz, AnsweringAQuestionAgainClearsTheNextVerdictButLeavesItsFaceAndChoice) {
    // This answer also brings question 2 into view, which the click on RadioButton7 needs.
    click(29, "RadioButton2"); // wrong
    EXPECT_TRUE(shown(29, "Label7"));
    EXPECT_TRUE(shown(29, "Image8"));
    click(29, "RadioButton7"); // question 2, right
    EXPECT_TRUE(checked("RadioButton2")) << "each question is its own group";
    EXPECT_EQ(shownOf(29, feedbackOf(question(2))), (Names{"Label14", "Image4"}));

    click(29, "RadioButton1"); // question 1 again, right this time
    EXPECT_EQ(shownOf(29, feedbackOf(question(1))), (Names{"Label6", "Image3"}));
    // Label14 has gone, while the face Image4 stays from the earlier answer, as does the choice
    // checked next.
    EXPECT_EQ(shownOf(29, feedbackOf(question(2))), Names{"Image4"});
    EXPECT_TRUE(checked("RadioButton7"));
}

TEST_F(Quiz, TheLastAnswerBringsUpNothingAndTheArrowLeadsBackToTheCoatingsLessonAsTheQuizWasLeft) {
    // The last options in order are RadioButton4, 8, 12 and 16. The first three are wrong and the
    // fourth is right, hence the right verdict and smiling face expected of question 4.
    for (const Question& q : questions)
        click(29, q.radios.back());
    // One text label and the panel of each question stand for the whole question.
    const Names everything{"Label1", "Label8", "Label15", "Label22", "Panel1", "Panel2", "Panel3", "Panel4"};
    EXPECT_EQ(shownOf(29, everything), everything);
    EXPECT_EQ(shownOf(29, feedbackOf(question(4))), (Names{"Label28", "Image6"}));

    click(29, "Image2");
    EXPECT_EQ(visibleScreens(), std::vector<int>{6});
    // Coming back must find the same screen state: questions, choice and feedback are compared
    // with what was there before leaving.
    nav::goTo(form(6), form(29));
    EXPECT_EQ(shownOf(29, everything), everything);
    EXPECT_TRUE(checked("RadioButton16"));
    EXPECT_EQ(shownOf(29, feedbackOf(question(4))), (Names{"Label28", "Image6"}));
}

TEST_F(Quiz, TheFacesAreSeeThroughPicturesOfOneSizeAndTheArrowAndStripSitWhereTheDesignPutsThem) {
    struct Placed {
        const char* name;
        QRect place;
        bool transparent;
    };
    const std::vector<Placed> pictures{
        // The strip 8 px clear of the window's top; the faces, round on the blue, one as large as
        // the other.
        {"Image7", {48, 8, 673, 41}, false},   {"Image2", {728, 592, 33, 33}, true},
        {"Image3", {504, 104, 107, 97}, true}, {"Image8", {504, 104, 107, 97}, true},
        {"Image6", {504, 528, 107, 97}, true}, {"Image11", {504, 528, 107, 97}, true},
    };
    for (const Placed& p : pictures) {
        const auto& image = control<ui::Image>(29, p.name);
        EXPECT_EQ(image.geometry(), p.place) << p.name;
        EXPECT_EQ(image.isTransparent(), p.transparent) << p.name;
        // Picture and box are of equal size, so the box neither cuts the picture nor leaves a
        // margin around it.
        EXPECT_EQ(image.picture().size(), p.place.size()) << p.name;
    }
}

} // namespace

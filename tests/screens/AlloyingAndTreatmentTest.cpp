#include "ProtectionLessons.h"

#include "ui/Image.h"
#include "ui/Label.h"

#include <memory>

namespace {

using timeline::Row;

// The alloying lesson: step 3 has one idle tick after its text.
const std::vector<Row> alloying{
    {"Label1", "Антикоррозионное и жаростойкое легирование металла ", 51},
    {"Label2", "- это введение в состав сплавов компонентов повышающих ", 55},
    {"Label3", "устойчивость к коррозии и жаростойкость например,хрома, ", 57},
    {"Label4", "вольфрама и других элементов. ", 30},
};

const std::vector<Row> treatment{
    {"Label1", "О б р а б о т к а    к о р р о з и о н н о й   с р е д ы ", 57},
    {"Label2", "Деаэрация ", 10, {"Image3"}},
    {"Label3", "- это удаление кислорода ", 25},
    {"Label4", "Применение ингибиторов ", 23, {"Image2"}},
    {"Label6", "например, ", 10},
    {"Label7", ", ", 2, {"Image4"}},
    {"Label8", ", ", 2, {"Image5"}},
    {"Label9", "и др. ", 6, {"Image6"}},
    {"Label10", "Ингибиторы адсорбируются на поверхности ", 40},
    {"Label11", "металла, образуя тонкие пленки, при этом они ", 45},
    {"Label5", "препятствуют катодному и анодному процессам. ", 45},
};

const QString inhibitors = QStringLiteral("Вещества, замедляющие коррозию");

// Stands for the student reading the message box: while it is "open", time goes on.
class ReadingTheBox final : public ui::MessageSink {
public:
    explicit ReadingTheBox(std::function<void()> whileOpen) : whileOpen_(std::move(whileOpen)) {
        ui::setMessageSink(this);
    }
    ~ReadingTheBox() override { ui::setMessageSink(previous); }
    void message(const QString& text) override {
        shown << text;
        whileOpen_();
    }
    void error(const QString& text) override { errors << text; }
    QStringList shown;
    QStringList errors;
    ui::MessageSink* previous = nullptr;

private:
    std::function<void()> whileOpen_;
};

class AlloyingAndTreatment : public ProtectionLessons {
protected:
    // The coatings lesson from the index, then its Next.
    void openAlloyingByNext() {
        backToMainScreenOnly();
        openIndexFromMainScreen();
        realClick(control<ui::SpeedButton>(5, "SpeedButton1"));
        clickAndStartCounting(6, "SpeedButton5");
        ASSERT_EQ(visibleScreens(), std::vector<int>{9});
    }
    // The treatment lesson left open behind the index it opened from its menu, and the alloying
    // lesson opened above the index.
    void leaveTreatmentOpenAndOpenAlloying(int treatmentTick) {
        backToMainScreenOnly();
        openIndexFromMainScreen();
        clickAndStartCounting(5, "SpeedButton3");
        toTick(treatmentTick);
        chooseFromMenu(10, {"разделы", "теория", "защита от коррозии"});
        ASSERT_EQ(visibleScreens(), (std::vector<int>{5, 10}));
        realClick(control<ui::SpeedButton>(5, "SpeedButton2"));
        ASSERT_EQ(visibleScreens(), (std::vector<int>{5, 9, 10}));
    }
};

TEST_F(AlloyingAndTreatment, TheAlloyingLessonTypesItsDefinitionWithOneIdleTickOnItsThirdLine) {
    openAlloyingByNext();
    ASSERT_EQ(timeline::length(alloying), 197);
    expectWholeLesson(9, alloying);
}

TEST_F(AlloyingAndTreatment, NextOfTheAlloyingLessonOpensTheTreatmentLessonFromItsEmptyScreen) {
    openAlloyingByNext();
    toTick(60);
    clickAndStartCounting(9, "SpeedButton3");
    EXPECT_EQ(visibleScreens(), std::vector<int>{10});
    ASSERT_EQ(timeline::length(treatment), 276);
    expectWholeLesson(10, treatment);
}

TEST_F(AlloyingAndTreatment, NextOfTheAlloyingLessonStartsAnOpenTreatmentLessonAgainWithOneScript) {
    // Finished long ago, in mid-line, and on the tick its first line is done.
    for (const int leftAt : {400, 100, 58}) {
        SCOPED_TRACE(testing::Message() << "treatment left at tick " << leftAt);
        leaveTreatmentOpenAndOpenAlloying(leftAt);
        toTick(leftAt + 30);
        clickAndStartCounting(9, "SpeedButton3");
        EXPECT_EQ(visibleScreens(), (std::vector<int>{5, 10}));
        for (int tick : {0, 1, 2, 57, 58, 59, 130, 276, 300}) {
            toTick(tick);
            expectLesson(10, treatment, tick);
        }
    }
}

TEST_F(AlloyingAndTreatment, TheInhibitorsMessageComesUpOnceTheWordsAreTypedAndEveryScriptGoesOnMeanwhile) {
    backToMainScreenOnly();
    openIndexFromMainScreen();
    clickAndStartCounting(5, "SpeedButton3");
    auto& words = control<ui::Label>(10, "Label4");
    EXPECT_EQ(words.cursor().shape(), Qt::PointingHandCursor);
    // The alloying lesson opened over the index types along with the treatment lesson, and both go on
    // while the box is open.
    chooseFromMenu(10, {"разделы", "теория", "защита от коррозии"});
    realClick(control<ui::SpeedButton>(5, "SpeedButton2"));
    const int alloyingFrom = tickNow();
    toTick(117);
    ReadingTheBox box([this] { advance(40 * 40); });
    box.previous = &messages;
    realClick(words);
    EXPECT_EQ(box.shown, QStringList{inhibitors});
    expectLesson(10, treatment, 157);
    expectLesson(9, alloying, 157 - alloyingFrom);

    // After the end, as often as the student likes.
    toTick(400);
    realClick(words);
    realClick(words);
    EXPECT_EQ(box.shown, (QStringList{inhibitors, inhibitors, inhibitors}));
    expectLesson(10, treatment, 400 + 80);
    EXPECT_TRUE(box.errors.isEmpty());
}

TEST_F(AlloyingAndTreatment, TheIndexStaysUnderTheAlloyingLessonAndItsHomeButtonBringsItForward) {
    backToMainScreenOnly();
    openIndexFromMainScreen();
    clickAndStartCounting(5, "SpeedButton2");
    EXPECT_EQ(visibleScreens(), (std::vector<int>{5, 9}));
    toTick(30);
    realClick(control<ui::SpeedButton>(9, "SpeedButton2"));
    EXPECT_EQ(visibleScreens(), std::vector<int>{5});
    toTick(100);
    expectLesson(9, alloying, 100);
}

} // namespace

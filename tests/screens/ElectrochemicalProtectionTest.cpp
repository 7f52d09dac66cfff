/*
 * Checks a lesson screen that types its text line by line and the static screen opened over it.
 * Each test starts from the main screen, reaches screen 11 by the Next chain or straight from the
 * index, and compares the lesson with the row table at chosen ticks. Ticks count from the click
 * made through clickAndStartCounting, so that call has to be the one that opens the lesson before
 * toTick or expectLesson is used.
 */
#include "ProtectionLessons.h"

#include "ui/Image.h"
#include "ui/Label.h"

namespace {

using timeline::Row;

// Cathodic protection: seven lines under a heading that is there from the start; step 6 has one
// idle tick after its text.
const std::vector<Row> cathodicProtection{
    {"Label1", "заключается в том, что защищаемая ", 34},
    {"Label2", "конструкция, находящаяся в среде электролита (например, ", 56},
    {"Label4", "в почвенной воде), присоединяется к катоду внешнего источника ", 62},
    {"Label5", "тока и выполняет роль катода. Кусок старого металла (рельс, ", 60},
    {"Label6", "балка), присоединенный к аноду внешнего источника тока, ", 56},
    {"Label7", "погружают в эту же среду. В процессе коррозии этот кусок ", 58},
    {"Label8", "металла выполняет роль анода и разрушается. ", 44},
};

class ElectrochemicalProtection : public ProtectionLessons {
protected:
    // Next from the alloying lesson through the treatment lesson, as the course runs.
    void openByNext() {
        backToMainScreenOnly();
        openIndexFromMainScreen();
        realClick(control<ui::SpeedButton>(5, "SpeedButton1"));
        realClick(control<ui::SpeedButton>(6, "SpeedButton5"));
        realClick(control<ui::SpeedButton>(9, "SpeedButton3"));
        // Only this last click starts the count, because it is the one that brings up screen 11;
        // the earlier clicks just walk the course.
        clickAndStartCounting(10, "SpeedButton3");
        ASSERT_EQ(visibleScreens(), std::vector<int>{11});
    }
    void expectHeadingAndDiagram() const {
        EXPECT_EQ(control<ui::Label>(11, "Label3").caption(), "Катодная защита");
        EXPECT_TRUE(shown(11, "Label3"));
        EXPECT_TRUE(shown(11, "Image2"));
        EXPECT_TRUE(control<ui::Image>(11, "Image2").hasPicture());
    }
};

TEST_F(ElectrochemicalProtection, TypesSevenLinesBesideTheHeadingAndDiagramShownFromTheStart) {
    openByNext();
    // The row numbers add up to 370 (34 + 56 + 62 + 60 + 56 + 58 + 44); the other 7 ticks match
    // one extra per row.
    ASSERT_EQ(timeline::length(cathodicProtection), 377);
    expectHeadingAndDiagram();
    expectWholeLesson(11, cathodicProtection);
    expectHeadingAndDiagram();
}

TEST_F(ElectrochemicalProtection, TheProtectorScreenOpensOverTheLessonWhichGoesOnTypingAndIsFoundFurtherOn) {
    backToMainScreenOnly();
    openIndexFromMainScreen();
    clickAndStartCounting(5, "SpeedButton4");
    ASSERT_EQ(visibleScreens(), std::vector<int>{11});
    toTick(80);
    realClick(control<ui::SpeedButton>(11, "SpeedButton4"));
    EXPECT_EQ(visibleScreens(), (std::vector<int>{11, 30}));
    // toTick takes a tick counted from the lesson's opening, not a step: 120 more ticks pass here
    // while screen 30 covers the lesson.
    toTick(200);
    realClick(control<ui::SpeedButton>(30, "SpeedButton1")); // Back
    EXPECT_EQ(visibleScreens(), std::vector<int>{11});
    expectLesson(11, cathodicProtection, 200);
    toTick(377);
    expectLesson(11, cathodicProtection, 377);

    realClick(control<ui::SpeedButton>(11, "SpeedButton4"));
    realClick(control<ui::SpeedButton>(30, "SpeedButton2")); // Section home: the main screen
    // Section home leaves the lesson visible, so screen 11 stays in the list beside the main
    // screen.
    EXPECT_EQ(visibleScreens(), (std::vector<int>{1, 11}));
}

TEST_F(ElectrochemicalProtection, TheProtectorScreenIsStaticWithItsDefinitionAndDiagram) {
    backToMainScreenOnly();
    openIndexFromMainScreen();
    realClick(control<ui::SpeedButton>(5, "SpeedButton4"));
    realClick(control<ui::SpeedButton>(11, "SpeedButton4"));
    EXPECT_EQ(control<ui::Label>(30, "Label1").caption(), "Протекторная защита");
    EXPECT_EQ(control<ui::Label>(30, "Label2").caption(), "- это соединение протектора ");
    EXPECT_TRUE(control<ui::Image>(30, "Image8").hasPicture());
    const QRect window(QPoint(), form(30).client()->size());
    QStringList words;
    for (const char* line : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"}) {
        const auto& label = control<ui::Label>(30, line);
        words << label.caption();
        EXPECT_FALSE(label.caption().isEmpty()) << line;
        EXPECT_FALSE(label.geometry().intersects(control<ui::Image>(30, "Image8").geometry())) << line;
        EXPECT_TRUE(window.contains(label.geometry())) << line;
    }
    // The captions are joined because a term may stand in any of the labels; "разруш" is a stem,
    // so it matches any ending.
    for (const char* term : {"протектор", "анод", "проводник", "разруш"})
        EXPECT_TRUE(words.join(' ').contains(QString::fromUtf8(term))) << term;
    EXPECT_EQ(form(30).revealScript(), nullptr);
}

TEST_F(ElectrochemicalProtection, ShowingTheLessonAgainEmptiesItsLinesAndTypesThemAgain) {
    openByNext();
    // Stops partway through the third row: the first two take 35 + 57 = 92 ticks and the third
    // lasts until 155.
    toTick(150);
    realClick(control<ui::SpeedButton>(11, "SpeedButton2")); // Section home: the index
    ASSERT_EQ(visibleScreens(), std::vector<int>{5});
    clickAndStartCounting(5, "SpeedButton4");
    // Ascending, since the count only runs forward: 0 shows the old text gone, 35 and 36 straddle
    // the end of the first row (34 + 1), and 378 is one past the end.
    for (int tick : {0, 1, 35, 36, 377, 378}) {
        toTick(tick);
        expectLesson(11, cathodicProtection, tick);
    }
    expectHeadingAndDiagram();
}

} // namespace

/*
 * Checks the main screen from its typed title to its buttons, menu and painting. Most tests first
 * move the clock to a tick of the title, then click, and compare the controls shown on screen 1 or
 * the numbers of the visible screens. The buttons form a tree of rows: some clicks open or close
 * rows, others go to a lesson or start the external trainer. Painting tests grab the client area
 * and compare pixels, which needs the title to be finished first.
 */
#include "support/Input.h"
#include "support/Program.h"

#include "screens/shell/Unit1.h"

#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/Picture.h"
#include "ui/SpeedButton.h"

#include <QMenuBar>
#include <QTest>
#include <QTimer>

namespace {

using testing_support::ProgramTest;

class MainScreen : public ProgramTest {
protected:
    // Tick n of the title comes n × 200 ms after creation.
    void toTick(int n) { advance(n * 200 - elapsed_), elapsed_ = n * 200; }
    // Builds the control's name from its number, so button(4) finds "SpeedButton4" on screen 1.
    ui::SpeedButton& button(int n) {
        return control<ui::SpeedButton>(1, ("SpeedButton" + std::to_string(n)).c_str());
    }
    // Calls the button's click directly, with no mouse event, so neither its position nor what
    // covers it matters here.
    void click(int n) { button(n).click(); }
    // isHidden reads the control's own flag, not whether its window is on the desktop. A row
    // therefore still counts as shown after a click has hidden the whole main screen. The name
    // must be that of an existing child of screen 1.
    bool shown(const QString& name) { return !form(1).findChild<QWidget*>(name)->isHidden(); }
    // The main-screen controls that are shown now, by their short names (SB1 ... SB16, Image2).
    QStringList shownControls() {
        // The names come out in the fixed order of the list below, whatever order the controls
        // appeared in. Tests that compare without sorting write their expected lists in this
        // order.
        QStringList names;
        for (const char* name :
             {"SpeedButton1", "SpeedButton2", "SpeedButton3", "Image2", "SpeedButton8", "SpeedButton9",
              "SpeedButton4", "SpeedButton5", "SpeedButton12", "SpeedButton6", "SpeedButton7",
              "SpeedButton10", "SpeedButton11", "SpeedButton15", "SpeedButton16"})
            if (shown(name))
                names << QString(name).replace("SpeedButton", "SB");
        return names;
    }
    // Milliseconds that toTick has moved the clock so far. toTick(5) followed by toTick(12)
    // advances 1000 ms and then 1400 ms. A direct call of advance is not counted here, so the two
    // should not be mixed before a toTick.
    int elapsed_ = 0;
};

TEST_F(MainScreen, TypesTheTitleAndBringsInTheMainButtonsTickByTick) {
    struct Moment {
        int tick;
        const char* label1;
        const char* label2;
        QStringList shown;
    };
    // Each title has eight letters and a closing space, nine steps in all. Ticks 1 to 9 type the
    // first, tick 10 changes nothing, ticks 11 to 19 type the second, tick 20 changes nothing
    // again, and ticks 21 to 23 bring in the buttons. Tick 60 shows that nothing follows.
    const std::vector<Moment> moments{
        {0, "", "", {}},
        {1, "Т", "", {}},
        {9, "ТАВРОЛИН ", "", {}},
        {10, "ТАВРОЛИН ", "", {}},
        {11, "ТАВРОЛИН ", "В", {}},
        {19, "ТАВРОЛИН ", "ВЕРНИДАЛ ", {}},
        {20, "ТАВРОЛИН ", "ВЕРНИДАЛ ", {}},
        {21, "ТАВРОЛИН ", "ВЕРНИДАЛ ", {"SB1"}},
        {22, "ТАВРОЛИН ", "ВЕРНИДАЛ ", {"SB1", "SB2"}},
        {23, "ТАВРОЛИН ", "ВЕРНИДАЛ ", {"SB1", "SB2", "SB3", "Image2"}},
        {60, "ТАВРОЛИН ", "ВЕРНИДАЛ ", {"SB1", "SB2", "SB3", "Image2"}},
    };
    auto& screen = static_cast<TForm1&>(form(1));
    for (const Moment& m : moments) {
        toTick(m.tick);
        EXPECT_EQ(screen.Label1->caption(), QString(m.label1)) << "tick " << m.tick;
        EXPECT_EQ(screen.Label2->caption(), QString(m.label2)) << "tick " << m.tick;
        EXPECT_EQ(shownControls(), m.shown) << "tick " << m.tick;
    }
    EXPECT_FALSE(screen.reveal().isRunning());
}

TEST_F(MainScreen, TheTitleIsTypedOncePerRunEvenWhenTheScreenIsLeftAndShownAgain) {
    toTick(5);
    // The screen is hidden at tick 5 and shown at tick 12. The second label then reads two
    // letters, from ticks 11 and 12, so the typing went on while hidden and did not start over on
    // showing.
    form(1).Hide();
    toTick(12);
    form(1).Show();
    auto& screen = static_cast<TForm1&>(form(1));
    EXPECT_EQ(screen.Label1->caption(), "ТАВРОЛИН ");
    EXPECT_EQ(screen.Label2->caption(), "ВЕ");
}

// Paths through the buttons, each from the finished title: after every click, the controls shown.
TEST_F(MainScreen, ButtonClicksOpenAndCloseTheRowsOfSectionButtons) {
    struct Path {
        std::vector<int> clicks;
        QStringList shownAfter;
    };
    const QStringList topRow{"SB1", "SB8", "SB9"};
    const QStringList theory = topRow + QStringList{"SB4", "SB5", "SB12"};
    // Clicks build on one another: 1 opens the theory row, 5 adds SB6 and SB7, 7 adds SB10 and
    // SB11. A click higher up closes what lies deeper: a second 5 takes SB10 and SB11 away, and 8
    // or 9 closes the theory row.
    const std::vector<Path> paths{
        {{1}, theory},
        {{1, 5}, theory + QStringList{"SB6", "SB7"}},
        {{1, 5, 7}, theory + QStringList{"SB6", "SB7", "SB10", "SB11"}},
        {{1, 5, 7, 5}, theory + QStringList{"SB6", "SB7"}},
        {{1, 5, 7, 4}, theory + QStringList{"SB6"}},
        {{1, 5, 6}, theory + QStringList{"SB6", "SB7"}},
        {{2}, topRow},
        {{3}, topRow + QStringList{"SB15", "SB16"}},
        {{1, 9}, topRow + QStringList{"SB15", "SB16"}},
        {{1, 9, 1}, theory},
        {{1, 5, 7, 8}, topRow},
        {{1, 5, 7, 9}, topRow + QStringList{"SB15", "SB16"}},
    };
    toTick(23);
    const QStringList firstLayout = shownControls();
    for (const Path& path : paths) {
        // Each path starts again from the first layout.
        for (const char* name : {"SpeedButton1", "SpeedButton2", "SpeedButton3", "Image2"})
            form(1).findChild<QWidget*>(name)->show();
        // The reset works even after a path that ended in a lesson (4 goes to screen 15, 6 to
        // screen 2) and left the main screen hidden, because show and hide on a child change its
        // own flag, the one shownControls reads.
        for (const char* name :
             {"SpeedButton8", "SpeedButton9", "SpeedButton4", "SpeedButton5", "SpeedButton12", "SpeedButton6",
              "SpeedButton7", "SpeedButton10", "SpeedButton11", "SpeedButton15", "SpeedButton16"})
            form(1).findChild<QWidget*>(name)->hide();
        ASSERT_EQ(shownControls(), firstLayout);
        for (int n : path.clicks)
            click(n);
        // Both lists are sorted, so the check is about which controls are shown and not about
        // their order.
        QStringList expected = path.shownAfter;
        QStringList actual = shownControls();
        expected.sort();
        actual.sort();
        EXPECT_EQ(actual, expected) << "path ending with " << path.clicks.back();
    }
}

TEST_F(MainScreen, SectionButtonsGoToTheirLessonHidingTheMainScreen) {
    // Each button with the clicks that bring it in first.
    const std::vector<std::tuple<std::vector<int>, int, int>> buttons{
        {{1}, 4, 15}, {{1, 5}, 6, 2},   {{1, 5, 7}, 10, 12}, {{1, 5, 7}, 11, 14},
        {{1}, 12, 5}, {{1, 9}, 15, 22}, {{1, 9}, 16, 25},
    };
    toTick(23);
    for (const auto& [before, button, target] : buttons) {
        // The previous row left its lesson open; hiding every screen before showing the main one
        // makes the single expected number exact.
        for (app::Screen* screen : screens->all())
            screen->Hide();
        form(1).Show();
        for (int n : before)
            click(n);
        click(button);
        EXPECT_EQ(visibleScreens(), std::vector<int>{target}) << "SpeedButton" << button;
    }
}

TEST_F(MainScreen, TheTrainerButtonsLaunchTheTrainerBeforeChangingTheButtons) {
    toTick(23);
    bool pipesShownAtLaunch = false;
    // This hook runs during the launch, so it catches the state between the start of the trainer
    // and the change of layout. Image2 must still be shown at that point and be gone once the
    // click has returned.
    launches.onLaunch = [&] { pipesShownAtLaunch = shown("Image2"); };
    click(2);
    EXPECT_EQ(launches.commandLines, QStringList{testing_support::externalTrainer()});
    EXPECT_TRUE(pipesShownAtLaunch);
    EXPECT_FALSE(shown("Image2"));
    click(8);
    EXPECT_EQ(launches.commandLines.size(), 2);
    EXPECT_EQ(visibleScreens(), std::vector<int>{1});
}

TEST_F(MainScreen, ARealClickOnAButtonReachesIt) {
    toTick(23);
    ui::SpeedButton& theory = button(1);
    // A mouse event sent to the widget, unlike the fixture's click; (20, 20) lies inside the 177
    // by 46 button.
    QTest::mouseClick(&theory, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(shown("SpeedButton4"));
}

TEST_F(MainScreen, MenuItemsOpenTheirScreensOverTheMainScreenAndTestsGoToTheirFirstPage) {
    struct Item {
        const char* name;
        int opens;
        bool mainStaysVisible;
    };
    const std::vector<Item> items{
        {"N14", 15, true}, {"N15", 2, true},   {"N17", 12, true},  {"N18", 14, true}, {"N19", 5, true},
        {"N20", 20, true}, {"N9", 17, true},   {"N11", 18, true},  {"N12", 19, true}, {"N24", 34, true},
        {"N25", 33, true}, {"N21", 22, false}, {"N22", 25, false},
    };
    for (const Item& item : items) {
        for (app::Screen* screen : screens->all())
            screen->Hide();
        form(1).Show();
        // Chosen on the menu bar, as the student chooses it.
        auto* action = form(1).menuBar()->findChild<QAction*>(QString(item.name) + "Action");
        ASSERT_TRUE(action) << item.name;
        action->trigger();
        // The expected list is in ascending order, so the main screen's 1 goes in front. The test
        // items N21 and N22 expect their page alone, because they hide the main screen.
        std::vector<int> expected{item.opens};
        if (item.mainStaysVisible)
            expected.insert(expected.begin(), 1);
        EXPECT_EQ(visibleScreens(), expected) << item.name;
    }
}

TEST_F(MainScreen, TheMenuHasTheDesignCaptionsAndItemsWithSubItemsDoNothing) {
    EXPECT_EQ(control<ui::MenuItem>(1, "N16").caption(), "Механизмы коррозии");
    EXPECT_EQ(control<ui::MenuItem>(1, "N11").caption(), "Руководитель курса");
    EXPECT_EQ(control<ui::MenuItem>(1, "N23").items().size(), 2u);
    // These items only hold sub-items, so clicking them must neither open a screen nor start the
    // trainer. The click on N5 afterwards does start it, which shows that the empty list of
    // launches was not empty for want of recording.
    for (const char* parent : {"N1", "N3", "N4", "N16", "N13", "N6", "N7", "N10", "N23"})
        control<ui::MenuItem>(1, parent).click();
    EXPECT_EQ(visibleScreens(), std::vector<int>{1});
    EXPECT_TRUE(launches.commandLines.isEmpty());
    control<ui::MenuItem>(1, "N5").click();
    EXPECT_EQ(launches.commandLines, QStringList{testing_support::externalTrainer()});
}

TEST_F(MainScreen, TheTableOfPotentialsOpensModallyWhileTheTitleGoesOnTyping) {
    bool wasModal = false;
    QString typedMeanwhile;
    // Queued before the click because opening the table modally keeps that click from returning
    // until the table closes. The lambda runs in the modal window's own event loop, records what
    // it sees, and closes the table so that the test can go on.
    QTimer::singleShot(0, [&] {
        wasModal = form(4).isVisible() && QApplication::activeModalWidget() == &form(4);
        // 1000 ms are five ticks, hence the five letters expected below.
        advance(1000);
        typedMeanwhile = static_cast<TForm1&>(form(1)).Label1->caption();
        form(4).Close();
    });
    control<ui::MenuItem>(1, "N8").click();
    EXPECT_TRUE(wasModal);
    EXPECT_EQ(typedMeanwhile, "ТАВРО");
    EXPECT_FALSE(form(4).isVisible());
    // The modality belongs to that one opening; left in place, it would make a later plain showing
    // of the table block the other screens.
    EXPECT_EQ(form(4).windowModality(), Qt::NonModal);
}

TEST_F(MainScreen, ExitEndsTheProgramWhateverElseIsOpen) {
    form(15).Show();
    form(4).Show();
    control<ui::MenuItem>(1, "N2").click();
    EXPECT_EQ(ending.requests, 1);
}

// Sampled every 10 ms, finer than any step could be mistimed, through the whole title and past it:
// tick n comes n × 200 ms after creation.
TEST_F(MainScreen, TheTitleStepsComeEveryTwoHundredMillisecondsAndAtNoOtherMoment) {
    const QString first = "ТАВРОЛИН ";
    const QString second = "ВЕРНИДАЛ ";
    auto& screen = static_cast<TForm1&>(form(1));
    for (int ms = 0; ms <= 5000; ms += 10) {
        // Integer division gives the last tick due: 190 ms is still tick 0, 200 ms is tick 1, 4190
        // ms is tick 20 without a button, and 4200 ms is tick 21 with SB1. The checks come before
        // the advance, so the state at 0 ms is covered too.
        const int ticks = ms / 200;
        QStringList expected;
        if (ticks >= 21)
            expected << "SB1";
        if (ticks >= 22)
            expected << "SB2";
        if (ticks >= 23)
            expected << "SB3"
                     << "Image2";
        ASSERT_EQ(screen.Label1->caption(), first.left(std::min(ticks, 9))) << ms << " ms";
        // The condition is needed because QString::left returns the whole string for a negative
        // length; at tick 5, left(-5) would expect the full second title instead of none.
        ASSERT_EQ(screen.Label2->caption(), ticks > 10 ? second.left(std::min(ticks - 10, 9)) : QString())
            << ms << " ms";
        ASSERT_EQ(shownControls(), expected) << ms << " ms";
        advance(10);
    }
}

TEST_F(MainScreen, IsBuiltWithTheDesignsPlacesAndFonts) {
    struct Row {
        const char* name;
        QRect place;
        const char* family;
        int pixels;
    };
    const std::vector<Row> rows{
        {"SpeedButton1", {16, 256, 177, 46}, "Comic Sans MS", 29},
        {"SpeedButton2", {344, 392, 209, 49}, "Comic Sans MS", 29},
        {"SpeedButton3", {624, 552, 217, 49}, "Comic Sans MS", 29},
        {"SpeedButton8", {376, 256, 209, 49}, "Comic Sans MS", 29},
        {"SpeedButton9", {752, 256, 209, 49}, "Comic Sans MS", 29},
        {"SpeedButton4", {80, 312, 129, 41}, "Georgia", 21},
        {"SpeedButton5", {80, 352, 201, 41}, "Georgia", 21},
        {"SpeedButton6", {160, 384, 497, 41}, "Georgia", 21},
        {"SpeedButton7", {160, 424, 265, 41}, "Georgia", 21},
        {"SpeedButton10", {208, 456, 161, 41}, "Georgia", 17},
        {"SpeedButton11", {208, 488, 241, 41}, "Georgia", 17},
        {"SpeedButton12", {80, 552, 209, 41}, "Georgia", 21},
        {"SpeedButton15", {760, 328, 249, 57}, "Georgia", 19},
        {"SpeedButton16", {760, 416, 249, 57}, "Georgia", 19},
    };
    for (const Row& row : rows) {
        const auto& b = control<ui::SpeedButton>(1, row.name);
        EXPECT_EQ(b.geometry(), row.place) << row.name;
        EXPECT_EQ(b.fontSpec().family, row.family) << row.name;
        EXPECT_EQ(b.font().pixelSize(), row.pixels) << row.name;
        EXPECT_FALSE(b.font().bold() || b.font().italic()) << row.name;
        EXPECT_EQ(b.fontColor(), QColor(Qt::white)) << row.name;
        EXPECT_TRUE(b.isFlat()) << row.name;
    }
    // For the labels the top left corner is compared, not the size.
    for (const auto& [name, at] :
         {std::pair{"Label1", QPoint(376, 136)}, std::pair{"Label2", QPoint(672, 168)}}) {
        const auto& label = control<ui::Label>(1, name);
        EXPECT_EQ(label.pos(), at) << name;
        EXPECT_EQ(label.fontSpec().family, "Monotype Corsiva") << name;
        EXPECT_EQ(label.font().pixelSize(), 48) << name;
        EXPECT_TRUE(label.font().bold() && label.font().italic()) << name;
        EXPECT_EQ(label.fontColor(), QColor(Qt::white)) << name;
    }
    const auto& pipes = control<ui::Image>(1, "Image2");
    EXPECT_EQ(pipes.geometry(), QRect(776, 344, 193, 185));
    EXPECT_EQ(control<ui::Image>(1, "Image1").geometry(), QRect(0, 0, 1013, 679));
}

TEST_F(MainScreen, ThePipesPictureLetsTheTitlePictureShowThroughItsKeyColour) {
    toTick(23);
    // Image1 starts at (0, 0) of the client area, so a pixel of the grab and a pixel of the title
    // picture with the same coordinates belong together.
    const QImage screen = form(1).client()->grab().toImage();
    const QImage title = ui::Picture::embedded("title.bmp").image();
    const QImage pipes = ui::Picture::embedded("pipes.bmp").image();
    ASSERT_EQ(pipes.size(), QSize(175, 175));
    // The control is 193 by 185 but the picture is 175 by 175. The comparison takes the picture as
    // drawn unscaled from the control's top left corner.
    const QPoint origin(776, 344);
    // The bottom left pixel of the picture gives its key colour; wherever that colour occurs, the
    // title picture must show unchanged.
    const QRgb key = pipes.pixel(0, 174);
    int keyed = 0;
    int drawn = 0;
    for (int y = 0; y < 175; y += 3)
        for (int x = 0; x < 175; x += 3) {
            const QPoint at = origin + QPoint(x, y);
            if (pipes.pixel(x, y) == key) {
                ++keyed;
                // Only pixels whose grey differs from the title's by more than 40 are tested as
                // drawn. A pipe pixel close to the background could match it by chance and would
                // prove nothing.
                EXPECT_EQ(screen.pixel(at), title.pixel(at)) << x << "," << y;
            } else if (qAbs(qGray(pipes.pixel(x, y)) - qGray(title.pixel(at))) > 40) {
                ++drawn;
                EXPECT_NE(screen.pixel(at), title.pixel(at)) << x << "," << y;
            }
        }
    // Without these minimums the test would pass on a picture with no keyed or no contrasting
    // pixels, as the loop would then compare nothing.
    EXPECT_GT(keyed, 100);
    EXPECT_GT(drawn, 100);
}

TEST_F(MainScreen, TheTitleIsPaintedInsideTheBoxesOfItsLabels) {
    toTick(23);
    auto& screen = static_cast<TForm1&>(form(1));
    const QImage typed = form(1).client()->grab().toImage();
    for (ui::Label* label : {screen.Label1, screen.Label2}) {
        label->hide();
        // The grab without the label differs from the full one just where its letters were
        // painted. The label is shown again before the next one is measured, so that its absence
        // does not count as ink.
        const QImage without = form(1).client()->grab().toImage();
        label->show();
        QRect ink;
        for (int y = 0; y < typed.height(); ++y)
            for (int x = 0; x < typed.width(); ++x)
                if (typed.pixel(x, y) != without.pixel(x, y))
                    ink |= QRect(x, y, 1, 1);
        const std::string name = label->objectName().toStdString();
        EXPECT_TRUE(label->geometry().contains(ink)) << name;
        // Eight letters of 48 px: the ink spans most of the box, in white.
        EXPECT_GT(ink.width(), label->width() * 2 / 3) << name;
        EXPECT_GT(ink.height(), 24) << name;
    }
}

TEST_F(MainScreen, AClickWhereAHiddenButtonLiesReachesNothing) {
    struct Case {
        int tick;
        std::vector<int> before;
        const char* hidden;
    };
    // The cases run on one screen in order of time, since the clock cannot go back: tick 0, then
    // 23 for the rest. The last one clicks SpeedButton1 first, which replaces the first layout and
    // so hides SpeedButton2.
    const std::vector<Case> cases{
        {0, {}, "SpeedButton1"},
        {23, {}, "SpeedButton4"},
        {23, {}, "SpeedButton15"},
        {23, {1}, "SpeedButton2"},
    };
    for (const Case& c : cases) {
        toTick(c.tick);
        for (int n : c.before)
            click(n);
        const QStringList before = shownControls();
        auto& hidden = control<ui::SpeedButton>(1, c.hidden);
        ASSERT_TRUE(hidden.isHidden()) << c.hidden;
        // The click goes to the client area at the point where the hidden button would be, for
        // SpeedButton2 (448, 416), so it lands on whatever is there instead. Layout, visible
        // screens and launches must all stay as they were.
        testing_support::clickWindowAt(*form(1).client(), hidden.geometry().center());
        EXPECT_EQ(shownControls(), before) << c.hidden;
        EXPECT_EQ(visibleScreens(), std::vector<int>{1}) << c.hidden;
        EXPECT_TRUE(launches.commandLines.isEmpty()) << c.hidden;
    }
}

} // namespace

/*
 * Checks the navigation buttons of the program's screens by clicking them in a running program and
 * looking at what changed. A table of placed buttons drives the layout test, while the others show
 * a source screen, press a button and compare the visible screens with the expected target. Where
 * the order of effects matters, a test hooks the target's OnShow and samples the source's timers
 * or labels at that moment, so that "before navigating" becomes a value to compare. Clicks can
 * hide buttons for the rest of a run, so steps within one test depend on those before them.
 */
#include "support/Program.h"

#include "engine/RevealScript.h"
#include "ui/Label.h"
#include "ui/Picture.h"
#include "ui/SpeedButton.h"
#include "ui/Timer.h"

#include <QTest>
#include <QWindow>

#include <map>
#include <optional>
#include <set>

namespace {

using testing_support::ProgramTest;

// The three names are also the keys of the glyph map in the layout test, which looks them up with
// at(); a table row naming another file would throw there instead of reporting a mismatch.
const char* const back = "glyph_back.bmp";
const char* const home = "glyph_home.bmp";
const char* const next = "glyph_next.bmp";

// One expected button. The rectangle is relative to the screen's client area, and the name is
// unique only within its screen: SpeedButton1 is a Back button on screen 2 but a Home button on
// screen 28.
struct PlacedButton {
    int screen;
    const char* name;
    const char* glyph;
    QRect place;
};

// clang-format off
const std::vector<PlacedButton> designBars{
    {2, "SpeedButton1", back, {632, 384, 39, 33}}, {2, "SpeedButton3", home, {672, 384, 39, 33}}, {2, "SpeedButton2", next, {712, 384, 41, 33}},
    {3, "SpeedButton1", back, {608, 592, 41, 33}}, {3, "SpeedButton2", home, {648, 592, 41, 33}}, {3, "SpeedButton3", next, {688, 592, 39, 33}},
    {5, "SpeedButton6", back, {568, 392, 41, 33}}, {5, "SpeedButton5", home, {608, 392, 41, 33}}, {5, "SpeedButton7", next, {648, 392, 41, 33}},
    {6, "SpeedButton3", back, {672, 520, 33, 33}}, {6, "SpeedButton4", home, {704, 520, 41, 33}}, {6, "SpeedButton5", next, {744, 520, 33, 33}},
    {7, "SpeedButton1", back, {648, 416, 49, 33}},
    {8, "SpeedButton1", back, {608, 440, 41, 33}},
    {9, "SpeedButton1", back, {424, 152, 33, 33}}, {9, "SpeedButton2", home, {464, 152, 33, 33}}, {9, "SpeedButton3", next, {504, 152, 33, 33}},
    {10, "SpeedButton1", back, {584, 256, 33, 33}}, {10, "SpeedButton2", home, {616, 256, 33, 33}}, {10, "SpeedButton3", next, {648, 256, 33, 33}},
    {11, "SpeedButton1", back, {16, 248, 33, 33}}, {11, "SpeedButton2", home, {48, 248, 33, 33}},
    {12, "SpeedButton1", back, {528, 360, 41, 33}}, {12, "SpeedButton2", home, {568, 360, 41, 33}}, {12, "SpeedButton3", next, {608, 360, 41, 33}},
    {13, "SpeedButton4", back, {568, 376, 39, 33}}, {13, "SpeedButton1", back, {568, 376, 41, 33}},
    {13, "SpeedButton2", home, {608, 376, 41, 33}}, {13, "SpeedButton3", next, {648, 376, 41, 33}},
    {14, "SpeedButton1", back, {640, 496, 39, 33}}, {14, "SpeedButton2", home, {680, 496, 39, 33}}, {14, "SpeedButton3", next, {720, 496, 41, 33}},
    {15, "SpeedButton1", back, {600, 440, 33, 33}}, {15, "SpeedButton2", home, {632, 440, 33, 33}}, {15, "SpeedButton3", next, {664, 440, 33, 33}},
    {16, "SpeedButton28", back, {648, 584, 31, 30}}, {16, "SpeedButton29", home, {688, 584, 33, 30}}, {16, "SpeedButton30", next, {728, 584, 33, 30}},
    {22, "SpeedButton1", back, {672, 592, 31, 33}}, {22, "SpeedButton3", next, {712, 592, 33, 33}},
    {23, "SpeedButton1", back, {608, 544, 31, 33}}, {23, "SpeedButton2", next, {648, 544, 33, 33}},
    {24, "SpeedButton1", back, {632, 376, 31, 30}}, {24, "SpeedButton2", home, {672, 376, 31, 30}},
    {25, "SpeedButton1", back, {648, 448, 31, 30}}, {25, "SpeedButton2", next, {688, 448, 33, 30}},
    {26, "SpeedButton1", back, {648, 520, 31, 33}}, {26, "SpeedButton2", next, {688, 520, 33, 33}},
    {27, "SpeedButton1", back, {632, 440, 31, 33}}, {27, "SpeedButton2", home, {664, 440, 33, 33}},
    {28, "SpeedButton1", home, {632, 424, 41, 33}},
    {30, "SpeedButton1", back, {16, 312, 33, 33}}, {30, "SpeedButton2", home, {48, 312, 33, 33}},
    {31, "SpeedButton1", back, {8, 632, 41, 33}},
    {32, "SpeedButton1", back, {8, 506, 41, 33}},
    {36, "SpeedButton1", back, {744, 416, 41, 33}},
};
// clang-format on

// A glyph as a button draws it.
QImage drawnGlyph(const char* file) {
    // The expected image takes the same way through setGlyph() and glyph() as the real buttons'
    // images, so whatever the button does to a picture happens on both sides of the comparison.
    ui::SpeedButton reference(nullptr, QStringLiteral("reference"), {});
    reference.setGlyph(ui::Picture::embedded(QString::fromLatin1(file)).image());
    return reference.glyph();
}

// Both ends are included: numbers(1, 3) gives 1, 2, 3. A first above last gives an empty list.
std::vector<int> numbers(int first, int last) {
    std::vector<int> all;
    for (int n = first; n <= last; ++n)
        all.push_back(n);
    return all;
}

// Fixture that adds lookups by number and ways of showing and clicking to the started program it
// inherits. Screens are addressed by their number throughout.
class NavigationBar : public ProgramTest {
protected:
    // The screen's own control; a screen that lacks it fails the test.
    ui::Timer& timer(int screen, int n) {
        // The byte array behind constData() is a temporary that lives to the end of this
        // statement, long enough for the lookup. Keeping the pointer in a local variable first
        // would leave it dangling.
        return control<ui::Timer>(screen, QStringLiteral("Timer%1").arg(n).toLatin1().constData());
    }
    ui::Label& label(int screen, int n) {
        return control<ui::Label>(screen, QStringLiteral("Label%1").arg(n).toLatin1().constData());
    }
    // Hides the wanted screen too, so Show() starts from a hidden state even when that screen was
    // already visible. A hook on its OnShow that must not see this call has to be set afterwards.
    void showOnly(int screen) {
        for (app::Screen* each : screens->all())
            each->Hide();
        form(screen).Show();
    }
    // A real click at a point of the screen's client area, delivered to whatever control lies on
    // top there, as the window system would.
    void clickAt(int screen, QPoint inClient) {
        // A widget has no window handle until its native window exists, so show the screen before
        // calling this. The assertion leaves only this helper; the calling test goes on to its own
        // checks.
        QWindow* window = form(screen).windowHandle();
        ASSERT_TRUE(window);
        // The client area need not begin at the window's origin, so the point goes from client to
        // global and then to window coordinates.
        QTest::mouseClick(window, Qt::LeftButton, {},
                          window->mapFromGlobal(form(screen).client()->mapToGlobal(inClient)));
    }
    bool shown(int screen, const char* name) { return control<ui::SpeedButton>(screen, name).isShown(); }
};

// Checks both directions: every table row must exist as described, and no further speed button on
// any screen may carry one of the three glyphs. A new bar button therefore needs a row in the
// table.
TEST_F(NavigationBar, ExactlyTheDesignBarsExistAsFlatGlyphButtonsWithoutCaptionAtTheirPlaces) {
    const std::map<QString, QImage> glyphs{
        {back, drawnGlyph(back)}, {home, drawnGlyph(home)}, {next, drawnGlyph(next)}};
    std::set<std::pair<int, QString>> expected;
    for (const PlacedButton& design : designBars) {
        const std::string row = "Form" + std::to_string(design.screen) + " " + design.name;
        expected.insert({design.screen, design.name});
        auto& button = control<ui::SpeedButton>(design.screen, design.name);
        // geometry() is relative to the parent, so the rectangle below means the designed place
        // only if the parent is the client area.
        EXPECT_EQ(button.parentWidget(), form(design.screen).client()) << row;
        EXPECT_EQ(button.geometry(), design.place) << row;
        EXPECT_TRUE(button.isFlat()) << row;
        EXPECT_TRUE(button.isShown()) << row;
        EXPECT_EQ(button.caption(), QString()) << row;
        EXPECT_EQ(button.glyph(), glyphs.at(design.glyph)) << row;
    }
    // Collected by image and not by name, which finds bar buttons the table doesn't know.
    // Comparing the two sets then shows extra ones as well as missing ones.
    std::set<std::pair<int, QString>> withBarGlyph;
    for (app::Screen* screen : screens->all())
        for (const ui::SpeedButton* button : screen->findChildren<ui::SpeedButton*>())
            for (const auto& [file, glyph] : glyphs)
                if (button->glyph() == glyph)
                    withBarGlyph.insert({screen->number(), button->objectName()});
    EXPECT_EQ(withBarGlyph, expected);
}

// Starts all timers of the source screen, clicks, and compares those still running when the target
// appears. A row with an empty list expects the click to stop none of them, as on screen 12, where
// SpeedButton3 stops Timer1 to Timer8 but SpeedButton1 leaves all running.
TEST_F(NavigationBar, ButtonsStopTheirScreensStepTimersBeforeTheyNavigate) {
    struct Row {
        int screen;
        const char* button;
        int target;
        std::vector<int> stopped; // every other timer of the screen keeps running
    };
    // Timer4 is left out on purpose: the list holds 1 to 3 and 5 to 13, so the test demands that
    // Timer4 of screen 14 still runs when the target is shown.
    std::vector<int> form14Steps = numbers(1, 3);
    for (int n : numbers(5, 13))
        form14Steps.push_back(n);
    const std::vector<Row> rows{
        {2, "SpeedButton1", 15, numbers(1, 11)},
        {2, "SpeedButton3", 1, numbers(1, 11)},
        {2, "SpeedButton2", 3, numbers(1, 11)},
        {3, "SpeedButton1", 2, numbers(1, 10)},
        {3, "SpeedButton2", 1, numbers(1, 10)},
        {3, "SpeedButton3", 12, numbers(1, 10)},
        {6, "SpeedButton3", 5, numbers(1, 16)},
        {6, "SpeedButton4", 1, numbers(1, 16)},
        {6, "SpeedButton5", 9, numbers(1, 16)},
        {7, "SpeedButton1", 14, numbers(1, 20)},
        {8, "SpeedButton1", 6, numbers(1, 19)},
        {12, "SpeedButton3", 14, numbers(1, 8)},
        {12, "SpeedButton1", 1, {}},
        {13, "SpeedButton3", 14, numbers(1, 13)},
        {13, "SpeedButton2", 1, {}},
        {13, "SpeedButton1", 12, numbers(1, 13)},
        {13, "SpeedButton4", 15, {}},
        {14, "SpeedButton1", 3, form14Steps},
        {14, "SpeedButton3", 5, form14Steps},
        {14, "SpeedButton2", 1, {}},
        {5, "SpeedButton7", 6, {}},
        {15, "SpeedButton3", 2, {}},
    };
    for (const Row& row : rows) {
        const std::string name = "Form" + std::to_string(row.screen) + " " + row.button;
        showOnly(row.screen);
        for (ui::Timer* each : form(row.screen).findChildren<ui::Timer*>())
            each->start();
        QStringList expected;
        for (ui::Timer* each : form(row.screen).findChildren<ui::Timer*>())
            expected << each->objectName();
        // Going through timer() makes a number without a matching timer fail the test, where
        // removeAll() with a made-up name would quietly remove nothing.
        for (int n : row.stopped)
            expected.removeAll(timer(row.screen, n).objectName());
        QStringList runningWhenTargetShown;
        // Runs inside the click below. A timer stopped only after the target was shown would still
        // be listed here and fail the row.
        form(row.target).OnShow = [&] {
            for (ui::Timer* each : form(row.screen).findChildren<ui::Timer*>())
                if (each->isEnabled())
                    runningWhenTargetShown << each->objectName();
        };
        // Form13's switch may have hidden this Back button in an earlier row.
        control<ui::SpeedButton>(row.screen, row.button).setShown(true);
        control<ui::SpeedButton>(row.screen, row.button).click();

        // Both lists are sorted as text, so Timer10 comes before Timer2; that does no harm because
        // both sides get the same order.
        runningWhenTargetShown.sort();
        expected.sort();
        EXPECT_EQ(runningWhenTargetShown, expected) << name;
        EXPECT_EQ(visibleScreens(), std::vector<int>{row.target}) << name;
        // The hook refers to variables of this pass and the same target returns in later rows, so
        // it must be cleared before they go out of scope.
        form(row.target).OnShow = {};
        for (ui::Timer* each : form(row.screen).findChildren<ui::Timer*>())
            each->stop();
    }
}

// Both buttons get a full pass with freshly filled labels, since the first click has already
// emptied some of them. The captions are read while the target is being shown, so emptying them
// later would fail.
TEST_F(NavigationBar, BackAndNextOfTheElectrochemicalLessonEmptyItsTypedLabelsBeforeTheyNavigate) {
    for (const auto& [button, target] :
         std::vector<std::pair<const char*, int>>{{"SpeedButton1", 3}, {"SpeedButton3", 5}}) {
        showOnly(14);
        // Every label of the lesson filled; the bar empties exactly Label3 to Label13.
        QStringList expected;
        for (ui::Label* each : form(14).findChildren<ui::Label*>()) {
            each->setCaption(QStringLiteral("типовой текст"));
            expected << each->objectName();
        }
        for (int n : numbers(3, 13))
            expected.removeAll(label(14, n).objectName());
        QStringList filledWhenTargetShown;
        form(target).OnShow = [&] {
            for (ui::Label* each : form(14).findChildren<ui::Label*>())
                if (!each->caption().isEmpty())
                    filledWhenTargetShown << each->objectName();
        };
        control<ui::SpeedButton>(14, button).click();
        filledWhenTargetShown.sort();
        expected.sort();
        EXPECT_EQ(filledWhenTargetShown, expected) << button;
        form(target).OnShow = {};
    }
}

TEST_F(NavigationBar, TheTwoBackButtonsOfTheGasCorrosionLessonLieWhereTheDesignPutsThem) {
    // SpeedButton4 starts at 568 and is 39 wide, covering 568 to 606. SpeedButton1 below it is 41
    // wide and reaches 608, where SpeedButton2 begins and lies on top. That leaves only column 607
    // to SpeedButton1.
    const std::vector<std::pair<int, const char*>> columns{
        {568, "SpeedButton4"}, {606, "SpeedButton4"}, {607, "SpeedButton1"}, {608, "SpeedButton2"}};
    for (const auto& [x, expected] : columns) {
        // childAt() gives the topmost visible child at the point. Row 392 lies within the buttons'
        // height, 376 to 408.
        const QWidget* onTop = form(13).client()->childAt(x, 392);
        ASSERT_TRUE(onTop) << x;
        EXPECT_EQ(onTop->objectName(), QString::fromLatin1(expected)) << "column " << x;
    }
}

TEST_F(NavigationBar, TheVisibleBackArrowOfTheGasCorrosionLessonLeadsToTheConceptLessonFromThenOn) {
    showOnly(13);
    // Column 585 belongs to both Back buttons, so the click goes to SpeedButton4 on top. That also
    // hides SpeedButton1, which is why column 607 is bare in the second part.
    clickAt(13, {585, 392});
    EXPECT_EQ(visibleScreens(), std::vector<int>{15});
    EXPECT_TRUE(shown(13, "SpeedButton4"));
    EXPECT_FALSE(shown(13, "SpeedButton1"));

    // The one-pixel column now shows the background and leads nowhere.
    showOnly(13);
    clickAt(13, {607, 392});
    EXPECT_EQ(visibleScreens(), std::vector<int>{13});
    clickAt(13, {585, 392});
    EXPECT_EQ(visibleScreens(), std::vector<int>{15});
}

// Alt+Left on the gas-corrosion lesson goes where its Back arrow on view goes: at first the upper
// arrow (to the concept lesson), after a click in the uncovered column the lower one, the second
// made, on its own (to the chemical lesson), and after a click on the upper one that one alone.
TEST_F(NavigationBar, AltLeftOnTheGasCorrosionLessonPressesTheBackArrowOnView) {
    struct Case {
        const char* before; // what was clicked on an earlier visit
        QPoint at;
        int leadsTo;
    };
    // A null point means no click beforehand. QPoint counts (0, 0) as null, so that position can't
    // serve as a click here.
    for (const Case& c : {Case{"nothing", {}, 15}, Case{"the uncovered column", {607, 392}, 12},
                          Case{"the upper arrow", {585, 392}, 15}}) {
        SCOPED_TRACE(c.before);
        // Each case needs a fresh program, because a click on either Back button hides the other
        // for the rest of the run. The reset lets go of the old screens before new ones are built.
        screens.reset();
        screens = app::startUp();
        showOnly(13);
        if (!c.at.isNull())
            clickAt(13, c.at);
        showOnly(13);
        // Activation is only a request; handling the pending events lets it take effect before the
        // key is sent.
        form(13).activateWindow();
        QCoreApplication::processEvents();
        QTest::keyClick(form(13).windowHandle(), Qt::Key_Left, Qt::AltModifier);
        EXPECT_EQ(visibleScreens(), std::vector<int>{c.leadsTo});
    }
}

// The counterpart of the click on the upper arrow: SpeedButton1 is hit through column 607 and
// hides SpeedButton4. Column 585, which led to screen 15 before, then reaches SpeedButton1 and
// leads to 12.
TEST_F(NavigationBar, AClickInTheUncoveredColumnMakesBackLeadToTheChemicalLessonForTheRestOfTheRun) {
    showOnly(13);
    auto& step = timer(13, 13);
    step.start();
    clickAt(13, {607, 392});
    EXPECT_EQ(visibleScreens(), std::vector<int>{12});
    EXPECT_FALSE(step.isEnabled());
    EXPECT_TRUE(shown(13, "SpeedButton1"));
    EXPECT_FALSE(shown(13, "SpeedButton4"));

    showOnly(13);
    clickAt(13, {585, 392});
    EXPECT_EQ(visibleScreens(), std::vector<int>{12});
}

TEST_F(NavigationBar, NextOfTheAlloyingLessonStartsTheFirstStepOfTheNextLessonOnceItIsShown) {
    auto& firstStep = timer(10, 1);
    firstStep.stop();
    // An empty optional means OnShow never ran, which a plain bool could not tell from a timer
    // that was off. The expected false thus proves both that the screen was shown and that the
    // timer started only later.
    std::optional<bool> startedWhenShown;
    form(10).OnShow = [&] { startedWhenShown = firstStep.isEnabled(); };
    engine::RevealScript* alloying = form(9).revealScript();
    ASSERT_TRUE(alloying) << "the alloying lesson has no reveal script";
    // Any position other than 0 would do; it makes the reset to 0 at the end visible.
    alloying->RevealPos = 7;
    showOnly(9);
    control<ui::SpeedButton>(9, "SpeedButton3").click();
    EXPECT_EQ(visibleScreens(), std::vector<int>{10});
    EXPECT_EQ(startedWhenShown, std::optional<bool>(false));
    EXPECT_TRUE(firstStep.isEnabled());
    EXPECT_EQ(alloying->RevealPos, 0);
}

TEST_F(NavigationBar, NextOfTheTrainerDoesNothing) {
    showOnly(16);
    int shows = 0;
    // Set after showOnly(), so the count holds only what the click causes. It catches a button
    // that shows its own screen again, which the visible screens alone would not reveal.
    form(16).OnShow = [&] { ++shows; };
    control<ui::SpeedButton>(16, "SpeedButton30").click();
    EXPECT_EQ(visibleScreens(), std::vector<int>{16});
    EXPECT_EQ(shows, 0);
    EXPECT_TRUE(messages.errors.isEmpty());
}

} // namespace

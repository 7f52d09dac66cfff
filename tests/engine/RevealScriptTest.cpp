/*
 * Moves a virtual clock and checks what a script of timed rows has typed into its labels by then.
 * A typing tick adds one character; once the row's limit is reached, one more tick ends the step
 * and runs its closing actions, which may start the next row's timer. The controls must exist
 * before the script is built, since a row naming an unknown label is refused, and nothing is typed
 * until restart. Where time matters, the clock is created before the timers and so outlives them.
 */
#include "support/Printing.h"

#include "engine/RevealScript.h"

#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Timer.h"
#include "ui/VirtualClock.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace {

using engine::setCaption;
using engine::show;
using engine::start;

// A small lesson: two typed lines, a bullet shown with the second, a sign set at the end.
struct Lesson {
    explicit Lesson(std::vector<engine::Step> rows) {
        // The screen owns these controls as their Qt parent, so plain new needs no matching
        // delete.
        new ui::Label(&screen, "Label1", {0, 0}, {});
        new ui::Label(&screen, "Label2", {0, 20}, {});
        new ui::Label(&screen, "Label3", {0, 40}, {});
        new ui::Image(&screen, "Image2", {0, 60, 10, 10});
        script = std::make_unique<engine::RevealScript>(screen, rows);
    }
    QString caption(const char* label) const { return screen.findChild<ui::Label*>(label)->caption(); }
    // The screen itself is never shown, so isVisible would be false for each control; isHidden
    // tells the control's own state.
    bool shown(const char* control) const { return !screen.findChild<QWidget*>(control)->isHidden(); }

    // Declared before the script, so the script is destroyed while the controls it works on still
    // exist.
    QWidget screen;
    std::unique_ptr<engine::RevealScript> script;
};

// The first text has six characters, its trailing blank included, so limits of 5, 6 and 7 stop
// short of it, fit it or overrun it.
std::vector<engine::Step> twoLines(int firstLimit) {
    return {
        {"Timer1", 40, "Label1", "пятна ", 6, firstLimit, {}, {start("Timer2")}},
        {"Timer2", 40, "Label2", "язвы", 4, 4, {show("Image2")}, {start("Timer3")}},
        {"Timer3", 40, {}, {}, 0, 0, {setCaption("Label3", "+")}, {}},
    };
}

TEST(RevealScript, TypesACharacterPerTickAndStartsTheNextStepOnTheFinalTick) {
    ui::ScopedVirtualClock clock;
    Lesson lesson(twoLines(6));
    lesson.script->restart();
    struct Moment {
        int ms;
        const char* line1;
        const char* line2;
        bool bullet;
    };
    const std::vector<Moment> moments{
        {39, "", "", false},        {40, "п", "", false},       {240, "пятна ", "", false},
        {280, "пятна ", "", false}, {320, "пятна ", "я", true}, {440, "пятна ", "язвы", true},
    };
    // The clock advances by a difference, while the table gives times counted from the restart.
    int at = 0;
    for (const Moment& m : moments) {
        clock->advance(m.ms - at);
        at = m.ms;
        EXPECT_EQ(lesson.caption("Label1"), QString(m.line1)) << m.ms;
        EXPECT_EQ(lesson.caption("Label2"), QString(m.line2)) << m.ms;
        EXPECT_EQ(lesson.shown("Image2"), m.bullet) << m.ms;
    }
    EXPECT_EQ(lesson.script->RevealText, "язвы");
    clock->advance(80); // final tick of step 2 at 480, the action step at 520
    EXPECT_EQ(lesson.caption("Label3"), "+");
    EXPECT_FALSE(lesson.script->isRunning());
    EXPECT_EQ(lesson.script->RevealPos, 0);
}

TEST(RevealScript, ALimitOneAboveTheLengthAddsAnIdleTick) {
    ui::ScopedVirtualClock clock;
    Lesson lesson(twoLines(7));
    lesson.script->restart();
    // Ticks 40 to 240 type six characters, 280 passes idle as the seventh, and 320 ends the step.
    clock->advance(7 * 40);
    EXPECT_EQ(lesson.caption("Label1"), "пятна ");
    EXPECT_TRUE(lesson.script->stepTimer(1).isEnabled());
    clock->advance(40);
    EXPECT_FALSE(lesson.script->stepTimer(1).isEnabled());
    EXPECT_TRUE(lesson.script->stepTimer(2).isEnabled());
}

TEST(RevealScript, ALimitOneBelowTheLengthLeavesTheTrailingBlankUntyped) {
    ui::ScopedVirtualClock clock;
    Lesson lesson(twoLines(5));
    lesson.script->restart();
    // Five characters are typed by 200, and the tick at 240 already ends the step.
    clock->advance(6 * 40);
    EXPECT_EQ(lesson.caption("Label1"), "пятна");
    EXPECT_TRUE(lesson.script->stepTimer(2).isEnabled());
}

TEST(RevealScript, ARestartInMidScriptBeginsCleanlyAtStepOne) {
    ui::ScopedVirtualClock clock;
    Lesson lesson(twoLines(6));
    lesson.script->restart();
    clock->advance(360); // step 2 has typed "яз"
    ASSERT_EQ(lesson.caption("Label2"), "яз");
    lesson.script->restart();
    EXPECT_EQ(lesson.caption("Label1"), "");
    EXPECT_EQ(lesson.caption("Label2"), "");
    EXPECT_FALSE(lesson.shown("Image2"));
    // A step 2 timer left running would go on typing into Label2 beside step 1.
    EXPECT_FALSE(lesson.script->stepTimer(2).isEnabled());
    clock->advance(40);
    EXPECT_EQ(lesson.caption("Label1"), "п");
    EXPECT_EQ(lesson.caption("Label2"), "");
}

TEST(RevealScript, StartingANextTimerWithoutATickActionEndsTheScript) {
    ui::ScopedVirtualClock clock;
    QWidget screen;
    new ui::Label(&screen, "Label1", {0, 0}, {});
    auto* spare = new ui::Timer(&screen, "Timer9", 40);
    engine::RevealScript script(screen, {{"Timer1", 40, "Label1", "да", 2, 2, {}, {start("Timer9")}}});
    script.restart();
    // Two typing ticks and the closing one at 120 start Timer9, which no row describes, so the
    // script is over although that timer runs on.
    clock->advance(40 * 10);
    EXPECT_EQ(screen.findChild<ui::Label*>("Label1")->caption(), "да");
    EXPECT_TRUE(spare->isEnabled());
    EXPECT_FALSE(script.isRunning());
}

TEST(RevealScript, APauseThatNamesATextLeavesItInRevealTextAndTypesNothing) {
    ui::ScopedVirtualClock clock;
    Lesson lesson({
        {"Timer1", 40, {}, "заголовок ", 10, 0, {}, {start("Timer2")}},
        {"Timer2", 40, "Label2", "язвы", 4, 4, {}, {}},
    });
    lesson.script->restart();
    clock->advance(40);
    EXPECT_EQ(lesson.script->RevealText, "заголовок ");
    EXPECT_EQ(lesson.script->RevealPos, 0);
    EXPECT_EQ(lesson.caption("Label1"), "");
    EXPECT_EQ(lesson.caption("Label2"), "");
    clock->advance(40);
    EXPECT_EQ(lesson.script->RevealText, "язвы");
    EXPECT_EQ(lesson.caption("Label2"), "я");
}

TEST(RevealScript, TwoScreensTypeAtOnceEachIntoItsOwnLabels) {
    ui::ScopedVirtualClock clock;
    Lesson first(twoLines(6));
    Lesson second({{"Timer1", 35, "Label1", "окалина", 7, 7, {}, {}}});
    first.script->restart();
    clock->advance(20);
    second.script->restart();
    // The first script has run 120 ms, with ticks at 40, 80 and 120; the second has run 100 ms,
    // with ticks at 35 and 70.
    clock->advance(100);
    EXPECT_EQ(first.caption("Label1"), "пят");
    EXPECT_EQ(second.caption("Label1"), "ок");
    EXPECT_EQ(first.script->RevealPos, 3);
    EXPECT_EQ(second.script->RevealPos, 2);
}

TEST(RevealScript, AMistranscribedRowIsRefusedWhenTheScriptIsBuilt) {
    QWidget screen;
    new ui::Label(&screen, "Label1", {0, 0}, {});
    // The row claims five characters for a text of six.
    EXPECT_THROW(engine::RevealScript(screen, {{"Timer1", 40, "Label1", "пятна ", 5, 5, {}, {}}}),
                 std::logic_error);
    QWidget other;
    // Here the length is right, so the unknown label is what is left to refuse.
    EXPECT_THROW(engine::RevealScript(other, {{"Timer1", 40, "Label9", "да", 2, 2, {}, {}}}),
                 std::logic_error);
}

} // namespace

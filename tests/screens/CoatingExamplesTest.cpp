/*
 * Plays the two coating examples, screens 7 and 8, and compares them with tables of what must be
 * typed or shown at each step. A test opens an example from the coatings lesson, which starts the
 * tick count, then moves virtual time with toTick() and has expectLesson() compare the screen with
 * the table at that tick. Tick numbers therefore count from the click that opened the example, not
 * from the start of the coatings lesson. The tests also cover reopening, a second click on the
 * button, and leaving by Back or by the menu.
 */
#include "ProtectionLessons.h"

#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Picture.h"
#include "ui/Shape.h"

namespace {

using timeline::Row;

// The anodic example: the illustration first, then the sentence, then one sign or picture a step.
const std::vector<Row> anodic{
    {nullptr, nullptr, 0, {"Image2"}},
    {"Label1", "При нарушении покрытия оцинкованного железа образуется гальванический ", 70},
    {"Label2", "элемент, в котором ", 19},
    {"Label3", "покрытие Zn ", 12},
    {"Label4", "является ", 9},
    {"Label8", "анодом (-), а защищаемый ", 25},
    {"Label5", "металл Fe - катодом (+). ", 25},
    {nullptr, nullptr, 0, {"Image12"}, {{"Label11", "-"}}},
    {nullptr, nullptr, 0, {"Image3"}},
    {nullptr, nullptr, 0, {"Image13"}, {{"Label13", "+"}}},
    {nullptr, nullptr, 0, {"Image4", "Shape1", "Shape2"}, {{"Label15", "1"}, {"Label16", "1"}}},
    {nullptr, nullptr, 0, {"Image8", "Image5"}},
    {nullptr, nullptr, 0, {"Image14"}, {{"Label12", "-"}}},
    {nullptr, nullptr, 0, {"Image15"}, {{"Label14", "+"}}},
    {nullptr, nullptr, 0, {"Image6"}},
    {"Label9", "анод ", 5},
    {nullptr, nullptr, 0, {"Image7"}},
    {"Label10", "катод ", 6},
    {"Label6", "В результате ", 13},
    {"Label7", "покрытие Zn разрушается. ", 25},
};

// The cathodic example: the illustration comes with the first line, the "+" of the cathode
// reaction one step before its ring.
const std::vector<Row> cathodic{
    {"Label1", "При нарушении покрытия луженого железа образуется гальванический ", 65, {"Image2"}},
    {"Label2", "элемент, в котором ", 19},
    {"Label3", "покрытие Sn ", 12},
    {"Label4", "является ", 9},
    {"Label9", "катодом (+), а защищаемый ", 26},
    {"Label5", "металл Fe - анодом (-). ", 24},
    {nullptr, nullptr, 0, {"Image8"}, {{"Label11", "-"}}},
    {nullptr, nullptr, 0, {"Image3"}, {{"Label12", "+"}}},
    {nullptr, nullptr, 0, {"Image9"}},
    {nullptr, nullptr, 0, {"Image4", "Image12", "Shape1", "Shape2"}},
    {nullptr, nullptr, 0, {"Image5"}, {{"Label15", "1"}, {"Label16", "1"}}},
    {nullptr, nullptr, 0, {"Image10"}, {{"Label13", "-"}}},
    {nullptr, nullptr, 0, {"Image11"}, {{"Label14", "+"}}},
    {nullptr, nullptr, 0, {"Image6"}},
    {"Label7", "анод ", 5},
    {nullptr, nullptr, 0, {"Image7"}},
    {"Label8", "катод ", 6},
    {"Label6", "В результате ", 13},
    {"Label10", "разрушается основной металл. ", 29},
};

// Ties an example's screen to the button that opens it, its table and its length; script points at
// a table above and does not own it.
struct Example {
    int screen;
    const char* button; // on the coatings lesson
    const std::vector<Row>* script;
    int ticks;
};
// A row takes its number of ticks plus one, and a row without text takes one. The anodic numbers
// add up to 209 over 20 rows, 229 ticks; the cathodic ones to 208 over 19 rows, 227.
const std::vector<Example> examples{{7, "SpeedButton1", &anodic, 229}, {8, "SpeedButton2", &cathodic, 227}};

class CoatingExamples : public ProtectionLessons {
protected:
    // The index, the coatings lesson to its end, then its "Пример" button.
    void openExample(const Example& example) {
        backToMainScreenOnly();
        openIndexFromMainScreen();
        realClick(control<ui::SpeedButton>(5, "SpeedButton1"));
        // A tick is 40 ms, so this is 384 ticks of the coatings lesson.
        advance(384 * 40);
        // Counting starts with this click, so tick 0 is the opening of the example.
        clickAndStartCounting(6, example.button);
        ASSERT_EQ(visibleScreens(), (std::vector<int>{6, example.screen}));
    }
};

TEST_F(CoatingExamples, EachWritesItsSignsAndShowsItsPicturesOneStepAtATime) {
    for (const Example& example : examples) {
        SCOPED_TRACE(testing::Message() << "Form" << example.screen);
        // Checks the table itself against the length written by hand, so that a row lost from it
        // is noticed before the screen is compared.
        EXPECT_EQ(timeline::length(*example.script), example.ticks);
        openExample(example);
        expectWholeLesson(example.screen, *example.script);
        EXPECT_TRUE(messages.errors.isEmpty());
    }
}

TEST_F(CoatingExamples, TheBracketBarsAndCoefficientsBuiltVisibleAreNotSeenBeforeTheirStep) {
    for (const Example& example : examples) {
        SCOPED_TRACE(testing::Message() << "Form" << example.screen);
        // Looked at before the example is opened: the bars are visible as built, so it is the
        // opening that must hide them.
        EXPECT_TRUE(shown(example.screen, "Shape1")) << "as built";
        openExample(example);
        for (const char* hidden : {"Shape1", "Shape2"})
            EXPECT_FALSE(shown(example.screen, hidden)) << hidden;
        const auto& bar = control<ui::Shape>(example.screen, "Shape1");
        EXPECT_EQ(bar.brushColor(), QColor(0xC0, 0xDC, 0xC0));
        EXPECT_EQ(bar.penColor(), QColor(Qt::black));
        // In both tables these six labels hold the signs and coefficients, which are written at
        // later steps, so at tick 0 their captions must be empty.
        for (const char* sign : {"Label11", "Label12", "Label13", "Label14", "Label15", "Label16"})
            EXPECT_EQ(control<ui::Label>(example.screen, sign).caption(), QString()) << sign;
    }
}

TEST_F(CoatingExamples, OpeningAnExampleAgainAfterItWasClosedPlaysItAgain) {
    const Example& example = examples.at(1);
    openExample(example);
    // Well past tick 227, so the first showing has ended before it is closed.
    toTick(300);
    realClick(control<ui::SpeedButton>(8, "SpeedButton1")); // Back to the lesson
    ASSERT_EQ(visibleScreens(), std::vector<int>{6});
    clickAndStartCounting(6, example.button);
    // Tick 66 ends the first row (65 + 1), 167 ends the row that shows Image10, and 227 ends the
    // script.
    for (int tick : {0, 1, 66, 167, 227}) {
        toTick(tick);
        expectLesson(8, cathodic, tick);
    }
}

TEST_F(CoatingExamples, ClickingTheExampleButtonAgainOnlyBringsTheRunningExampleToTheFront) {
    const Example& example = examples.at(0);
    openExample(example);
    toTick(100);
    // A plain click keeps the old tick count. Had the script started again, the screen would not
    // match ticks 100 and 101, which fall inside the "Label3" row.
    realClick(control<ui::SpeedButton>(6, example.button));
    EXPECT_EQ(visibleScreens(), (std::vector<int>{6, 7}));
    for (int tick : {100, 101, 229}) {
        toTick(tick);
        expectLesson(7, anodic, tick);
    }
}

TEST_F(CoatingExamples, BackStopsTheExamplesWholeScriptAndTheMenuLeavesItRunning) {
    for (const Example& example : examples) {
        SCOPED_TRACE(testing::Message() << "Form" << example.screen);
        backToMainScreenOnly();
        openExample(example);
        // Tick 228 or 226: one tick is still to come, so a stopped script below is the work of
        // Back and not of the script's own end.
        toTick(example.ticks - 1); // the last step's own tick
        realClick(control<ui::SpeedButton>(example.screen, "SpeedButton1"));
        EXPECT_FALSE(form(example.screen).isVisible());
        EXPECT_FALSE(form(example.screen).revealScript()->isRunning());
    }
    const Example& example = examples.at(1);
    backToMainScreenOnly();
    openExample(example);
    toTick(50);
    chooseFromMenu(8, {"файл", "на главную"});
    // The example is hidden and the coatings lesson stays open behind the main screen.
    EXPECT_EQ(visibleScreens(), (std::vector<int>{1, 6}));
    // The hidden example must still reach its last step, from tick 50 to 227.
    toTick(227);
    expectLesson(8, cathodic, 227);
}

} // namespace

/*
 * Runs the coatings lesson, screen 6, against a table of its sixteen steps and checks what is
 * typed and shown at chosen ticks. The fixture reaches the lesson by clicking through the index on
 * screen 5, and the checks taken from ProtectionLessons compare the screen with the table at a
 * given tick. Ticks count from the click that opened the lesson, so a test opens it before it
 * moves the clock. The cases cover the full run, a restart, typing on while hidden, and the
 * buttons that stop the script.
 */
#include "ProtectionLessons.h"

#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Picture.h"

namespace {

using timeline::Row;

// The coatings lesson as designed: sixteen steps, the two "Пример" buttons on ticks 250 and 384.
const std::vector<Row> coatings{
    {"Label1", "П о к р ы т и я : ", 18},
    {"Label3", "Неметаллические: ", 17, {"Image3"}},
    {"Label4", "лаки, краски, резина, пластмассы, ", 34},
    {"Label5", "фосфатные пленки и др. ", 23},
    {"Label2", "Металлические: ", 15, {"Image2"}},
    {"Label6", "Анодные ", 8, {"Image4"}},
    {"Label8", "- это покрытия более активным металлом, ", 40},
    {"Label9", "чем защищаемый. Покрытие разрушается, ", 38},
    {"Label14", "защищая при этом от коррозии основной ", 38},
    {"Label15", "металл. ", 8},
    {nullptr, nullptr, 0, {"SpeedButton1"}},
    {"Label7", "Катодные ", 9, {"Image5"}},
    {"Label11", "- это покрытия менее активным металлом, ", 40},
    {"Label12", "чем защищаемый. Разрушается основной ", 37},
    {"Label16", "металл, а покрытие усиливает его коррозию. ", 43},
    {nullptr, nullptr, 0, {"SpeedButton2"}},
};

class CoatingsLesson : public ProtectionLessons {
protected:
    // The main screen's "МЕТОДЫ ЗАЩИТЫ", then the index's first method button.
    void openLesson() {
        // The index must be the lone visible screen before its button is clicked, and the tick
        // count starts with that click. A failed ASSERT_EQ returns from this helper alone, which
        // also has to stay void for the macro to compile.
        openIndexFromMainScreen();
        ASSERT_EQ(visibleScreens(), std::vector<int>{5});
        clickAndStartCounting(5, "SpeedButton1");
        ASSERT_EQ(visibleScreens(), std::vector<int>{6});
    }
    ui::SpeedButton& button(int screen, const char* name) { return control<ui::SpeedButton>(screen, name); }
};

TEST_F(CoatingsLesson, TheIndexButtonsOpenTheirLessonsTheAlloyingOneAboveTheIndex) {
    struct Way {
        const char* button;
        const char* caption;
        std::vector<int> visible;
    };
    const std::vector<Way> ways{
        {"SpeedButton1", "Защита поверхности металла покрытиями", {6}},
        {"SpeedButton2", "Антикоррозионное и жаростойкое легирование металла", {5, 9}},
        {"SpeedButton3", "Обработка коррозионной среды ", {10}},
        {"SpeedButton4", " Электрохимическая защита", {11}},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.button);
        // The alloying lesson leaves the index visible, {5, 9}, so each pass goes back to the main
        // screen before the lists of visible screens are compared whole.
        backToMainScreenOnly();
        openIndexFromMainScreen();
        EXPECT_EQ(button(5, way.button).caption(), QString::fromUtf8(way.caption));
        EXPECT_TRUE(button(5, way.button).isFlat());
        realClick(button(5, way.button));
        EXPECT_EQ(visibleScreens(), way.visible);
    }
    EXPECT_TRUE(messages.errors.isEmpty());
}

TEST_F(CoatingsLesson, TypesItsTreeStepByStepAndBringsInTheExampleButtonsOnTicks250And384) {
    openLesson();
    // A step with limit n takes n + 1 ticks. The first ten limits add up to 239, so they end on
    // tick 249 and the empty button step falls on 250; the next four take 133 more, to 383, and
    // the last button comes on 384.
    ASSERT_EQ(timeline::length(coatings), 384);
    expectWholeLesson(6, coatings);
}

TEST_F(CoatingsLesson, EachShowingStartsTheWholeLessonAgainFromAnEmptyScreen) {
    openLesson();
    toTick(400);
    expectLesson(6, coatings, 400);
    realClick(button(6, "SpeedButton3")); // Back to the index
    ASSERT_EQ(visibleScreens(), std::vector<int>{5});
    clickAndStartCounting(5, "SpeedButton7"); // Next
    ASSERT_EQ(visibleScreens(), std::vector<int>{6});
    // Label1's 18 characters come on ticks 1 to 18, tick 19 closes the step and tick 20 types the
    // first letter of Label3.
    for (int tick : {0, 1, 19, 20, 250, 384}) {
        toTick(tick);
        expectLesson(6, coatings, tick);
    }
}

TEST_F(CoatingsLesson, TheQuizOpensAtOnceAndTheHiddenLessonGoesOnTyping) {
    openLesson();
    realClick(button(6, "SpeedButton7"));
    EXPECT_EQ(visibleScreens(), std::vector<int>{29});
    EXPECT_EQ(button(6, "SpeedButton7").caption(), "Тестик");
    // Tick 96 ends the Label5 step, so by tick 100 the hidden lesson has typed four letters into
    // Label2.
    toTick(100);
    expectLesson(6, coatings, 100);
}

TEST_F(CoatingsLesson, AnExampleButtonFreezesTheLessonUnderItsExample) {
    struct Case {
        const char* name;
        int clickedAt;
        const char* button;
        int example;
    };
    const std::vector<Case> cases{
        {"first example in mid cathodic part", 320, "SpeedButton1", 7},
        {"second example at the end", 384, "SpeedButton2", 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backToMainScreenOnly();
        openLesson();
        toTick(c.clickedAt);
        realClick(button(6, c.button));
        EXPECT_EQ(visibleScreens(), (std::vector<int>{6, c.example}));
        EXPECT_FALSE(form(6).revealScript()->isRunning());
        // From 320 this passes tick 384, so a script still running would have typed the rest and
        // brought in the second button.
        toTick(c.clickedAt + 200);
        // Everything stays as it was at the click.
        expectLooksAsAt(6, coatings, c.clickedAt);
    }
}

TEST_F(CoatingsLesson, TheBackButtonsOfTheExamplesLeadWhereTheBarsSayAndLeaveTheLessonAsItWas) {
    openLesson();
    toTick(384);
    realClick(button(6, "SpeedButton1"));
    realClick(button(7, "SpeedButton1"));
    EXPECT_EQ(visibleScreens(), (std::vector<int>{6, 14})) << "the anodic example leads on to Form14";

    realClick(button(6, "SpeedButton2"));
    EXPECT_EQ(visibleScreens(), (std::vector<int>{6, 8, 14}));
    realClick(button(8, "SpeedButton1"));
    EXPECT_EQ(visibleScreens(), (std::vector<int>{6, 14})) << "the cathodic example returns to the lesson";
    EXPECT_EQ(control<ui::Label>(6, "Label16").caption(), "металл, а покрытие усиливает его коррозию. ");
    EXPECT_FALSE(form(6).revealScript()->isRunning());
}

TEST_F(CoatingsLesson, EveryBarButtonStopsTheWholeLessonIncludingItsLastStep) {
    // Tick 384 is the second "Пример" step's own tick: only its timer runs.
    for (const char* bar : {"SpeedButton3", "SpeedButton4", "SpeedButton5"}) {
        for (const int leftAt : {100, 383}) {
            SCOPED_TRACE(testing::Message() << bar << " at tick " << leftAt);
            for (app::Screen* screen : screens->all())
                screen->Hide();
            form(1).Show();
            openLesson();
            toTick(leftAt);
            ASSERT_TRUE(form(6).revealScript()->isRunning());
            realClick(button(6, bar));
            EXPECT_FALSE(form(6).isVisible());
            EXPECT_FALSE(form(6).revealScript()->isRunning());
            // From 383 only the step of tick 384 is left; had it survived the click, SpeedButton2
            // would be in by now.
            toTick(leftAt + 50);
            expectLooksAsAt(6, coatings, leftAt);
        }
    }
}

} // namespace

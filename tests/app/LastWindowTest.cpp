/*
 * Follows screens as they are opened, closed and left, and compares the numbers of the visible
 * ones with an expected list. The fixture first brings the program to one known state, the concept
 * lesson (screen 15) alone on the desktop. From there a table of scenarios each opens another
 * screen or stays put, closes the last one, and expects screen 1 back with its earlier layout. Two
 * further tests mark the limits: nothing else changes while another screen is open, and closing
 * screen 1 itself ends the run.
 */
#include "support/Printing.h"
#include "support/Program.h"
#include "support/StudentInput.h"

#include "screens/shell/Unit1.h"

#include "ui/Label.h"
#include "ui/SpeedButton.h"

#include <QCoreApplication>

#include <functional>

namespace {

using testing_support::chooseFromMenuBar;
using testing_support::clickWhereItLies;
using testing_support::ProgramTest;

// The program never runs without a window: when the last visible screen goes, by its close box or
// its own button, the main screen comes back as the student left it.
class LastWindow : public ProgramTest {
protected:
    void click(int screen, const char* button) { clickWhereItLies(control<ui::SpeedButton>(screen, button)); }
    // Lets the program finish what it does after a handler, as the event loop would.
    std::vector<int> visibleAfterwards() {
        // Pending events are handled before the screens are listed, so work that a handler left
        // for the event loop is already done when the list is compared.
        QCoreApplication::processEvents();
        return visibleScreens();
    }
    // The main screen after the title, with the theory row open, left for the concept lesson.
    void leaveTheMainScreenForTheConceptLesson() {
        // 23 ticks of 200 ms make 4600 ms, the moment the title is finished and its last controls
        // are in. SpeedButton1 then opens the theory row and SpeedButton4, in that row, goes to
        // screen 15.
        advance(23 * 200);
        click(1, "SpeedButton1");
        click(1, "SpeedButton4");
    }
    void expectTheMainScreenAsLeft() {
        auto& main = static_cast<TForm1&>(form(1));
        EXPECT_EQ(main.Label1->caption(), "ТАВРОЛИН ");
        EXPECT_EQ(main.Label2->caption(), "ВЕРНИДАЛ ");
        EXPECT_TRUE(main.SpeedButton4->isShown()) << "the theory row is still open";
        EXPECT_FALSE(main.SpeedButton2->isShown()) << "the first layout does not come back";
        EXPECT_FALSE(main.reveal().isRunning()) << "the title is not typed again";
    }
};

TEST_F(LastWindow, ClosingTheLastScreenBringsBackTheMainScreenInEveryWayOfLeavingIt) {
    struct Way {
        const char* name;
        std::function<void()> reach; // from the concept lesson, alone on the desktop
        std::vector<int> thenVisible;
        std::function<void()> closeLast;
    };
    // The first way needs no step in reach, because screen 15 was itself reached by a main-screen
    // button.
    const std::vector<Way> ways{
        {"go to, by a main-screen button", [] {}, {15}, [this] { form(15).close(); }},
        {"go to, by a navigation bar",
         [this] { click(15, "SpeedButton3"); },
         {2},
         [this] { form(2).close(); }},
        {"go to by a section menu, then closing first and hiding first by navigation bars",
         [this] {
             chooseFromMenuBar(form(15), {"разделы", "теория", "защита от корозии"});
             form(15).close();
             // A failed ASSERT here returns from this lambda alone; the loop below still runs its
             // own checks for this way and goes on to the next.
             ASSERT_EQ(visibleAfterwards(), std::vector<int>{5});
             click(5, "SpeedButton7"); // Next: the coatings lesson
             click(6, "SpeedButton5"); // Next: alloying
             click(9, "SpeedButton3"); // Next, closing first: environment treatment
             ASSERT_EQ(visibleAfterwards(), std::vector<int>{10});
             click(10, "SpeedButton1"); // Back, hiding first: alloying
         },
         {9},
         [this] { form(9).close(); }},
        {"open over, then the covered screen closed and the one over it left by its button",
         [this] {
             chooseFromMenuBar(form(15), {"информация", "о программе"});
             form(15).close();
         },
         {20},
         [this] { click(20, "SpeedButton1"); }},
        {"a card closed by its button",
         [this] {
             chooseFromMenuBar(form(15), {"информация", "программисты"});
             form(15).close();
         },
         {17},
         [this] { click(17, "SpeedButton1"); }},
        {"the table of potentials left open over a lesson",
         [this] {
             chooseFromMenuBar(form(15), {"справочный материал", "таблица потенциалов"});
             form(15).close();
         },
         {4},
         [this] { form(4).close(); }},
    };
    leaveTheMainScreenForTheConceptLesson();
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // The ways share one running program, so each relies on its predecessor having left screen
        // 15 alone on the desktop.
        ASSERT_EQ(visibleAfterwards(), std::vector<int>{15});
        way.reach();
        EXPECT_EQ(visibleAfterwards(), way.thenVisible)
            << "the main screen stays away while a screen is open";
        way.closeLast();
        EXPECT_EQ(visibleAfterwards(), std::vector<int>{1});
        expectTheMainScreenAsLeft();
        // Sets up the next way. One click is enough, without SpeedButton1, because the theory row
        // is still open on the returned main screen.
        click(1, "SpeedButton4");
    }
    EXPECT_EQ(ending.requests, 0);
    EXPECT_TRUE(messages.errors.isEmpty());
}

TEST_F(LastWindow, ClosingAScreenWhileAnotherStaysOpenChangesNothingElse) {
    chooseFromMenuBar(form(1), {"Информация", "О программе"});
    form(20).close();
    EXPECT_EQ(visibleAfterwards(), std::vector<int>{1});
    leaveTheMainScreenForTheConceptLesson();
    chooseFromMenuBar(form(15), {"разделы", "теория", "виды коррозии"});
    form(2).close();
    EXPECT_EQ(visibleAfterwards(), std::vector<int>{15});
}

// Screen 1 is closed while screen 20 is still open, so closing 20 afterwards leaves the desktop
// empty. The count of 1 shows that this second close asks for no further ending.
TEST_F(LastWindow, ClosingTheMainScreenEndsTheRunAndNothingBringsItBack) {
    chooseFromMenuBar(form(1), {"Информация", "О программе"});
    form(1).close();
    form(20).close();
    EXPECT_EQ(visibleAfterwards(), std::vector<int>{});
    EXPECT_EQ(ending.requests, 1);
}

} // namespace

/*
 * Checks what showing, hiding, closing and a failing handler do to the program as a whole. Ending
 * requests and error messages are read from recorders of the fixture, so a test can go on after
 * the main screen has asked to end the run.
 */
#include "support/Program.h"

#include "ui/SpeedButton.h"

#include <QApplication>

namespace {

using testing_support::ProgramTest;

class Lifecycle : public ProgramTest {};

TEST_F(Lifecycle, ClosingTheMainScreenEndsTheRunAndClosingAnyOtherOnlyHidesIt) {
    form(15).Show();
    form(15).close(); // the title-bar close box
    EXPECT_FALSE(form(15).isVisible());
    EXPECT_EQ(ending.requests, 0);
    // Another screen is open when the main one closes, so the ending cannot come from the desktop
    // being empty.
    form(2).Show();
    form(1).close();
    EXPECT_EQ(ending.requests, 1);
}

TEST_F(Lifecycle, ShowingAVisibleScreenRunsItsOnShowOnlyOnce) {
    int shows = 0;
    form(20).OnShow = [&] { ++shows; };
    form(20).Show();
    form(20).Show();
    EXPECT_EQ(shows, 1);
    form(20).Hide();
    form(20).Show();
    EXPECT_EQ(shows, 2);
}

TEST_F(Lifecycle, AHandlerThatFailsIsReportedAndTheProgramGoesOn) {
    advance(23 * 200);
    auto& theory = control<ui::SpeedButton>(1, "SpeedButton1");
    // Replaces the button's own handler with one that throws; the later click on SpeedButton3
    // shows that handlers still run after the error.
    theory.OnClick = [] { throw std::runtime_error("Не найден файл тренажер"); };
    theory.click();
    EXPECT_EQ(messages.errors, QStringList{"Не найден файл тренажер"});
    control<ui::SpeedButton>(1, "SpeedButton3").click();
    EXPECT_TRUE(control<ui::SpeedButton>(1, "SpeedButton15").isShown());
}

TEST_F(Lifecycle, ShowBringsAScreenThatIsAlreadyVisibleToTheFront) {
    form(15).Show();
    form(2).Show();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &form(2));
    form(15).Show();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &form(15));
    EXPECT_EQ(visibleScreens(), (std::vector<int>{1, 2, 15}));
}

} // namespace

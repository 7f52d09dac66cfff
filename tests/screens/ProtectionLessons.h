#pragma once

#include "LessonTimeline.h"

#include "support/MenuBar.h"
#include "support/Printing.h"
#include "support/Program.h"
#include "support/RealClick.h"

#include "engine/RevealScript.h"
#include "ui/Control.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <stdexcept>

// What the tests of the protection lessons share: the student's ways in, real clicks and menu
// choices, and lesson time counted from a screen's showing.
class ProtectionLessons : public testing_support::ProgramTest {
protected:
    // Every screen hidden but the main one, as after a visit to the main screen.
    void backToMainScreenOnly() {
        for (app::Screen* screen : screens->all())
            screen->Hide();
        form(1).Show();
    }
    // "ТЕОРИЯ" once the main buttons are in, then "МЕТОДЫ ЗАЩИТЫ".
    void openIndexFromMainScreen() {
        const std::int64_t mainButtonsIn = 23 * 200;
        if (clock->now() < mainButtonsIn)
            advance(mainButtonsIn - clock->now());
        auto& methods = control<ui::SpeedButton>(1, "SpeedButton12");
        if (methods.isHidden())
            realClick(control<ui::SpeedButton>(1, "SpeedButton1"));
        realClick(methods);
    }
    // Clicks `button` of `screen` and notes the moment: ticks of the lesson it opens count from it.
    void clickAndStartCounting(int screen, const char* button) {
        realClick(control<ui::SpeedButton>(screen, button));
        shownAt_ = clock->now();
    }
    void toTick(int n) {
        const std::int64_t target = shownAt_ + std::int64_t{n} * 40;
        if (target > clock->now())
            advance(target - clock->now());
    }
    int tickNow() { return static_cast<int>((clock->now() - shownAt_) / 40); }

    static void realClick(QWidget& control) { testing_support::realClick(control); }
    // Chooses an item of the screen's menu bar by its captions, from the bar down.
    void chooseFromMenu(int screen, const QStringList& path) {
        form(screen).Show();
        testing_support::chooseFromMenuBar(*form(screen).menuBar(), path);
    }

    bool shown(int screen, const char* name) const { return !control<QWidget>(screen, name).isHidden(); }
    // The lines and pictures as the lesson's steps have them at the tick.
    void expectLooksAsAt(int screen, const std::vector<timeline::Row>& rows, int tick) const {
        const timeline::State expected = timeline::at(rows, tick);
        for (const auto& [label, caption] : expected.captions)
            EXPECT_EQ(control<ui::Control>(screen, qPrintable(label)).caption(), caption)
                << "Form" << screen << " " << label.toStdString() << " at tick " << tick;
        for (const auto& [name, isShown] : expected.shown)
            EXPECT_EQ(shown(screen, qPrintable(name)), isShown)
                << "Form" << screen << " " << name.toStdString() << " at tick " << tick;
    }
    // The screen as the lesson's steps have it at the tick, and the script running until its end.
    void expectLesson(int screen, const std::vector<timeline::Row>& rows, int tick) const {
        expectLooksAsAt(screen, rows, tick);
        EXPECT_EQ(form(screen).revealScript()->isRunning(), timeline::at(rows, tick).running)
            << "Form" << screen << " at tick " << tick;
    }
    // The lesson at every step boundary from now on, counted from its showing.
    void expectWholeLesson(int screen, const std::vector<timeline::Row>& rows) {
        for (int tick : timeline::boundaries(rows)) {
            toTick(tick);
            expectLesson(screen, rows, tick);
        }
    }

    std::int64_t shownAt_ = 0;
};

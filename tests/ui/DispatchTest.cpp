/*
 * Checks that an exception from a handler run through ui::dispatch, or from a timer's tick, ends
 * up as a recorded message instead of reaching the caller. RecordedMessages is created before the
 * failing code so that it catches the reports.
 */
#include "support/Recorders.h"

#include "ui/Dispatch.h"
#include "ui/Error.h"
#include "ui/Timer.h"
#include "ui/VirtualClock.h"

#include <gtest/gtest.h>

namespace {

TEST(Dispatch, AnErrorSkipsTheRestOfTheHandlerAndIsReportedWithItsText) {
    testing_support::RecordedMessages messages;
    bool ranOn = false;
    ui::dispatch([&] {
        throw ui::Error("Не удаётся загрузить рисунок «/x/00.bmp»");
        ranOn = true;
    });
    EXPECT_FALSE(ranOn);
    EXPECT_EQ(messages.errors, QStringList{"Не удаётся загрузить рисунок «/x/00.bmp»"});
}

TEST(Dispatch, ATimerWhoseTickFailsGoesOnTicking) {
    ui::ScopedVirtualClock clock;
    testing_support::RecordedMessages messages;
    QObject owner;
    ui::Timer timer(&owner, "Timer1", 100);
    int ticks = 0;
    timer.OnTimer = [&] {
        ++ticks;
        throw std::runtime_error("bad frame");
    };
    timer.start();
    // The ticks at 100, 200 and 300 each throw, and each must leave its own report.
    clock->advance(300);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(messages.errors.size(), 3);
    EXPECT_EQ(messages.errors.front(), "bad frame");
}

} // namespace

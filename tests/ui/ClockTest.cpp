/*
 * Checks when a timer ticks, mostly against a virtual clock that a test moves with advance(), so
 * that tick times can be compared exactly. Those tests put the scoped clock in place before
 * creating timers, start the timers, advance the time and compare what the handlers noted. The
 * last test uses real time and so checks only the earliest moments a tick may come.
 */
#include "support/Printing.h"

#include "ui/Timer.h"
#include "ui/VirtualClock.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QObject>
#include <QTest>

namespace {

struct TickLog {
    std::vector<std::pair<std::int64_t, std::string>> ticks;
};

ui::Timer* loggingTimer(QObject& owner, const char* name, int interval, TickLog& log,
                        ui::VirtualClock& clock) {
    auto* timer = new ui::Timer(&owner, name, interval);
    // The handler keeps references to the log and the clock and the bare name pointer, so all
    // three must live as long as the timer may tick.
    timer->OnTimer = [&log, &clock, name] { log.ticks.emplace_back(clock.now(), name); };
    return timer;
}

TEST(VirtualClock, DeliversTicksOneIntervalApartFromTheStart) {
    ui::ScopedVirtualClock clock;
    QObject owner;
    TickLog log;
    ui::Timer* timer = loggingTimer(owner, "Timer1", 40, log, *clock);
    clock->advance(10);
    timer->start();
    // Started at 10, the timer ticks at 50, 90 and 130; the clock stops at 135, short of the next
    // tick at 170.
    clock->advance(125);
    ASSERT_EQ(log.ticks.size(), 3u);
    EXPECT_EQ(log.ticks[0].first, 50);
    EXPECT_EQ(log.ticks[2].first, 130);
}

TEST(VirtualClock, TicksDueTogetherComeInTheOrderTheTimersWereStarted) {
    ui::ScopedVirtualClock clock;
    QObject owner;
    TickLog log;
    ui::Timer* late = loggingTimer(owner, "B", 100, log, *clock);
    ui::Timer* early = loggingTimer(owner, "A", 50, log, *clock);
    late->start();
    early->start();
    clock->advance(100);
    ASSERT_EQ(log.ticks.size(), 3u);
    EXPECT_EQ(log.ticks[0], (std::pair<std::int64_t, std::string>{50, "A"}));
    EXPECT_EQ(log.ticks[1], (std::pair<std::int64_t, std::string>{100, "B"}));
    EXPECT_EQ(log.ticks[2], (std::pair<std::int64_t, std::string>{100, "A"}));
}

TEST(Timer, EnablingAnEnabledTimerKeepsItsRhythm) {
    ui::ScopedVirtualClock clock;
    QObject owner;
    TickLog log;
    ui::Timer* timer = loggingTimer(owner, "Timer1", 200, log, *clock);
    timer->start();
    clock->advance(150);
    timer->start();
    // Had the second start begun a new interval at 150, the first tick would come at 350 and none
    // by now.
    clock->advance(50);
    ASSERT_EQ(log.ticks.size(), 1u);
    EXPECT_EQ(log.ticks[0].first, 200);
}

TEST(Timer, AStoppedTimerDeliversNoFurtherTickEvenFromInsideATick) {
    ui::ScopedVirtualClock clock;
    QObject owner;
    int first = 0;
    int second = 0;
    auto* a = new ui::Timer(&owner, "A", 40);
    auto* b = new ui::Timer(&owner, "B", 40);
    a->OnTimer = [&] {
        ++first;
        b->stop(); // due at the same moment, after this one
    };
    b->OnTimer = [&] { ++second; };
    a->start();
    b->start();
    clock->advance(400);
    EXPECT_EQ(first, 10);
    EXPECT_EQ(second, 0);
}

TEST(Timer, ATimerRestartedInItsOwnTickCountsFromThatTick) {
    ui::ScopedVirtualClock clock;
    QObject owner;
    std::vector<std::int64_t> at;
    auto* timer = new ui::Timer(&owner, "Timer1", 40);
    timer->OnTimer = [&] {
        at.push_back(clock->now());
        // start() leaves a running timer's rhythm alone, so the timer is stopped first for the 100
        // to count from this tick.
        timer->stop();
        timer->setInterval(100);
        timer->start();
    };
    timer->start();
    clock->advance(240);
    EXPECT_EQ(at, (std::vector<std::int64_t>{40, 140, 240}));
}

// The program's own clock, from the operating system: a timer's ticks come its interval apart, and
// a new interval holds from the next tick. The only test that waits in real time, a fraction of a
// second.
TEST(RealClock, TicksComeTheTimersIntervalApart) {
    QObject owner;
    ui::Timer timer(&owner, "Timer1", 30);
    QElapsedTimer elapsed;
    std::vector<qint64> at;
    timer.OnTimer = [&] { at.push_back(elapsed.elapsed()); };
    elapsed.start();
    timer.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return at.size() >= 3; }, 5000));
    const qint64 changedAt = elapsed.elapsed();
    timer.setInterval(60);
    const std::size_t before = at.size();
    ASSERT_TRUE(QTest::qWaitFor([&] { return at.size() >= before + 2; }, 5000));
    timer.stop();
    // Tick k comes k intervals after the start at the earliest (a busy machine only delays it).
    EXPECT_GE(at[0], 30 - 1);
    EXPECT_GE(at[2], 3 * 30 - 1);
    // With the change at 95, say, the second tick after it may come no earlier than 95 + 120 - 1 =
    // 214.
    EXPECT_GE(at[before + 1], changedAt + 2 * 60 - 1);
    const std::size_t stoppedAt = at.size();
    // Longer than the 60 ms interval, so a timer still running would tick within this wait.
    QTest::qWait(100);
    EXPECT_EQ(at.size(), stoppedAt);
}

} // namespace

#pragma once

namespace ui {

class Timer;

// Where timers get their ticks from. The program ticks from the operating system; tests and the
// gallery tick from a virtual clock they advance by hand, so every timing rule can be checked exactly.
class Clock {
public:
    virtual ~Clock() = default;
    // Begin delivering ticks to `timer` every timer.interval() ms, the first one interval from now.
    virtual void start(Timer& timer) = 0;
    // No further tick reaches `timer` once this returns.
    virtual void stop(Timer& timer) = 0;
};

// The clock every Timer uses. There is always one: the real clock unless a test installs another.
Clock& clock();
// Installs `replacement` for the timers started from now on; nullptr brings back the real clock.
void setClock(Clock* replacement);

class RealClock final : public Clock {
public:
    void start(Timer& timer) override;
    void stop(Timer& timer) override;
};

} // namespace ui

/*
 * Timers wait in one unsorted list that start() and stop() edit. advance() repeatedly picks the
 * earliest entry, moves now_ to it and ticks. Entries hold borrowed pointers.
 */
#include "VirtualClock.h"

#include "Timer.h"

#include <algorithm>

namespace ui {

VirtualClock::VirtualClock() = default;
VirtualClock::~VirtualClock() = default;

void VirtualClock::start(Timer& timer) {
    // Restarting replaces the old entry, so a timer is never armed twice.
    stop(timer);
    armed_.push_back({&timer, now_ + std::max(1, timer.interval()), nextOrder_++});
}

void VirtualClock::stop(Timer& timer) {
    std::erase_if(armed_, [&](const Armed& a) { return a.timer == &timer; });
}

bool VirtualClock::isRunning(const Timer& timer) const {
    return std::any_of(armed_.begin(), armed_.end(), [&](const Armed& a) { return a.timer == &timer; });
}

void VirtualClock::advance(std::int64_t ms) {
    const std::int64_t until = now_ + ms;
    for (;;) {
        auto next = std::min_element(armed_.begin(), armed_.end(), [](const Armed& a, const Armed& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        if (next == armed_.end() || next->due > until)
            break;
        now_ = next->due;
        // Rearming first lets a stop() or start() inside the tick win. The floor of 1 keeps a zero
        // interval from looping forever.
        next->due += std::max(1, next->timer->interval());
        // The tick may start or stop any timer, this one included, so nothing is held across it.
        next->timer->tick();
    }
    // Interval 10 started at 0: advance(25) ticks at 10 and 20, then rests at 25.
    now_ = until;
}

} // namespace ui

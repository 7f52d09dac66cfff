#pragma once

#include "Clock.h"

#include <cstdint>
#include <vector>

namespace ui {

// Time that passes only when told to. advance() delivers every tick that falls due, in time order,
// ties in the order the timers were started, each at its own moment of virtual time.
class VirtualClock final : public Clock {
public:
    VirtualClock();
    ~VirtualClock() override;

    void start(Timer& timer) override;
    void stop(Timer& timer) override;

    void advance(std::int64_t ms);
    std::int64_t now() const { return now_; }
    bool isRunning(const Timer& timer) const;

private:
    struct Armed {
        Timer* timer;
        std::int64_t due;
        std::uint64_t order;
    };
    std::vector<Armed> armed_;
    std::int64_t now_ = 0;
    std::uint64_t nextOrder_ = 0;
};

// Installs a virtual clock for as long as it lives.
class ScopedVirtualClock {
public:
    ScopedVirtualClock() { setClock(&clock_); }
    ~ScopedVirtualClock() { setClock(nullptr); }
    ScopedVirtualClock(const ScopedVirtualClock&) = delete;
    ScopedVirtualClock& operator=(const ScopedVirtualClock&) = delete;
    VirtualClock& operator*() { return clock_; }
    VirtualClock* operator->() { return &clock_; }

private:
    VirtualClock clock_;
};

} // namespace ui

#include "Clock.h"

#include "Timer.h"

#include <QTimer>

namespace ui {

namespace {
RealClock& realClock() {
    static RealClock instance;
    return instance;
}
Clock* current = nullptr;
} // namespace

Clock& clock() {
    return current ? *current : realClock();
}

void setClock(Clock* replacement) {
    current = replacement;
}

struct RealClock::Ticker {
    QTimer timer;
};

RealClock::RealClock() = default;
RealClock::~RealClock() = default;

void RealClock::start(Timer& timer) {
    auto& ticker = tickers_[&timer];
    if (!ticker) {
        ticker = std::make_unique<Ticker>();
        // Precise timers keep the 40 ms typing rhythm even; a late tick is simply late, never doubled.
        ticker->timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&ticker->timer, &QTimer::timeout, &timer, [&timer] { timer.tick(); });
    }
    ticker->timer.start(timer.interval());
}

void RealClock::stop(Timer& timer) {
    if (auto found = tickers_.find(&timer); found != tickers_.end())
        tickers_.erase(found);
}

} // namespace ui

/*
 * Passes a timer's ticks from the clock to its handler, registering with the clock while switched
 * on.
 */
#include "Timer.h"

#include "Clock.h"
#include "Dispatch.h"

namespace ui {

Timer::Timer(QObject* owner, const QString& name, int intervalMs) : QObject(owner), interval_(intervalMs) {
    setObjectName(name);
}

Timer::~Timer() {
    // clock_ is set before enabled_ can be seen true, so it needs no null test here.
    if (enabled_)
        clock_->stop(*this);
}

void Timer::setInterval(int ms) {
    if (ms == interval_)
        return;
    interval_ = ms;
    if (enabled_)
        clock_->start(*this);
}

void Timer::setEnabled(bool on) {
    if (on == enabled_)
        return;
    enabled_ = on;
    if (on) {
        clock_ = &clock();
        clock_->start(*this);
    } else {
        clock_->stop(*this);
    }
}

void Timer::tick() {
    // A tick reaching a switched-off timer is dropped.
    if (enabled_ && OnTimer)
        dispatch(OnTimer);
}

} // namespace ui

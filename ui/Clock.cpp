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

namespace {

// The operating system's timer behind a design timer lives as its child: it goes with it, and a
// tick that stops its own timer never destroys the object that is delivering it.
QTimer* ticker(Timer& timer, bool make) {
    static const QString name = QStringLiteral("tick");
    auto* found = timer.findChild<QTimer*>(name, Qt::FindDirectChildrenOnly);
    if (!found && make) {
        found = new QTimer(&timer);
        found->setObjectName(name);
        // Precise timers keep the 40 ms typing rhythm even; a late tick is simply late, never doubled.
        found->setTimerType(Qt::PreciseTimer);
        QObject::connect(found, &QTimer::timeout, &timer, [&timer] { timer.tick(); });
    }
    return found;
}

} // namespace

void RealClock::start(Timer& timer) {
    ticker(timer, true)->start(timer.interval());
}

void RealClock::stop(Timer& timer) {
    if (QTimer* found = ticker(timer, false))
        found->stop();
}

} // namespace ui

#pragma once

#include <QObject>

#include <functional>

namespace ui {

class Clock;

// A design timer: an interval, an on/off switch and a tick handler. Switching on a timer that is
// already on changes nothing, so its ticks keep their rhythm; switching it off stops it at once.
class Timer : public QObject {
    Q_OBJECT
    Q_PROPERTY(int interval READ interval WRITE setInterval)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled)

public:
    Timer(QObject* owner, const QString& name, int intervalMs = 1000);
    ~Timer() override;

    int interval() const { return interval_; }
    void setInterval(int ms);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool on);
    void start() { setEnabled(true); }
    void stop() { setEnabled(false); }

    std::function<void()> OnTimer;

    // Called by the clock: runs the tick handler through the event dispatcher.
    void tick();

private:
    int interval_;
    bool enabled_ = false;
    Clock* clock_ = nullptr; // the clock that delivers our ticks while we are on
};

} // namespace ui

#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

#include <functional>

namespace app {

// One course per user at a time: a second start hands over to the running one, which comes to the
// front, and ends. A local socket, not a lock file, so a course that crashed leaves nothing behind
// that could keep the next one from starting.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(const QString& name = defaultName());

    // True when another copy was running and has been asked to come to the front.
    bool handedOver() const { return handedOver_; }

    // Runs in the first copy each time another one starts.
    std::function<void()> OnAnotherStart;

    static QString defaultName();

private:
    void listen(const QString& name);

    QLocalServer server_;
    bool handedOver_ = false;
};

// Brings the course's visible windows to the front (the main screen if none is visible).
void bringCourseToFront();

} // namespace app

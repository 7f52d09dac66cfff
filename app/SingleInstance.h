#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QSocketNotifier;

namespace app {

// One course per user at a time: a second start hands over to the running one, which comes to the
// front, and ends. A local socket, not a lock file, so a course that crashed leaves nothing behind
// that could keep the next one from starting. Plain POSIX sockets: the course needs no network
// library for this, and starts that much sooner.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    // `name` is the socket's path (a bare name lies in the temporary folder).
    explicit SingleInstance(const QString& name = defaultName());
    ~SingleInstance() override;

    // True when another copy was running and has been asked to come to the front.
    bool handedOver() const { return handedOver_; }

    // Runs in the first copy each time another one starts.
    std::function<void()> OnAnotherStart;

    static QString defaultName();

private:
    void listen();
    void answer();

    QByteArray path_;
    int listening_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    bool handedOver_ = false;
};

// Brings the course's visible windows to the front (the main screen if none is visible).
void bringCourseToFront();

} // namespace app

#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QSocketNotifier;

namespace app {

// One course per user and display at a time: a second start on the same display hands over to the
// running one, which comes to the front, and ends; a start on another display runs a course of its
// own there. A local socket, not a lock file, so a course that crashed leaves nothing behind that
// could keep the next one from starting. Plain POSIX sockets: the course needs no network library
// for this, and starts that much sooner.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    // `name` is the socket's path (a bare name lies in the temporary folder); empty: this start
    // runs on its own.
    explicit SingleInstance(const QString& name = defaultName());
    ~SingleInstance() override;

    // True when another copy was running and has confirmed that it comes to the front.
    bool handedOver() const { return handedOver_; }
    // True when this copy holds the socket and answers later starts.
    bool isListening() const { return listening_ >= 0; }

    // Runs in the first copy each time another one starts.
    std::function<void()> OnAnotherStart;

    // The socket of this user on this display, in a folder nobody else may enter; empty when no
    // such folder can be had (the course then runs without the single instance).
    static QString defaultName();
    // The user's runtime folder when it is the user's alone, else a private folder of the user's
    // own in the temporary folder, made or checked (owner and mode); empty when neither will do.
    static QString privateFolder();

private:
    bool listen();
    bool handOver(int running);
    void answer();

    QByteArray path_;
    int listening_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    bool handedOver_ = false;
};

// Brings the course's visible windows to the front (the main screen if none is visible).
void bringCourseToFront();

} // namespace app

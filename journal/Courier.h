#pragma once

#include "ServerJournal.h"

#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <functional>

namespace ui {
class Timer;
}

namespace journal {

// Sends the outbox a few seconds after the program starts and every minute while it runs, away
// from the window's thread, so a server that does not answer never freezes the student's screen.
class Courier final : public QObject {
public:
    Courier(QObject* owner, const QString& outboxPath, const QString& connection);
    ~Courier() override;

    static constexpr int kFirstSendMs = 3000;
    static constexpr int kEveryMs = 60 * 1000;

    void start();
    // Sends now unless a sending is under way.
    void sendInBackground();
    // Until the sending under way, if any, has finished and been reported.
    void waitForDone();

    std::function<void(const DeliveryReport&)> onDelivered;

private:
    QString outboxPath_;
    QString connection_;
    ui::Timer* first_;
    ui::Timer* every_;
    QThreadPool pool_;
    std::atomic<bool> busy_{false};
};

} // namespace journal

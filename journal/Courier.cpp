#include "Courier.h"

#include "ui/Timer.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace journal {

Courier::Courier(QObject* owner, const QString& outboxPath, const QString& connection)
    : QObject(owner), outboxPath_(outboxPath), connection_(connection),
      first_(new ui::Timer(this, QStringLiteral("OutboxFirstSend"), kFirstSendMs)),
      every_(new ui::Timer(this, QStringLiteral("OutboxEveryMinute"), kEveryMs)) {
    pool_.setMaxThreadCount(1);
    first_->OnTimer = [this] {
        first_->stop();
        sendInBackground();
    };
    every_->OnTimer = [this] { sendInBackground(); };
}

Courier::~Courier() {
    pool_.waitForDone();
}

void Courier::start() {
    first_->start();
    every_->start();
}

void Courier::sendInBackground() {
    if (busy_.exchange(true))
        return;
    pool_.start([this] {
        const DeliveryReport report = deliverOutbox(outboxPath_, connection_);
        QMetaObject::invokeMethod(
            this,
            [this, report] {
                busy_ = false;
                if (onDelivered)
                    onDelivered(report);
            },
            Qt::QueuedConnection);
    });
}

void Courier::waitForDone() {
    pool_.waitForDone();
    QCoreApplication::sendPostedEvents(this);
}

} // namespace journal

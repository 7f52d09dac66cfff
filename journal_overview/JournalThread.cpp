#include "JournalThread.h"

#include <optional>

namespace overview {

JournalThread::JournalThread(QObject* parent) : QObject(parent), worker_(new QObject) {
    thread_.setObjectName(QStringLiteral("journal"));
    worker_->moveToThread(&thread_);
    thread_.start();
}

JournalThread::~JournalThread() {
    // The journal's connection belongs to the thread that opened it, so it is closed there.
    QMetaObject::invokeMethod(
        worker_, [this] { journal_.reset(); }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
    delete worker_;
}

void JournalThread::open(Opener opener, QObject* receiver, std::function<void()> done,
                         std::function<void(const journal::JournalError&)> failed) {
    post(
        [this, opener = std::move(opener)](journal::Journal*) {
            journal_.reset();
            journal_ = opener();
        },
        receiver, std::move(done), std::move(failed));
}

void JournalThread::post(std::function<void(journal::Journal*)> job, QObject* receiver,
                         std::function<void()> done,
                         std::function<void(const journal::JournalError&)> failed) {
    settle(+1);
    const QPointer<QObject> answerTo(receiver);
    QMetaObject::invokeMethod(
        worker_,
        [this, job = std::move(job), answerTo, done = std::move(done), failed = std::move(failed)] {
            std::optional<journal::JournalError> problem;
            try {
                job(journal_.get());
            } catch (const journal::JournalError& error) {
                problem = error;
            } catch (const std::exception& error) {
                problem = journal::JournalError(
                    journal::JournalError::Other,
                    QStringLiteral("Ошибка журнала: %1").arg(QString::fromLocal8Bit(error.what())));
            }
            // Back on the window's thread; dropped with this object if the window has gone.
            QMetaObject::invokeMethod(
                this,
                [this, problem, answerTo, done, failed] {
                    // Settled before the answer: an answer may open a modal dialog, and the
                    // busy bar must not spin behind it as if the read were still running.
                    settle(-1);
                    if (answerTo && problem)
                        failed(*problem);
                    else if (answerTo)
                        done();
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void JournalThread::settle(int change) {
    const bool wasBusy = busy();
    pending_ += change;
    if (busy() != wasBusy)
        emit busyChanged(busy());
}

} // namespace overview

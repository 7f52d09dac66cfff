#pragma once

#include "journal/Journal.h"

#include <QObject>
#include <QPointer>
#include <QThread>

#include <functional>
#include <memory>

namespace overview {

// The journal the overview reads, on a thread of its own: a server that is slow or away, or a whole
// school to sum, never holds the window up. Jobs run there one after another, each with the
// journal; what a job gives comes back on the window's thread, to a receiver that still exists.
class JournalThread final : public QObject {
    Q_OBJECT

public:
    explicit JournalThread(QObject* parent = nullptr);
    // Waits for the job in hand, then closes the journal on its thread.
    ~JournalThread() override;
    JournalThread(const JournalThread&) = delete;
    JournalThread& operator=(const JournalThread&) = delete;

    using Opener = std::function<std::unique_ptr<journal::Journal>()>;
    // Opens a journal there, in place of the one open; then `done`, or `failed` with why not.
    void open(Opener opener, QObject* receiver, std::function<void()> done,
              std::function<void(const journal::JournalError&)> failed);

    // Runs `job` with the open journal; `done` gets what it gave, `failed` why it could not.
    template <typename Result>
    void run(std::function<Result(journal::Journal&)> job, QObject* receiver,
             std::function<void(Result)> done, std::function<void(const journal::JournalError&)> failed) {
        auto result = std::make_shared<Result>();
        post(
            [job = std::move(job), result](journal::Journal* journal) {
                if (!journal)
                    throw journal::JournalError(journal::JournalError::Other,
                                                QStringLiteral("Журнал не открыт."));
                *result = job(*journal);
            },
            receiver, [done = std::move(done), result] { done(std::move(*result)); }, std::move(failed));
    }

    // Whether a job has been sent whose answer has not come back yet.
    bool busy() const { return pending_ > 0; }

signals:
    void busyChanged(bool busy);

private:
    // Runs `job` there with the journal open (none before the first is opened).
    void post(std::function<void(journal::Journal*)> job, QObject* receiver, std::function<void()> done,
              std::function<void(const journal::JournalError&)> failed);
    void settle(int change);

    QThread thread_;
    QObject* worker_;                           // lives on thread_, where every job runs
    std::unique_ptr<journal::Journal> journal_; // touched on thread_ alone
    int pending_ = 0;
};

} // namespace overview

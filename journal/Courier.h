#pragma once

#include "CourierRound.h"

#include <QObject>
#include <QThreadPool>

#include <functional>
#include <random>

namespace ui {
class Timer;
}

namespace journal {

// Sends the outbox in rounds on a thread of its own, so a server that does not answer never
// holds up the student's window: the first round a few seconds after the program starts, then
// about every minute, and one as soon as a record is written. The moments are spread at random,
// so that a class, or a district, whose computers start at the bell does not storm the server;
// after a round the server did not take (unreachable, turned away, too slow), the courier waits
// before trying again, a little at first and twice as long at each further failure, up to a cap.
class Courier final : public QObject {
public:
    // The design's rhythm, in milliseconds: each wait is drawn evenly from its range.
    static constexpr int kFirstMinMs = 1'000;
    static constexpr int kFirstMaxMs = 6'000;
    static constexpr int kEveryMinMs = 45'000;
    static constexpr int kEveryMaxMs = 75'000;
    // After the n-th failed round in a row, between half of and the whole of
    // min(kBackOffCapMs, kBackOffFirstMs * 2^(n-1)).
    static constexpr int kBackOffFirstMs = 4'000;
    static constexpr int kBackOffCapMs = 300'000;
    // With nothing to send, the server still hears from the computer this often.
    static constexpr qint64 kReportEveryMs = 3'600'000;

    // `seed` fixes the random moments (tests); by default every courier draws its own.
    Courier(QObject* owner, const QString& outboxPath, const QString& connection,
            quint64 seed = randomSeed());
    ~Courier() override;

    void start();
    // A record has just been put: a round now, unless one is under way (then another right after
    // it) or the courier is waiting after a failed round.
    void sendSoon();
    // A record the outbox could not take: kept in memory and sent with every round until the
    // server or the outbox has it.
    void hold(const Record& record);
    // Until the round under way, if any, has finished and been reported.
    void waitForDone();

    bool busy() const { return busy_; }
    int failuresInARow() const { return failures_; }
    // The plain reason the last round could not send; empty when it could.
    const QString& lastProblem() const { return lastProblem_; }
    std::optional<JournalError::Kind> lastFailure() const { return lastFailure_; }
    // The server the rounds connect to (tests put a stand-in for a server that refuses).
    void setServer(ConnectToServer connect) { connect_ = std::move(connect); }

    // Each finished round, on the courier's owner's thread.
    std::function<void(const RoundResult&)> onRound;

    static quint64 randomSeed();

private:
    void scheduleIn(int ms);
    void beginRound();
    void roundDone(const RoundResult& result);
    int draw(int fromMs, int toMs);
    int backOffMs();

    QString outboxPath_;
    QString connection_;
    ConnectToServer connect_ = postgresServer();
    ui::Timer* next_;
    QThreadPool pool_;
    std::mt19937_64 random_;
    bool started_ = false;
    bool busy_ = false;
    int inFlight_ = 0; // rounds started whose result has not been handled yet
    bool again_ = false;
    int failures_ = 0;
    QString lastProblem_;
    std::optional<JournalError::Kind> lastFailure_;
    std::vector<Record> held_;
    // What the server last heard of this computer, to tell it again only when it changes.
    std::optional<ComputerReport> reported_;
    qint64 reportedAtMs_ = 0;
};

} // namespace journal

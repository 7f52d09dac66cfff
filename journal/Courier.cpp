/*
 * Runs the sending rounds one after another: the timer or sendSoon leads to beginRound, which
 * copies what the round needs and runs sendRound on the pool's thread. The result is queued back
 * to roundDone on the courier's own thread, which updates the state and sets the next round. The
 * members are therefore changed on one thread and need no lock.
 */
#include "Courier.h"

#include "ui/Timer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMetaObject>
#include <QRandomGenerator>

#include <algorithm>
#include <set>

namespace journal {

Courier::Courier(QObject* owner, const QString& outboxPath, const QString& connection, quint64 seed)
    : QObject(owner), outboxPath_(outboxPath), connection_(connection),
      next_(new ui::Timer(this, QStringLiteral("OutboxNextRound"))), random_(seed) {
    pool_.setMaxThreadCount(1);
    next_->OnTimer = [this] {
        next_->stop();
        beginRound();
    };
}

// The worker still uses this to post its result, so it has to finish before the object goes.
Courier::~Courier() {
    pool_.waitForDone();
}

quint64 Courier::randomSeed() {
    return QRandomGenerator::global()->generate64();
}

int Courier::draw(int fromMs, int toMs) {
    return std::uniform_int_distribution<int>(fromMs, toMs)(random_);
}

// Needs failures_ of at least 1. The third failure gives 4000 << 2 = 16000, so a wait of 8000 to
// 16000 ms; the eighth would give 512000 and is cut to 300000. The limit of 30 keeps the shift
// within qint64.
int Courier::backOffMs() {
    const int doublings = std::min(failures_ - 1, 30);
    const qint64 longest = std::min<qint64>(kBackOffCapMs, qint64(kBackOffFirstMs) << doublings);
    return draw(static_cast<int>(longest / 2), static_cast<int>(longest));
}

void Courier::start() {
    if (started_)
        return;
    started_ = true;
    scheduleIn(draw(kFirstMinMs, kFirstMaxMs));
}

void Courier::scheduleIn(int ms) {
    next_->stop();
    next_->setInterval(ms);
    next_->start();
}

// Several calls during one round set the same flag and lead to one further round.
void Courier::sendSoon() {
    if (busy_) {
        again_ = true;
        return;
    }
    if (failures_ == 0)
        beginRound();
}

void Courier::hold(const Record& record) {
    held_.push_back(record);
}

void Courier::beginRound() {
    if (busy_)
        return;
    busy_ = true;
    next_->stop();
    RoundInput input;
    input.outboxPath = outboxPath_;
    input.connection = connection_;
    input.held = held_;
    input.computer.computer = thisComputer();
    input.computer.account = thisAccount();
    input.reportDue = !reported_ || QDateTime::currentMSecsSinceEpoch() - reportedAtMs_ >= kReportEveryMs;
    input.lastReported = reported_;
    const ConnectToServer connect = connect_;
    ++inFlight_;
    pool_.start([this, input, connect] {
        const RoundResult result = sendRound(input, connect);
        QMetaObject::invokeMethod(
            this,
            [this, result] {
                --inFlight_;
                roundDone(result);
            },
            Qt::QueuedConnection);
    });
}

// A held record is dropped once the server stored or refused it or the outbox took it. One held
// while the round ran is in none of these lists and stays for the next.
void Courier::roundDone(const RoundResult& result) {
    busy_ = false;
    std::set<QString> settled(result.stored.begin(), result.stored.end());
    settled.insert(result.nowKept.begin(), result.nowKept.end());
    for (const auto& [id, reason] : result.refused)
        settled.insert(id);
    const auto isSettled = [&settled](const Record& record) { return settled.count(idOf(record)) > 0; };
    held_.erase(std::remove_if(held_.begin(), held_.end(), isSettled), held_.end());
    if (result.reported) {
        reported_ = ComputerReport{{}, {}, result.waiting, result.setAside, result.outboxProblem};
        reportedAtMs_ = QDateTime::currentMSecsSinceEpoch();
    }
    failures_ = result.failure ? failures_ + 1 : 0;
    lastProblem_ = result.problem;
    lastFailure_ = result.failure;
    // The next round is set before anyone hears of this one, so that no one can hold it up.
    if (failures_ > 0) {
        again_ = false; // what was written meanwhile goes with the next round
        scheduleIn(backOffMs());
    } else if (std::exchange(again_, false)) {
        // The flag is cleared before the new round starts, so a record written during that round
        // can set it again.
        beginRound();
    } else {
        scheduleIn(draw(kEveryMinMs, kEveryMaxMs));
    }
    if (onRound)
        onRound(result);
}

// Handling a result may start another round at once, hence the loop. The result arrives as a
// posted event, which has to be delivered here, on the courier's thread, for inFlight_ to fall.
void Courier::waitForDone() {
    while (inFlight_ > 0) {
        pool_.waitForDone();
        QCoreApplication::sendPostedEvents(this);
    }
}

} // namespace journal

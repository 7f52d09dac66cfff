#include "CourierRound.h"

#include "OutboxProblems.h"
#include "PostgresJournal.h"

#include <pwd.h>
#include <unistd.h>

#include <optional>
#include <set>

namespace journal {

namespace {

class PostgresRoundServer final : public RoundServer {
public:
    explicit PostgresRoundServer(const QString& connection) : server_(connection) {}

    std::vector<Delivered> addBatch(const std::vector<Record>& records) override {
        return server_.addBatch(records);
    }
    void report(const ComputerReport& report) override { server_.report(report); }

private:
    PostgresJournal server_;
};

} // namespace

ConnectToServer postgresServer() {
    return [](const QString& connection) { return std::make_unique<PostgresRoundServer>(connection); };
}

QString thisAccount() {
    if (const passwd* user = ::getpwuid(::geteuid()))
        return QString::fromLocal8Bit(user->pw_name);
    return QString::number(::geteuid());
}

RoundResult sendRound(const RoundInput& input, const ConnectToServer& connect) {
    RoundResult result;
    std::unique_ptr<Outbox> outbox;
    std::vector<Record> records;
    try {
        outbox = std::make_unique<Outbox>(input.outboxPath);
        result.salvaged = outbox->salvaged();
        for (const Record& record : input.held) {
            outbox->put(record);
            result.nowKept.push_back(idOf(record));
        }
    } catch (const JournalError& error) {
        result.outboxProblem = outboxProblemCode(error.kind());
    }
    if (const QStringList damaged = damagedCopies(input.outboxPath);
        !damaged.isEmpty() && result.outboxProblem.isEmpty())
        result.outboxProblem = outboxProblemCode(JournalError::Corrupt);
    if (outbox) {
        try {
            records = outbox->pending();
            result.setAside = outbox->setAsideCount();
        } catch (const JournalError& error) {
            result.outboxProblem = outboxProblemCode(error.kind());
        }
    }
    const std::set<QString> kept(result.nowKept.begin(), result.nowKept.end());
    for (const Record& record : input.held)
        if (!kept.count(idOf(record)))
            records.push_back(record);
    result.waiting = static_cast<int>(records.size());
    const auto& last = input.lastReported;
    const bool unchanged = last && last->waiting == result.waiting && last->setAside == result.setAside &&
                           last->outboxProblem == result.outboxProblem;
    if (records.empty() && !input.reportDue && unchanged)
        return result;

    // What the server has of a batch leaves the outbox, only now that the server has it: a program
    // stopped before sends it again, and the server keeps each once. Between batches at once; the
    // last batch once the connection is let go, so that no server connection waits on this
    // computer's disk.
    std::vector<QString> stored;
    std::vector<std::pair<QString, QString>> refused;
    const auto settle = [&] {
        if (outbox && (!stored.empty() || !refused.empty())) {
            try {
                outbox->settle(stored, refused);
            } catch (const JournalError& error) {
                // A full disk cannot clear them: they are sent again, and stored once.
                result.outboxProblem = outboxProblemCode(error.kind());
            }
        }
        stored.clear();
        refused.clear();
    };
    try {
        const std::unique_ptr<RoundServer> server = connect(input.connection);
        std::size_t size = std::min<std::size_t>(static_cast<std::size_t>(std::max(1, input.batch)),
                                                 PostgresJournal::kLargestBatch);
        // A batch the server turns away whole (a class login near its records for the hour) is
        // tried again at half the size, so that what it still takes goes now: a few statements at
        // most, never one a record.
        std::optional<JournalError> turnedAway;
        for (std::size_t from = 0; from < records.size();) {
            settle();
            const auto begin = records.begin() + static_cast<std::ptrdiff_t>(from);
            const std::vector<Record> batch(
                begin, begin + static_cast<std::ptrdiff_t>(std::min(size, records.size() - from)));
            std::vector<Delivered> answered;
            try {
                answered = server->addBatch(batch);
            } catch (const JournalError& error) {
                if (error.kind() != JournalError::Refused)
                    throw;
                if (batch.size() > 1) {
                    size = batch.size() / 2;
                    continue;
                }
                turnedAway = error;
                break;
            }
            for (const Delivered& delivered : answered) {
                if (delivered.refusal.isEmpty())
                    stored.push_back(delivered.id);
                else
                    refused.push_back({delivered.id, delivered.refusal});
            }
            from += batch.size();
            result.waiting -= static_cast<int>(stored.size() + refused.size());
            result.setAside += static_cast<int>(refused.size());
            result.stored.insert(result.stored.end(), stored.begin(), stored.end());
            result.refused.insert(result.refused.end(), refused.begin(), refused.end());
        }
        // The server hears where the computer stands even when it took not everything.
        ComputerReport report = input.computer;
        report.waiting = result.waiting;
        report.setAside = result.setAside;
        report.outboxProblem = result.outboxProblem;
        server->report(report);
        result.reported = true;
        if (turnedAway)
            throw *turnedAway;
    } catch (const JournalError& error) {
        result.failure = error.kind();
        result.problem = error.message();
    }
    settle();
    return result;
}

} // namespace journal

#pragma once

#include "Delivery.h"
#include "Journal.h"
#include "Outbox.h"
#include "Records.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace journal {

// One connection to the journal's server, for one round of sending.
class RoundServer {
public:
    virtual ~RoundServer() = default;
    // The records in one transaction; throws JournalError when the batch as a whole fails (the
    // server gone away, a login turned away, over its limit).
    virtual std::vector<Delivered> addBatch(const std::vector<Record>& records) = 0;
    virtual void report(const ComputerReport& report) = 0;
};

// Connects for a round; throws JournalError when the server cannot be reached or turns us away.
using ConnectToServer = std::function<std::unique_ptr<RoundServer>(const QString& connection)>;
// The school's PostgreSQL server.
ConnectToServer postgresServer();

// What a round is asked to do.
struct RoundInput {
    QString outboxPath;
    QString connection;
    // Records that could not be kept in the outbox: put there now if it takes them, sent anyway.
    std::vector<Record> held;
    // Whether to tell the server where this computer stands even when there is nothing to send and
    // nothing has changed since it last heard (`lastReported`).
    bool reportDue = false;
    std::optional<ComputerReport> lastReported;
    ComputerReport computer; // the computer and account; the counts are the round's own
    int batch = 1000;        // records in one statement and one transaction
};

// What a round did.
struct RoundResult {
    std::vector<QString> stored;                      // ids the server now has
    std::vector<std::pair<QString, QString>> refused; // set aside, with the server's reason
    std::vector<QString> nowKept;                     // held records the outbox took this time
    int waiting = 0;                                  // records still to send
    int setAside = 0;                                 // records set aside on this computer
    bool reported = false;                            // the server heard where this computer stands
    std::optional<JournalError::Kind> failure;        // why the server took nothing more, if so
    QString problem;       // the same in plain words (never the server's own); empty when all went
    QString outboxProblem; // what is wrong with the outbox, as a code of outboxProblems(); empty: nothing
    std::optional<OutboxSalvage> salvaged;
};

// One round of the courier, on whatever thread runs it: everything the outbox holds, oldest first,
// over one connection in batches of one transaction each, every batch cleared from the outbox
// once the server has it; then the computer's report. Never throws.
RoundResult sendRound(const RoundInput& input, const ConnectToServer& connect);

// The account this program runs under, as the computer names it.
QString thisAccount();

} // namespace journal

#pragma once

#include "Courier.h"
#include "Journal.h"
#include "Records.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace journal {

// What a result page says of where the student's record stands: a line, and below it the reason
// when it waits (empty when there is nothing more to say).
struct RecordStateText {
    QString headline;
    QString detail;
};
RecordStateText describe(const RecordState& state);

// The journal on a server as a student's program writes it: every record goes to the outbox on
// the calling thread, one local write and nothing more, and the courier sends it from there on a
// thread of its own; so a server that is down, unreachable, slow or refusing never holds up the
// window and loses nothing.
class ServerJournal final : public Journal {
public:
    ServerJournal(const QString& connection, const QString& outboxPath, quint64 seed = Courier::randomSeed());
    ~ServerJournal() override;

    // Starts the courier: what the outbox holds goes within a few seconds.
    void start();

    // Never throws and never waits for the server: a record the outbox cannot take is held in
    // memory and sent all the same, and its state says so.
    void add(const Attempt& attempt) override;
    void add(const FinalTestResult& result) override;
    void follow(const QString& id, std::function<void(const RecordState&)> onChange) override;
    std::vector<Attempt> attempts(const Filter& filter) const override;
    std::vector<FinalTestResult> finalTestResults(const Filter& filter) const override;
    QString teacherPasswordHash() const override { return {}; }
    void setTeacherPasswordHash(const QString& hash) override;

    const QString& connection() const { return connection_; }
    const QString& outboxPath() const { return outboxPath_; }
    Courier& courier() { return *courier_; }

    // What the student is told once, in a message: a damaged outbox salvaged.
    std::function<void(const QString& message)> onNotice;
    // The settings file that names the server, for the result page to name it while a record waits.
    QString settingsFile;

private:
    void write(const Record& record);
    void roundDone(const RoundResult& result);
    void setState(const QString& id, const RecordState& state);
    void tellSalvage(const OutboxSalvage& salvage);
    // A record in the outbox, waiting for `reason` (empty: being sent) after `failure`.
    RecordState waiting(const QString& reason, std::optional<JournalError::Kind> failure) const;

    QString connection_;
    QString outboxPath_;
    std::unique_ptr<Courier> courier_;
    // The records written in this run and where they stand, and who follows those not settled.
    std::map<QString, RecordState> states_;
    std::map<QString, std::vector<std::function<void(const RecordState&)>>> followers_;
    std::map<QString, QString> notKeptBecause_; // why the outbox could not take a record held in memory
};

} // namespace journal

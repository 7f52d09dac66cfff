#pragma once

#include "Journal.h"
#include "Records.h"

#include <QString>

#include <functional>

namespace journal {

class Outbox;

struct DeliveryReport {
    int sent = 0;    // records the server has taken (or had already)
    int left = 0;    // records still in the outbox
    QString problem; // why the rest could not be sent; empty when nothing is left
};

// Sends what the outbox holds, oldest first; each record leaves it once the server has it.
DeliveryReport deliver(Outbox& outbox, Journal& server);
// The same with connections of its own, so any thread may call it.
DeliveryReport deliverOutbox(const QString& outboxPath, const QString& connection);

// What the student is told when a result stays on the computer for now.
QString keptLocallyMessage(const QString& cause, const QString& settingsFile = {});

// The journal on a server as a student's program writes it: every record goes to the outbox
// first and is sent from there, so a server that is down, unreachable or refusing loses nothing.
class ServerJournal final : public Journal {
public:
    ServerJournal(const QString& connection, const QString& outboxPath);

    // Never throws for want of the server: the record stays in the outbox and onKeptLocally
    // hears why. Throws JournalError only when the record could be kept nowhere.
    void add(const Attempt& attempt) override;
    void add(const FinalTestResult& result) override;
    bool lastRecordWaitsToBeSent() const override { return lastWaits_; }
    std::vector<Attempt> attempts(const Filter& filter) const override;
    std::vector<FinalTestResult> finalTestResults(const Filter& filter) const override;
    QString teacherPasswordHash() const override { return {}; }
    void setTeacherPasswordHash(const QString& hash) override;

    const QString& connection() const { return connection_; }
    const QString& outboxPath() const { return outboxPath_; }

    // The message for the student, with the server's reason.
    std::function<void(const QString& message)> onKeptLocally;
    // The settings file that names the server, for the message to name it too.
    QString settingsFile;

private:
    void write(const Record& record);

    QString connection_;
    QString outboxPath_;
    bool lastWaits_ = false;
};

} // namespace journal

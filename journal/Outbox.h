#pragma once

#include "Records.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace journal {

class OutboxConnection;

// What opening found of an outbox that was damaged: the file, moved aside under a dated name and
// kept as it was, and how many records were read from it into the fresh outbox.
struct OutboxSalvage {
    QString keptAs;
    int recovered = 0;
};

// Records written on this computer that the server does not have yet, in an SQLite file of the
// user's own. A record is put in one transaction, before it is sent, and taken out only once the
// server has it; so a program killed at any moment loses none and, with the server storing each
// id once, sends none twice. A record the server refuses for what it holds is set aside with the
// server's reason, kept here and no longer sent.
class Outbox {
public:
    // Opens the file, creating it and its folder; throws JournalError. The file is checked first
    // (every page, quickly): a damaged one is moved aside and every record still readable in it is copied
    // into a fresh outbox (salvaged() says so), under a lock, so that of two programs only one does it.
    explicit Outbox(const QString& path);
    ~Outbox();
    Outbox(const Outbox&) = delete;
    Outbox& operator=(const Outbox&) = delete;

    // A record that is here already stays as it is.
    void put(const Record& record);
    // In the order they were put. A record that can no longer be read is set aside.
    std::vector<Record> pending();
    int waiting() const;
    int setAsideCount() const;
    // What the server made of a batch, in one transaction: the records it has (`stored`) leave,
    // those it refused are set aside with its reason.
    void settle(const std::vector<QString>& stored, const std::vector<std::pair<QString, QString>>& refused);

    const QString& path() const { return path_; }
    const std::optional<OutboxSalvage>& salvaged() const { return salvaged_; }
    // The SQLite connection's name, for a check of its settings.
    const QString& connectionName() const;

private:
    // Opens the file and checks it; false when it is damaged.
    bool openSound();

    QString path_;
    std::unique_ptr<OutboxConnection> db_;
    std::optional<OutboxSalvage> salvaged_;
};

// The damaged outboxes moved aside beside `path` and still kept there, newest last: what the
// teacher hears of until someone has looked at them and taken them away.
QStringList damagedCopies(const QString& path);

// Where this computer keeps its outbox: the user's data folder.
QString defaultOutboxPath();

} // namespace journal

#pragma once

#include "Records.h"

#include <QString>

#include <vector>

namespace journal {

// Records written on this computer that the server does not have yet, in an SQLite file of the
// user's own. A record is put in one transaction, before it is sent, and taken out only once the
// server has it; so a program killed at any moment loses none and, with the server storing each
// id once, sends none twice.
class Outbox {
public:
    // Opens the file, creating it and its folder; throws JournalError.
    explicit Outbox(const QString& path);
    ~Outbox();
    Outbox(const Outbox&) = delete;
    Outbox& operator=(const Outbox&) = delete;

    void put(const Record& record);
    // Oldest first.
    std::vector<Record> pending() const;
    void remove(const QString& id);

    const QString& path() const { return path_; }

private:
    QString path_;
    QString connection_;
};

// Where this computer keeps its outbox: the user's data folder.
QString defaultOutboxPath();

} // namespace journal

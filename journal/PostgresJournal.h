#pragma once

#include "Journal.h"

#include <QString>

namespace journal {

// The schema the programs write and read; the server's side says which it holds.
constexpr int kServerSchemaVersion = 1;

// The journal on a PostgreSQL server, through a libpq connection string (host, port, dbname,
// user, sslmode, service...). The password is libpq's own business: ~/.pgpass, PGPASSFILE or a
// service file, never this program's. Each record is stored once whatever is sent twice.
class PostgresJournal final : public Journal {
public:
    // Connects and checks the schema's version; throws JournalError (Unreachable when the
    // server cannot be reached, Refused when it turns us away, Other for the wrong schema).
    explicit PostgresJournal(const QString& connection);
    // As `user` with the password typed at sign-in, handed to the server and never kept.
    PostgresJournal(const QString& connection, const QString& user, const QString& password);
    ~PostgresJournal() override;
    PostgresJournal(const PostgresJournal&) = delete;
    PostgresJournal& operator=(const PostgresJournal&) = delete;

    void add(const Attempt& attempt) override;
    void add(const FinalTestResult& result) override;
    // Only a teacher's login may read.
    std::vector<Attempt> attempts(const Filter& filter) const override;
    std::vector<FinalTestResult> finalTestResults(const Filter& filter) const override;
    ClassOverview overview(const Filter& filter) const override;
    // The server checks the teacher's login itself; no password of ours is kept there.
    QString teacherPasswordHash() const override { return {}; }
    void setTeacherPasswordHash(const QString& hash) override;

private:
    void open(const QString& connection, const QString& user, const QString& password);

    QString connection_;
};

// Where the teacher reads a journal on a server, for the trainer's own teacher button.
QString serverTeacherMessage();

// Why a connection string cannot be used as it stands (a password in it, for one); empty when it can.
QString connectionStringProblem(const QString& connection);

} // namespace journal

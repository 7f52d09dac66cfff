#pragma once

#include "Delivery.h"
#include "Journal.h"
#include "Pq.h"
#include "Records.h"

#include <QString>

#include <memory>
#include <vector>

namespace journal {

// The schema the programs write and read; the server's side says which it holds.
constexpr int kServerSchemaVersion = 4;

// The journal on a PostgreSQL server, through a libpq connection string (host, port, dbname,
// user, sslmode, service...). The password is libpq's own business: ~/.pgpass, PGPASSFILE or a
// service file, never this program's. Each record is stored once whatever is sent twice.
//
// Everything goes through libpq's parameterised, unnamed statements and the server's own
// functions, one statement a transaction, so a pooler in transaction mode may stand between.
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

    // One round: the records in one statement, one transaction, through the server's function.
    // Each comes back with the server's verdict, in order. Throws JournalError when the round as
    // a whole fails (the server gone, the login refused or past its records for the hour).
    std::vector<Delivered> addBatch(const std::vector<Record>& records);
    static constexpr std::size_t kLargestBatch = 1000;
    // Tells the server where this computer stands; throws JournalError.
    void report(const ComputerReport& report);
    // The school's computers as they last reported, for the teacher (a district's reader: all).
    std::vector<ComputerStatus> computers() const;

    // A teacher's clearing of what students sent, in their own school only (the server's row
    // security keeps the others' rows out of reach); a class login may do none of it. Each runs
    // as one statement, so in one go or not at all, and throws JournalError.
    void removeRecords(const QStringList& ids) override;
    // Every final test and attempt a class login sent from one computer that reached the server
    // between the two moments (a flood of junk); how many went.
    int removeBurst(const QString& login, const QString& computer, const QDateTime& from,
                    const QDateTime& to);
    // The rows of a computer as a class login reported it (every account on it).
    void removeComputer(const QString& login, const QString& computer);
    // The school's records the server set aside, the latest first, and their removal by id.
    std::vector<SetAsideRecord> setAside() const;
    void removeSetAside(const QStringList& ids);

    // One record as a round of its own; a refusal throws JournalError (Other) with the reason.
    void add(const Attempt& attempt) override;
    void add(const FinalTestResult& result) override;
    // Only a teacher's login (or a district's reader) may read.
    std::vector<Attempt> attempts(const Filter& filter) const override;
    std::vector<FinalTestResult> finalTestResults(const Filter& filter) const override;
    ClassOverview overview(const Filter& filter) const override;
    // The lists of the teacher's own school (a district's reader keeps none).
    std::vector<ClassList> classLists() const override;
    void setClassList(const ClassList& list) override;
    std::vector<NameAlias> aliases() const override;
    void setAlias(const NameAlias& alias) override;
    std::vector<NameInClass> classesOf(const QStringList& names) const override;
    // The server checks the teacher's login itself; no password of ours is kept there.
    QString teacherPasswordHash() const override { return {}; }
    void setTeacherPasswordHash(const QString& hash) override;

private:
    void open(const QString& connection, const QString& user, const QString& password);
    ClassOverview overviewOfAllTime(const Filter& filter) const;
    // Runs a statement; a failure becomes the JournalError the user is told.
    pq::Result run(const QString& sql, const std::vector<pq::Value>& values = {}) const;

    std::unique_ptr<pq::Connection> connection_;
    bool passwordTyped_ = false;
};

// Where the teacher reads a journal on a server, for the trainer's own teacher button.
QString serverTeacherMessage();

// Why a connection string cannot be used as it stands (a password in it, for one); empty when it can.
QString connectionStringProblem(const QString& connection);

// The seconds a program waits for a server that does not answer, unless the connection string
// says otherwise: a student is kept waiting a few seconds, not a minute.
constexpr int kConnectTimeoutSeconds = 5;

} // namespace journal

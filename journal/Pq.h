#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

struct pg_conn;
struct pg_result;

// A thin layer over libpq, the PostgreSQL client library: a connection and statements run with
// their values as separate parameters in libpq's unnamed statements, so nothing a user typed is
// ever part of the SQL, and nothing is left prepared on the server (a pooler in transaction mode
// may hand the next statement to another server connection).
namespace pq {

// What the server or libpq said when something failed.
struct Failure : std::runtime_error {
    Failure(const QString& said, const QString& sqlState, bool connectionLost);
    QString said;     // libpq's or the server's own words
    QString sqlState; // five characters; empty when libpq did not get as far as the server
    bool connectionLost;
};

class Result {
public:
    explicit Result(pg_result* result);
    ~Result();
    Result(Result&&) noexcept;
    Result& operator=(Result&&) noexcept;
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;

    int rows() const;
    int columns() const;
    bool isNull(int row, int column) const;
    QString text(int row, int column) const; // empty for NULL
    int integer(int row, int column) const;
    qint64 bigInteger(int row, int column) const;
    bool boolean(int row, int column) const; // 't'
    // "{1,2,3}" and "{t,f}", one-dimensional, with no NULL in them.
    std::vector<int> integers(int row, int column) const;
    std::vector<bool> booleans(int row, int column) const;

private:
    friend class Connection;
    pg_result* result_;
};

// One value for a statement's $n: text, or NULL.
using Value = std::optional<QString>;

class Connection {
public:
    // libpq's keywords and values in order, a later one overriding an earlier; "dbname" may be a
    // whole connection string. Throws Failure when no connection is made.
    explicit Connection(const std::vector<std::pair<const char*, QString>>& options);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Runs one statement, its $1, $2 ... given apart from it; throws Failure.
    Result run(const QString& sql, const std::vector<Value>& values = {});
    // Runs statements as they stand, several at once (the administrator's scripts); throws Failure
    // for the first that fails.
    void runScript(const QString& sql);
    // A password as the server keeps it (a SCRAM verifier), made here so that the password itself
    // never reaches the server's statements or its log.
    QString encryptedPassword(const QString& user, const QString& password);

    // What the connection was made with ("user", "host", "sslmode" ...); empty when not set.
    QString option(const char* keyword) const;
    QString user() const;
    int serverVersion() const;

private:
    void check(const Result& result) const;

    pg_conn* connection_;
};

// A text for a literal in SQL: in single quotes, each quote doubled. Only for the values the
// administrator's tool writes into statements that take no parameters (CREATE ROLE ... PASSWORD).
QString quoted(const QString& text);
// A name in double quotes, each double quote doubled.
QString identifier(const QString& name);

} // namespace pq

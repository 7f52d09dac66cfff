#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace testing_support {

// A PostgreSQL 15 server of the test's own: a fresh cluster in a temporary folder, listening on
// a Unix socket there (and on 127.0.0.1 when asked), stopped and removed at the end. PostgreSQL
// will not run as root, so as root the server runs as nobody. The superuser "postgres" enters
// without a password over the socket; every other role needs its password.
class PostgresServer {
public:
    explicit PostgresServer(bool tcp = false);
    ~PostgresServer();
    PostgresServer(const PostgresServer&) = delete;
    PostgresServer& operator=(const PostgresServer&) = delete;

    void start();
    void stop();

    QString folder() const { return dir_.path(); }
    int port() const { return port_; }
    // A libpq connection string for `user` on `database`, over the socket.
    QString connection(const QString& user, const QString& database) const;

    // Runs psql as the superuser; throws with psql's own words when it fails. Returns its output.
    QString psql(const QString& database, const QString& sql) const;
    QString psqlFile(const QString& database, const QString& file) const;
    // A database with the journal's schema from the server's SQL file, a student login and a
    // teacher login with their passwords in a pgpass file that PGPASSFILE then names.
    void makeJournal(const QString& database);

private:
    QString run(const QString& program, const QStringList& arguments, bool asServer) const;

    QTemporaryDir dir_;
    int port_ = 0;
    bool tcp_;
    std::unique_ptr<QProcess> watchdog_; // while the server runs
};

// The server's side of the journal, as the school's administrator applies it.
QString serverSqlFile();

} // namespace testing_support

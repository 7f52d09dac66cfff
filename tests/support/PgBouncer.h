#pragma once

#include "PostgresServer.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace testing_support {

// Debian's PgBouncer in transaction mode in front of a test's PostgreSQL server, as a district
// puts one before its journal: on a socket in a folder of its own, its few server connections
// shared by every client, statement by statement. As root it runs as nobody, like the server, and
// it stops when the test ends in any way.
class PgBouncer {
public:
    // Lets in the logins named, with the SCRAM verifiers the server keeps for them.
    PgBouncer(const PostgresServer& server, const QStringList& logins, int serverConnections = 4);
    // Set up as `ini` says (a pgbouncer.ini as an administrator writes it), less what names this
    // machine: its addresses, files and certificates are the test's, and its databases reach the
    // test's server on its port.
    PgBouncer(const PostgresServer& server, const QStringList& logins, const QString& ini);
    ~PgBouncer();
    PgBouncer(const PgBouncer&) = delete;
    PgBouncer& operator=(const PgBouncer&) = delete;

    QString folder() const { return dir_.path(); }
    int port() const { return port_; }
    // A libpq connection string for `user` on `database`, through the pooler.
    QString connection(const QString& user, const QString& database) const;
    // What the pooler has logged so far.
    QString log() const;

private:
    void start(const PostgresServer& server, const QStringList& logins, const QString& ini);

    QTemporaryDir dir_;
    int port_;
    std::unique_ptr<QProcess> process_;
    mutable QByteArray said_;
};

} // namespace testing_support

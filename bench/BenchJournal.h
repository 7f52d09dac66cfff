#pragma once

#include "support/PostgresServer.h"

#include <QString>

// A journal server of the benchmark's own, with a journal named "school", reached over TCP on
// 127.0.0.1 as a classroom's computers reach theirs.
class BenchJournal {
public:
    // The logins' passwords are in the pgpass file for TCP too.
    BenchJournal() : server_(true) { server_.makeJournal(QStringLiteral("school")); }

    testing_support::PostgresServer& server() { return server_; }
    // A libpq connection string for `user` on the journal, at `port` (the server's own by default).
    QString connection(const QString& user, int port = 0) const {
        return QStringLiteral("host=127.0.0.1 port=%1 dbname=school user=%2")
            .arg(port ? port : server_.port())
            .arg(user);
    }

private:
    testing_support::PostgresServer server_;
};

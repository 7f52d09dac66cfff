#pragma once

#include "support/PostgresServer.h"

#include <QFile>
#include <QString>

// A journal server of the benchmark's own, with a journal named "school", reached over TCP on
// 127.0.0.1 as a classroom's computers reach theirs.
class BenchJournal {
public:
    BenchJournal() : server_(true) {
        server_.makeJournal(QStringLiteral("school"));
        // The pgpass file names the socket folder; the same lines for TCP.
        QFile pgpass(server_.folder() + QStringLiteral("/pgpass"));
        pgpass.open(QIODevice::Append);
        pgpass.write(
            QStringLiteral("127.0.0.1:%1:*:student_login:student-secret\n127.0.0.1:%1:*:teacher_login:"
                           "teacher-secret\n")
                .arg(server_.port())
                .toUtf8());
    }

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

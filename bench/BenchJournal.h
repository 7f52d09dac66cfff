#pragma once

#include "support/PostgresServer.h"

#include "final_test/Catalogue.h"
#include "journal/Journal.h"

#include <QDateTime>
#include <QString>

// A journal server of the benchmark's own, with a journal named "school", reached over TCP on
// 127.0.0.1 as a classroom's computers reach theirs.
class BenchJournal {
public:
    // The logins' passwords are in the pgpass file for TCP too.
    BenchJournal() : server_(testing_support::PostgresServer::Tcp::Plain) {
        server_.makeJournal(QStringLiteral("school"));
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

// A final test with every answer right, as the grade screen gives it, finished `secondsAgo` before
// now (to the second, as the programs keep it).
inline journal::FinalTestResult allRight(const QString& student, int secondsAgo) {
    journal::FinalTestResult r;
    r.student = student;
    r.className = QStringLiteral("9А");
    r.finished = QDateTime::currentDateTime().addSecs(-secondsAgo);
    r.finished = r.finished.addMSecs(-r.finished.time().msec());
    r.started = r.finished.addSecs(-600);
    for (int q = 0; q < journal::kFinalQuestions; ++q)
        r.answers[static_cast<size_t>(q)] = {final_test::question(q + 1).right, true};
    r.rightCount = journal::kFinalQuestions;
    r.mark = final_test::markFor(r.rightCount);
    return r;
}

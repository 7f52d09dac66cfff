// The journal behind a real PgBouncer in transaction mode, as a district runs it: thirty
// classroom computers writing through their outboxes and resending, their reports, and the
// teacher's overview, all over a pool of two server connections that every client shares
// statement by statement.
#include "Records.h"
#include "Stores.h"

#include "support/PgBouncer.h"

#include "journal/ClassOverview.h"
#include "journal/CourierRound.h"
#include "journal/Outbox.h"
#include "journal/PostgresJournal.h"

#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

using namespace testing_support;

namespace {

TEST(PgBouncer, TheWholeClientPathWorksThroughAPoolerInTransactionMode) {
    const QString database = freshJournalDatabase();
    const PgBouncer pooler(sharedServer(), {QStringLiteral("student_login"), QStringLiteral("teacher_login")},
                           2);
    const QString student = pooler.connection(QStringLiteral("student_login"), database);
    sharedServer().alsoReachableAt(pooler.folder(), pooler.port());

    constexpr int kComputers = 30;
    constexpr int kEach = 10;
    QTemporaryDir outboxes;
    std::atomic<int> keptLocally{0};
    std::atomic<int> failures{0};
    const QString when = QDateTime::currentDateTime().addSecs(-300).toString(Qt::ISODate);
    atOnce(kComputers, [&](int c) {
        // Each result as the student's program writes it, then one round of the courier.
        const QString path = outboxes.filePath(QStringLiteral("outbox-%1.sqlite").arg(c));
        std::vector<journal::Record> written;
        {
            journal::Outbox outbox(path);
            for (int i = 0; i < kEach; ++i) {
                written.push_back(finalTestOf(QStringLiteral("Ученик %1").arg(c), "9А", when, kKey));
                outbox.put(written.back());
            }
        }
        journal::RoundInput round;
        round.outboxPath = path;
        round.connection = student;
        round.computer.computer = QStringLiteral("pc-%1").arg(c);
        round.computer.account = QStringLiteral("ученик");
        const journal::RoundResult sent = journal::sendRound(round, journal::postgresServer());
        if (sent.failure || sent.waiting != 0 || sent.stored.size() != kEach)
            ++keptLocally;
        try {
            // Everything again in one round, as after an answer lost on the way back; and
            // where the computer stands.
            journal::PostgresJournal again(student);
            for (const journal::Delivered& d : again.addBatch(written))
                failures += d.refusal.isEmpty() ? 0 : 1;
            again.report({QStringLiteral("pc-%1").arg(c), QStringLiteral("ученик"), 0, 0, QString()});
        } catch (const journal::JournalError&) {
            ++failures;
        }
    });
    EXPECT_EQ(keptLocally, 0);
    EXPECT_EQ(failures, 0);

    journal::PostgresJournal teacher(pooler.connection(QStringLiteral("teacher_login"), database),
                                     QStringLiteral("teacher_login"),
                                     sharedServer().password(QStringLiteral("teacher_login")));
    EXPECT_EQ(teacher.finalTestResults({}).size(), std::size_t(kComputers * kEach));
    EXPECT_EQ(teacher.overview({QString(), {}, {}, QStringLiteral("9A")}).rows.size(),
              std::size_t(kComputers));
    EXPECT_EQ(teacher.computers().size(), std::size_t(kComputers));
    const QString log = pooler.log();
    EXPECT_FALSE(log.contains(QStringLiteral("prepared statement"))) << log.toStdString();
}

// The guide's pgbouncer.ini as an administrator copies it, on a server reached over TCP as a
// Debian one is: a class's record goes in through it and the teacher reads it back.
TEST(PgBouncer, TheGuidesPoolerSettingsLetTheClassAndTheTeacherThrough) {
    QFile guide(QStringLiteral(JOURNAL_GUIDE));
    ASSERT_TRUE(guide.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(guide.readAll());
    const QString opening = QStringLiteral("cat > /etc/pgbouncer/pgbouncer.ini <<'END'\n");
    const qsizetype from = text.indexOf(opening);
    ASSERT_GE(from, 0);
    const qsizetype to = text.indexOf(QStringLiteral("\nEND\n"), from);
    ASSERT_GT(to, from);
    const QString ini = text.mid(from + opening.size(), to - from - opening.size());
    ASSERT_TRUE(ini.contains(QStringLiteral("host=127.0.0.1"))) << ini.toStdString();

    const QByteArray sharedPasswords = qgetenv("PGPASSFILE");
    {
        PostgresServer server(PostgresServer::Tcp::Plain);
        server.makeJournal(QStringLiteral("tavrolin"));
        const PgBouncer pooler(server, {QStringLiteral("student_login"), QStringLiteral("teacher_login")},
                               ini);
        server.alsoReachableAt(pooler.folder(), pooler.port());
        const journal::FinalTestResult sent = finalTestOf(
            "Иванова Мария", "9А", QDateTime::currentDateTime().addSecs(-60).toString(Qt::ISODate), kKey);
        journal::PostgresJournal(
            pooler.connection(QStringLiteral("student_login"), QStringLiteral("tavrolin")))
            .add(sent);
        const std::vector<journal::FinalTestResult> read =
            journal::PostgresJournal(
                pooler.connection(QStringLiteral("teacher_login"), QStringLiteral("tavrolin")))
                .finalTestResults({});
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read[0].id, sent.id);
    }
    qputenv("PGPASSFILE", sharedPasswords);
}

} // namespace

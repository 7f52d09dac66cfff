// No login can take the server from the others: a class login's records for the hour, its
// connections and its statements are bounded, a teacher signs in whatever a class does, schools
// see only their own records, and the server's log keeps no student's data.
#include "Records.h"
#include "Stores.h"

#include "journal/ClassOverview.h"
#include "journal/PostgresJournal.h"
#include "journal/Pq.h"

#include <QFile>
#include <QSemaphore>

#include <functional>
#include <variant>

#include <gtest/gtest.h>

#include <thread>

using namespace testing_support;

namespace {

QString now(int seconds = 0) {
    return QDateTime::currentDateTime().addSecs(seconds).toString(Qt::ISODate);
}

// A login the tool makes, with its password remembered for libpq (a new one: the server's roles
// outlive each test's journal, and set-up takes the class roles it finds as its own).
void addLogin(const QString& database, const QStringList& arguments) {
    const QString login = arguments.at(1);
    sharedServer().rememberPassword(
        login, PostgresServer::printedPassword(sharedServer().admin(
                   database, arguments + QStringList{QStringLiteral("--server"), sharedServer().folder(),
                                                     QStringLiteral("--new-password")})));
}

// A second school in the journal, with its class login class_other and its teacher teacher_other.
QString addOtherSchool(const QString& database) {
    const QString other = QStringLiteral("Школа №2");
    sharedServer().admin(database, {QStringLiteral("add-school"), other});
    addLogin(database,
             {QStringLiteral("add-class"), QStringLiteral("class_other"), QStringLiteral("--school"), other});
    addLogin(database, {QStringLiteral("add-teacher"), QStringLiteral("teacher_other"),
                        QStringLiteral("--school"), other});
    return other;
}

TEST(ServerLimits, AClassLoginAddingInALoopIsStoppedAtItsRecordsForTheHourAndTheOverviewStillOpens) {
    const QString database = freshJournalDatabase();
    addLogin(database,
             {QStringLiteral("add-class"), QStringLiteral("class_flood"), QStringLiteral("--school"),
              QStringLiteral("Школа №1"), QStringLiteral("--records-per-hour"), QStringLiteral("25")});
    journal::PostgresJournal flood(sharedServer().connection(QStringLiteral("class_flood"), database));
    const auto round = [](int size) {
        std::vector<journal::Record> records;
        for (int i = 0; i < size; ++i)
            records.push_back(finalTestOf(QStringLiteral("Ученик %1").arg(i), "9А", now(-60), kKey));
        return records;
    };
    int stored = 0;
    QString refusal;
    for (int attempt = 0; attempt < 100 && refusal.isEmpty(); ++attempt) {
        try {
            flood.addBatch(round(10));
            stored += 10;
        } catch (const journal::JournalError& error) {
            EXPECT_EQ(error.kind(), journal::JournalError::Refused);
            refusal = error.message();
        }
    }
    // Two rounds of ten; the third would go past 25 and stores nothing of itself.
    EXPECT_EQ(stored, 20);
    EXPECT_TRUE(refusal.contains(QStringLiteral("столько записей, сколько принимает за час")))
        << refusal.toStdString();
    // A round that fits is taken; the records the server has already do not count again.
    const std::vector<journal::Record> five = round(5);
    EXPECT_NO_THROW(flood.addBatch(five));
    EXPECT_NO_THROW(flood.addBatch(five));
    EXPECT_THROW(flood.addBatch(round(1)), journal::JournalError);
    journal::PostgresJournal teacher(sharedServer().connection(QStringLiteral("teacher_login"), database));
    EXPECT_EQ(teacher.finalTestResults({}).size(), 25u);
    EXPECT_EQ(teacher.overview({}).rows.size(), 10u);
    // The other classes of the school are not held up.
    journal::PostgresJournal(sharedServer().connection(QStringLiteral("student_login"), database))
        .add(finalTestOf("Иванова Мария", "9Б", now(-60), kKey));
}

TEST(ServerLimits, AHundredSleepingSessionsOfAClassLoginLeaveRoomForTheTeacher) {
    const QString database = freshJournalDatabase();
    addLogin(database, {QStringLiteral("add-class"), QStringLiteral("class_sleepy"),
                        QStringLiteral("--school"), QStringLiteral("Школа №1")});
    const QString connection = sharedServer().connection(QStringLiteral("class_sleepy"), database);
    // Each session's own settings: no statement of a class login runs on, no transaction idles.
    {
        pq::Connection one({{"dbname", connection}});
        EXPECT_EQ(one.run(QStringLiteral("SHOW statement_timeout")).text(0, 0), QStringLiteral("5s"));
        EXPECT_EQ(one.run(QStringLiteral("SHOW idle_in_transaction_session_timeout")).text(0, 0),
                  QStringLiteral("10s"));
    }
    constexpr int kSessions = 100;
    QSemaphore connected;
    std::atomic<int> admitted{0};
    std::atomic<int> turnedAway{0};
    // Plain threads, joined: a joined thread has run its exit handlers, so the client library's
    // per-thread state is freed before the process ends (QThread::wait returns before they run).
    std::vector<std::thread> sessions;
    for (int i = 0; i < kSessions; ++i)
        sessions.emplace_back([&] {
            std::unique_ptr<pq::Connection> session;
            try {
                session = std::make_unique<pq::Connection>(
                    std::vector<std::pair<const char*, QString>>{{"dbname", connection}});
                ++admitted;
            } catch (const pq::Failure& failure) {
                // The login's own limit; in the rush, the server's too, while the sessions turned
                // away are still on their way out.
                if (failure.said.contains(QLatin1String("too many connections for role")) ||
                    failure.said.contains(QLatin1String("too many clients already")) ||
                    failure.said.contains(QLatin1String("remaining connection slots are reserved")))
                    ++turnedAway;
            }
            connected.release();
            if (session) {
                try {
                    session->run(QStringLiteral("SELECT pg_sleep(15)"));
                } catch (const pq::Failure&) {
                }
            }
        });
    connected.acquire(kSessions);
    EXPECT_EQ(admitted, 10);
    EXPECT_EQ(turnedAway, kSessions - 10);

    // While they sleep, the teacher signs in with the password typed and opens the class.
    journal::PostgresJournal teacher(sharedServer().connection(QStringLiteral("teacher_login"), database),
                                     QStringLiteral("teacher_login"),
                                     sharedServer().password(QStringLiteral("teacher_login")));
    EXPECT_TRUE(teacher.overview({}).rows.empty());

    sharedServer().psql(database,
                        QStringLiteral("SELECT count(pg_terminate_backend(pid)) FROM pg_stat_activity "
                                       "WHERE usename = 'class_sleepy'"));
    for (std::thread& session : sessions)
        session.join();
}

TEST(ServerLimits, AClassLoginCanNeitherLiftItsTemporaryFilesLimitNorKeepLargeObjects) {
    const QString database = freshJournalDatabase();
    addLogin(database, {QStringLiteral("add-class"), QStringLiteral("class_bold"), QStringLiteral("--school"),
                        QStringLiteral("Школа №1")});
    pq::Connection student({{"dbname", sharedServer().connection(QStringLiteral("class_bold"), database)}});
    const struct {
        const char* sql;
        const char* sqlState;
    } refused[] = {
        {"SET temp_file_limit = -1", "42501"},
        {"SELECT lo_from_bytea(0, 'data past the hourly limit')", "42501"},
        {"SELECT lo_create(0)", "42501"},
        {"SELECT lo_creat(-1)", "42501"},
        {"SELECT lo_put(1, 0, 'x')", "42501"},
        {"SELECT lowrite(0, 'x')", "42501"},
        // A sort far past memory spills to temporary files, and stops at the login's limit.
        {"SELECT set_config('work_mem', '64kB', false), count(*) FROM "
         "(SELECT g FROM generate_series(1, 5000000) AS g ORDER BY g DESC) AS sorted",
         "53400"},
    };
    for (const auto& statement : refused) {
        SCOPED_TRACE(statement.sql);
        try {
            student.run(QString::fromLatin1(statement.sql));
            ADD_FAILURE() << "the class login was let";
        } catch (const pq::Failure& failure) {
            EXPECT_EQ(failure.sqlState, QLatin1String(statement.sqlState)) << failure.said.toStdString();
        }
    }
}

// A student's session that lifts its own time limits holds what it took only until the next call
// of any program, once it has outlasted its login's limits: here a second (an administrator's
// choice; the tool gives a class five and ten).
TEST(ServerLimits, ASessionThatLiftedItsTimeLimitsIsEndedByTheNextCallOfItsClass) {
    const QString database = freshJournalDatabase();
    addLogin(database, {QStringLiteral("add-class"), QStringLiteral("class_bold"), QStringLiteral("--school"),
                        QStringLiteral("Школа №1")});
    sharedServer().psql(
        database, QStringLiteral("ALTER ROLE class_bold SET statement_timeout = '1s'; "
                                 "ALTER ROLE class_bold SET idle_in_transaction_session_timeout = '1s'"));
    const QString connection = sharedServer().connection(QStringLiteral("class_bold"), database);
    // Waits on the server until the student's session has been in `state` for over two seconds.
    const auto outlasted = [&](const char* state) {
        sharedServer().psql(
            database, QStringLiteral("DO $$ BEGIN FOR i IN 1..400 LOOP EXIT WHEN EXISTS (SELECT FROM "
                                     "pg_stat_activity WHERE usename = 'class_bold' AND state = '%1' AND "
                                     "clock_timestamp() - state_change > interval '2.2 s'); PERFORM "
                                     "pg_sleep(0.05); END LOOP; END $$")
                          .arg(QLatin1String(state)));
    };
    const auto classmateAdds = [&] {
        journal::PostgresJournal(connection).add(finalTestOf("Иванова Мария", "9А", now(-60), kKey));
    };

    // A statement run on with no limit.
    {
        std::optional<pq::Failure> ended;
        std::thread sleeper([&] {
            pq::Connection student({{"dbname", connection}});
            student.run(QStringLiteral("SET statement_timeout = 0"));
            try {
                student.run(QStringLiteral("SELECT pg_sleep(60)"));
            } catch (const pq::Failure& failure) {
                ended = failure;
            }
        });
        outlasted("active");
        classmateAdds();
        sleeper.join();
        ASSERT_TRUE(ended.has_value()) << "the sleeping session ran on";
        EXPECT_TRUE(ended->connectionLost || ended->sqlState == QLatin1String("57P01"))
            << ended->said.toStdString();
    }
    // A transaction left open with the class's lock on its records, and no limit on idling.
    {
        pq::Connection student({{"dbname", connection}});
        student.run(QStringLiteral("SET idle_in_transaction_session_timeout = 0"));
        student.run(QStringLiteral("BEGIN"));
        student.run(QStringLiteral("SELECT * FROM tavrolin.add_records('[]')"));
        outlasted("idle in transaction");
        EXPECT_NO_THROW(classmateAdds());
        EXPECT_THROW(student.run(QStringLiteral("COMMIT")), pq::Failure);
    }
    // A transaction with the lock, kept alive by a statement after another, each within the limits.
    {
        std::optional<pq::Failure> ended;
        std::thread keeper([&] {
            pq::Connection student({{"dbname", connection}});
            try {
                student.run(QStringLiteral("BEGIN"));
                student.run(QStringLiteral("SELECT * FROM tavrolin.add_records('[]')"));
                // Long enough for the limits to be outlasted five times over, and no longer.
                for (int round = 0; round < 40; ++round)
                    student.run(QStringLiteral("SELECT pg_sleep(0.4)"));
                student.run(QStringLiteral("COMMIT"));
            } catch (const pq::Failure& failure) {
                ended = failure;
            }
        });
        sharedServer().psql(database,
                            QStringLiteral("DO $$ BEGIN FOR i IN 1..400 LOOP EXIT WHEN EXISTS (SELECT FROM "
                                           "pg_stat_activity WHERE usename = 'class_bold' AND "
                                           "clock_timestamp() - xact_start > interval '3.2 s'); PERFORM "
                                           "pg_sleep(0.05); END LOOP; END $$"));
        EXPECT_NO_THROW(classmateAdds());
        keeper.join();
        ASSERT_TRUE(ended.has_value());
        EXPECT_TRUE(ended->connectionLost || ended->sqlState == QLatin1String("57P01"))
            << ended->said.toStdString();
    }
    // Every classmate's test was kept.
    EXPECT_EQ(countOn(database, QStringLiteral("final_tests")), 3);
}

TEST(ServerLimits, ATeacherReadsAndDeletesOnlyTheirOwnSchoolsRecordsAndADistrictReadsThemAll) {
    const QString database = freshJournalDatabase();
    const QString other = addOtherSchool(database);
    addLogin(database, {QStringLiteral("add-district"), QStringLiteral("district_reader")});
    const journal::FinalTestResult ours = finalTestOf("Иванова Мария", "9А", now(-60), kKey);
    const journal::FinalTestResult theirs = finalTestOf("Иванова Мария", "9А", now(-30), kKey);
    journal::PostgresJournal(sharedServer().connection(QStringLiteral("student_login"), database)).add(ours);
    journal::PostgresJournal theirClass(sharedServer().connection(QStringLiteral("class_other"), database));
    theirClass.add(theirs);
    theirClass.report({QStringLiteral("pc-2-01"), QStringLiteral("ученик"), 0, 0, QString()});

    // The namesakes of two schools stay two students, each in their own school's overview.
    journal::PostgresJournal teacher(sharedServer().connection(QStringLiteral("teacher_login"), database));
    const std::vector<journal::FinalTestResult> seen = teacher.finalTestResults({});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].id, ours.id);
    EXPECT_EQ(seen[0].school, QStringLiteral("Школа №1"));
    EXPECT_TRUE(teacher.computers().empty());
    const journal::ClassOverview district =
        journal::PostgresJournal(sharedServer().connection(QStringLiteral("district_reader"), database))
            .overview({});
    ASSERT_EQ(district.rows.size(), 2u);
    EXPECT_EQ(district.rows[0].school, QStringLiteral("Школа №1"));
    EXPECT_EQ(district.rows[1].school, other);
    EXPECT_EQ(journal::PostgresJournal(sharedServer().connection(QStringLiteral("teacher_other"), database))
                  .finalTestResults({})[0]
                  .school,
              other);

    // By hand, the server itself keeps the other school's rows from the teacher.
    pq::Connection byHand({{"dbname", sharedServer().connection(QStringLiteral("teacher_login"), database)}});
    EXPECT_EQ(
        byHand
            .run(QStringLiteral("SELECT count(*) FROM tavrolin.final_tests WHERE id = $1::uuid"), {theirs.id})
            .integer(0, 0),
        0);
    EXPECT_EQ(byHand
                  .run(QStringLiteral("WITH gone AS (DELETE FROM tavrolin.final_tests WHERE id = $1::uuid "
                                      "RETURNING 1) SELECT count(*) FROM gone"),
                       {theirs.id})
                  .integer(0, 0),
              0);
    for (const char* refused : {"UPDATE tavrolin.final_tests SET school = 1",
                                "INSERT INTO tavrolin.schools (name) "
                                "VALUES ('x')",
                                "UPDATE tavrolin.logins SET school = 2"})
        EXPECT_THROW(byHand.run(QString::fromLatin1(refused)), pq::Failure) << refused;
    EXPECT_EQ(sharedServer().psql(database, QStringLiteral("SELECT count(*) FROM tavrolin.final_tests")),
              QStringLiteral("2"));
}

// What a teacher clears away: records by id, a flood from one computer, a computer's row and the
// set-aside records, each in their own school only; a class login clears nothing.
TEST(ServerLimits, ATeacherClearsJunkOfTheirOwnSchoolOnlyAndAClassLoginNothing) {
    const QString database = freshJournalDatabase();
    const QString other = addOtherSchool(database);
    const QString ourLogin = QStringLiteral("student_login");
    journal::PostgresJournal ourClass(sharedServer().connection(ourLogin, database));
    journal::PostgresJournal theirClass(sharedServer().connection(QStringLiteral("class_other"), database));
    const auto from = [](const char* computer, journal::Record record) {
        std::visit([&](auto& r) { r.computer = QString::fromLatin1(computer); }, record);
        return record;
    };
    const journal::FinalTestResult honest = finalTestOf("Иванова Мария", "9А", now(-600), kKey);
    const journal::FinalTestResult junk = finalTestOf("Шутник", "9А", now(-590), kKey);
    const journal::Attempt junkAttempt = attemptOf("Шутник", "9А", now(-580), 5);
    const QDateTime floodStarted = QDateTime::currentDateTime().addSecs(-1);
    ourClass.addBatch({from("pc-01", honest), from("pc-01", junk), from("pc-01", junkAttempt),
                       from("pc-13", finalTestOf("Шутник 1", "9А", now(-60), kKey)),
                       from("pc-13", finalTestOf("Шутник 2", "9А", now(-60), kKey)),
                       from("pc-13", attemptOf("Шутник 3", "9А", now(-60), 5))});
    const journal::FinalTestResult theirs = finalTestOf("Шутник", "9А", now(-600), kKey);
    theirClass.addBatch({from("pc-13", theirs)});
    const QDateTime floodEnded = QDateTime::currentDateTime().addSecs(1);
    ourClass.report({QStringLiteral("pc-13"), QStringLiteral("ученик"), 0, 0, QString()});
    theirClass.report({QStringLiteral("pc-13"), QStringLiteral("ученик"), 0, 0, QString()});
    // Set aside by the server (as an upgrade does with rows no program could have written).
    const QString ourSetAside = journal::newRecordId();
    const QString theirSetAside = journal::newRecordId();
    sharedServer().psql(database,
                        QStringLiteral("INSERT INTO tavrolin.set_aside (id, kind, school, reason, record) "
                                       "SELECT v.id::uuid, 'final_test', s.id, 'время: не дата', "
                                       "jsonb_build_object('student', 'Вечный', 'class', '9А', "
                                       "'computer', 'pc-04') FROM (VALUES ('%1', 'Школа №1'), ('%2', "
                                       "'%3')) v (id, school) JOIN tavrolin.schools s ON s.name = v.school")
                            .arg(ourSetAside, theirSetAside, other));

    journal::PostgresJournal teacher(sharedServer().connection(QStringLiteral("teacher_login"), database));
    journal::PostgresJournal theirTeacher(
        sharedServer().connection(QStringLiteral("teacher_other"), database));
    const QStringList byId{junk.id, junkAttempt.id, theirs.id, QStringLiteral("no record's"),
                           journal::newRecordId()};

    // The class login may do none of it.
    const std::vector<std::pair<const char*, std::function<void()>>> refused{
        {"records", [&] { ourClass.removeRecords(byId); }},
        {"a burst",
         [&] { ourClass.removeBurst(ourLogin, QStringLiteral("pc-13"), floodStarted, floodEnded); }},
        {"a computer", [&] { ourClass.removeComputer(ourLogin, QStringLiteral("pc-13")); }},
        {"set-aside records", [&] { ourClass.removeSetAside({ourSetAside}); }},
        {"the set-aside list", [&] { ourClass.setAside(); }},
    };
    for (const auto& [what, call] : refused) {
        SCOPED_TRACE(what);
        try {
            call();
            ADD_FAILURE() << "the class login was let";
        } catch (const journal::JournalError& error) {
            EXPECT_EQ(error.kind(), journal::JournalError::Refused) << error.what();
        }
    }
    EXPECT_EQ(countOn(database, QStringLiteral("final_tests")), 5);

    // The other school's teacher reaches nothing of ours.
    theirTeacher.removeRecords(byId);
    EXPECT_EQ(theirTeacher.removeBurst(ourLogin, QStringLiteral("pc-13"), floodStarted, floodEnded), 0);
    theirTeacher.removeComputer(ourLogin, QStringLiteral("pc-13"));
    theirTeacher.removeSetAside({ourSetAside});
    EXPECT_EQ(theirTeacher.setAside().size(), 1u);
    EXPECT_EQ(countOn(database, QStringLiteral("final_tests")), 4); // their own junk went
    EXPECT_EQ(countOn(database, QStringLiteral("computers")), 2);

    // Ours, in our school.
    teacher.removeRecords(byId);
    EXPECT_EQ(teacher.removeBurst(ourLogin, QStringLiteral("pc-13"), floodStarted, floodEnded), 3);
    const std::vector<journal::FinalTestResult> left = teacher.finalTestResults({});
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].id, honest.id);
    EXPECT_TRUE(teacher.attempts({}).empty());
    const journal::ClassOverview overview = teacher.overview({});
    ASSERT_EQ(overview.rows.size(), 1u);
    EXPECT_EQ(overview.rows[0].student, QStringLiteral("Иванова Мария"));

    const std::vector<journal::SetAsideRecord> setAside = teacher.setAside();
    ASSERT_EQ(setAside.size(), 1u);
    EXPECT_EQ(setAside[0].id, ourSetAside);
    EXPECT_EQ(setAside[0].kind, QStringLiteral("final_test"));
    EXPECT_EQ(setAside[0].reason, QStringLiteral("время: не дата"));
    EXPECT_EQ(setAside[0].student, QStringLiteral("Вечный"));
    EXPECT_EQ(setAside[0].computer, QStringLiteral("pc-04"));
    teacher.removeSetAside({ourSetAside});
    EXPECT_TRUE(teacher.setAside().empty());

    teacher.removeComputer(ourLogin, QStringLiteral("pc-13"));
    EXPECT_TRUE(teacher.computers().empty());
    EXPECT_EQ(theirTeacher.computers().size(), 1u);
}

TEST(ServerLimits, TheServersLogKeepsNoStudentsDataFromAFailedOrALoggedStatement) {
    const QString database = freshJournalDatabase();
    // Every statement logged, as an administrator chasing slow queries might ask.
    sharedServer().psql(database,
                        QStringLiteral("ALTER DATABASE %1 SET log_min_duration_statement = 0").arg(database));
    addLogin(database,
             {QStringLiteral("add-class"), QStringLiteral("class_logged"), QStringLiteral("--school"),
              QStringLiteral("Школа №1"), QStringLiteral("--records-per-hour"), QStringLiteral("1")});
    const QString secret = QStringLiteral("Секретова Тайна");
    journal::PostgresJournal journal(sharedServer().connection(QStringLiteral("class_logged"), database));
    journal.add(finalTestOf(secret, "9А", now(-60), kKey));
    EXPECT_THROW(journal.add(finalTestOf(secret, "9А", now(-50), kKey)),
                 journal::JournalError); // past the limit
    journal::FinalTestResult refused = finalTestOf(secret, "9А", now(-40), kKey);
    refused.mark = 9;
    EXPECT_THROW(journal.add(refused), journal::JournalError);
    pq::Connection byHand({{"dbname", sharedServer().connection(QStringLiteral("class_logged"), database)}});
    for (const QString& sql : {QStringLiteral("SELECT * FROM tavrolin.add_records($1::jsonb)"),
                               QStringLiteral("SELECT tavrolin.report_computer($1, 'pc', -1, 0, '')")})
        EXPECT_THROW(byHand.run(sql, {QStringLiteral("{\"student\": \"%1\"").arg(secret)}), pq::Failure)
            << sql.toStdString();

    QFile log(sharedServer().folder() + QStringLiteral("/server.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(log.readAll());
    // The statements and their failures are there; the name is not.
    EXPECT_TRUE(logged.contains(QStringLiteral("as many records as it may in an hour")));
    EXPECT_TRUE(logged.contains(QStringLiteral("tavrolin.add_records($1::jsonb)")));
    EXPECT_FALSE(logged.contains(secret));
    EXPECT_FALSE(logged.contains(QStringLiteral("Секретова")));
}

} // namespace

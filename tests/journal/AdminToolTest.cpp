// The administrator's tool, run as a school's administrator runs it: a journal of the first
// version holding the rows a mischievous class wrote upgraded in place, and a set-up run again
// that changes nothing.
#include "Records.h"
#include "Stores.h"

#include "journal/ClassOverview.h"
#include "journal/PostgresJournal.h"
#include "journal/Pq.h"
#include "journal/Settings.h"
#include "support/PrivateHome.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// A journal as the first release made it, for a class login and a teacher login of the
// administrator's own making, with honest and forged rows in it.
QString versionOneJournal() {
    // The tests share one server, where a second CREATE DATABASE of the same name would fail, so
    // each call takes the next number: version_one_1, version_one_2.
    static int made = 0;
    const QString database = QStringLiteral("version_one_%1").arg(++made);
    PostgresServer& server = sharedServer();
    server.psql(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE %1").arg(database));
    server.psqlFile(database, QStringLiteral(JOURNAL_STEPS_DIR "/1.sql"));
    // Roles belong to the whole server and outlive one database, so a second call finds them there
    // already. The guard looks for old_class alone because the two are created together.
    server.psql(database,
                QStringLiteral("DO $$ BEGIN IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'old_class') "
                               "THEN CREATE ROLE old_class LOGIN IN ROLE tavrolin_student; CREATE ROLE "
                               "old_teacher LOGIN IN ROLE tavrolin_teacher; END IF; END $$"));
    // These are SQL literals with their quotes, pasted into the INSERT as they stand. In the next
    // one every 1 and 2 of this key is swapped, so not one of its answers is right.
    const QString key = QStringLiteral("'{1,2,1,2,2,1,2,1,1,1,2}'");
    const QString wrong = QStringLiteral("'{2,1,2,1,1,2,1,2,2,2,1}'");
    const QString allRight = QStringLiteral("'{t,t,t,t,t,t,t,t,t,t,t}'");
    const QString allWrong = QStringLiteral("'{f,f,f,f,f,f,f,f,f,f,f}'");
    // The text fields hold SQL expressions, not plain values. That lets a row give now() -
    // interval or repeat('x', 10000000) where another gives a quoted string. The count and mark
    // are what the row claims, whatever its answers say.
    struct Row {
        const char* id;
        QString student, computer, finished, answers, rights;
        int count, mark;
    };
    const QString ago = QStringLiteral("now() - interval '20 days'");
    // The first row is honest. The second and third are well formed but claim a mark of 5 for
    // answers that are all wrong, so they should stay and be scored again. From the fourth on,
    // each row breaks one rule of form, in its time, answers, student or computer, and should be
    // set aside.
    const Row rows[] = {
        {"00000000-0000-0000-0000-000000000001", "'Иванова Мария'", "'pc-01'", ago, key, allRight, 11, 5},
        {"00000000-0000-0000-0000-000000000002", "'Петров Пётр'", "'pc-02'", ago, wrong, allWrong, 0, 5},
        {"00000000-0000-0000-0000-000000000003", "'Сидоров Пётр'", "'pc-03'", ago, wrong, allWrong, 11, 5},
        {"00000000-0000-0000-0000-000000000004", "'Вечный'", "'pc-04'", "'infinity'", key, allRight, 11, 5},
        {"00000000-0000-0000-0000-000000000005", "'Из будущего'", "'pc-05'", "'2099-01-01'", key, allRight,
         11, 5},
        {"00000000-0000-0000-0000-000000000006", "'С пропуском'", "'pc-06'", ago,
         "'{1,2,NULL,2,2,1,2,1,1,1,2}'", allRight, 11, 5},
        {"00000000-0000-0000-0000-000000000007", "'Двумерный'", "'pc-07'", ago, "'{{1,2,1,2,2,1,2,1,1,1,2}}'",
         allRight, 11, 5},
        {"00000000-0000-0000-0000-000000000008", "'С нуля'", "'pc-08'", ago,
         "'[0:10]={1,2,1,2,2,1,2,1,1,1,2}'", allRight, 11, 5},
        {"00000000-0000-0000-0000-000000000009", "' '", "'pc-09'", ago, key, allRight, 11, 5},
        {"00000000-0000-0000-0000-000000000010", "'Длинный компьютер'", "repeat('x', 10000000)", ago, key,
         allRight, 11, 5},
    };
    // The call with several strings fills %1 to %6 in one pass, so a percent sign inside a value
    // is not taken for a placeholder. The two numbers then go into %7 and %8. Only the id is
    // quoted here, the other values bring their own quotes.
    for (const Row& r : rows)
        server.psql(
            database,
            QStringLiteral(
                "INSERT INTO tavrolin.final_tests (id, student, class, computer, started, finished, "
                "answers, right_answers, right_count, mark) VALUES ('%1', %2, '9А', %3, "
                "now() - interval '20 days 10 minutes', %4, %5, %6, %7, %8)")
                .arg(QString::fromLatin1(r.id), r.student, r.computer, r.finished, r.answers, r.rights)
                .arg(r.count)
                .arg(r.mark));
    // The first attempt claims a mark of 5 with all five parts wrong, which the server can
    // correct. The second names a medium, plasma, that the journal does not accept, so it is to be
    // set aside whatever its mark.
    server.psql(database,
                QStringLiteral(
                    "INSERT INTO tavrolin.attempts (id, student, class, computer, finished, medium, anode, "
                    "cathode, couple_right, reactions_right, coefficients_right, overall_right, "
                    "product_right, mark) VALUES "
                    "('00000000-0000-0000-0000-000000000101', 'Петров Пётр', '', 'pc-02', now() - "
                    "interval '29 days', 'oxygen', 'Zn', 'Cu', false, false, false, false, false, 5), "
                    "('00000000-0000-0000-0000-000000000102', 'Петров Пётр', '', 'pc-02', now() - "
                    "interval '29 days', 'plasma', 'Zn', 'Cu', true, true, true, true, true, 5)"));
    return database;
}

TEST(AdminTool, AVersionOneJournalIsUpgradedInPlaceWithItsForgedRowsSetAsideOrFlagged) {
    const QString database = versionOneJournal();
    const QString said = sharedServer().admin(
        database, {QStringLiteral("setup"), QStringLiteral("--school"), QStringLiteral("Лицей №2")});
    // The target version comes from the constant, so a new schema step does not make this check
    // out of date.
    EXPECT_TRUE(
        said.contains(QStringLiteral("Журнал обновлён с версии 1 до %1.").arg(journal::kServerSchemaVersion)))
        << said.toStdString();

    // What no program could have written is set aside with the reason, and kept.
    const QString setAside = sharedServer().psql(
        database,
        QStringLiteral("SELECT string_agg(right(id::text, 3) || ' ' || kind || ': ' || reason, E'\\n' "
                       "ORDER BY id) FROM tavrolin.set_aside"));
    // right(id, 3) leaves the last three digits that tell the rows apart, and ORDER BY id fixes
    // their order. Rows 007 and 008 give one reason for two shapes: 007 nests its eleven answers
    // in a second dimension, 008 numbers them from 0 instead of 1.
    EXPECT_EQ(setAside, QStringLiteral("004 final_test: время: не дата\n"
                                       "005 final_test: время: позже часов сервера\n"
                                       "006 final_test: ответы: пропуск в ответе на вопрос 3\n"
                                       "007 final_test: ответы: не 11 ответов подряд\n"
                                       "008 final_test: ответы: не 11 ответов подряд\n"
                                       "009 final_test: имя ученика: пусто\n"
                                       "010 final_test: имя компьютера: длиннее 255 знаков\n"
                                       "102 attempt: среда: не из тренажёра"));
    // The name was refused for being longer than 255 characters, yet the record keeps all
    // 10,000,000 of them. Setting a row aside must not shorten what it held.
    EXPECT_EQ(sharedServer().psql(database,
                                  QStringLiteral("SELECT length(record->>'computer') FROM tavrolin.set_aside "
                                                 "WHERE right(id::text, 3) = '010'")),
              QStringLiteral("10000000"));

    // The rest is the school's, scored by the server; the marks that were forged show as such.
    sharedServer().psql(database, QStringLiteral("ALTER ROLE old_teacher PASSWORD 'old-teacher-pass'"));
    // old_teacher was created without a password, so the ALTER ROLE has to come before this
    // connection, which passes the login and password itself.
    journal::PostgresJournal teacher(sharedServer().connection(QStringLiteral("old_teacher"), database),
                                     QStringLiteral("old_teacher"), QStringLiteral("old-teacher-pass"));
    const std::vector<journal::FinalTestResult> tests = teacher.finalTestResults({});
    // Ten rows went in and seven were set aside, which leaves three.
    ASSERT_EQ(tests.size(), 3u);
    struct Expected {
        QString student;
        int rightCount, mark;
        std::optional<journal::FinalTestResult::Shown> shown;
    };
    // The last field is what the pupil's program claimed, present only where it differs from the
    // server's own score. Петров claimed 0 right and a 5: the count agrees but 0 right earns a 2,
    // so the pair {0, 5} is reported. Сидоров claimed 11 and 5 for the same wrong answers.
    // Иванова's claim matches, so there is nothing to show.
    const Expected expected[] = {
        {QStringLiteral("Иванова Мария"), 11, 5, std::nullopt},
        {QStringLiteral("Петров Пётр"), 0, 2, journal::FinalTestResult::Shown{0, 5}},
        {QStringLiteral("Сидоров Пётр"), 0, 2, journal::FinalTestResult::Shown{11, 5}},
    };
    for (const Expected& e : expected) {
        // Looked up by name, so the check does not depend on the order in which the journal
        // returns results.
        const auto found = std::find_if(tests.begin(), tests.end(), [&](const journal::FinalTestResult& r) {
            return r.student == e.student;
        });
        ASSERT_NE(found, tests.end()) << e.student.toStdString();
        EXPECT_EQ(found->rightCount, e.rightCount) << e.student.toStdString();
        EXPECT_EQ(found->mark, e.mark) << e.student.toStdString();
        EXPECT_EQ(found->screenDiffers, e.shown) << e.student.toStdString();
        EXPECT_EQ(found->school, QStringLiteral("Лицей №2"));
    }
    const std::vector<journal::Attempt> attempts = teacher.attempts({});
    ASSERT_EQ(attempts.size(), 1u);
    // With every part wrong the server gives a 2, and the 5 that the row claimed is kept beside
    // it.
    EXPECT_EQ(attempts[0].mark, 2);
    EXPECT_EQ(attempts[0].screenMarkDiffers, 5);
    // The overview opens on the whole school, the attempt under the student who took the test.
    const journal::ClassOverview overview = teacher.overview({});
    ASSERT_EQ(overview.rows.size(), 3u);
    EXPECT_EQ(overview.rows[1].student, QStringLiteral("Петров Пётр"));
    // The attempt was stored with an empty class and the test with 9А. They still have to meet in
    // one row, or the overview would list this student twice.
    EXPECT_EQ(overview.rows[1].attempts, 1);

    // The old class login now writes only through the server's functions.
    sharedServer().psql(database, QStringLiteral("ALTER ROLE old_class PASSWORD 'old-class-pass'"));
    // The connections below pass no password of their own, so it has to be set on the role and
    // remembered before they are opened.
    sharedServer().rememberPassword(QStringLiteral("old_class"), QStringLiteral("old-class-pass"));
    // The whole connection string goes in under dbname, which libpq can expand into its separate
    // settings.
    pq::Connection oldClass({{"dbname", sharedServer().connection(QStringLiteral("old_class"), database)}});
    EXPECT_THROW(
        oldClass.run(QStringLiteral("INSERT INTO tavrolin.attempts (id) VALUES (gen_random_uuid())")),
        pq::Failure);
    // The same login that was refused a plain INSERT adds a test through the journal. The
    // teacher's connection, opened earlier, then sees four results where there were three.
    journal::PostgresJournal(sharedServer().connection(QStringLiteral("old_class"), database))
        .add(finalTestOf("Новикова Анна", "9А", QDateTime::currentDateTime().toString(Qt::ISODate), kKey));
    EXPECT_EQ(teacher.finalTestResults({}).size(), 4u);
}

// Two dumps of a journal line for line, the first line that differs named with both sides.
void expectSameLines(const QStringList& was, const QStringList& is, const char* wasSays, const char* isSays) {
    // Runs to the end of the longer list. value() gives an empty string past the end of the
    // shorter one, so a surplus line shows as a difference unless it is blank itself. It stops at
    // the first difference, since one inserted line would shift all that follow.
    for (qsizetype line = 0; line < std::max(was.size(), is.size()); ++line)
        if (was.value(line) != is.value(line)) {
            ADD_FAILURE() << "line " << line + 1 << " " << wasSays << "\n"
                          << was.value(line).toStdString() << "\nand " << isSays << "\n"
                          << is.value(line).toStdString();
            return;
        }
}

TEST(AdminTool, ASetUpRunAgainChangesNothing) {
    const QString database = versionOneJournal();
    const QStringList setup{QStringLiteral("setup"), QStringLiteral("--school"), QStringLiteral("Лицей №2")};
    // This first run does the upgrade from version 1. A class is added after it, so that the run
    // under test meets a journal with a login in it and would show if it reset that login.
    sharedServer().admin(database, setup);
    sharedServer().admin(database, {QStringLiteral("add-class"), QStringLiteral("class_9b"),
                                    QStringLiteral("--school"), QStringLiteral("Лицей №2")});
    const QString before = sharedServer().dump(database);
    const QString said = sharedServer().admin(database, setup);
    EXPECT_TRUE(said.contains(
        QStringLiteral("Журнал уже версии %1: менять нечего.").arg(journal::kServerSchemaVersion)))
        << said.toStdString();
    const QString after = sharedServer().dump(database);
    expectSameLines(before.split(QLatin1Char('\n')), after.split(QLatin1Char('\n')), "was", "is");
    // The roles' settings, which live outside the database, are as they were too.
    EXPECT_EQ(
        sharedServer().psql(database,
                            QStringLiteral("SELECT rolconnlimit || ' ' || array_to_string(rolconfig, ' ') "
                                           "FROM pg_roles WHERE rolname = 'class_9b'")),
        QStringLiteral("10 statement_timeout=5s idle_in_transaction_session_timeout=10s "
                       "idle_session_timeout=60s log_parameter_max_length=0 "
                       "log_parameter_max_length_on_error=0 log_error_verbosity=terse temp_file_limit=32MB"));
}

// Adding a login that is there already leaves it as it is, password, school and limits, and says
// so in the tool's own words; a new password only when asked for, and never another school for a
// login with records.
TEST(AdminTool, AddingALoginThatIsThereLeavesItAsItIsUnlessANewPasswordIsAskedFor) {
    const QString database = freshJournalDatabase();
    // The second school has to exist, so that naming it for the login below is refused or ignored
    // because of the login and not because the school is unknown.
    sharedServer().admin(database, {QStringLiteral("add-school"), QStringLiteral("Школа №2")});
    const QString login = QStringLiteral("class_kept");
    const auto addClass = [&](const QString& school, const QStringList& more = {}) {
        return sharedServer().admin(
            database, QStringList{QStringLiteral("add-class"), login, QStringLiteral("--school"), school,
                                  QStringLiteral("--server"), sharedServer().folder()} +
                          more);
    };
    // Opens a new connection on each call, so it tries the remembered password against the role as
    // it stands at that moment, and throws if the server turns it away.
    const auto sendsATest = [&] {
        journal::PostgresJournal(sharedServer().connection(login, database))
            .add(
                finalTestOf("Иванова Мария", "9А", QDateTime::currentDateTime().toString(Qt::ISODate), kKey));
    };
    const QString first = addClass(QStringLiteral("Школа №1"));
    sharedServer().rememberPassword(login, PostgresServer::printedPassword(first));
    // Gives the login a record. The refusal to move it to another school further down depends on
    // this.
    sendsATest();
    // Reads the school and the hourly limit from the tables themselves, so the check does not rely
    // on what the tool says it did.
    const auto schoolAndLimit = [&] {
        return sharedServer().psql(database,
                                   QStringLiteral("SELECT s.name || ' ' || l.records_per_hour FROM "
                                                  "tavrolin.logins l JOIN tavrolin.schools s ON s.id = "
                                                  "l.school WHERE l.login = 'class_kept'"));
    };

    for (const QString& school : {QStringLiteral("Школа №1"), QStringLiteral("Школа №2")}) {
        SCOPED_TRACE(school.toStdString());
        // Asks for a limit of 5 records an hour, once with the login's own school and once with
        // the other. Both times the school and the limit of 2000 must stay as they were.
        const QString again = addClass(school, {QStringLiteral("--records-per-hour"), QStringLiteral("5")});
        EXPECT_TRUE(again.startsWith(
            QStringLiteral("Логин class_kept уже заведён (школа «Школа №1»): он оставлен как есть")))
            << again.toStdString();
        EXPECT_FALSE(again.contains(QStringLiteral("NOTICE"))) << again.toStdString();
        // No password may be printed when none was changed: printedPassword has to find nothing
        // and throw. The test sent two lines below shows that the old password still works.
        EXPECT_THROW(PostgresServer::printedPassword(again), std::runtime_error);
        EXPECT_EQ(schoolAndLimit(), QStringLiteral("Школа №1 2000"));
        EXPECT_NO_THROW(sendsATest());
    }

    // Asked for, a new password; the old one stops at once. Its records keep it in its school.
    EXPECT_THROW(addClass(QStringLiteral("Школа №2"), {QStringLiteral("--new-password")}),
                 std::runtime_error);
    // Taken before the renewal is remembered, because rememberPassword replaces it and the
    // comparison below needs the old one.
    const QString old = sharedServer().password(login);
    const QString renewed = addClass(QStringLiteral("Школа №1"), {QStringLiteral("--new-password")});
    EXPECT_FALSE(renewed.contains(QStringLiteral("NOTICE"))) << renewed.toStdString();
    // Until the new password is remembered, this still connects with the old one, so the failure
    // shows that the old one has stopped working. Moving the next line above this one would make
    // it connect.
    EXPECT_THROW(sendsATest(), journal::JournalError);
    sharedServer().rememberPassword(login, PostgresServer::printedPassword(renewed));
    EXPECT_NE(sharedServer().password(login), old);
    EXPECT_NO_THROW(sendsATest());
}

// A role of the server's that the journal did not make is not taken in as a class or a teacher:
// not the superuser, not another program's login, which keeps its own password, not one with rights
// of the server's own. One made by hand into the journal's groups, as the first release had them, is.
TEST(AdminTool, ARoleTheJournalDidNotMakeIsNotTakenInAsALogin) {
    const QString database = freshJournalDatabase();
    PostgresServer& server = sharedServer();
    // Three kinds of role: other_program has a password and no tie to the journal, made_by_hand is
    // an ordinary member of the pupils' group, and made_with_rights is a member that can also
    // create databases and bypass row security. They are created only once because roles are
    // shared by all databases of the server.
    server.psql(
        QStringLiteral("postgres"),
        QStringLiteral("DO $$ BEGIN IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'other_program') "
                       "THEN CREATE ROLE other_program LOGIN PASSWORD 'other-pass'; CREATE ROLE "
                       "made_by_hand LOGIN IN ROLE tavrolin_student; CREATE ROLE made_with_rights LOGIN "
                       "CREATEDB BYPASSRLS IN ROLE tavrolin_student; END IF; END $$"));
    const auto add = [&](const char* kind, const char* login) {
        return server.admin(database, {QString::fromLatin1(kind), QString::fromLatin1(login),
                                       QStringLiteral("--school"), QStringLiteral("Школа №1"),
                                       QStringLiteral("--server"), server.folder()});
    };
    server.admin(database, {QStringLiteral("add-school"), QStringLiteral("Школа №1")});
    // Counts the login's rows in the journal's own table. psql returns text, so the checks compare
    // with "0" and "1".
    const auto isLogin = [&](const char* login) {
        return server.psql(database, QStringLiteral("SELECT count(*) FROM tavrolin.logins WHERE login = '%1'")
                                         .arg(QString::fromLatin1(login)));
    };
    // Counts the role's memberships in groups whose names begin with tavrolin. arg() passes the
    // doubled percent sign on unchanged, and LIKE matches two wildcards just as it does one.
    const auto groups = [&](const char* login) {
        return server.psql(database,
                           QStringLiteral("SELECT count(*) FROM pg_auth_members m JOIN pg_roles g ON "
                                          "g.oid = m.roleid JOIN pg_roles r ON r.oid = m.member WHERE "
                                          "r.rolname = '%1' AND g.rolname LIKE 'tavrolin%%'")
                               .arg(QString::fromLatin1(login)));
    };
    for (const char* kind : {"add-class", "add-teacher"})
        for (const char* login : {"postgres", "other_program"}) {
            SCOPED_TRACE(std::string(kind) + " " + login);
            // A plain EXPECT_THROW would accept any failure. Catching the error lets the test
            // check that the refusal is for this reason and not, say, for an unknown school.
            try {
                add(kind, login);
                ADD_FAILURE() << "taken in";
            } catch (const std::runtime_error& refused) {
                EXPECT_TRUE(QString::fromStdString(refused.what())
                                .contains(QStringLiteral("роль сервера, которую журнал не заводил")))
                    << refused.what();
            }
            // A refusal must leave nothing half done: no row among the logins and no group
            // membership granted before the check failed.
            EXPECT_EQ(isLogin(login), QStringLiteral("0"));
            EXPECT_EQ(groups(login), QStringLiteral("0"));
        }
    // Nor one made by hand into the journal's groups with rights of the server's own: its password
    // would go on the class's computers.
    EXPECT_THROW(add("add-class", "made_with_rights"), std::runtime_error);
    EXPECT_EQ(isLogin("made_with_rights"), QStringLiteral("0"));
    server.rememberPassword(QStringLiteral("other_program"), QStringLiteral("other-pass"));
    // Connects without going through PostgresJournal, since this role is no journal login. It
    // would fail if add-class or add-teacher had replaced the password before refusing.
    EXPECT_NO_THROW(
        pq::Connection({{"dbname", server.connection(QStringLiteral("other_program"), database)}}))
        << "its own password still lets it in";

    // The role was made without a password, so the tool has to give it one and print it. Sending a
    // test with that password shows that the role was really taken in.
    const QString adopted = add("add-class", "made_by_hand");
    server.rememberPassword(QStringLiteral("made_by_hand"), PostgresServer::printedPassword(adopted));
    EXPECT_EQ(isLogin("made_by_hand"), QStringLiteral("1"));
    EXPECT_NO_THROW(journal::PostgresJournal(server.connection(QStringLiteral("made_by_hand"), database))
                        .add(finalTestOf("Иванова Мария", "9А",
                                         QDateTime::currentDateTime().toString(Qt::ISODate), kKey)));
}

// What the tool printed between a here-document's opening line and its END.
QString hereDocument(const QString& printed, const QString& opening) {
    // The quoted END and the line break are part of the search, so the same command without a
    // here-document does not match. If there is none the result is empty, and the checks on its
    // contents fail.
    const qsizetype start = printed.indexOf(opening + QStringLiteral(" <<'END'\n"));
    if (start < 0)
        return {};
    const qsizetype body = printed.indexOf(QLatin1Char('\n'), start) + 1;
    // The + 1 keeps the line break that ends the last line and leaves END out: from "a\nEND\n" it
    // returns "a\n".
    return printed.mid(body, printed.indexOf(QStringLiteral("\nEND\n"), body) + 1 - body);
}

void write(const QString& path, const QString& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failed ASSERT returns from this function only, so the test that called it goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(text.toUtf8());
    file.close();
    // libpq ignores a password file that its group or others can read, so .pgpass must be open to
    // its owner alone.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST(AdminTool, WhatItPrintsForAClassAndATeacherWorksOnTheirComputersAndOnlyEncrypted) {
    // A server of its own, because this test needs one that listens on TCP and insists on
    // encryption.
    PostgresServer server(PostgresServer::Tcp::Encrypted);
    const QString database = QStringLiteral("tavrolin");
    server.admin(database, {QStringLiteral("setup"), QStringLiteral("--school"), QStringLiteral("Школа №1")});
    // The address makes clients connect over TCP. libpq does not use TLS on a Unix socket, so a
    // socket folder here would leave sslmode with no effect.
    const QStringList where{QStringLiteral("--school"), QStringLiteral("Школа №1"),
                            QStringLiteral("--server"), QStringLiteral("127.0.0.1")};
    const QString forClass =
        server.admin(database, QStringList{QStringLiteral("add-class"), QStringLiteral("class_9a")} + where);
    const QString forTeacher =
        server.admin(database, QStringList{QStringLiteral("add-teacher"), QStringLiteral("ivanova")} + where);

    // A classroom computer: the computer's journal.ini and the account's ~/.pgpass as printed.
    QTemporaryDir home;
    keepDataAndSettingsIn(home);
    // Both variables belong to the whole test process, so their values are kept here and put back
    // at the end.
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldPasswords = qgetenv("PGPASSFILE");
    qputenv("HOME", QFile::encodeName(home.path()));
    // PGPASSFILE takes precedence over ~/.pgpass. Left set, it would hide the file that this test
    // writes.
    qunsetenv("PGPASSFILE");
    const QString ini = hereDocument(forClass, QStringLiteral("cat > /etc/xdg/tavrolin/journal.ini"));
    EXPECT_TRUE(ini.contains(QStringLiteral("sslmode=require"))) << forClass.toStdString();
    write(home.filePath(QStringLiteral("xdg/tavrolin/journal.ini")), ini);
    // The tool prints a script that holds the password line in line='...'. The first section()
    // takes what follows that opening, the second cuts at the closing quote, so line='a:b' yields
    // a:b. The script itself is not run.
    const QString line = hereDocument(forClass, QStringLiteral("cat > /root/tavrolin-pgpass.sh"))
                             .section(QStringLiteral("line='"), 1)
                             .section(QLatin1Char('\''), 0, 0);
    write(home.filePath(QStringLiteral(".pgpass")), line + QLatin1Char('\n'));
    const journal::Settings settings = journal::readSettings();
    EXPECT_EQ(settings.store, journal::Store::Postgresql);
    EXPECT_TRUE(settings.recordFinalTest);
    // Only the connection from the settings is passed, with no login or password as arguments. It
    // succeeds only if the printed journal.ini and .pgpass lines are enough by themselves.
    journal::PostgresJournal(settings.connection)
        .add(finalTestOf("Иванова Мария", "9А", QDateTime::currentDateTime().toString(Qt::ISODate), kKey));
    // Unencrypted, the server turns the same login away.
    try {
        // Only sslmode changes. Host, login and password are those that have just worked, so the
        // refusal can only come from the missing encryption.
        journal::PostgresJournal(
            QString(settings.connection)
                .replace(QStringLiteral("sslmode=require"), QStringLiteral("sslmode=disable")));
        ADD_FAILURE() << "connected without TLS";
    } catch (const journal::JournalError& error) {
        EXPECT_EQ(error.kind(), journal::JournalError::Refused) << error.what();
        EXPECT_TRUE(error.message().contains(QStringLiteral("только шифрованные подключения")))
            << error.what();
    }

    // The teacher's computer: journal.ini with no login, and the login and password typed.
    write(home.filePath(QStringLiteral("config/tavrolin/journal.ini")),
          hereDocument(forTeacher, QStringLiteral("cat > ~/.config/tavrolin/journal.ini")));
    // The settings are read again now that the teacher's file is written. The classroom's file is
    // still in place, so its login must not show through here.
    const QString teacherConnection = journal::readSettings().connection;
    EXPECT_FALSE(teacherConnection.contains(QStringLiteral("user="))) << teacherConnection.toStdString();
    const journal::PostgresJournal teacher(teacherConnection, QStringLiteral("ivanova"),
                                           PostgresServer::printedPassword(forTeacher));
    // One result: the test sent over TLS. The unencrypted try added nothing.
    EXPECT_EQ(teacher.finalTestResults({}).size(), 1u);
    qputenv("HOME", oldHome);
    qputenv("PGPASSFILE", oldPasswords);
}

// Journals as the tools of earlier releases made them (dumped with pg_dump, each holding two final
// tests and an attempt of a class): each is brought to this version with its records, and the
// teacher's overview opens on them.
TEST(AdminTool, AJournalMadeByAnEarlierReleaseIsUpgradedWithItsRecordsAndTheOverviewOpens) {
    struct Earlier {
        const char* file;
        int version;
    };
    // What a journal of this version is, made afresh (and the server's group roles the dumps name).
    const QString fresh = sharedServer().dump(freshJournalDatabase(), true);
    // Each dump is loaded into a database of its own, earlier_1 and so on, as the shared server
    // keeps the earlier ones.
    static int made = 0;
    for (const Earlier& earlier :
         {Earlier{"v2.sql", 2}, Earlier{"v3.sql", 3}, Earlier{"v3_with_students.sql", 3}}) {
        SCOPED_TRACE(earlier.file);
        const QString database = QStringLiteral("earlier_%1").arg(++made);
        sharedServer().psql(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE %1").arg(database));
        sharedServer().psqlFile(database,
                                QStringLiteral(JOURNAL_EARLIER_DIR "/") + QString::fromLatin1(earlier.file));
        // No school is named here, unlike in the upgrade from version 1: these journals must come
        // through with setup alone.
        const QString said = sharedServer().admin(database, {QStringLiteral("setup")});
        EXPECT_TRUE(said.contains(QStringLiteral("Журнал обновлён с версии %1 до %2.")
                                      .arg(earlier.version)
                                      .arg(journal::kServerSchemaVersion)))
            << said.toStdString();
        // Upgraded, it is the same journal as one made afresh: no step applied before was changed
        // since. (A dump read back nests a CHECK's conditions otherwise: the brackets are left out.)
        const auto lines = [](QString schema) {
            // Dropping the brackets makes CHECK ((a) AND (b)) and CHECK (a AND b) the same line.
            // The price is that a difference in brackets alone goes unnoticed.
            return schema.remove(QLatin1Char('(')).remove(QLatin1Char(')')).split(QLatin1Char('\n'));
        };
        expectSameLines(lines(fresh), lines(sharedServer().dump(database, true)),
                        "of a fresh journal's schema is", "of the upgraded one");
        // The planner has the new rows' statistics before the first overview asks.
        EXPECT_NE(
            sharedServer().psql(database, QStringLiteral("SELECT count(*) FROM pg_stats WHERE schemaname = "
                                                         "'tavrolin' AND tablename = 'students'")),
            QStringLiteral("0"));
        // The role outlives each pass of the loop while the journal's list of logins is new in
        // each database. From the second pass on the tool therefore meets a role that exists but
        // is not listed here, and it must still print a password, or printedPassword would throw.
        sharedServer().rememberPassword(
            QStringLiteral("teacher_of_earlier"),
            PostgresServer::printedPassword(sharedServer().admin(
                database, {QStringLiteral("add-teacher"), QStringLiteral("teacher_of_earlier"),
                           QStringLiteral("--school"), QStringLiteral("Школа №1"), QStringLiteral("--server"),
                           sharedServer().folder()})));
        journal::PostgresJournal teacher(
            sharedServer().connection(QStringLiteral("teacher_of_earlier"), database));
        const journal::ClassOverview overview = teacher.overview({});
        ASSERT_EQ(overview.rows.size(), 2u);
        EXPECT_EQ(overview.rows[0].student, QStringLiteral("Иванова Мария"));
        ASSERT_TRUE(overview.rows[0].finalTest.has_value());
        EXPECT_EQ(overview.rows[0].finalTest->mark, 5);
        // The single attempt in the dump belongs to the first student, with a mark of 4 beside the
        // 5 of the final test.
        EXPECT_EQ(overview.rows[0].attempts, 1);
        EXPECT_EQ(overview.rows[0].bestMark, 4);
        EXPECT_EQ(overview.rows[1].student, QStringLiteral("Петров Пётр"));
        ASSERT_TRUE(overview.rows[1].finalTest.has_value());
        EXPECT_EQ(overview.rows[1].finalTest->mark, 2);
        // The dump's second test claimed another result than the server's 2, and the upgrade has
        // to keep that difference visible.
        EXPECT_TRUE(overview.rows[1].finalTest->screenDiffers.has_value());
        EXPECT_EQ(overview.couples.size(), 1u);
        // New records count in as they come.
        sharedServer().rememberPassword(
            QStringLiteral("class_of_earlier"),
            PostgresServer::printedPassword(sharedServer().admin(
                database,
                {QStringLiteral("add-class"), QStringLiteral("class_of_earlier"), QStringLiteral("--school"),
                 QStringLiteral("Школа №1"), QStringLiteral("--server"), sharedServer().folder()})));
        journal::PostgresJournal(sharedServer().connection(QStringLiteral("class_of_earlier"), database))
            .add(finalTestOf("Сидоров Иван", "9А", QDateTime::currentDateTime().toString(Qt::ISODate), kKey));
        // The new test is by a student not in the dump, so it adds a third row. The overview is
        // asked for again on the teacher's open connection, which must not answer with what it
        // returned before.
        EXPECT_EQ(teacher.overview({}).rows.size(), 3u);
    }
}

} // namespace

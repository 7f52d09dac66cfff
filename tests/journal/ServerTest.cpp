// The journal on a real PostgreSQL server: what the student role may not do, what the teacher
// role may, and the messages for a server that is not the one the programs expect.
#include "Records.h"
#include "Stores.h"

#include "journal/ClassOverview.h"
#include "journal/PostgresJournal.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// Adds one attempt and one final test through PostgresJournal, then turns to a bare Qt connection
// under the same login, so that each refusal comes from the server's own grants and not from a
// check in the journal class.
TEST(StudentRole, MayAddButTheServerRefusesItSelectUpdateAndDelete) {
    const QString database = freshJournalDatabase();
    {
        // The block ends this journal's life once both rows are in; the statements below go over a
        // connection of their own.
        journal::PostgresJournal student(
            sharedServer().connection(QStringLiteral("student_login"), database));
        student.add(attemptOf("Иванова Мария", "9А", "2026-12-01T09:15:00", 5));
        student.add(finalTestOf("Иванова Мария", "9А", "2026-12-01T10:00:00", kKey));
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("student-by-hand"));
    // The QPSQL driver passes its connect options on to libpq, so the whole connection string fits
    // here and no host, user or database name is set separately.
    db.setConnectOptions(sharedServer().connection(QStringLiteral("student_login"), database));
    ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
    // Naming the single column id matters: a grant on one column would let that query through
    // while SELECT * still failed.
    const char* refused[] = {
        "SELECT * FROM tavrolin.final_tests",
        "SELECT * FROM tavrolin.attempts",
        "SELECT * FROM tavrolin.final_test_results",
        "SELECT * FROM tavrolin.trainer_attempts",
        "SELECT id FROM tavrolin.final_tests",
        "UPDATE tavrolin.final_tests SET mark = 5",
        "UPDATE tavrolin.attempts SET mark = 5",
        "DELETE FROM tavrolin.final_tests",
        "DELETE FROM tavrolin.attempts",
        "TRUNCATE tavrolin.final_tests",
    };
    for (const char* sql : refused) {
        // The query lives for one round only, so none is left holding the connection when it is
        // removed below.
        QSqlQuery query(db);
        EXPECT_FALSE(query.exec(QString::fromLatin1(sql))) << sql;
        // 42501 is PostgreSQL's code for insufficient privilege. A misspelt table would fail too,
        // but with 42P01, so the code tells a refusal from a mistake in the statement.
        EXPECT_EQ(query.lastError().nativeErrorCode(), QStringLiteral("42501")) << sql;
    }
    db.close();
    // Qt wants no handle left on a connection when it is removed by name, so db is emptied between
    // close and removeDatabase.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("student-by-hand"));
    // One row in each table shows both that the student's adds arrived and that no DELETE or
    // TRUNCATE above took effect.
    EXPECT_EQ(countOn(database, QStringLiteral("final_tests")), 1);
    EXPECT_EQ(countOn(database, QStringLiteral("attempts")), 1);
    // The student's program cannot read the journal back either, and says why.
    journal::PostgresJournal student(sharedServer().connection(QStringLiteral("student_login"), database));
    try {
        student.finalTestResults({});
        ADD_FAILURE() << "the student role read the final tests";
    } catch (const journal::JournalError& error) {
        // The denied read must surface as an exception of the kind Refused; an empty list would
        // look like a journal with no tests in it.
        EXPECT_EQ(error.kind(), journal::JournalError::Refused) << error.what();
    }
}

TEST(TeacherRole, ReadsEverythingAndMayDeleteButNotAdd) {
    const QString database = freshJournalDatabase();
    // The student's journal is a temporary, gone at the end of this statement; the row is needed
    // because the teacher cannot add one.
    journal::PostgresJournal(sharedServer().connection(QStringLiteral("student_login"), database))
        .add(finalTestOf("Иванова Мария", "9А", "2026-12-01T10:00:00", kKey));
    journal::PostgresJournal teacher(sharedServer().connection(QStringLiteral("teacher_login"), database));
    EXPECT_EQ(teacher.finalTestResults({}).size(), 1u);
    EXPECT_THROW(teacher.add(finalTestOf("Подделка", "9А", "2026-12-01T10:00:00", kKey)),
                 journal::JournalError);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("teacher-by-hand"));
    db.setConnectOptions(sharedServer().connection(QStringLiteral("teacher_login"), database));
    ASSERT_TRUE(db.open());
    {
        // The inner block destroys the query before the connection it uses is closed and removed.
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec(QStringLiteral("DELETE FROM tavrolin.final_tests")))
            << query.lastError().text().toStdString();
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("teacher-by-hand"));
    // The teacher's journal was opened before the delete and has already read one row, so an empty
    // answer here also shows that it asks the server anew.
    EXPECT_TRUE(teacher.finalTestResults({}).empty());
}

// A journal whose number is right but which lacks what this program reads (as a tool of the days
// between releases left some): the teacher is told what to do, not the server's error code.
TEST(PostgresJournal, AJournalLackingWhatTheProgramReadsNamesTheUpdateCommand) {
    const QString database = freshJournalDatabase();
    // CASCADE also drops whatever depends on the table, such as views and foreign keys, while the
    // version number stays as it was.
    sharedServer().psql(database, QStringLiteral("DROP TABLE tavrolin.students CASCADE"));
    // Opened outside the try on purpose of the check: the connection has to succeed on the damaged
    // journal, and only the reading in overview may fail.
    journal::PostgresJournal teacher(sharedServer().connection(QStringLiteral("teacher_login"), database));
    try {
        teacher.overview({});
        ADD_FAILURE() << "the overview opened without the students' rows";
    } catch (const journal::JournalError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Журнал на сервере старше этой программы: администратор "
                                                  "обновляет его командой tavrolin-journal-admin setup."));
    }
}

TEST(PostgresJournal, EachWayOfNotReachingTheJournalGetsAPlainMessageOfItsOwnKind) {
    // Three journals, because two have their version changed for good; the untouched one serves
    // the cases about logins and passwords.
    const QString database = freshJournalDatabase();
    const QString older = freshJournalDatabase();
    const QString newer = freshJournalDatabase();
    sharedServer().psql(older, QStringLiteral("UPDATE tavrolin.schema_version SET version = 1"));
    // One above the constant stays newer whatever the program's version becomes, whereas the 1
    // written above is older only while the constant is greater than 1.
    sharedServer().psql(newer, QStringLiteral("UPDATE tavrolin.schema_version SET version = %1")
                                   .arg(journal::kServerSchemaVersion + 1));
    // Databases and roles belong to the whole server, which the tests share, so no other test may
    // create empty_db or stranger.
    sharedServer().psql(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE empty_db"));
    sharedServer().psql(database, QStringLiteral("CREATE ROLE stranger LOGIN PASSWORD 'right'"));
    const auto pgpass = [](const QString& name, const QString& lines) {
        const QString path = sharedServer().folder() + QLatin1Char('/') + name;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot write a pgpass file");
        file.write(lines.toUtf8());
        file.close();
        // On Unix libpq ignores a password file that group or others can read, and the
        // wrong-password case would then turn into one with no password.
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return path;
    };
    // The fields are host, port, database, user and password, and a star matches anything. This
    // line is found for stranger but gives a password other than the role's; the next file has no
    // line for stranger at all.
    const QString wrongPass =
        pgpass(QStringLiteral("wrong-pgpass"), QStringLiteral("*:*:*:stranger:wrong\n"));
    const QString noLine = pgpass(QStringLiteral("empty-pgpass"), QStringLiteral("*:*:*:someone_else:x\n"));
    const QByteArray rightPass = qgetenv("PGPASSFILE");
    struct Case {
        const char* what;
        QByteArray passwords; // PGPASSFILE
        QString connection;
        journal::JournalError::Kind kind;
        QString expected;
    };
    const QString student = QStringLiteral("student_login");
    // The expected texts are fragments, matched with contains. In the case of the absent server,
    // the host is a path, which libpq takes for the folder of a Unix socket, so nothing is looked
    // up on the network.
    const Case cases[] = {
        {"an older journal", rightPass, sharedServer().connection(student, older),
         journal::JournalError::Other,
         QStringLiteral("старой версии (1, а программе нужна %1): администратор обновляет его командой "
                        "tavrolin-journal-admin setup")
             .arg(journal::kServerSchemaVersion)},
        {"a newer journal", rightPass, sharedServer().connection(student, newer),
         journal::JournalError::Other, QStringLiteral("новее этой программы")},
        {"no journal at all", rightPass, sharedServer().connection(student, QStringLiteral("empty_db")),
         journal::JournalError::Other, QStringLiteral("tavrolin-journal-admin setup")},
        {"a wrong password in the password file", QFile::encodeName(wrongPass),
         sharedServer().connection(QStringLiteral("stranger"), database), journal::JournalError::Refused,
         QStringLiteral(
             "не принял пароль пользователя «stranger», записанный для этого сервера в файле ~/.pgpass")},
        {"no password for the login in the file", QFile::encodeName(noLine),
         sharedServer().connection(QStringLiteral("stranger"), database), journal::JournalError::Refused,
         QStringLiteral("не найден пароль: его записывают для этого сервера в файл ~/.pgpass")},
        {"a password in the connection string", rightPass,
         sharedServer().connection(student, database) + QStringLiteral(" password=x"),
         journal::JournalError::Other, QStringLiteral("пароль хранится только в файле ~/.pgpass")},
        {"a server that is not there", rightPass,
         QStringLiteral("host=%1/nowhere port=1 dbname=x user=y").arg(sharedServer().folder()),
         journal::JournalError::Unreachable, QStringLiteral("Сервер журнала недоступен: сервер не запущен.")},
        {"a login the journal does not know", rightPass,
         sharedServer().connection(QStringLiteral("nobody_here"), database), journal::JournalError::Refused,
         QStringLiteral("пользователя «nobody_here»")},
    };
    for (const Case& c : cases) {
        // libpq reads PGPASSFILE as it connects, so it has to be set before the journal is
        // constructed.
        qputenv("PGPASSFILE", c.passwords);
        try {
            // The constructor itself must throw: version, login and password problems are all
            // reported on opening, before any row is read or added.
            journal::PostgresJournal journal(c.connection);
            ADD_FAILURE() << c.what << ": opened";
        } catch (const journal::JournalError& error) {
            EXPECT_EQ(error.kind(), c.kind) << c.what;
            EXPECT_TRUE(error.message().contains(c.expected)) << c.what << ": " << error.what();
            // libpq's own words never reach the student or the teacher.
            for (const char* raw : {"FATAL", "connection to server", "\t", "SQLSTATE", "does not exist"})
                EXPECT_FALSE(error.message().contains(QLatin1String(raw))) << c.what << ": " << error.what();
        }
    }
    // The environment belongs to the whole process, and later tests need the working password file
    // back.
    qputenv("PGPASSFILE", rightPass);
}

} // namespace

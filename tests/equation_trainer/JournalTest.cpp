// The teacher's journal on a temporary database: what is written comes back, a busy or broken file
// is reported and left as it was, and a writer killed mid-record loses nothing stored before.
#include "journal/CsvExport.h"
#include "journal/SqliteJournal.h"
#include "journal/TeacherPassword.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace journal {
void PrintTo(const Attempt& a, std::ostream* out) {
    *out << a.student.toStdString() << " " << a.finished.toString(Qt::ISODate).toStdString() << " "
         << a.medium.toStdString() << " " << a.anode.toStdString() << "/" << a.cathode.toStdString()
         << " steps";
    for (const bool right : a.rightFirstTime)
        *out << (right ? " +" : " -");
    *out << " mark " << a.mark;
}
} // namespace journal

using journal::Attempt;
using journal::JournalError;
using journal::SqliteJournal;

namespace {

Attempt attempt(const QString& student, const QString& when, std::array<bool, journal::kJudgedSteps> steps,
                int mark) {
    Attempt a;
    a.student = student;
    a.finished = QDateTime::fromString(when, Qt::ISODate);
    a.medium = QStringLiteral("oxygen");
    a.anode = QStringLiteral("Zn");
    a.cathode = QStringLiteral("Cu");
    a.rightFirstTime = steps;
    a.mark = mark;
    return a;
}

class JournalTest : public ::testing::Test {
protected:
    QString path() const { return dir.filePath(QStringLiteral("data/journal.sqlite")); }
    QByteArray bytesOf(const QString& file) const {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    const std::vector<Attempt> written{
        attempt("Иванова Мария", "2026-12-01T09:15:00", {true, true, true, true, true}, 5),
        attempt("x'); DROP TABLE attempts; --", "2026-12-02T10:00:05", {false, true, false, true, true}, 3),
        attempt("Пётр \"Петя\" Сидоров", "2026-12-03T23:59:59", {true, false, false, false, false}, 2),
    };
};

TEST_F(JournalTest, WhatIsWrittenIsReadBackAfterReopeningEvenNamesThatLookLikeSql) {
    {
        SqliteJournal journal(path());
        EXPECT_TRUE(journal.createdNew());
        for (const Attempt& a : written)
            journal.add(a);
    }
    SqliteJournal reopened(path());
    EXPECT_FALSE(reopened.createdNew());
    EXPECT_EQ(reopened.attempts({}), written);
}

TEST_F(JournalTest, TheTeacherFiltersByNameInAnyCaseAndByDaysInclusive) {
    SqliteJournal journal(path());
    for (const Attempt& a : written)
        journal.add(a);
    struct Case {
        journal::Filter filter;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {{QStringLiteral("иванова"), {}, {}}, {0}},
        {{QStringLiteral("ПЁТР"), {}, {}}, {2}},
        {{QString(), QDate(2026, 12, 2), {}}, {1, 2}},
        {{QString(), {}, QDate(2026, 12, 2)}, {0, 1}},
        {{QString(), QDate(2026, 12, 3), QDate(2026, 12, 3)}, {2}},
        {{QStringLiteral("мария"), QDate(2026, 12, 2), {}}, {}},
    };
    for (const Case& c : cases) {
        std::vector<Attempt> expected;
        for (const int i : c.expected)
            expected.push_back(written[static_cast<size_t>(i)]);
        EXPECT_EQ(journal.attempts(c.filter), expected) << c.filter.nameContains.toStdString();
    }
}

TEST(CsvExport, FieldsAreQuotedAndNeverBecomeSpreadsheetFormulas) {
    const std::pair<QString, QString> cases[] = {
        {"Иванова", "\"Иванова\""},
        {"Пётр \"Петя\"", "\"Пётр \"\"Петя\"\"\""},
        {"a;b", "\"a;b\""},
        {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
        {"+7 900", "\"'+7 900\""},
        {"-1", "\"'-1\""},
        {"@SUM(A1)", "\"'@SUM(A1)\""},
        {"\tTab", "\"'\tTab\""},
        {"", "\"\""},
    };
    for (const auto& [field, expected] : cases)
        EXPECT_EQ(journal::csvField(field), expected) << field.toStdString();
}

TEST_F(JournalTest, TheExportHoldsAHeadingAndOneRowPerAttemptForASpreadsheet) {
    const QString file = dir.filePath(QStringLiteral("export.csv"));
    ASSERT_EQ(journal::exportCsv(written, file), QString());
    const QByteArray bytes = bytesOf(file);
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList lines =
        QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("\"Ученик\";\"Дата и время\";\"Среда\"")));
    EXPECT_EQ(lines[1],
              QStringLiteral("\"Иванова Мария\";\"01.12.2026 09:15:00\";\"кислородная деполяризация\";"
                             "\"Zn\";\"Cu\";\"верно\";\"верно\";\"верно\";\"верно\";\"верно\";\"5\""));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("\"x'); DROP TABLE attempts; --\";")));
    EXPECT_TRUE(
        lines[2].endsWith(QStringLiteral("\"с ошибкой\";\"верно\";\"с ошибкой\";\"верно\";\"верно\";\"3\"")));
    EXPECT_FALSE(journal::exportCsv(written, dir.filePath(QStringLiteral("no/such/folder/x.csv"))).isEmpty());
}

TEST_F(JournalTest, ABusyFileIsReportedAndTheRecordCanBeWrittenOnceItIsFree) {
    SqliteJournal journal(path(), 50);
    journal.add(written[0]);
    {
        QSqlDatabase other =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other-writer"));
        other.setDatabaseName(path());
        ASSERT_TRUE(other.open());
        QSqlQuery lock(other);
        ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        try {
            journal.add(written[1]);
            ADD_FAILURE() << "a locked journal took a record";
        } catch (const JournalError& error) {
            EXPECT_EQ(error.kind(), JournalError::Locked);
            EXPECT_TRUE(error.message().contains(QStringLiteral("занят"))) << error.what();
        }
        lock.exec(QStringLiteral("COMMIT"));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other-writer"));
    journal.add(written[1]);
    EXPECT_EQ(journal.attempts({}), (std::vector<Attempt>{written[0], written[1]}));
}

TEST_F(JournalTest, AFileThatIsNotAJournalIsReportedAndLeftUntouched) {
    QDir().mkpath(dir.filePath(QStringLiteral("data")));
    QByteArray garbage(8192, '\0');
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = static_cast<char>((i * 131 + 7) % 251);
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(garbage);
    }
    try {
        SqliteJournal journal(path());
        ADD_FAILURE() << "a corrupt file opened as a journal";
    } catch (const JournalError& error) {
        EXPECT_EQ(error.kind(), JournalError::Corrupt);
        EXPECT_TRUE(error.message().contains(QStringLiteral("повреждён"))) << error.what();
    }
    EXPECT_EQ(bytesOf(path()), garbage);
}

TEST_F(JournalTest, AFullDiskLosesNoEarlierRecordAndLeavesNoHalfOne) {
    SqliteJournal journal(path());
    journal.add(written[0]);
    // The journal's connection may not grow its file by one more page: to SQLite, the disk is full.
    int limited = 0;
    for (const QString& name : QSqlDatabase::connectionNames()) {
        QSqlQuery pages(QSqlDatabase::database(name));
        ASSERT_TRUE(pages.exec(QStringLiteral("PRAGMA page_count")) && pages.next());
        const int count = pages.value(0).toInt();
        ASSERT_TRUE(pages.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(count)));
        ++limited;
    }
    ASSERT_EQ(limited, 1);
    Attempt large = written[1];
    large.student = QString(2000, QChar(0x0416)); // Ж: a name that needs pages of its own
    std::vector<Attempt> stored{written[0]};
    try {
        for (int i = 0; i < 50; ++i) {
            journal.add(large);
            stored.push_back(large);
        }
        ADD_FAILURE() << "the journal grew past its limit";
    } catch (const JournalError& error) {
        EXPECT_EQ(error.kind(), JournalError::DiskFull) << error.what();
        EXPECT_TRUE(error.message().contains(QStringLiteral("нет места"))) << error.what();
    }
    EXPECT_EQ(journal.attempts({}), stored);
    journal.add(written[2]); // a record that fits still goes in
    stored.push_back(written[2]);
    EXPECT_EQ(journal.attempts({}), stored);
}

TEST_F(JournalTest, AReadOnlyFileIsReportedAndItsRecordsStay) {
    if (geteuid() == 0)
        GTEST_SKIP() << "file permissions do not bind the superuser";
    {
        SqliteJournal journal(path());
        journal.add(written[0]);
    }
    QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::ReadUser);
    SqliteJournal journal(path());
    try {
        journal.add(written[1]);
        ADD_FAILURE() << "a read-only journal took a record";
    } catch (const JournalError& error) {
        EXPECT_EQ(error.kind(), JournalError::ReadOnly) << error.what();
    }
    EXPECT_EQ(journal.attempts({}), std::vector<Attempt>{written[0]});
}

TEST_F(JournalTest, AWriterKilledMidRecordLeavesEveryCommittedRecordWhole) {
    {
        SqliteJournal journal(path());
        for (const Attempt& a : written)
            journal.add(a);
    }
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        // The child writes records as fast as it can, telling the parent after each, until killed.
        close(pipeEnds[0]);
        try {
            SqliteJournal journal(path());
            for (int i = 0;; ++i) {
                journal.add(attempt(QStringLiteral("Ученик %1").arg(i), "2026-12-10T12:00:00",
                                    {true, false, true, false, true}, 3));
                if (write(pipeEnds[1], "+", 1) != 1)
                    _exit(2);
            }
        } catch (...) {
            _exit(1);
        }
    }
    close(pipeEnds[1]);
    char got[40];
    size_t received = 0;
    while (received < sizeof got) {
        const ssize_t n = read(pipeEnds[0], got + received, sizeof got - received);
        ASSERT_GT(n, 0) << "the writer stopped before it was killed";
        received += static_cast<size_t>(n);
    }
    kill(writer, SIGKILL);
    int status = 0;
    waitpid(writer, &status, 0);
    close(pipeEnds[0]);
    ASSERT_TRUE(WIFSIGNALED(status));

    SqliteJournal journal(path());
    const std::vector<Attempt> found = journal.attempts({});
    ASSERT_GE(found.size(), written.size() + received);
    EXPECT_EQ(std::vector<Attempt>(found.begin(), found.begin() + 3), written);
    for (size_t i = written.size(); i < found.size(); ++i)
        EXPECT_EQ(found[i], attempt(QStringLiteral("Ученик %1").arg(i - written.size()),
                                    "2026-12-10T12:00:00", {true, false, true, false, true}, 3));
    {
        QSqlDatabase check =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("integrity"));
        check.setDatabaseName(path());
        ASSERT_TRUE(check.open());
        QSqlQuery integrity(check);
        ASSERT_TRUE(integrity.exec(QStringLiteral("PRAGMA integrity_check")) && integrity.next());
        EXPECT_EQ(integrity.value(0).toString(), QStringLiteral("ok"));
        check.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("integrity"));
}

TEST_F(JournalTest, TheTeacherPasswordIsSetOnceKeptOnlyAsASaltedSlowHashAndChecked) {
    SqliteJournal journal(path());
    journal::TeacherAccess access(journal);
    EXPECT_FALSE(access.passwordSet());
    EXPECT_FALSE(access.unlock(QString()));
    EXPECT_FALSE(access.setFirstPassword(QStringLiteral("кор1"), QStringLiteral("кор1")).isEmpty());
    EXPECT_FALSE(access.setFirstPassword(QStringLiteral("коррозия7"), QStringLiteral("коррозия8")).isEmpty());
    EXPECT_FALSE(access.passwordSet());
    ASSERT_EQ(access.setFirstPassword(QStringLiteral("коррозия7"), QStringLiteral("коррозия7")), QString());

    const QString stored = journal.teacherPasswordHash();
    EXPECT_TRUE(stored.startsWith(QStringLiteral("$argon2id$"))) << stored.toStdString();
    EXPECT_FALSE(stored.contains(QStringLiteral("коррозия7")));
    EXPECT_FALSE(bytesOf(path()).contains(QStringLiteral("коррозия7").toUtf8()));
    EXPECT_NE(journal::hashPassword(QStringLiteral("коррозия7")), stored); // salted

    SqliteJournal reopened(path());
    journal::TeacherAccess again(reopened);
    EXPECT_TRUE(again.passwordSet());
    EXPECT_TRUE(again.unlock(QStringLiteral("коррозия7")));
    EXPECT_FALSE(again.unlock(QStringLiteral("коррозия8")));
    EXPECT_FALSE(again.unlock(QStringLiteral("Коррозия7")));
    EXPECT_FALSE(again.unlock(QString()));
    EXPECT_FALSE(again.setFirstPassword(QStringLiteral("другой99"), QStringLiteral("другой99")).isEmpty());
    EXPECT_TRUE(again.unlock(QStringLiteral("коррозия7")));
}

} // namespace

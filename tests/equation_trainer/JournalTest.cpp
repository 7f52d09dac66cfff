// The teacher's journal on a temporary database: what is written comes back, a busy or broken file
// is reported and left as it was, and a writer killed mid-record loses nothing stored before.
#include "equation_trainer/OpenJournal.h"
#include "journal/CsvExport.h"
#include "journal/SqliteJournal.h"
#include "journal/TeacherPassword.h"

#include "Unprivileged.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace journal {
// GoogleTest finds this function through the namespace of its argument, so it has to stay in
// journal; elsewhere a failed comparison would not print a readable record. The id is not printed,
// so records that differ in nothing else look alike in the output.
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

// Medium and metals are fixed because the tests here tell records apart by name, time, steps and
// mark. The time must be in ISO form: any other text gives an invalid QDateTime without an error.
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

// The permission bits of a file or folder, as `ls -l` shows them in octal.
unsigned modeOf(const QString& path) {
    struct stat info {};
    if (stat(QFile::encodeName(path).constData(), &info) != 0)
        return 07777; // none such
    // The mask drops the file type bits: a regular file with st_mode 0100600 gives 0600. The value
    // returned for a path that cannot be examined matches none of the modes the tests expect.
    return info.st_mode & 07777;
}

// Another program writing records into the journal as fast as it can, telling `tell` after each,
// until it is killed. A record refused while the others hold the file is simply tried again.
pid_t startWriter(const QString& path, int tell, const QString& name) {
    // An SQLite connection must not be carried across a fork, so callers close their own journal
    // first and the child opens one for itself. The child never returns from this function: it
    // leaves by _exit or is killed, so the test code after the call runs in the parent alone.
    const pid_t writer = fork();
    if (writer != 0)
        return writer;
    try {
        SqliteJournal journal(path);
        // The number grows only after a record is stored, and a refused one is retried under the
        // same number. The stored names therefore run 0, 1, 2 without a gap, which the test of the
        // killed writer counts on.
        for (int i = 0;;) {
            try {
                journal.add(attempt(QStringLiteral("%1 %2").arg(name).arg(i), "2026-12-10T12:00:00",
                                    {true, false, true, false, true}, 3));
            } catch (const JournalError& error) {
                if (error.kind() != JournalError::Locked)
                    _exit(1);
                continue;
            }
            ++i;
            // The byte goes out after add has returned, so the reader never hears of a record that
            // is not yet stored. Killed between the two calls, the writer leaves one record more
            // than it has told of.
            if (write(tell, "+", 1) != 1)
                _exit(2);
        }
    } catch (...) {
        _exit(1);
    }
}

// Reads `count` bytes, the records a writer has told of; false if it stopped first.
bool readTold(int from, size_t count) {
    char got[64];
    while (count > 0) {
        // A pipe may hand over fewer bytes than asked, for instance 10 and then 30 of 40, hence
        // the loop. No more than count is requested, so later bytes stay in the pipe.
        const ssize_t n = read(from, got, std::min(count, sizeof got));
        // Zero means that no process holds the write end any longer. It can come only if the
        // parent has closed its own copy of that end.
        if (n <= 0)
            return false;
        count -= static_cast<size_t>(n);
    }
    return true;
}

// GoogleTest builds a new fixture for each test, so each has a temporary folder of its own,
// removed with the fixture.
class JournalTest : public ::testing::Test {
protected:
    // The data folder does not exist at the start; opening the journal has to make it.
    QString path() const { return dir.filePath(QStringLiteral("data/journal.sqlite")); }
    // A file that cannot be opened gives empty bytes, so a comparison with non-empty contents also
    // fails if the file has gone.
    QByteArray bytesOf(const QString& file) const {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    // Three consecutive days, the last record one second before midnight, test the day limits of
    // the filter. The names bring quotes, SQL text and Cyrillic capitals, and each mark agrees
    // with its steps: three right steps in the second record give 3.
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
    // The first journal was closed with its block, so these records come from the file and not
    // from anything it held in memory.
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
    // A filter holds a part of the name, a first day and a last day, and an empty part sets no
    // limit. The last day counts to its end, so the record at 23:59:59 on 3 December is found.
    // Parts are combined: the last row matches a name, but that record is from the day before. The
    // Cyrillic rows matter because SQLite's built-in case folding covers ASCII letters only.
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
    // Each field is put in quotes and its inner quotes are doubled. A leading =, +, - or @, or a
    // tab, also gets an apostrophe inside the quotes, so that a spreadsheet takes the field as
    // text. Even -1 is treated so, since the first character decides and not the meaning.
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
    // The export returns an empty string on success and otherwise the text of the problem.
    ASSERT_EQ(journal::exportCsv(written, file), QString());
    const QByteArray bytes = bytesOf(file);
    // The UTF-8 byte order mark lets spreadsheet programs recognise the encoding of the Cyrillic
    // text. It takes three bytes, which are cut off before the lines are split.
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList lines =
        QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // One heading and three records.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("\"Ученик\";\"Дата и время\";\"Среда\"")));
    EXPECT_EQ(
        lines[1],
        QStringLiteral("\"Иванова Мария\";\"01.12.2026 09:15:00\";\"кислородная деполяризация\";"
                       "\"Zn\";\"Cu\";\"верно\";\"верно\";\"верно\";\"верно\";\"верно\";\"5\";\"\";\"\""));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("\"x'); DROP TABLE attempts; --\";")));
    EXPECT_TRUE(lines[2].endsWith(
        QStringLiteral("\"с ошибкой\";\"верно\";\"с ошибкой\";\"верно\";\"верно\";\"3\";\"\";\"\"")));
    // The export does not create folders: a path into one that does not exist must give a message,
    // not silence.
    EXPECT_FALSE(journal::exportCsv(written, dir.filePath(QStringLiteral("no/such/folder/x.csv"))).isEmpty());
}

TEST_F(JournalTest, ABusyFileIsReportedAndTheRecordCanBeWrittenOnceItIsFree) {
    SqliteJournal journal(path(), 50);
    journal.add(written[0]);
    {
        // SQLite locks work between connections, so the lock needs a second one, under a name of
        // its own because Qt keeps connections by name.
        QSqlDatabase other =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other-writer"));
        other.setDatabaseName(path());
        ASSERT_TRUE(other.open());
        QSqlQuery lock(other);
        ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        try {
            journal.add(written[1]);
            // This failure does not end the test, so the lock is still released and the connection
            // closed below.
            ADD_FAILURE() << "a locked journal took a record";
        } catch (const JournalError& error) {
            EXPECT_EQ(error.kind(), JournalError::Locked);
            EXPECT_TRUE(error.message().contains(QStringLiteral("занят"))) << error.what();
        }
        lock.exec(QStringLiteral("COMMIT"));
        other.close();
    }
    // Removed only after the block, because Qt requires that no QSqlDatabase or QSqlQuery object
    // still uses a connection being removed.
    QSqlDatabase::removeDatabase(QStringLiteral("other-writer"));
    journal.add(written[1]);
    // Comparing the whole list also shows that the refused try left no second copy of the record.
    EXPECT_EQ(journal.attempts({}), (std::vector<Attempt>{written[0], written[1]}));
}

TEST_F(JournalTest, ARecordTheFileRefusesLeavesItFreeForTheNextRecordAndForOtherPrograms) {
    SqliteJournal journal(path(), 50);
    journal.add(written[0]);
    Attempt refused = written[1];
    refused.mark = 7; // no such mark: the file's own check refuses the record
    // A transaction left open by the refusal would hinder the next add on this connection and keep
    // the file locked for the other one.
    EXPECT_THROW(journal.add(refused), JournalError);
    journal.add(written[1]);
    // Another program on the file writes at once, without waiting for a lock left behind.
    SqliteJournal other(path(), 50);
    other.add(written[2]);
    EXPECT_EQ(journal.attempts({}), written);
}

TEST_F(JournalTest, AFileThatIsNotAJournalIsReportedAndLeftUntouched) {
    // No journal has been opened yet that could have made the folder.
    QDir().mkpath(dir.filePath(QStringLiteral("data")));
    // The bytes follow a fixed formula, starting 7, 138, 18, so each run meets the same file, and
    // one without the SQLite header.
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
    // Opening must neither repair nor replace the file, since its contents may still matter to
    // someone.
    EXPECT_EQ(bytesOf(path()), garbage);
}

TEST_F(JournalTest, AFullDiskLosesNoEarlierRecordAndLeavesNoHalfOne) {
    SqliteJournal journal(path());
    journal.add(written[0]);
    // The journal's connection may not grow its file by one more page: to SQLite, the disk is full.
    int limited = 0;
    // The page limit belongs to a connection and not to the file, so it has to be set on the
    // journal's own, reached here through Qt's list of names.
    for (const QString& name : QSqlDatabase::connectionNames()) {
        QSqlQuery pages(QSqlDatabase::database(name));
        ASSERT_TRUE(pages.exec(QStringLiteral("PRAGMA page_count")) && pages.next());
        const int count = pages.value(0).toInt();
        ASSERT_TRUE(pages.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(count)));
        ++limited;
    }
    // Exactly one connection proves that the limit went to the journal and that no earlier test
    // left a connection behind.
    ASSERT_EQ(limited, 1);
    Attempt large = written[1];
    // In UTF-8 this letter takes two bytes, so the name alone is about 4000 bytes.
    large.student = QString(2000, QChar(0x0416)); // Ж: a name that needs pages of its own
    std::vector<Attempt> stored{written[0]};
    try {
        // The first few may still fit into free space of existing pages, so the list grows only
        // after add has returned and mirrors what was really stored. Fifty of them cannot fit, and
        // the loop is expected to end by the exception.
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
    // It also shows that the failed record was rolled back and the connection is still usable.
    journal.add(written[2]); // a record that fits still goes in
    stored.push_back(written[2]);
    EXPECT_EQ(journal.attempts({}), stored);
}

TEST_F(JournalTest, AReadOnlyFileOrFolderIsNamedBeforeAnythingIsWrittenAndItsRecordsStay) {
    struct Case {
        const char* what;
        bool folderReadOnly;
        const char* named;
    };
    const Case cases[] = {
        {"file", false, "Нет права записи в этот файл"},
        {"folder", true, "Нет права записи в папку"},
    };
    // Permission bits do not hold root back, so the checks go through asUnprivilegedUser. Problems
    // are gathered as text and compared outside, where an empty report means that both cases
    // passed.
    const std::string report = testing_support::asUnprivilegedUser(dir.path(), [&] {
        std::string failures;
        for (const Case& c : cases) {
            const QString folder = dir.filePath(QString::fromLatin1(c.what));
            const QString file = folder + QStringLiteral("/journal.sqlite");
            {
                SqliteJournal journal(file);
                journal.add(written[0]);
            }
            // SQLite creates its rollback journal beside the database, so a folder without write
            // permission stops a change even when the file itself is writable.
            chmod(QFile::encodeName(c.folderReadOnly ? folder : file).constData(),
                  c.folderReadOnly ? 0500 : 0400);
            const QString named = QString::fromUtf8(c.named);
            // Opening must still succeed here, because the teacher can go on reading the records.
            SqliteJournal journal(file);
            const auto problem = journal.writeProblem();
            if (!problem || problem->kind() != JournalError::ReadOnly || !problem->message().contains(named))
                failures += std::string(c.what) + ": not found before writing; ";
            try {
                journal.add(written[1]);
                failures += std::string(c.what) + ": a record was taken; ";
            } catch (const JournalError& error) {
                if (error.kind() != JournalError::ReadOnly || !error.message().contains(named))
                    failures += std::string(c.what) + ": " + error.what() + "; ";
            }
            if (journal.attempts({}) != std::vector<Attempt>{written[0]})
                failures += std::string(c.what) + ": the records changed; ";
            // Without write permission on the folder its file could not be deleted, and the
            // temporary folder would stay behind.
            chmod(QFile::encodeName(folder).constData(), 0700);
        }
        return failures;
    });
    EXPECT_EQ(report, "");
}

TEST_F(JournalTest, AWriterKilledMidRecordLeavesEveryCommittedRecordWhole) {
    {
        SqliteJournal journal(path());
        for (const Attempt& a : written)
            journal.add(a);
    }
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t writer = startWriter(path(), pipeEnds[1], QStringLiteral("Ученик"));
    ASSERT_GE(writer, 0);
    // While the parent held this end open, a writer that died would never show as end of file, and
    // reading would wait for ever.
    close(pipeEnds[1]);
    const size_t received = 40;
    ASSERT_TRUE(readTold(pipeEnds[0], received)) << "the writer stopped before it was killed";
    // SIGKILL cannot be caught, so the writer gets no chance to finish or undo the record it is
    // on.
    kill(writer, SIGKILL);
    int status = 0;
    waitpid(writer, &status, 0);
    close(pipeEnds[0]);
    // Rules out a writer that left by itself through _exit.
    ASSERT_TRUE(WIFSIGNALED(status));

    SqliteJournal journal(path());
    const std::vector<Attempt> found = journal.attempts({});
    // More may be found than was read from the pipe, since the writer went on until it was killed.
    ASSERT_GE(found.size(), written.size() + received);
    EXPECT_EQ(std::vector<Attempt>(found.begin(), found.begin() + 3), written);
    // The number in the name is the position less the three earlier records: found[3] must be
    // number 0 and found[42] number 39. A lost or doubled record would shift all that follow.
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
    // With no password set, an empty one must not open the journal either.
    EXPECT_FALSE(access.unlock(QString()));
    // The first try gives the same four characters twice, the second gives two entries that differ
    // in the last character. Both return a message, and neither may leave a password behind.
    EXPECT_FALSE(access.setFirstPassword(QStringLiteral("кор1"), QStringLiteral("кор1")).isEmpty());
    EXPECT_FALSE(access.setFirstPassword(QStringLiteral("коррозия7"), QStringLiteral("коррозия8")).isEmpty());
    EXPECT_FALSE(access.passwordSet());
    ASSERT_EQ(access.setFirstPassword(QStringLiteral("коррозия7"), QStringLiteral("коррозия7")), QString());

    const QString stored = journal.teacherPasswordHash();
    // The prefix names the algorithm; the encoded form carries its settings and salt as well, so
    // the one string is enough for checking later.
    EXPECT_TRUE(stored.startsWith(QStringLiteral("$argon2id$"))) << stored.toStdString();
    EXPECT_FALSE(stored.contains(QStringLiteral("коррозия7")));
    EXPECT_FALSE(bytesOf(path()).contains(QStringLiteral("коррозия7").toUtf8()));
    // Hashing the same password again draws another salt and so gives another string.
    EXPECT_NE(journal::hashPassword(QStringLiteral("коррозия7")), stored); // salted

    SqliteJournal reopened(path());
    journal::TeacherAccess again(reopened);
    EXPECT_TRUE(again.passwordSet());
    EXPECT_TRUE(again.unlock(QStringLiteral("коррозия7")));
    EXPECT_FALSE(again.unlock(QStringLiteral("коррозия8")));
    EXPECT_FALSE(again.unlock(QStringLiteral("Коррозия7")));
    EXPECT_FALSE(again.unlock(QString()));
    // A second first password is refused, and the old one still holds afterwards.
    EXPECT_FALSE(again.setFirstPassword(QStringLiteral("другой99"), QStringLiteral("другой99")).isEmpty());
    EXPECT_TRUE(again.unlock(QStringLiteral("коррозия7")));
}

TEST_F(JournalTest, ADamagedPageOfRecordsIsFoundAtOpeningAndTheFileIsLeftUntouched) {
    {
        SqliteJournal journal(path());
        Attempt a = written[0];
        for (int i = 0; i < 120; ++i) {
            a.id = journal::newRecordId(); // a record of its own each time, not the same one again
            a.student = QStringLiteral("Ученик %1 ").arg(i) + QString(150, QChar(0x0416));
            journal.add(a);
        }
    }
    QByteArray bytes = bytesOf(path());
    // The SQLite header keeps the page size in bytes 16 and 17, high byte first: 0x10 and 0x00
    // give 4096. The casts stop a byte above 127 from becoming negative.
    const int pageSize = (static_cast<unsigned char>(bytes[16]) << 8) | static_cast<unsigned char>(bytes[17]);
    const int pages = static_cast<int>(bytes.size() / pageSize);
    // With this many pages, the middle one lies well away from the first page with its schema.
    ASSERT_GT(pages, 8);
    // A page of the records in the middle of the file overwritten, the schema on page 1 untouched.
    bytes.replace((pages / 2) * pageSize, pageSize, QByteArray(pageSize, static_cast<char>(0xA5)));
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    try {
        // Nothing but the constructor runs here, so the damage has to be found on opening and not
        // by a later read.
        SqliteJournal journal(path());
        ADD_FAILURE() << "a damaged journal was opened for writing";
    } catch (const JournalError& error) {
        EXPECT_EQ(error.kind(), JournalError::Corrupt) << error.what();
        EXPECT_TRUE(error.message().contains(QStringLiteral("повреждён"))) << error.what();
    }
    EXPECT_EQ(bytesOf(path()), bytes);
}

TEST_F(JournalTest, AJournalHoldingOnlyOneOfItsTablesGetsTheOtherMade) {
    for (const char* table : {"attempts", "settings"}) {
        SCOPED_TRACE(table);
        // Each round has a file of its own, created whole and closed again before one table is
        // dropped.
        const QString file = dir.filePath(QStringLiteral("%1.sqlite").arg(QLatin1String(table)));
        { SqliteJournal made(file); }
        {
            QSqlDatabase raw =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("one-table"));
            raw.setDatabaseName(file);
            ASSERT_TRUE(raw.open());
            QSqlQuery drop(raw);
            ASSERT_TRUE(drop.exec(QStringLiteral("DROP TABLE %1").arg(QLatin1String(table))));
            raw.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("one-table"));
        SqliteJournal journal(file);
        journal::TeacherAccess access(journal);
        // Password and record are both tried in each round, so the table that was kept must work
        // as well as the one made anew.
        EXPECT_EQ(access.setFirstPassword(QStringLiteral("коррозия7"), QStringLiteral("коррозия7")),
                  QString());
        EXPECT_TRUE(access.unlock(QStringLiteral("коррозия7")));
        journal.add(written[0]);
        EXPECT_EQ(journal.attempts({}), std::vector<Attempt>{written[0]});
    }
}

TEST_F(JournalTest, APasswordOfExactlyTheShortestLengthTheViewAsksForIsTaken) {
    const int shortest = journal::TeacherAccess::kMinimumLength;
    // The letter takes two bytes in UTF-8. If bytes were counted instead of characters, the
    // password one letter too short would pass.
    const std::pair<QString, bool> cases[] = {
        {QString(shortest - 1, QChar(0x043A)), false},
        {QString(shortest, QChar(0x043A)), true},
    };
    for (const auto& [password, taken] : cases) {
        // A first password can be set once per journal, so each case gets its own file.
        SqliteJournal journal(dir.filePath(QStringLiteral("password-%1.sqlite").arg(password.size())));
        journal::TeacherAccess access(journal);
        const QString why = access.setFirstPassword(password, password);
        EXPECT_EQ(why.isEmpty(), taken) << password.size() << " " << why.toStdString();
        EXPECT_EQ(access.passwordSet(), taken);
        if (!taken) {
            EXPECT_TRUE(why.contains(QStringLiteral("не короче %1").arg(shortest))) << why.toStdString();
        }
    }
}

TEST_F(JournalTest, TheJournalItsFolderItsChangeFilesAndTheExportAreTheUsersAlone) {
    SqliteJournal journal(path());
    journal.add(written[0]);
    EXPECT_EQ(modeOf(dir.filePath(QStringLiteral("data"))), 0700u);
    EXPECT_EQ(modeOf(path()), 0600u);
    {
        // A change as another program makes it: first with the rollback journal the trainer uses,
        // then in WAL mode.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("changer"));
        other.setDatabaseName(path());
        ASSERT_TRUE(other.open());
        QSqlQuery change(other);
        // The rollback journal kept after the change, to be looked at.
        ASSERT_TRUE(change.exec(QStringLiteral("PRAGMA journal_mode = PERSIST")));
        // Taking the mark from 7 keeps it within 2 to 5, which the file's check accepts: 5 becomes
        // 2 here, and the second change makes it 5 again.
        ASSERT_TRUE(change.exec(QStringLiteral("UPDATE attempts SET mark = 7 - mark")));
        EXPECT_EQ(modeOf(path() + QStringLiteral("-journal")), 0600u);
        ASSERT_TRUE(change.exec(QStringLiteral("PRAGMA journal_mode = WAL")));
        ASSERT_TRUE(change.exec(QStringLiteral("UPDATE attempts SET mark = 7 - mark")));
        // Both files are examined while connections are open, because SQLite deletes them when the
        // last one closes.
        EXPECT_EQ(modeOf(path() + QStringLiteral("-wal")), 0600u);
        EXPECT_EQ(modeOf(path() + QStringLiteral("-shm")), 0600u);
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("changer"));

    const QString csv = dir.filePath(QStringLiteral("export.csv"));
    {
        QFile before(csv); // a file anyone could read, written over
        ASSERT_TRUE(before.open(QIODevice::WriteOnly));
        before.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                              QFileDevice::ReadOther);
    }
    // Opening an existing file for writing keeps its old permissions, so the export has to narrow
    // them itself.
    ASSERT_EQ(journal::exportCsv(written, csv), QString());
    EXPECT_EQ(modeOf(csv), 0600u);
}

TEST_F(JournalTest, AThirdTrainerBesideTwoBusyWritersKeepsItsJournalAndWritesOnceItCan) {
    {
        SqliteJournal journal(path());
        journal.add(written[0]);
    }
    int tells[2][2];
    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
        ASSERT_EQ(pipe(tells[w]), 0);
        writers[w] = startWriter(path(), tells[w][1], QStringLiteral("Писатель %1").arg(w));
        ASSERT_GE(writers[w], 0);
        // Closed before the next fork, so the second writer does not inherit the first one's write
        // end and keep that pipe open after the first has died.
        close(tells[w][1]);
    }
    // Once one has written, both are at work: each record a transaction of its own, one writer
    // waiting for the other's lock whenever it is not writing itself.
    pollfd either[2] = {{tells[0][0], POLLIN, 0}, {tells[1][0], POLLIN, 0}};
    // There is no time limit: poll returns when a writer has sent a byte or has closed its pipe.
    ASSERT_GT(poll(either, 2, -1), 0);
    ASSERT_TRUE(readTold((either[0].revents & POLLIN) ? tells[0][0] : tells[1][0], 1)) << "a writer stopped";
    // The trainer starting beside them has nothing to report and does not give its journal up.
    trainer::JournalAccess third(path());
    EXPECT_EQ(third.checkAtStart(), QString());
    for (int w = 0; w < 2; ++w) {
        kill(writers[w], SIGKILL);
        int status = 0;
        waitpid(writers[w], &status, 0);
        close(tells[w][0]);
    }
    // Both writers are gone by now, so nothing competes for the lock, and the access that started
    // beside them must still be able to write.
    third.journal().add(written[2]);
    SqliteJournal journal(path());
    const std::vector<Attempt> found = journal.attempts({});
    EXPECT_EQ(found.front(), written[0]);
    // The writers' records vary in number, so the test looks for this one and wants it exactly
    // once.
    EXPECT_EQ(std::count(found.begin(), found.end(), written[2]), 1);
}

} // namespace

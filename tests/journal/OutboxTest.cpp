// The outbox on this computer: what it keeps and in what order, how it is opened, and what it
// saves of itself when the file is damaged or the disk is full; the records it saves are sent to
// a real PostgreSQL server.
#include "Records.h"
#include "Stores.h"

#include "support/PrivateHome.h"
#include "support/Recorders.h"

#include "journal/Outbox.h"
#include "journal/PostgresJournal.h"
#include "journal/ServerJournal.h"

#include "ui/VirtualClock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace testing_support;

namespace {

// A record with an id of our choosing, so that the order ids sort in is known.
journal::FinalTestResult withId(const char* id, const QString& student) {
    // The student, the class 9А, the time an hour ago and the answers come from finalTestOf(). The
    // id it gave the record is then overwritten, so two records made here differ in just the name
    // and the id passed in.
    auto r = finalTestOf(student, "9А", minutesAgo(60), kKey);
    r.id = QString::fromLatin1(id);
    return r;
}

TEST(Outbox, KeepsRecordsInTheOrderTheyWerePutEachOnceForTheUserAlone) {
    QTemporaryDir here;
    const QString path = here.filePath(QStringLiteral("data/tavrolin/outbox.sqlite"));
    // The ids are chosen to sort in another order than the one the records are put in: by id they
    // would come back as Вторая, Третья, Первая. An outbox that read its rows by id would
    // therefore fail the comparison below.
    const std::vector<journal::FinalTestResult> put{
        withId("f0000000-0000-4000-8000-000000000000", QStringLiteral("Первая")),
        withId("00000000-0000-4000-8000-000000000000", QStringLiteral("Вторая")),
        withId("a0000000-0000-4000-8000-000000000000", QStringLiteral("Третья")),
    };
    {
        // The block ends the first Outbox before another is opened on the same path, so what is
        // read afterwards comes from the file and not from the memory of the object that wrote it.
        // The folders data/tavrolin do not exist before this line; opening the outbox makes them.
        journal::Outbox outbox(path);
        for (const auto& record : put)
            outbox.put(record);
        // The same record again, as after a program that stopped before it knew it had put it.
        EXPECT_NO_THROW(outbox.put(put[1]));
    }
    journal::Outbox outbox(path);
    const std::vector<journal::Record> pending = outbox.pending();
    // Four puts and three records: the repeated id added no row. The assertion is fatal because
    // the loop below indexes pending[i] up to put.size().
    ASSERT_EQ(pending.size(), 3u);
    for (std::size_t i = 0; i < put.size(); ++i)
        EXPECT_EQ(std::get<journal::FinalTestResult>(pending[i]).student, put[i].student) << i;
    EXPECT_EQ(outbox.waiting(), 3);
    // Names and marks wait here: the file and its folder are the user's alone.
    EXPECT_EQ(QFileInfo(path).permissions() & 0x0077, 0) << std::hex << QFileInfo(path).permissions();
    // In Qt's permission bits the group's rights are the mask 0x0070 and the others' 0x0007, so a
    // zero under 0x0077 means that nobody but the owner may read, write or enter. The owner's own
    // bits lie above the mask and may be set.
    EXPECT_EQ(QFileInfo(QFileInfo(path).absolutePath()).permissions() & 0x0077, 0);
}

TEST(Outbox, SyncsEveryCommitAndWaitsForAnotherProgramThatHoldsTheFile) {
    QTemporaryDir here;
    journal::Outbox outbox(here.filePath(QStringLiteral("outbox.sqlite")));
    QSqlQuery query(QSqlDatabase::database(outbox.connectionName(), false));
    ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA synchronous")) && query.next());
    EXPECT_EQ(query.value(0).toInt(), 2); // FULL: a record put is on the disk before put() returns
    ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA busy_timeout")) && query.next());
    // The timeout is in milliseconds: a writer that finds the file locked keeps trying for at
    // least a second before it reports the file busy.
    EXPECT_GE(query.value(0).toInt(), 1000); // the course and the trainer share the file
}

// An outbox of `n` final tests as a program leaves it, written in one go.
std::vector<journal::FinalTestResult> outboxOf(const QString& path, int n) {
    std::vector<journal::FinalTestResult> records;
    {
        // Opened and closed at once: the constructor leaves the file with its table, and the
        // object is gone before the rows are written through a connection of the fixture's own.
        journal::Outbox outbox(path); // the file as the program makes it
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
    db.setDatabaseName(path);
    db.open();
    {
        // The query lives in a block of its own so that it is destroyed before the connection is
        // closed and removed below.
        QSqlQuery query(db);
        // One transaction round all the inserts. Without it each row would be a commit of its own,
        // and 300 synced commits for each kind of damage would make the test slow.
        query.exec(QStringLiteral("BEGIN"));
        for (int i = 0; i < n; ++i) {
            // The number is padded to three digits, so record 7 is «Ученик 9А №007» and the names
            // have one length. The times go forward with i: the first record finished 600 minutes
            // ago, the 300th 301 minutes ago.
            records.push_back(finalTestOf(QStringLiteral("Ученик 9А №%1").arg(i, 3, 10, QLatin1Char('0')),
                                          "9А", minutesAgo(600 - i), kKey));
            query.prepare(QStringLiteral("INSERT INTO outbox (id, record) VALUES (?, ?)"));
            query.addBindValue(records.back().id);
            // The text stored is exactly toJson() of the record. The damage test relies on it: it
            // searches the file's bytes for the same text to learn on which page a record lies.
            query.addBindValue(QString::fromUtf8(journal::toJson(records.back())));
            query.exec();
        }
        query.exec(QStringLiteral("COMMIT"));
    }
    db.close();
    // Qt wants no handle to a connection left when its name is removed. Assigning an empty
    // QSqlDatabase drops this one, and the name «fixture» is then free for the next call.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
    return records;
}

// A file that cannot be opened reads as empty bytes, so a missing file shows up in the caller's
// comparison.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncating matters when the new bytes are fewer than the old, as in the case of the end cut off:
// without it the old tail would stay in the file.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Gives a test a home folder of its own with the outbox at its default place, and a virtual clock.
// Members are destroyed from the last to the first, so the clock goes before the folder is
// deleted.
class DamagedOutbox : public ::testing::Test {
protected:
    void SetUp() override {
        // The data folder is moved into `home` before the default path is asked for, so that
        // `path` is taken with the new folder in force.
        testing_support::keepDataAndSettingsIn(home);
        path = journal::defaultOutboxPath();
    }
    QTemporaryDir home;
    QString path;
    ui::ScopedVirtualClock clock;
};

// For each kind of damage the test first works out from the sound file which records must survive,
// then spoils the file, writes one more result through ServerJournal and compares four things with
// that forecast: the message shown, the file set aside, the records on the server and the outbox
// left behind.
TEST_F(DamagedOutbox, IsMovedAsideAndEveryRecordStillReadableIsSentWithTheStudentToldOnce) {
    constexpr int kRecords = 300;
    constexpr int kPage = 4096; // SQLite's page size here
    struct Damage {
        const char* what;
        std::function<QByteArray(QByteArray)> apply;
        // Whether a record whose text lies at [from, to) in the sound file can still be read.
        std::function<bool(qsizetype from, qsizetype to, qsizetype size)> readable;
    };
    const auto page = [](qsizetype at) { return at / kPage; };
    const Damage damages[] = {
        {"its header overwritten",
         [](QByteArray file) { return file.replace(0, 100, QByteArray(100, '\x5A')); },
         [](qsizetype, qsizetype, qsizetype) { return true; }},
        {"a page in the middle garbled",
         [](QByteArray file) {
             // The division drops the remainder, so this is the index of a whole page: in a file
             // of 40 pages it is page 20, the bytes 81920 to 86015. The matching `readable` below
             // finds the same page from the size alone, so the two formulas must be changed
             // together.
             const qsizetype middle = file.size() / kPage / 2;
             // A fixed seed gives the same noise in each run, so a failure can be repeated.
             QRandomGenerator noise(17);
             for (qsizetype i = 0; i < kPage; ++i)
                 file[middle * kPage + i] = static_cast<char>(noise.bounded(256));
             return file;
         },
         [&page](qsizetype from, qsizetype to, qsizetype size) {
             const qsizetype middle = size / kPage / 2;
             return page(from) != middle && page(to - 1) != middle;
         }},
        {"its end cut off", [](QByteArray file) { return file.left(file.size() * 6 / 10 + 1234); },
         [](qsizetype, qsizetype to, qsizetype size) {
             // Only whole pages count as readable. A file of 163840 bytes is cut to 98304 + 1234 =
             // 99538 bytes, which holds 24 whole pages; a record must end by byte 98304, and one
             // in the torn piece of 1234 bytes is given up for lost.
             const qsizetype wholePages = (size * 6 / 10 + 1234) / kPage;
             return to <= wholePages * kPage;
         }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        const QString database = freshJournalDatabase();
        // The three kinds of damage share one home. Files set aside by the round before must go
        // too, or the check below for exactly one of them would fail from the second round on.
        QFile::remove(path);
        for (const QFileInfo& aside :
             QDir(QFileInfo(path).absolutePath()).entryInfoList({"outbox.damaged-*"}))
            QFile::remove(aside.filePath());
        const auto records = outboxOf(path, kRecords);
        // Read after outboxOf() has closed its connections, so the bytes are the finished file.
        // The position of each record's text in them is what `readable` judges by.
        const QByteArray sound = bytesOf(path);
        std::vector<journal::FinalTestResult> readable;
        for (const auto& record : records) {
            const QByteArray text = journal::toJson(record);
            const qsizetype at = sound.indexOf(text);
            ASSERT_GE(at, 0);
            // A record whose text ran over two pages could be half lost, and the forecasts above
            // would no longer be a plain matter of pages. The fixture's records are short enough
            // to fit in one; this stops the test if they outgrow it.
            ASSERT_EQ(page(at), page(at + text.size() - 1)) << "a record spills over two pages";
            if (damage.readable(at, at + text.size(), sound.size()))
                readable.push_back(record);
        }
        // Keeps the round from passing on next to nothing: more than a third of the 300 records
        // must be expected back.
        ASSERT_GT(readable.size(), 100u);
        const QByteArray damaged = damage.apply(sound);
        writeBytes(path, damaged);

        // The next result written finds the damage; while the student reads of it, the result is
        // kept and sent all the same.
        RecordedMessages recorded;
        HeldMessages messages(&recorded);
        journal::ServerJournal journal(sharedServer().connection(QStringLiteral("student_login"), database),
                                       path);
        journal.onNotice = [](const QString& message) { ui::showMessage(message); };
        const auto next = finalTestOf("Новая Запись", "9А", minutesAgo(20), kKey);
        bool keptWhileTold = false;
        // Runs while the message is open. The outbox is looked at first and the server second, so
        // that a record delivered between the two looks is still found on the server; in the other
        // order it could be missed in both places.
        messages.whileOpen = [&] {
            const std::vector<journal::Record> waiting = journal::Outbox(path).pending();
            const bool inOutbox =
                std::any_of(waiting.begin(), waiting.end(),
                            [&next](const journal::Record& r) { return journal::idOf(r) == next.id; });
            keptWhileTold =
                inOutbox || sharedServer()
                                    .psql(database, QStringLiteral("SELECT count(*) FROM "
                                                                   "tavrolin.final_tests WHERE id = '%1'")
                                                        .arg(next.id))
                                    .toInt() == 1;
        };
        journal.add(next);
        // The courier must have finished before the server, the messages and the outbox are
        // compared, or the result would depend on how far the sending had got.
        journal.courier().waitForDone();

        ASSERT_EQ(messages.messages.size(), 1);
        EXPECT_TRUE(keptWhileTold);
        const QStringList aside =
            QDir(QFileInfo(path).absolutePath()).entryList({"outbox.damaged-*.sqlite"}, QDir::Files);
        ASSERT_EQ(aside.size(), 1);
        const QString keptAs = QFileInfo(path).absolutePath() + QLatin1Char('/') + aside[0];
        // Compared byte for byte with the damaged file, so saving the records may not have
        // repaired or otherwise touched it.
        EXPECT_EQ(bytesOf(keptAs), damaged); // kept as it was
        EXPECT_TRUE(aside[0].contains(QDate::currentDate().toString(Qt::ISODate))) << aside[0].toStdString();
        EXPECT_TRUE(messages.messages[0].contains(QStringLiteral("повреждён")))
            << messages.messages[0].toStdString();
        EXPECT_TRUE(messages.messages[0].contains(keptAs)) << messages.messages[0].toStdString();
        // The number told to the student is that of the records saved from the damaged file; the
        // new result, which was not in it, is not counted.
        EXPECT_TRUE(messages.messages[0].contains(QStringLiteral("записей: %1").arg(readable.size())))
            << messages.messages[0].toStdString();

        // Every one reached the server, the new one too, and nothing is left here.
        std::vector<journal::FinalTestResult> onServer =
            journal::PostgresJournal(sharedServer().connection(QStringLiteral("teacher_login"), database))
                .finalTestResults({});
        std::vector<journal::FinalTestResult> expected = readable;
        expected.push_back(next);
        // The test is about which records arrived and not about the order the server lists them
        // in, so both lists are sorted by id before they are compared pair by pair.
        const auto byId = [](const auto& a, const auto& b) { return a.id < b.id; };
        std::sort(onServer.begin(), onServer.end(), byId);
        std::sort(expected.begin(), expected.end(), byId);
        ASSERT_EQ(onServer.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            // The id is compared apart from the whole record so that a failure tells a missing
            // record from one that arrived with altered contents.
            EXPECT_EQ(onServer[i].id, expected[i].id);
            EXPECT_EQ(onServer[i], expected[i]);
        }
        EXPECT_EQ(journal::Outbox(path).waiting(), 0);
        // The teacher hears of it from the computer, until the damaged file is taken away.
        const auto computers =
            journal::PostgresJournal(sharedServer().connection(QStringLiteral("teacher_login"), database))
                .computers();
        ASSERT_EQ(computers.size(), 1u);
        EXPECT_EQ(computers[0].outboxProblem, QStringLiteral("damaged"));
        // Told once: the fresh outbox is sound.
        journal.add(finalTestOf("Ещё Одна", "9А", minutesAgo(15), kKey));
        journal.courier().waitForDone();
        EXPECT_EQ(messages.messages.size(), 1);
    }
}

// Runs `body` in a child process whose `folder` is a small file system of its own (a tmpfs in a
// mount namespace of the child's), filled to the last byte before `body` starts; the child's exit
// code is `body`'s failures. 77: no namespace could be made here.
int onAFullDisk(const QString& folder, const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        // The ids are read before unshare(): in a new user namespace the process has no mapped id
        // until the maps below are written, and geteuid() would then give the overflow id.
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        // Root may make a mount namespace directly. Another user has to make a user namespace
        // along with it, which gives the child the rights to mount inside it.
        if (::unshare(uid == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS) != 0)
            ::_exit(77);
        if (uid != 0) {
            const auto write = [](const char* file, const QByteArray& text) {
                QFile f(QString::fromLatin1(file));
                return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
            };
            // The order is the kernel's: an ordinary user may write gid_map only after setgroups
            // has been denied. A line such as «1000 1000 1» maps one id, 1000 inside to 1000
            // outside, so files keep the same owner.
            if (!write("/proc/self/setgroups", "deny") ||
                !write("/proc/self/uid_map",
                       QByteArray::number(uid) + " " + QByteArray::number(uid) + " 1") ||
                !write("/proc/self/gid_map", QByteArray::number(gid) + " " + QByteArray::number(gid) + " 1"))
                ::_exit(77);
        }
        const QByteArray where = QFile::encodeName(folder);
        // The mounts are made private first, so that the tmpfs laid over `folder` is seen by the
        // child alone and does not spread to the parent's view. The child leaves with _exit(),
        // which runs none of the exit handlers it inherited from the test program.
        if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", where.constData(), "tmpfs", 0, "size=512k,mode=0700") != 0)
            ::_exit(77);
        ::_exit(body());
    }
    int status = 0;
    // A child that was killed or crashed gives -1, which the caller's comparison with 0 turns into
    // a failure. An exit status keeps just eight bits, so `body` has to return a small count other
    // than 77.
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// Takes every free byte of the file system that holds `folder`.
void fill(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder + QStringLiteral("/filler")).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const QByteArray block(4096, 'x');
    // Whole blocks are written until a write fails for want of space. The loop below then goes on
    // with pieces of 512, 256 and so on down to one byte, to use up what was too small for a
    // block.
    while (::write(fd, block.constData(), static_cast<size_t>(block.size())) > 0) {
    }
    for (int small = 512; small > 0; small /= 2)
        while (::write(fd, block.constData(), static_cast<size_t>(small)) > 0) {
        }
    ::close(fd);
}

TEST(FullDisk, TheStudentIsToldTheOlderRecordsAreStillSentAndNothingIsLost) {
    QTemporaryDir here;
    const QString folder = here.filePath(QStringLiteral("data"));
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/outbox.sqlite");
    const QString database = freshJournalDatabase();
    const QString connection = sharedServer().connection(QStringLiteral("student_login"), database);
    // The records are made before the fork, so parent and child know the same ids. What the child
    // does to its memory does not come back; the parent learns of it from the exit code and from
    // the server.
    std::vector<journal::FinalTestResult> older;
    for (int i = 0; i < 5; ++i)
        older.push_back(finalTestOf(QStringLiteral("Ученик %1").arg(i), "9А", minutesAgo(60), kKey));
    const auto newest = finalTestOf("Последний Ученик", "9А", minutesAgo(30), kKey);

    const int failures = onAFullDisk(folder, [&] {
        int failed = 0;
        // A failed gtest assertion in the child would be noted in the child's copy of the results
        // and lost. Failures are counted by hand instead and printed on stderr, which the child
        // shares.
        const auto expect = [&failed](bool holds, const QString& what) {
            if (!holds) {
                ++failed;
                std::fprintf(stderr, "on the full disk: %s\n", qPrintable(what));
            }
        };
        {
            // The older records are put while there is still room, and this outbox is closed
            // before the disk is filled.
            journal::Outbox outbox(path);
            for (const auto& record : older)
                outbox.put(record);
        }
        fill(folder);
        ui::ScopedVirtualClock clock;
        journal::ServerJournal journal(connection, path);
        journal::RecordState state;
        std::vector<journal::RecordState> states;
        journal.add(newest);
        // follow() has to report the state as it stands at once, since the next check reads
        // states[0] without waiting. The record could not be written to the disk, so that first
        // state is NotKept, with the full disk as its reason.
        journal.follow(newest.id, [&states](const journal::RecordState& now) { states.push_back(now); });
        expect(!states.empty() && states[0].where == journal::RecordState::NotKept &&
                   states[0].reason.contains(QStringLiteral("на диске нет места")),
               QStringLiteral("not told the disk is full: %1")
                   .arg(states.empty() ? QString() : states[0].reason));
        journal.courier().waitForDone();
        // Exactly two states: not kept on the disk, then in the journal. The newest record went to
        // the server although the outbox had no room for it.
        expect(states.size() == 2 && states[1].where == journal::RecordState::InJournal,
               QStringLiteral("the newest not in the teacher's journal"));
        return failed;
    });
    if (failures == 77)
        GTEST_SKIP() << "no mount namespace for a small file system here";
    EXPECT_EQ(failures, 0);
    const auto onServer =
        journal::PostgresJournal(sharedServer().connection(QStringLiteral("teacher_login"), database))
            .finalTestResults({});
    std::set<QString> ids;
    for (const auto& r : onServer)
        ids.insert(r.id);
    // Five older records and the newest make six. With the six ids looked up below, the count also
    // shows that none was stored twice.
    EXPECT_EQ(onServer.size(), 6u);
    for (const auto& record : older)
        EXPECT_TRUE(ids.count(record.id)) << record.student.toStdString();
    EXPECT_TRUE(ids.count(newest.id));
}

} // namespace

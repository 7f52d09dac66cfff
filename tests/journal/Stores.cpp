/*
 * Gives the journal tests SQLite and PostgreSQL stores behind one interface, so that a
 * parameterised test runs unchanged on either. The PostgreSQL stores share one server, started on
 * first use, and each gets a new database on it, so tests do not see one another's rows. The list
 * of stores holds factories, so no file or database is made until a test calls one.
 */
#include "Stores.h"

#include "journal/PostgresJournal.h"
#include "journal/SqliteJournal.h"

#include <QAtomicInt>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <thread>

namespace testing_support {

PostgresServer& sharedServer() {
    static PostgresServer server; // the socket alone: no test here needs TCP
    return server;
}

// The counter is atomic, so calls from several threads still get different names: journal_0, then
// journal_1.
QString freshJournalDatabase() {
    static QAtomicInt next;
    const QString name = QStringLiteral("journal_%1").arg(next.fetchAndAddRelaxed(1));
    sharedServer().makeJournal(name);
    return name;
}

void atOnce(int n, const std::function<void(int)>& body) {
    // Joined threads have run their exit handlers (the client library's per-thread state freed),
    // which QThread::wait does not wait for.
    std::vector<std::thread> threads;
    // The index is copied, since i changes while the threads run; body can be a reference because
    // all are joined before return.
    for (int i = 0; i < n; ++i)
        threads.emplace_back([&body, i] { body(i); });
    for (std::thread& thread : threads)
        thread.join();
}

bool eventually(const std::function<bool()>& done, int limitMs) {
    QElapsedTimer clock;
    clock.start();
    // Each round runs an event loop for about 20 ms, so queued signals and timers are delivered
    // while waiting. The condition is asked once more after the limit, so a late success counts.
    while (!done() && clock.elapsed() < limitMs) {
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return done();
}

int countOn(const QString& database, const QString& table) {
    return sharedServer()
        .psql(database, QStringLiteral("SELECT count(*) FROM tavrolin.%1").arg(table))
        .toInt();
}

namespace {

struct SqliteStore final : StoreUnderTest {
    explicit SqliteStore(const QString& file) : path(file), journal(file) {}
    journal::Journal& writer() override { return journal; }
    journal::Journal& reader() override { return journal; }
    std::unique_ptr<journal::Journal> reopened() override {
        return std::make_unique<journal::SqliteJournal>(path);
    }
    QString path;
    journal::SqliteJournal journal;
};

// Writer and reader are separate logins because the student role cannot read and the teacher role
// cannot add; reopened, meant for reading back, is therefore the teacher's.
struct PostgresStore final : StoreUnderTest {
    explicit PostgresStore(const QString& name)
        : database(name), student(sharedServer().connection(QStringLiteral("student_login"), name)),
          teacher(sharedServer().connection(QStringLiteral("teacher_login"), name)) {}
    journal::Journal& writer() override { return student; }
    journal::Journal& reader() override { return teacher; }
    std::unique_ptr<journal::Journal> reopened() override {
        return std::make_unique<journal::PostgresJournal>(
            sharedServer().connection(QStringLiteral("teacher_login"), database));
    }
    QString database;
    journal::PostgresJournal student;
    journal::PostgresJournal teacher;
};

} // namespace

std::unique_ptr<StoreUnderTest> sqliteStore(const QTemporaryDir& dir) {
    return std::make_unique<SqliteStore>(dir.filePath(QStringLiteral("journal.sqlite")));
}

std::unique_ptr<StoreUnderTest> postgresStore() {
    return std::make_unique<PostgresStore>(freshJournalDatabase());
}

void PrintTo(const StoreKind& kind, std::ostream* out) {
    *out << kind.name;
}

std::vector<StoreKind> everyStore() {
    return {StoreKind{"Sqlite", [](const QTemporaryDir& d) { return sqliteStore(d); }},
            StoreKind{"Postgresql", [](const QTemporaryDir&) { return postgresStore(); }}};
}

std::string storeName(const ::testing::TestParamInfo<StoreKind>& kind) {
    return kind.param.name;
}

} // namespace testing_support

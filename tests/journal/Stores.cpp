#include "Stores.h"

#include "journal/PostgresJournal.h"
#include "journal/SqliteJournal.h"

#include <QAtomicInt>

namespace testing_support {

PostgresServer& sharedServer() {
    static PostgresServer server; // the socket alone: no test here needs TCP
    return server;
}

QString freshJournalDatabase() {
    static QAtomicInt next;
    const QString name = QStringLiteral("journal_%1").arg(next.fetchAndAddRelaxed(1));
    sharedServer().makeJournal(name);
    return name;
}

int countOn(const QString& database, const QString& table) {
    return sharedServer()
        .psql(database, QStringLiteral("SELECT count(*) FROM tavrolin.%1").arg(table))
        .toInt();
}

namespace {

struct SqliteStore final : StoreUnderTest {
    explicit SqliteStore(const QString& path) : journal(path) {}
    journal::Journal& writer() override { return journal; }
    journal::Journal& reader() override { return journal; }
    journal::SqliteJournal journal;
};

struct PostgresStore final : StoreUnderTest {
    explicit PostgresStore(const QString& database)
        : student(sharedServer().connection(QStringLiteral("student_login"), database)),
          teacher(sharedServer().connection(QStringLiteral("teacher_login"), database)) {}
    journal::Journal& writer() override { return student; }
    journal::Journal& reader() override { return teacher; }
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

} // namespace testing_support

#pragma once

#include "support/PostgresServer.h"

#include "journal/Journal.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace testing_support {

// The one server the journal tests share, started on first use and stopped when they end.
PostgresServer& sharedServer();
// A database of its own with the journal's schema on the shared server.
QString freshJournalDatabase();
// The rows of one of the journal's tables there, as the server's superuser counts them.
int countOn(const QString& database, const QString& table);

// A store as a class uses it: the student's program writes, the teacher reads.
struct StoreUnderTest {
    virtual ~StoreUnderTest() = default;
    virtual journal::Journal& writer() = 0;
    virtual journal::Journal& reader() = 0;
};

std::unique_ptr<StoreUnderTest> sqliteStore(const QTemporaryDir& dir);
std::unique_ptr<StoreUnderTest> postgresStore();

} // namespace testing_support

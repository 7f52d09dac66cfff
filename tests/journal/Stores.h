#pragma once

#include "support/PostgresServer.h"

#include "journal/Journal.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace testing_support {

// The one server the journal tests share, started on first use and stopped when they end.
PostgresServer& sharedServer();
// A database of its own with the journal's schema on the shared server.
QString freshJournalDatabase();
// Runs `body(0)` ... `body(n - 1)` on threads of their own, all at once, until each has returned.
void atOnce(int n, const std::function<void(int)>& body);
// Runs the event loop until `done` holds, or for at most `limitMs` of real time; whether it holds.
bool eventually(const std::function<bool()>& done, int limitMs);
// The rows of one of the journal's tables there, as the server's superuser counts them.
int countOn(const QString& database, const QString& table);

// A store as a class uses it: the student's program writes, the teacher reads.
struct StoreUnderTest {
    virtual ~StoreUnderTest() = default;
    virtual journal::Journal& writer() = 0;
    virtual journal::Journal& reader() = 0;
    // The teacher's journal opened afresh, to show what was kept.
    virtual std::unique_ptr<journal::Journal> reopened() = 0;
};

std::unique_ptr<StoreUnderTest> sqliteStore(const QTemporaryDir& dir);
std::unique_ptr<StoreUnderTest> postgresStore();

// Both stores, for a test that every store must pass: INSTANTIATE_TEST_SUITE_P(Stores, Suite,
// everyStore(), storeName).
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<StoreUnderTest>(const QTemporaryDir&)> make;
};
void PrintTo(const StoreKind& kind, std::ostream* out);
std::vector<StoreKind> everyStore();
std::string storeName(const ::testing::TestParamInfo<StoreKind>& kind);

} // namespace testing_support

// What every store of the journal must do, run against the SQLite file and against a real
// PostgreSQL server (written as a student, read as the teacher).
#include "Records.h"
#include "Stores.h"

#include "journal/ClassOverview.h"

#include <gtest/gtest.h>

#include <functional>

using namespace testing_support;
using journal::Attempt;
using journal::FinalTestResult;

namespace {

struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<StoreUnderTest>(const QTemporaryDir&)> make;
};

void PrintTo(const StoreKind& kind, std::ostream* out) {
    *out << kind.name;
}

class JournalContract : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override { store = GetParam().make(dir); }

    QTemporaryDir dir;
    std::unique_ptr<StoreUnderTest> store;

    const std::vector<Attempt> attempts{
        attemptOf("Иванова Мария", "9А", "2026-12-01T09:15:00", 5),
        attemptOf("x'); DROP TABLE tavrolin.attempts; --", "9Б", "2026-12-02T10:00:05", 3),
        attemptOf("Пётр \"Петя\" Сидоров\\", "9А", "2026-12-03T23:59:59", 2),
        // The trainer asks no class: the attempt belongs to the class of its student's test.
        attemptOf("сидоров пётр", "", "2026-12-04T08:00:00", 4),
    };
    const std::vector<FinalTestResult> finalTests{
        finalTestOf("Иванова Мария", "9А", "2026-12-01T10:00:00", kKey),
        finalTestOf("Robert'); DELETE FROM tavrolin.final_tests; --", "9Б", "2026-12-02T11:30:00",
                    {1, 2, 1, 2, 2, 1, 2, 1, 1, 4, 0}),
        finalTestOf("Сидоров Пётр", "9а", "2026-12-03T08:00:01", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
    };
};

TEST_P(JournalContract, BothKindsOfRecordComeBackAsWrittenEvenNamesThatLookLikeSql) {
    for (const Attempt& a : attempts)
        store->writer().add(a);
    for (const FinalTestResult& r : finalTests)
        store->writer().add(r);
    EXPECT_EQ(store->reader().attempts({}), attempts);
    EXPECT_EQ(store->reader().finalTestResults({}), finalTests);
    // Each with the id it was written with.
    for (std::size_t i = 0; i < attempts.size(); ++i)
        EXPECT_EQ(store->reader().attempts({})[i].id, attempts[i].id);
    for (std::size_t i = 0; i < finalTests.size(); ++i)
        EXPECT_EQ(store->reader().finalTestResults({})[i].id, finalTests[i].id);
    EXPECT_EQ(store->reader().finalTestResults({})[1].rightCount, 9);
    EXPECT_EQ(store->reader().finalTestResults({})[1].mark, 3);
}

TEST_P(JournalContract, ARecordSentAgainIsStoredOnce) {
    store->writer().add(attempts[0]);
    store->writer().add(attempts[0]);
    store->writer().add(finalTests[0]);
    store->writer().add(finalTests[0]);
    EXPECT_EQ(store->reader().attempts({}), std::vector<Attempt>{attempts[0]});
    EXPECT_EQ(store->reader().finalTestResults({}), std::vector<FinalTestResult>{finalTests[0]});
}

TEST_P(JournalContract, TheTeacherFiltersByClassNameAndDays) {
    for (const Attempt& a : attempts)
        store->writer().add(a);
    for (const FinalTestResult& r : finalTests)
        store->writer().add(r);
    struct Case {
        journal::Filter filter;
        std::vector<int> attempts;
        std::vector<int> finalTests;
    };
    const Case cases[] = {
        {{}, {0, 1, 2, 3}, {0, 1, 2}},
        {{QString(), {}, {}, QStringLiteral("9А")}, {0, 2, 3}, {0, 2}}, // a class in any case
        {{QString(), {}, {}, QStringLiteral("9Б")}, {1}, {1}},
        {{QString(), {}, {}, QStringLiteral("9")}, {}, {}}, // the whole name of the class
        {{QStringLiteral("ИВАНОВА"), {}, {}, {}}, {0}, {0}},
        {{QStringLiteral("пётр"), {}, {}, {}}, {2, 3}, {2}},
        {{QString(), QDate(2026, 12, 2), {}, {}}, {1, 2, 3}, {1, 2}},
        {{QString(), {}, QDate(2026, 12, 2), {}}, {0, 1}, {0, 1}},
        {{QString(), QDate(2026, 12, 3), QDate(2026, 12, 3), QStringLiteral("9а")}, {2}, {2}},
        {{QStringLiteral("мария"), QDate(2026, 12, 2), {}, {}}, {}, {}},
    };
    for (const Case& c : cases) {
        std::vector<Attempt> expectedAttempts;
        for (const int i : c.attempts)
            expectedAttempts.push_back(attempts[static_cast<size_t>(i)]);
        std::vector<FinalTestResult> expectedTests;
        for (const int i : c.finalTests)
            expectedTests.push_back(finalTests[static_cast<size_t>(i)]);
        const std::string label =
            (c.filter.nameContains + QLatin1Char('|') + c.filter.className).toStdString();
        EXPECT_EQ(store->reader().attempts(c.filter), expectedAttempts) << label;
        EXPECT_EQ(store->reader().finalTestResults(c.filter), expectedTests) << label;
    }
}

TEST_P(JournalContract, TheOverviewHasARowPerStudentWithTheLatestTestAndTheirAttempts) {
    for (const Attempt& a : attempts)
        store->writer().add(a);
    for (const FinalTestResult& r : finalTests)
        store->writer().add(r);
    // Сидоров takes the test again later, all wrong but the first question.
    store->writer().add(
        finalTestOf("Сидоров Пётр", "9а", "2026-12-05T08:00:00", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    const journal::ClassOverview overview =
        store->reader().overview({QString(), {}, {}, QStringLiteral("9А")});
    ASSERT_EQ(overview.rows.size(), 3u);
    struct Row {
        QString student;
        int mark;
        int rightCount;
        int attempts;
        int bestMark;
    };
    // By name within the class: the latest test of each; the attempt without a class is Сидоров's.
    const Row expected[] = {
        {"Иванова Мария", 5, 11, 1, 5},
        {"Пётр \"Петя\" Сидоров\\", 0, 0, 1, 2},
        {"Сидоров Пётр", 2, 1, 1, 4},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        const journal::StudentRow& row = overview.rows[i];
        SCOPED_TRACE(row.student.toStdString());
        EXPECT_EQ(row.student, expected[i].student);
        EXPECT_EQ(row.finalTest ? row.finalTest->mark : 0, expected[i].mark);
        EXPECT_EQ(row.finalTest ? row.finalTest->rightCount : 0, expected[i].rightCount);
        EXPECT_EQ(row.attempts, expected[i].attempts);
        EXPECT_EQ(row.bestMark, expected[i].bestMark);
    }
    // Of the two latest tests, both right at question 1, one at question 2.
    EXPECT_EQ(overview.shares.questions[0], 1.0);
    EXPECT_EQ(overview.shares.questions[1], 0.5);
    // Of the three attempts, the couple right in all, the reactions only in the one marked 5.
    EXPECT_EQ(overview.shares.steps[journal::Couple], 1.0);
    EXPECT_EQ(overview.shares.steps[journal::Reactions], 1.0 / 3);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, JournalContract,
    ::testing::Values(StoreKind{"Sqlite", [](const QTemporaryDir& d) { return sqliteStore(d); }},
                      StoreKind{"Postgresql", [](const QTemporaryDir&) { return postgresStore(); }}),
    [](const ::testing::TestParamInfo<StoreKind>& kind) { return std::string(kind.param.name); });

} // namespace

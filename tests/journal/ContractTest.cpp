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

// Each test gets its own store, built from the test parameter in its own directory, so no test
// sees another's records. Tests write through writer(), read back through reader(), and name the
// expected records by their positions in the two lists below.
class JournalContract : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override { store = GetParam().make(dir); }

    // Declared before the store, and members are destroyed in reverse order, so the store is gone
    // before its directory is removed.
    QTemporaryDir dir;
    std::unique_ptr<StoreUnderTest> store;

    // Kept in ascending order of time, the order the reads are expected to return. The tests refer
    // to these by position, so inserting or moving a record means correcting every index that
    // follows it.
    const std::vector<Attempt> attempts{
        attemptOf("Иванова Мария", "9А", "2026-12-01T09:15:00", 5),
        attemptOf("x'); DROP TABLE tavrolin.attempts; --", "9Б", "2026-12-02T10:00:05", 3),
        attemptOf("Пётр \"Петя\" Сидоров\\", "9А", "2026-12-03T23:59:59", 2),
        // The trainer asks no class: the attempt belongs to the class of its student's test.
        attemptOf("сидоров пётр", "", "2026-12-04T08:00:00", 4),
    };
    // In order of time as well. The first has all 11 answers right, the second 9, the third none.
    // The third also gives a class to the last attempt above, whose student has the same name
    // typed in lower case.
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
    // An empty filter keeps every record, and comparing whole vectors checks the order as well as
    // the contents.
    EXPECT_EQ(store->reader().attempts({}), attempts);
    EXPECT_EQ(store->reader().finalTestResults({}), finalTests);
    // Each with the id it was written with.
    for (std::size_t i = 0; i < attempts.size(); ++i)
        EXPECT_EQ(store->reader().attempts({})[i].id, attempts[i].id);
    for (std::size_t i = 0; i < finalTests.size(); ++i)
        EXPECT_EQ(store->reader().finalTestResults({})[i].id, finalTests[i].id);
    // Nine right of eleven earns a 3, so the count and the mark are checked as separate values.
    EXPECT_EQ(store->reader().finalTestResults({})[1].rightCount, 9);
    EXPECT_EQ(store->reader().finalTestResults({})[1].mark, 3);
}

// The second add passes the same object, hence the same id. It has to be absorbed quietly: an
// exception would fail the test just as a second copy would.
TEST_P(JournalContract, ARecordSentAgainIsStoredOnce) {
    store->writer().add(attempts[0]);
    store->writer().add(attempts[0]);
    store->writer().add(finalTests[0]);
    store->writer().add(finalTests[0]);
    EXPECT_EQ(store->reader().attempts({}), std::vector<Attempt>{attempts[0]});
    EXPECT_EQ(store->reader().finalTestResults({}), std::vector<FinalTestResult>{finalTests[0]});
}

TEST_P(JournalContract, TheTeacherRemovesTheRecordsNamedAndNoOthers) {
    for (const Attempt& a : attempts)
        store->writer().add(a);
    for (const FinalTestResult& r : finalTests)
        store->writer().add(r);
    // One call takes ids of both kinds mixed together. The freshly made id belongs to no record
    // and must neither fail the call nor stop the other two from being removed.
    store->reader().removeRecords({finalTests[1].id, attempts[2].id, journal::newRecordId()});
    // Read through a reopened journal, so the removal has to be in the store itself and not just
    // in what the first reader shows.
    const std::unique_ptr<journal::Journal> kept = store->reopened();
    EXPECT_EQ(kept->finalTestResults({}), (std::vector<FinalTestResult>{finalTests[0], finalTests[2]}));
    EXPECT_EQ(kept->attempts({}), (std::vector<Attempt>{attempts[0], attempts[1], attempts[3]}));
}

TEST_P(JournalContract, TheTeacherFiltersByClassNameAndDays) {
    for (const Attempt& a : attempts)
        store->writer().add(a);
    for (const FinalTestResult& r : finalTests)
        store->writer().add(r);
    struct Case {
        // Initialised in the order name part, first day, last day, class.
        journal::Filter filter;
        // Positions in the fixture's lists, in the order the store must return them.
        std::vector<int> attempts;
        std::vector<int> finalTests;
    };
    // Conditions narrow together: the name in the last case has one attempt and one test, both on
    // 1 December, so asking from the 2nd on finds nothing. For class 9А attempt 3 is found
    // although it carries no class, because final test 2 places its student there; with the single
    // day 3 December added it drops out, being of the 4th.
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

TEST_P(JournalContract, TheDaysOfTheFilterRunFromMidnightOfTheFirstToTheLastSecondOfTheLast) {
    // Pairs one second apart, around the midnight that opens 2 December and the one that closes 3
    // December.
    const char* const moments[] = {"2026-12-01T23:59:59", "2026-12-02T00:00:00", "2026-12-03T23:59:59",
                                   "2026-12-04T00:00:00"};
    std::vector<Attempt> writtenAttempts;
    std::vector<FinalTestResult> writtenTests;
    // Name and class stay the same throughout, so the moment alone decides what a filter keeps.
    for (const char* moment : moments) {
        writtenAttempts.push_back(attemptOf("Иванова Мария", "9А", QString::fromLatin1(moment), 4));
        writtenTests.push_back(finalTestOf("Иванова Мария", "9А", QString::fromLatin1(moment), kKey));
        store->writer().add(writtenAttempts.back());
        store->writer().add(writtenTests.back());
    }
    struct Case {
        // A bound left unset leaves that side open.
        std::optional<QDate> from, to;
        std::vector<int> expected;
    };
    const QDate second(2026, 12, 2), third(2026, 12, 3);
    // With 2 December as both bounds, record 1 at 00:00:00 is kept, while record 0, a second
    // earlier, and record 2, late on the next day, are not.
    const Case cases[] = {
        {second, third, {1, 2}}, {second, {}, {1, 2, 3}}, {{}, third, {0, 1, 2}},
        {second, second, {1}},   {third, third, {2}},
    };
    for (const Case& c : cases) {
        const auto day = [](const std::optional<QDate>& d) {
            return d ? d->toString(Qt::ISODate) : QStringLiteral("…");
        };
        // The trace holds to the end of the loop body, so a failure in either comparison names its
        // range, an open side shown as an ellipsis.
        SCOPED_TRACE((day(c.from) + QStringLiteral(" to ") + day(c.to)).toStdString());
        std::vector<Attempt> expectedAttempts;
        std::vector<FinalTestResult> expectedTests;
        for (const int i : c.expected) {
            expectedAttempts.push_back(writtenAttempts[static_cast<size_t>(i)]);
            expectedTests.push_back(writtenTests[static_cast<size_t>(i)]);
        }
        journal::Filter filter;
        filter.from = c.from;
        filter.to = c.to;
        EXPECT_EQ(store->reader().attempts(filter), expectedAttempts);
        EXPECT_EQ(store->reader().finalTestResults(filter), expectedTests);
    }
}

TEST_P(JournalContract, TheOverviewHasARowPerStudentWithTheFirstAndLatestTestsTheirAttemptsAndTheCouples) {
    for (const Attempt& a : attempts)
        store->writer().add(a);
    for (const FinalTestResult& r : finalTests)
        store->writer().add(r);
    // Сидоров takes the test again later, all wrong but the first question.
    store->writer().add(
        finalTestOf("Сидоров Пётр", "9а", "2026-12-05T08:00:00", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    const journal::ClassOverview overview =
        store->reader().overview({QString(), {}, {}, QStringLiteral("9А")});
    // Four students are stored, but the one in 9Б gets no row. Stops here on a mismatch, because
    // the rows are indexed below.
    ASSERT_EQ(overview.rows.size(), 3u);
    struct Row {
        QString student;
        // Zero in this and the next field stands for a student with no final test, as in the
        // second row, which exists for its attempt alone.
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
    // Сидоров's first test is the one with no answer at all.
    EXPECT_EQ(overview.rows[2].finalTests, 2);
    ASSERT_TRUE(overview.rows[2].firstTest);
    EXPECT_EQ(overview.rows[2].firstTest->rightCount, 0);
    // Of the two latest tests, both right at question 1, one at question 2; of the first, one.
    const journal::RightShares latest = journal::sharesOf(overview.rows, journal::WhichTest::Latest);
    // Shares are taken over the students who have a test: two right of two here. Counting the row
    // without a test would give 2/3.
    EXPECT_EQ(latest.questions[0], 1.0);
    EXPECT_EQ(latest.questions[1], 0.5);
    EXPECT_EQ(journal::sharesOf(overview.rows, journal::WhichTest::First).questions[0], 0.5);
    // Of the three attempts, the couple right in all, the reactions only in the one marked 5.
    EXPECT_EQ(latest.steps[journal::Couple], 1.0);
    // The attempts are marked 5, 2 and 4. The comparison is exact, so the share must be the very
    // double that 1.0 / 3 gives.
    EXPECT_EQ(latest.steps[journal::Reactions], 1.0 / 3);
    // All three at the one couple the records hold.
    ASSERT_EQ(overview.couples.size(), 1u);
    EXPECT_EQ(overview.couples[0].anode, QStringLiteral("Zn"));
    // Four attempts are stored; the one in 9Б is kept out of the couples by the filter too.
    EXPECT_EQ(overview.couples[0].attempts, 3);
    // A count of attempts, unlike the shares above.
    EXPECT_EQ(overview.couples[0].stepsRight[journal::Couple], 3);
}

TEST_P(JournalContract, TheBestMarkIsTheHighestOfTheAttemptsWhicheverCameLast) {
    // Иванова's best attempt is her second; Петров's best is the one the trainer wrote without a class.
    store->writer().add(attemptOf("Иванова Мария", "9А", "2026-12-01T09:00:00", 3));
    // The 5 stands between a 3 and a 4, so taking the first or the latest mark would both give a
    // wrong answer.
    store->writer().add(attemptOf("Иванова Мария", "9А", "2026-12-02T09:00:00", 5));
    store->writer().add(attemptOf("Иванова Мария", "9А", "2026-12-03T09:00:00", 4));
    // This test puts the student in 9А, which lets the classless attempt below count for that
    // class. Without that link the row would show one attempt and a best mark of 3.
    store->writer().add(finalTestOf("Петров Пётр", "9А", "2026-12-01T10:00:00", kKey));
    store->writer().add(attemptOf("Петров Пётр", "", "2026-12-01T11:00:00", 5));
    store->writer().add(attemptOf("Петров Пётр", "9А", "2026-12-02T11:00:00", 3));
    const journal::ClassOverview overview =
        store->reader().overview({QString(), {}, {}, QStringLiteral("9А")});
    ASSERT_EQ(overview.rows.size(), 2u);
    // This student has no final test here and still gets a row from her attempts.
    EXPECT_EQ(overview.rows[0].student, QStringLiteral("Иванова Мария"));
    EXPECT_EQ(overview.rows[0].attempts, 3);
    EXPECT_EQ(overview.rows[0].bestMark, 5);
    EXPECT_EQ(overview.rows[1].student, QStringLiteral("Петров Пётр"));
    EXPECT_EQ(overview.rows[1].attempts, 2);
    EXPECT_EQ(overview.rows[1].bestMark, 5);
}

// Runs each test of the fixture once for every store everyStore() returns, so a store added there
// is held to the whole contract.
INSTANTIATE_TEST_SUITE_P(Stores, JournalContract, ::testing::ValuesIn(everyStore()), storeName);

} // namespace

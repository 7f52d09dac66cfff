// What the server's functions do with what a class login sends: a round of records answered record
// by record, the computers' reports, and the records no program could have written, each turned
// away with its reason.
#include "Records.h"
#include "Stores.h"

#include "journal/ClassOverview.h"
#include "journal/PostgresJournal.h"
#include "journal/Pq.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace testing_support;

namespace {

QString student() {
    return QStringLiteral("student_login");
}

QString teacher() {
    return QStringLiteral("teacher_login");
}

QString now(int secondsFromNow = 0) {
    return QDateTime::currentDateTime().addSecs(secondsFromNow).toString(Qt::ISODate);
}

TEST(AddBatch, EachRecordOfARoundComesBackInOrderStoredOnceOrRefusedWithTheServersReason) {
    const QString database = freshJournalDatabase();
    journal::PostgresJournal journal(sharedServer().connection(student(), database));
    const journal::FinalTestResult test = finalTestOf("Иванова Мария", "9А", now(-60), kKey);
    journal::FinalTestResult impossible = finalTestOf("Петров Пётр", "9А", now(-60), kKey);
    impossible.mark = 7;
    const journal::Attempt attempt = attemptOf("Сидоров Пётр", "", now(-30), 4);
    const std::vector<journal::Delivered> verdicts = journal.addBatch({test, impossible, attempt, test});
    ASSERT_EQ(verdicts.size(), 4u);
    const QString ids[] = {test.id, impossible.id, attempt.id, test.id};
    for (std::size_t i = 0; i < verdicts.size(); ++i)
        EXPECT_EQ(verdicts[i].id, ids[i]) << i;
    EXPECT_EQ(verdicts[0].refusal, QString());
    EXPECT_EQ(verdicts[1].refusal, QStringLiteral("оценка на экране: нет такой оценки"));
    EXPECT_EQ(verdicts[2].refusal, QString());
    EXPECT_EQ(verdicts[3].refusal, QString()); // the server has it from before
    // Sent again, as after an answer lost on the way back: the same verdicts, nothing twice.
    EXPECT_EQ(journal.addBatch({test, attempt})[1].refusal, QString());
    journal::PostgresJournal reader(sharedServer().connection(teacher(), database));
    EXPECT_EQ(reader.finalTestResults({}).size(), 1u);
    EXPECT_EQ(reader.attempts({}).size(), 1u);
}

TEST(ComputerReports, TheTeacherSeesEachComputersLastReportAndTheStudentsLoginReadsNothing) {
    const QString database = freshJournalDatabase();
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    {
        journal::PostgresJournal courier(sharedServer().connection(student(), database));
        courier.report({QStringLiteral("pc-07"), QStringLiteral("ученик"), 3, 1, QString()});
        courier.report({QStringLiteral("pc-08"), QStringLiteral("ученик"), 0, 0, QString()});
        // The same computer again: its report replaces the one before.
        courier.report({QStringLiteral("pc-07"), QStringLiteral("ученик"), 0, 2, QStringLiteral("damaged")});
        EXPECT_THROW(courier.computers(), journal::JournalError);
    }
    const std::vector<journal::ComputerStatus> computers =
        journal::PostgresJournal(sharedServer().connection(teacher(), database)).computers();
    ASSERT_EQ(computers.size(), 2u);
    EXPECT_EQ(computers[0].computer, QStringLiteral("pc-07"));
    EXPECT_EQ(computers[0].account, QStringLiteral("ученик"));
    EXPECT_EQ(computers[0].login, student());
    EXPECT_EQ(computers[0].school, QStringLiteral("Школа №1"));
    EXPECT_EQ(computers[0].waiting, 0);
    EXPECT_EQ(computers[0].setAside, 2);
    EXPECT_EQ(computers[0].outboxProblem, QStringLiteral("damaged"));
    EXPECT_GE(computers[0].lastContact, before);
    EXPECT_LE(computers[0].lastContact, QDateTime::currentDateTime().addSecs(1));
    EXPECT_EQ(computers[1].computer, QStringLiteral("pc-08"));
}

} // namespace

namespace {

// School, class, name, the latest test's mark and count, the attempts and their best mark.
using Row = std::tuple<std::string, std::string, std::string, int, int, int, int>;

// Medium, anode, cathode, the attempts and their steps right at the first try.
using Couple = std::tuple<std::string, std::string, std::string, int, std::array<int, journal::kJudgedSteps>>;

std::set<Couple> couplesOf(const journal::ClassOverview& overview) {
    std::set<Couple> couples;
    for (const journal::CouplePractice& c : overview.couples)
        couples.emplace(c.medium.toStdString(), c.anode.toStdString(), c.cathode.toStdString(), c.attempts,
                        c.stepsRight);
    return couples;
}

std::vector<Row> rowsOf(const journal::ClassOverview& overview) {
    std::vector<Row> rows;
    for (const journal::StudentRow& r : overview.rows)
        rows.emplace_back(r.school.toStdString(), r.className.toStdString(), r.student.toStdString(),
                          r.finalTest ? r.finalTest->mark : 0, r.finalTest ? r.finalTest->rightCount : -1,
                          r.attempts, r.bestMark);
    return rows;
}

// A report is the computer's word, sent with the class's login: its problem is one of the
// courier's codes and nothing else, its names are checked as the records' are, a login reports no
// more often in an hour than it may add records, and computers made up by the hundred cannot keep
// a real one off the teacher's page.
TEST(ComputerReports, AStudentCanNeitherWriteToTheTeacherThroughThemNorHideTheRealComputers) {
    const QString database = freshJournalDatabase();
    pq::Connection byHand({{"dbname", sharedServer().connection(student(), database)}});
    const auto report = [&](const QString& computer, const QString& problem) {
        byHand.run(QStringLiteral("SELECT tavrolin.report_computer($1, 'ученик', 0, 0, $2)"),
                   {computer, problem});
    };
    for (const char* code : {"", "damaged", "disk_full", "read_only", "busy", "cannot_open"})
        EXPECT_NO_THROW(report(QStringLiteral("pc-01"), QString::fromLatin1(code))) << code;
    const struct {
        const char* what;
        QString computer, problem;
    } refused[] = {
        {"words for the teacher", QStringLiteral("pc-01"), QStringLiteral("outbox damaged")},
        {"lines and a reversed run", QStringLiteral("pc-01"),
         QStringLiteral("строка1\nстрока2\u202Eобратно")},
        {"a code in capitals", QStringLiteral("pc-01"), QStringLiteral("DAMAGED")},
        {"an invisible character in the name", QStringLiteral("pc\u200B-01"), QString()},
        {"marks piled on the name", QStringLiteral("pc") + QString(5, QChar(0x0301)), QString()},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.what);
        try {
            report(r.computer, r.problem);
            ADD_FAILURE() << "the report was kept";
        } catch (const pq::Failure& failure) {
            EXPECT_EQ(failure.sqlState, QLatin1String("22023")) << failure.said.toStdString();
        }
    }
    // An older courier's words reach the teacher as the failure to open or write the outbox.
    journal::PostgresJournal(sharedServer().connection(student(), database))
        .report({QStringLiteral("pc-02"), QStringLiteral("ученик"), 0, 0, QStringLiteral("не открыть файл")});
    journal::PostgresJournal reader(sharedServer().connection(teacher(), database));
    std::map<QString, QString> problems;
    for (const journal::ComputerStatus& c : reader.computers())
        problems[c.computer] = c.outboxProblem;
    EXPECT_EQ(problems[QStringLiteral("pc-02")], QStringLiteral("cannot_open"));

    // Five hundred made-up computers, then the real one: it is on the page, the made-up one heard
    // from longest ago is not.
    byHand.run(QStringLiteral("SELECT count(tavrolin.report_computer('fake-' || g, 'x', 0, 0, '')) FROM "
                              "generate_series(1, 498) AS g"));
    report(QStringLiteral("pc-real"), QStringLiteral("damaged"));
    const std::vector<journal::ComputerStatus> listed = reader.computers();
    EXPECT_EQ(listed.size(), 500u);
    EXPECT_TRUE(std::any_of(listed.begin(), listed.end(), [](const journal::ComputerStatus& c) {
        return c.computer == QLatin1String("pc-real") && c.outboxProblem == QLatin1String("damaged");
    }));
    EXPECT_FALSE(std::any_of(listed.begin(), listed.end(), [](const journal::ComputerStatus& c) {
        return c.computer == QLatin1String("pc-01");
    }));
}

// A class login's reports within an hour are no more than the records it may add in one: past them
// a report is not kept, and the courier is not held up by it.
TEST(ComputerReports, AClassLoginsReportsInAnHourAreBoundedByItsRecords) {
    const QString database = freshJournalDatabase();
    sharedServer().rememberPassword(
        QStringLiteral("class_few"),
        PostgresServer::printedPassword(sharedServer().admin(
            database,
            {QStringLiteral("add-class"), QStringLiteral("class_few"), QStringLiteral("--school"),
             QStringLiteral("Школа №1"), QStringLiteral("--records-per-hour"), QStringLiteral("5"),
             QStringLiteral("--server"), sharedServer().folder(), QStringLiteral("--new-password")})));
    journal::PostgresJournal courier(sharedServer().connection(QStringLiteral("class_few"), database));
    for (int i = 1; i <= 8; ++i)
        EXPECT_NO_THROW(courier.report({QStringLiteral("pc-%1").arg(i), QStringLiteral("ученик"), 0, 0, {}}));
    EXPECT_EQ(countOn(database, QStringLiteral("computers")), 5);
    // An hour on, it reports again.
    sharedServer().psql(
        database,
        QStringLiteral("UPDATE tavrolin.computer_reports SET reported = reported - interval '61 minutes'"));
    courier.report({QStringLiteral("pc-9"), QStringLiteral("ученик"), 0, 0, {}});
    EXPECT_EQ(countOn(database, QStringLiteral("computers")), 6);
}

// A final test that reaches the server more than 30 days after it finished, or that lasted more
// than 3 hours, is kept with its reason for the teacher, but is never a student's first or latest
// test: a student cannot push a classmate's real test aside with one dated months back.
TEST(Overview, ATestReceivedLongAfterItFinishedOrThatLastedHoursIsKeptMarkedAndNeverCounted) {
    const QString database = freshJournalDatabase();
    const QDateTime at = QDateTime::currentDateTime().addSecs(-60);
    const auto test = [&](const char* student, QDateTime started, QDateTime finished, int right) {
        std::array<int, journal::kFinalQuestions> chosen = kKey;
        for (int q = right; q < journal::kFinalQuestions; ++q)
            chosen[static_cast<std::size_t>(q)] = 0;
        journal::FinalTestResult r = finalTestOf(QString::fromUtf8(student), "9А", now(), chosen);
        r.started = started.addMSecs(-started.time().msec());
        r.finished = finished.addMSecs(-finished.time().msec());
        return r;
    };
    const struct {
        journal::FinalTestResult sent;
        QString doubt;
    } cases[] = {
        {test("Иванов Иван", at.addSecs(-900), at, 6), QString()},
        // Eleven months back, all wrong: what would otherwise be his first test.
        {test("Иванов Иван", at.addDays(-330).addSecs(-60), at.addDays(-330), 0),
         QStringLiteral("received_late")},
        // Started eleven months ago and finished now: the latest.
        {test("Иванов Иван", at.addDays(-330), at.addSecs(30), 0), QStringLiteral("too_long")},
        {test("Петрова Анна", at.addDays(-29).addSecs(-600), at.addDays(-29), 11), QString()},
        {test("Петрова Анна", at.addDays(-31).addSecs(-600), at.addDays(-31), 0),
         QStringLiteral("received_late")},
        {test("Петрова Анна", at.addSecs(-(3 * 3600 - 60)), at.addSecs(10), 10), QString()},
        {test("Петрова Анна", at.addSecs(-(3 * 3600 + 60)), at.addSecs(20), 0), QStringLiteral("too_long")},
    };
    std::vector<journal::Record> sent;
    for (const auto& c : cases)
        sent.push_back(c.sent);
    for (const journal::Delivered& delivered :
         journal::PostgresJournal(sharedServer().connection(student(), database)).addBatch(sent))
        EXPECT_TRUE(delivered.refusal.isEmpty()) << delivered.refusal.toStdString();

    journal::PostgresJournal reader(sharedServer().connection(teacher(), database));
    std::map<QString, QString> doubts;
    for (const journal::FinalTestResult& kept : reader.finalTestResults({})) {
        doubts[kept.id] = kept.doubt;
        // What the teacher is told of it: when it came.
        EXPECT_LE(std::abs(kept.received.secsTo(QDateTime::currentDateTime())), 120);
    }
    for (const auto& c : cases)
        EXPECT_EQ(doubts[c.sent.id], c.doubt) << c.sent.student.toStdString() << " finished "
                                              << c.sent.finished.toString(Qt::ISODate).toStdString();

    journal::Filter thisYear;
    thisYear.from = QDate::currentDate().addYears(-1);
    thisYear.to = QDate::currentDate().addDays(1);
    for (const journal::Filter& filter : {journal::Filter{}, thisYear}) {
        const journal::ClassOverview overview = reader.overview(filter);
        ASSERT_EQ(overview.rows.size(), 2u);
        const journal::StudentRow& ivanov = overview.rows[0];
        ASSERT_TRUE(ivanov.firstTest && ivanov.finalTest);
        EXPECT_EQ(ivanov.firstTest->id, cases[0].sent.id);
        EXPECT_EQ(ivanov.finalTest->id, cases[0].sent.id);
        EXPECT_EQ(ivanov.finalTests, 1);
        const journal::StudentRow& petrova = overview.rows[1];
        ASSERT_TRUE(petrova.firstTest && petrova.finalTest);
        EXPECT_EQ(petrova.firstTest->id, cases[3].sent.id);
        EXPECT_EQ(petrova.finalTest->id, cases[5].sent.id);
        EXPECT_EQ(petrova.finalTests, 2);
    }
}

TEST(Overview, OverAllTimeItIsTheOverviewOfEveryDayAndItFollowsWhatTheTeacherDeletes) {
    const QString database = freshJournalDatabase();
    journal::PostgresJournal writer(sharedServer().connection(student(), database));
    // Nine right answers make a 3.
    std::array<int, journal::kFinalQuestions> nineRight = kKey;
    nineRight[0] = nineRight[1] = 0;
    const journal::FinalTestResult later = finalTestOf("Иванова Мария", "9А", now(-100), kKey);
    writer.addBatch({finalTestOf("Иванова Мария", "9А", now(-200), nineRight), later,
                     finalTestOf("Петров Пётр", "9a", now(-150), nineRight),
                     finalTestOf("Сидоров Иван", "9Б", now(-120), kKey),
                     attemptOf("ИВАНОВА МАРИЯ", "", now(-90), 4), attemptOf("Иванова Мария", "", now(-80), 2),
                     attemptOf("Новиков Лев", "", now(-70), 5)});
    journal::PostgresJournal reader(sharedServer().connection(teacher(), database));
    journal::Filter everyDay;
    everyDay.from = QDate::currentDate().addDays(-1);
    everyDay.to = QDate::currentDate().addDays(1);
    for (const QString& className : {QString(), QStringLiteral("9А")})
        for (const QString& name : {QString(), QStringLiteral("иванова")}) {
            SCOPED_TRACE((className + QLatin1Char('/') + name).toStdString());
            journal::Filter allTime;
            allTime.className = everyDay.className = className;
            allTime.nameContains = everyDay.nameContains = name;
            EXPECT_EQ(rowsOf(reader.overview(allTime)), rowsOf(reader.overview(everyDay)));
            EXPECT_EQ(couplesOf(reader.overview(allTime)), couplesOf(reader.overview(everyDay)));
        }
    const std::string school = "Школа №1";
    EXPECT_EQ(rowsOf(reader.overview({QString(), {}, {}, QStringLiteral("9А")})),
              (std::vector<Row>{{school, "9А", "Иванова Мария", 5, 11, 2, 4},
                                {school, "9a", "Петров Пётр", 3, 9, 0, 0}}));

    // The teacher deletes Иванова's latest test and the better attempt: her row follows.
    pq::Connection byHand({{"dbname", sharedServer().connection(teacher(), database)}});
    byHand.run(QStringLiteral("DELETE FROM tavrolin.final_tests WHERE id = $1::uuid"), {later.id});
    byHand.run(QStringLiteral("DELETE FROM tavrolin.attempts WHERE mark = 4"));
    EXPECT_EQ(rowsOf(reader.overview({QString(), {}, {}, QStringLiteral("9А")})),
              (std::vector<Row>{{school, "9А", "Иванова Мария", 3, 9, 1, 2},
                                {school, "9a", "Петров Пётр", 3, 9, 0, 0}}));
    journal::Filter everyDayOfTheSchool = everyDay;
    everyDayOfTheSchool.className.clear();
    everyDayOfTheSchool.nameContains.clear();
    EXPECT_EQ(couplesOf(reader.overview({})), couplesOf(reader.overview(everyDayOfTheSchool)));
    EXPECT_EQ(reader.overview({}).couples.size(), 1u); // Zn and Cu in acid, three attempts
    journal::Filter everyDayOfTheClass = everyDay;
    everyDayOfTheClass.className = QStringLiteral("9А");
    everyDayOfTheClass.nameContains.clear();
    EXPECT_EQ(rowsOf(reader.overview({QString(), {}, {}, QStringLiteral("9А")})),
              rowsOf(reader.overview(everyDayOfTheClass)));
}

} // namespace

// The courier that sends the outbox, against a real PostgreSQL server, in virtual time: when its
// rounds come, how it leaves a server alone that did not take them, what one round sends, and that
// writing a result only puts it in the outbox, whatever the server does.
#include "Records.h"
#include "Stores.h"

#include "support/UnansweringHosts.h"

#include "journal/Courier.h"
#include "journal/Outbox.h"
#include "journal/PostgresJournal.h"
#include "journal/ServerJournal.h"

#include "ui/VirtualClock.h"

#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace testing_support;

namespace {

// The outbox a program has left: `n` final tests, put one after another.
std::vector<journal::FinalTestResult> leaveInOutbox(const QString& outboxPath, int n, const QString& who) {
    journal::Outbox outbox(outboxPath);
    std::vector<journal::FinalTestResult> left;
    for (int i = 0; i < n; ++i) {
        left.push_back(finalTestOf(QStringLiteral("%1 %2").arg(who).arg(i), "9А", minutesAgo(120 - i), kKey));
        outbox.put(left.back());
    }
    return left;
}

class CourierTest : public ::testing::Test {
protected:
    struct Round {
        qint64 at; // virtual milliseconds since the test began
        journal::RoundResult result;
    };

    // The rounds of `courier` as they come, each at the virtual moment it began, heard after
    // whoever already listened.
    void watch(journal::Courier& courier) {
        courier.onRound = [this, before = courier.onRound](const journal::RoundResult& result) {
            if (before)
                before(result);
            rounds.push_back({clock->now(), result});
        };
    }
    // Advances virtual time in small steps until `courier` has done `more` further rounds (each
    // waited for whole: the server's answer comes in real time) or `limitMs` has passed.
    void advanceForRounds(journal::Courier& courier, std::size_t more, qint64 limitMs) {
        const std::size_t wanted = rounds.size() + more;
        for (qint64 passed = 0; rounds.size() < wanted && passed < limitMs; passed += 50) {
            clock->advance(50);
            courier.waitForDone();
        }
    }
    QString outboxPath() const { return here.filePath(QStringLiteral("data/outbox.sqlite")); }
    QString student(const QString& database) const {
        return sharedServer().connection(QStringLiteral("student_login"), database);
    }

    ui::ScopedVirtualClock clock;
    QTemporaryDir here;
    std::vector<Round> rounds;
};

TEST_F(CourierTest, TheFirstRoundComesAFewSecondsAfterStartThenAboutEveryMinuteAtEachComputersOwnMoments) {
    const QString database = freshJournalDatabase();
    std::set<qint64> firstMoments;
    for (const quint64 seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        rounds.clear();
        const qint64 started = clock->now();
        journal::Courier courier(nullptr, outboxPath(), student(database), seed);
        watch(courier);
        courier.start();
        advanceForRounds(courier, 1, 10'000);
        ASSERT_EQ(rounds.size(), 1u);
        // The design: the first round 1 to 6 s after start.
        EXPECT_GE(rounds[0].at - started, 1'000);
        EXPECT_LE(rounds[0].at - started, 6'050);
        firstMoments.insert(rounds[0].at - started);
        // What another program put meanwhile goes with the next round, and the one after comes
        // as well: 45 to 75 s after the one before.
        leaveInOutbox(outboxPath(), 2, QStringLiteral("Ученик %1").arg(seed));
        advanceForRounds(courier, 2, 200'000);
        ASSERT_EQ(rounds.size(), 3u);
        EXPECT_EQ(rounds[1].result.stored.size(), 2u);
        for (std::size_t i = 1; i < rounds.size(); ++i) {
            EXPECT_GE(rounds[i].at - rounds[i - 1].at, 45'000) << i;
            EXPECT_LE(rounds[i].at - rounds[i - 1].at, 75'050) << i;
        }
    }
    EXPECT_EQ(countOn(database, QStringLiteral("final_tests")), 8);
    // Computers that start at the same bell do not all come at once.
    EXPECT_GE(firstMoments.size(), 3u);
}

TEST_F(CourierTest, AServerThatIsAwayIsLeftAloneLongerAfterEachFailedRoundUpToACapThenTheMinuteAgain) {
    const QString database = freshJournalDatabase();
    const auto left = leaveInOutbox(outboxPath(), 3, QStringLiteral("Ученица"));
    journal::Courier courier(nullptr, outboxPath(), student(database), 7);
    watch(courier);
    sharedServer().stop();
    courier.start();
    advanceForRounds(courier, 10, 40 * 60'000);
    ASSERT_EQ(rounds.size(), 10u);
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        const journal::RoundResult& result = rounds[i].result;
        ASSERT_TRUE(result.failure) << i;
        EXPECT_EQ(*result.failure, journal::JournalError::Unreachable) << i;
        EXPECT_EQ(result.problem, QStringLiteral("Сервер журнала недоступен: сервер не запущен.")) << i;
        EXPECT_EQ(result.waiting, 3) << i; // every record still here is counted
        EXPECT_TRUE(result.stored.empty()) << i;
        if (i == 0)
            continue;
        // After the n-th failure in a row: half to the whole of min(5 min, 4 s * 2^(n-1)).
        const qint64 longest = std::min<qint64>(300'000, 4'000ll << (i - 1));
        EXPECT_GE(rounds[i].at - rounds[i - 1].at, longest / 2) << i;
        EXPECT_LE(rounds[i].at - rounds[i - 1].at, longest + 50) << i;
    }
    sharedServer().start();
    advanceForRounds(courier, 2, 10 * 60'000);
    ASSERT_EQ(rounds.size(), 12u);
    EXPECT_FALSE(rounds[10].result.failure);
    EXPECT_EQ(rounds[10].result.stored.size(), 3u);
    EXPECT_EQ(rounds[10].result.waiting, 0);
    EXPECT_GE(rounds[11].at - rounds[10].at, 45'000);
    EXPECT_LE(rounds[11].at - rounds[10].at, 75'050);
    EXPECT_EQ(countOn(database, QStringLiteral("final_tests")), 3);
}

TEST_F(CourierTest, AServerThatTurnsTheLoginAwayIsAskedOnceARoundHoweverManyRecordsWait) {
    const QString database = freshJournalDatabase();
    sharedServer().psql(database,
                        QStringLiteral("DO $$ BEGIN IF NOT EXISTS (SELECT FROM pg_roles WHERE "
                                       "rolname = 'forgotten') THEN CREATE ROLE forgotten LOGIN "
                                       "PASSWORD 'right' IN ROLE tavrolin_student; END IF; END $$"));
    leaveInOutbox(outboxPath(), 25, QStringLiteral("Ученик"));
    // The password the computer has is not the server's.
    const QString wrongPass = here.filePath(QStringLiteral("pgpass"));
    {
        QFile file(wrongPass);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("*:*:*:forgotten:wrong\n");
        file.close();
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    const QByteArray pgpass = qgetenv("PGPASSFILE");
    qputenv("PGPASSFILE", QFile::encodeName(wrongPass));
    const auto refusals = [] {
        QFile log(sharedServer().folder() + QStringLiteral("/server.log"));
        return log.open(QIODevice::ReadOnly)
                   ? log.readAll().count("password authentication failed for user \"forgotten\"")
                   : -1;
    };
    const qsizetype before = refusals();
    journal::Courier courier(nullptr, outboxPath(),
                             sharedServer().connection(QStringLiteral("forgotten"), database), 3);
    watch(courier);
    courier.start();
    advanceForRounds(courier, 2, 60'000);
    qputenv("PGPASSFILE", pgpass);
    ASSERT_EQ(rounds.size(), 2u);
    for (const Round& round : rounds) {
        ASSERT_TRUE(round.result.failure);
        EXPECT_EQ(*round.result.failure, journal::JournalError::Refused);
        EXPECT_EQ(round.result.waiting, 25);
    }
    EXPECT_EQ(refusals() - before, 2);
    EXPECT_EQ(journal::Outbox(outboxPath()).waiting(), 25);
}

TEST_F(CourierTest, ARecordTheServerRefusesForWhatItHoldsIsSetAsideWithItsReasonAndNotSentAgain) {
    const QString database = freshJournalDatabase();
    auto refused = finalTestOf("Испорченная запись", "9А", minutesAgo(60), kKey);
    refused.mark = 7; // no mark of the five-point scale
    {
        journal::Outbox outbox(outboxPath());
        outbox.put(refused);
        outbox.put(finalTestOf("Иванова Мария", "9А", minutesAgo(55), kKey));
    }
    journal::ServerJournal journal(student(database), outboxPath(), 5);
    watch(journal.courier());
    journal.start();
    advanceForRounds(journal.courier(), 1, 10'000);
    ASSERT_EQ(rounds.size(), 1u);
    EXPECT_EQ(rounds[0].result.stored.size(), 1u);
    ASSERT_EQ(rounds[0].result.refused.size(), 1u);
    EXPECT_EQ(rounds[0].result.refused[0].first, refused.id);
    EXPECT_FALSE(rounds[0].result.refused[0].second.isEmpty());
    EXPECT_EQ(rounds[0].result.waiting, 0);
    EXPECT_EQ(rounds[0].result.setAside, 1);
    EXPECT_EQ(countOn(database, QStringLiteral("final_tests")), 1);
    // The teacher sees where this computer stands.
    const auto computers =
        journal::PostgresJournal(sharedServer().connection(QStringLiteral("teacher_login"), database))
            .computers();
    ASSERT_EQ(computers.size(), 1u);
    EXPECT_EQ(computers[0].computer, journal::thisComputer());
    EXPECT_EQ(computers[0].account, journal::thisAccount());
    EXPECT_EQ(computers[0].login, QStringLiteral("student_login"));
    EXPECT_EQ(computers[0].waiting, 0);
    EXPECT_EQ(computers[0].setAside, 1);
    EXPECT_EQ(computers[0].outboxProblem, QString());
    EXPECT_LE(std::abs(computers[0].lastContact.secsTo(QDateTime::currentDateTime())), 60);

    // The next student's result goes past it and is in the teacher's journal; the one set aside is
    // counted, kept, and never sent again.
    const auto next = finalTestOf("Сидоров Пётр", "9А", minutesAgo(50), kKey);
    journal::RecordState state{journal::RecordState::NotKept, {}, {}};
    journal.add(next);
    journal.follow(next.id, [&state](const journal::RecordState& now) { state = now; });
    journal.courier().waitForDone();
    EXPECT_EQ(state.where, journal::RecordState::InJournal);
    advanceForRounds(journal.courier(), 1, 100'000);
    ASSERT_EQ(rounds.size(), 3u);
    for (const Round& round : {rounds[1], rounds[2]}) {
        EXPECT_TRUE(round.result.refused.empty());
        EXPECT_EQ(round.result.setAside, 1);
    }
    EXPECT_EQ(countOn(database, QStringLiteral("final_tests")), 2);
    journal::Outbox outbox(outboxPath());
    EXPECT_EQ(outbox.waiting(), 0);
    EXPECT_EQ(outbox.setAsideCount(), 1);
}

TEST_F(CourierTest, AClassLoginPastItsRecordsForTheHourSendsWhatTheServerStillTakesAndKeepsTheRest) {
    const QString database = freshJournalDatabase();
    const QString login = QStringLiteral("small_class_%1").arg(database);
    sharedServer().rememberPassword(
        login, PostgresServer::printedPassword(sharedServer().admin(
                   database, {QStringLiteral("add-class"), login, QStringLiteral("--school"),
                              QStringLiteral("Школа №1"), QStringLiteral("--records-per-hour"),
                              QStringLiteral("5"), QStringLiteral("--server"), sharedServer().folder()})));
    leaveInOutbox(outboxPath(), 8, QStringLiteral("Ученик"));
    journal::ServerJournal journal(sharedServer().connection(login, database), outboxPath(), 9);
    journal.settingsFile = here.filePath(QStringLiteral("journal.ini"));
    watch(journal.courier());
    journal.start();
    advanceForRounds(journal.courier(), 1, 10'000);
    ASSERT_EQ(rounds.size(), 1u);
    const journal::RoundResult& first = rounds[0].result;
    EXPECT_EQ(first.stored.size(), 5u);
    EXPECT_EQ(first.waiting, 3);
    ASSERT_TRUE(first.failure);
    EXPECT_EQ(*first.failure, journal::JournalError::Refused);
    EXPECT_TRUE(first.problem.contains(QStringLiteral("за час"))) << first.problem.toStdString();
    EXPECT_TRUE(first.reported);
    EXPECT_EQ(countOn(database, QStringLiteral("final_tests")), 5);

    // A result written now waits for the hour, and the settings are not blamed for it.
    const auto next = finalTestOf("Сидоров Пётр", "9А", minutesAgo(1), kKey);
    journal::RecordState state;
    journal.add(next);
    journal.follow(next.id, [&state](const journal::RecordState& now) { state = now; });
    EXPECT_EQ(state.where, journal::RecordState::OnThisComputer);
    EXPECT_EQ(state.reason, first.problem);
    EXPECT_FALSE(journal::describe(state).detail.contains(QStringLiteral("journal.ini")))
        << journal::describe(state).detail.toStdString();
    advanceForRounds(journal.courier(), 1, 10'000);
    ASSERT_EQ(rounds.size(), 2u);
    EXPECT_EQ(rounds[1].result.waiting, 4); // nothing lost, nothing more taken
    EXPECT_EQ(journal::Outbox(outboxPath()).waiting(), 4);
    EXPECT_EQ(countOn(database, QStringLiteral("final_tests")), 5);
}

// One record written the way a window writes it, with the courier's connections seen on their way.
TEST_F(CourierTest, WritingAResultPutsItInTheOutboxAndTheCourierAloneConnectsOnItsOwnThread) {
    MuteHost mute;
    const QString connection =
        QStringLiteral("host=127.0.0.1 port=%1 dbname=school user=student_login").arg(mute.port());
    journal::ServerJournal journal(connection, outboxPath(), 11);
    std::vector<QThread*> connectedFrom;
    const journal::ConnectToServer real = journal::postgresServer();
    journal.courier().setServer([&](const QString& to) {
        connectedFrom.push_back(QThread::currentThread());
        return real(to);
    });
    std::vector<journal::RecordState> states;
    const auto result = finalTestOf("Иванова Мария", "9А", minutesAgo(60), kKey);
    journal.add(result);
    journal.follow(result.id, [&states](const journal::RecordState& state) { states.push_back(state); });
    ASSERT_EQ(journal::Outbox(outboxPath()).pending().size(), 1u);
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states[0], (journal::RecordState{journal::RecordState::OnThisComputer, {}, {}}));
    // The round waits for the host's answer (until the connection's time-out), then gives up.
    journal.courier().waitForDone();
    EXPECT_EQ(mute.accepted(), 1); // the courier's, and no other
    ASSERT_EQ(connectedFrom.size(), 1u);
    EXPECT_NE(connectedFrom[0], QThread::currentThread());
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[1].where, journal::RecordState::OnThisComputer);
    EXPECT_EQ(states[1].reason, QStringLiteral("Сервер журнала недоступен: он не ответил вовремя."));
    EXPECT_EQ(journal::Outbox(outboxPath()).waiting(), 1);
}

TEST_F(CourierTest, ThirtyComputersSendingAtOnceWhileRepliesAreLostStoreEachRecordOnce) {
    const QString database = freshJournalDatabase();
    constexpr int kComputers = 30;
    constexpr int kEach = 10;
    std::atomic<int> failures{0};
    atOnce(kComputers, [&](int c) {
        const QString path = here.filePath(QStringLiteral("outbox-%1.sqlite").arg(c));
        const auto left = leaveInOutbox(path, kEach, QStringLiteral("Ученик %1").arg(c));
        // A reply lost on the way back: the server has some already when the round sends them.
        journal::PostgresJournal(student(database)).add(left[0]);
        journal::PostgresJournal(student(database)).add(left[5]);
        journal::RoundInput input;
        input.outboxPath = path;
        input.connection = student(database);
        input.batch = 4;
        const journal::RoundResult result = journal::sendRound(input, journal::postgresServer());
        if (result.failure || result.stored.size() != kEach || result.waiting != 0)
            ++failures;
    });
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(countOn(database, QStringLiteral("final_tests")), kComputers * kEach);
    EXPECT_EQ(sharedServer().psql(database,
                                  QStringLiteral("SELECT count(DISTINCT student) FROM tavrolin.final_tests")),
              QString::number(kComputers * kEach));
}

// Passes each batch on to the server and then dies at once, before the outbox can let it go.
class DiesAfterTheServerHasIt final : public journal::RoundServer {
public:
    explicit DiesAfterTheServerHasIt(std::unique_ptr<journal::RoundServer> server)
        : server_(std::move(server)) {}
    std::vector<journal::Delivered> addBatch(const std::vector<journal::Record>& records) override {
        server_->addBatch(records);
        ::raise(SIGKILL);
        return {};
    }
    void report(const journal::ComputerReport&) override {}

private:
    std::unique_ptr<journal::RoundServer> server_;
};

TEST_F(CourierTest, AProgramKilledAfterTheServerCommittedAndBeforeClearingItsOutboxResendsWithoutADuplicate) {
    const QString database = freshJournalDatabase();
    leaveInOutbox(outboxPath(), 3, QStringLiteral("Иванова Мария"));
    journal::RoundInput input;
    input.outboxPath = outboxPath();
    input.connection = student(database);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        journal::sendRound(input, [](const QString& connection) {
            return std::make_unique<DiesAfterTheServerHasIt>(journal::postgresServer()(connection));
        });
        ::_exit(0); // not reached: the batch's delivery kills the program
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    EXPECT_EQ(countOn(database, QStringLiteral("final_tests")), 3);
    EXPECT_EQ(journal::Outbox(outboxPath()).waiting(), 3);

    const journal::RoundResult again = journal::sendRound(input, journal::postgresServer());
    EXPECT_FALSE(again.failure) << again.problem.toStdString();
    EXPECT_EQ(again.stored.size(), 3u);
    EXPECT_EQ(journal::Outbox(outboxPath()).waiting(), 0);
    EXPECT_EQ(countOn(database, QStringLiteral("final_tests")), 3);
}

} // namespace

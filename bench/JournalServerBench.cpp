// The classroom journal on a real PostgreSQL server, timed: a class of 30 sending at once (30
// clients, 50 final tests each, every one through its outbox), then the teacher's overview query
// on a school's 20,000 final tests and 20,000 trainer attempts. Not a test: it prints figures.
#include "BenchJournal.h"
#include "Timed.h"

#include "journal/ClassOverview.h"
#include "journal/CourierRound.h"
#include "journal/Outbox.h"
#include "journal/PostgresJournal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <vector>

namespace {

constexpr int kClients = 30;
constexpr int kEach = 50;
constexpr int kSchool = 20'000;

journal::FinalTestResult resultOf(int client, int i) {
    journal::FinalTestResult r;
    r.student = QStringLiteral("Ученица 9А №%1").arg(client);
    r.className = QStringLiteral("9А");
    r.finished = QDateTime(QDate(2026, 12, 1), QTime(10, 0)).addSecs(i);
    r.started = r.finished.addSecs(-600);
    for (int q = 0; q < journal::kFinalQuestions; ++q)
        r.answers[static_cast<size_t>(q)] = {1 + (q + i) % 3, (q + i) % 3 == 0};
    r.rightCount = 4;
    r.mark = 2;
    return r;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    BenchJournal school;
    testing_support::PostgresServer& server = school.server();
    const QString student = school.connection(QStringLiteral("student_login"));
    const QString teacher = school.connection(QStringLiteral("teacher_login"));
    QTemporaryDir outboxes;

    std::atomic<int> keptLocally{0};
    std::vector<QThread*> clients;
    for (int c = 0; c < kClients; ++c)
        clients.push_back(QThread::create([&, c] {
            // Each result as the student's program writes it, then sent as its courier sends it.
            const QString outboxPath = outboxes.filePath(QStringLiteral("outbox-%1.sqlite").arg(c));
            for (int i = 0; i < kEach; ++i) {
                journal::Outbox(outboxPath).put(resultOf(c, i));
                journal::RoundInput round;
                round.outboxPath = outboxPath;
                round.connection = student;
                if (journal::sendRound(round, journal::postgresServer()).waiting > 0)
                    ++keptLocally;
            }
        }));
    QElapsedTimer clock;
    clock.start();
    for (QThread* client : clients)
        client->start();
    for (QThread* client : clients) {
        client->wait();
        delete client;
    }
    const double deliveryMs = double(clock.nsecsElapsed()) / 1e6;
    const int stored =
        server.psql(QStringLiteral("school"), QStringLiteral("SELECT count(*) FROM tavrolin.final_tests"))
            .toInt();
    std::printf(
        "delivery: %d clients x %d final tests, each through its outbox: %.0f ms in all, %.1f ms a record "
        "per client; %d stored, %d kept locally\n",
        kClients, kEach, deliveryMs, deliveryMs / kEach, stored, keptLocally.load());

    // The rest of a school of 1,000 students in 40 classes, and as many trainer attempts.
    server.psql(
        QStringLiteral("school"),
        QStringLiteral(
            "INSERT INTO tavrolin.final_tests (id, student, class, computer, started, finished, answers, "
            "right_answers, right_count, mark) SELECT gen_random_uuid(), 'Ученик ' || (n % 1000), "
            "(5 + (n % 1000) % 7) || chr(1040 + (n % 1000) % 6), 'pc' || (n % 30), t - interval '10 "
            "minutes', t, "
            "'{1,2,1,2,2,1,2,1,1,1,2}', '{t,t,t,t,t,t,t,t,t,t,f}', 10, 4 FROM generate_series(1, %1) n, "
            "LATERAL (SELECT timestamptz '2026-09-01' + n * interval '7 minutes') d(t)")
            .arg(kSchool - stored));
    server.psql(QStringLiteral("school"),
                QStringLiteral(
                    "INSERT INTO tavrolin.attempts (id, student, class, computer, finished, medium, anode, "
                    "cathode, couple_right, reactions_right, coefficients_right, overall_right, "
                    "product_right, mark) SELECT gen_random_uuid(), 'Ученик ' || (n % 1000), '', "
                    "'pc' || (n % 30), timestamptz '2026-09-01' + n * interval '7 minutes', 'oxygen', "
                    "'Zn', 'Cu', true, n % 2 = 0, n % 3 = 0, true, n % 5 = 0, 3 + n % 3 FROM "
                    "generate_series(1, %1) n")
                    .arg(kSchool));
    server.psql(QStringLiteral("school"), QStringLiteral("ANALYZE"));

    journal::PostgresJournal reader(teacher);
    struct Query {
        const char* what;
        journal::Filter filter;
    };
    journal::Filter oneClass;
    oneClass.className = QStringLiteral("9А");
    journal::Filter oneClassOneWeek = oneClass;
    oneClassOneWeek.from = QDate(2026, 11, 1);
    oneClassOneWeek.to = QDate(2026, 11, 7);
    journal::Filter aName;
    aName.nameContains = QStringLiteral("ученик 17");
    const Query queries[] = {
        {"the whole school", {}},
        {"one class", oneClass},
        {"one class, one week", oneClassOneWeek},
        {"a name", aName},
    };
    std::printf("overview at %d final tests and %d attempts (a row per student summed by the server, and the "
                "shares; median / worst of 7):\n",
                kSchool, kSchool);
    for (const Query& q : queries) {
        std::size_t rows = 0;
        const auto [median, worst] = timed(7, [&] { rows = reader.overview(q.filter).rows.size(); });
        std::size_t tests = 0;
        std::size_t attempts = 0;
        const auto [testsMs, testsWorst] =
            timed(7, [&] { tests = reader.finalTestResults(q.filter).size(); });
        const auto [attemptsMs, attemptsWorst] =
            timed(7, [&] { attempts = reader.attempts(q.filter).size(); });
        std::printf("  %-22s %6.1f ms / %6.1f ms, %zu students (every final test read in %.1f ms: %zu; every "
                    "attempt in %.1f ms: %zu)\n",
                    q.what, median, worst, rows, testsMs, tests, attemptsMs, attempts);
    }
    return 0;
}

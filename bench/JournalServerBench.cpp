// The classroom journal on a real PostgreSQL server, timed: a class of 30 sending at once (30
// clients, 50 final tests each, every one through its outbox), then the teacher's overview on a
// school's 20,000 final tests and 20,000 trainer attempts, on a district's 150,000 and 150,000 in
// 100 schools, and on one school's million records. Not a test: it prints figures.
//
//     journal_server_bench [sizes...]    sizes: school, district, million (all three by default)
#include "Timed.h"
#include "support/PostgresServer.h"

#include "journal/ClassOverview.h"
#include "journal/CourierRound.h"
#include "journal/Outbox.h"
#include "journal/PostgresJournal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <vector>

namespace {

constexpr int kClients = 30;
constexpr int kEach = 50;

journal::FinalTestResult resultOf(int client, int i) {
    journal::FinalTestResult r;
    r.student = QStringLiteral("Ученица 9А №%1").arg(client);
    r.className = QStringLiteral("9А");
    r.finished = QDateTime::currentDateTime().addDays(-30).addSecs(i);
    r.started = r.finished.addSecs(-600);
    for (int q = 0; q < journal::kFinalQuestions; ++q)
        r.answers[static_cast<size_t>(q)] = {1 + (q + i) % 2, false};
    r.rightCount = 4;
    r.mark = 2;
    return r;
}

// A size of journal: its schools, each of `students` students in `classes` classes, and as many
// final tests and trainer attempts spread over the past school year.
struct Size {
    const char* name;
    int schools;
    int students; // a school's
    int classes;  // a school's
    int tests;    // the whole journal's, and as many attempts
};

void fill(testing_support::PostgresServer& server, const QString& database, const Size& size, int already) {
    // The schools beyond the first, which the journal has already.
    server.psql(database, QStringLiteral("INSERT INTO tavrolin.schools (name) SELECT 'Школа №' || s FROM "
                                         "generate_series(2, %1) s ON CONFLICT DO NOTHING")
                              .arg(size.schools));
    // Row n's school, student and class; names folded and tests scored by the server's own functions.
    server.psql(
        database,
        QStringLiteral(
            "CREATE TEMPORARY VIEW rows AS SELECT n, (SELECT min(id) FROM tavrolin.schools) + n %% %1 "
            "AS school, 'Ученик ' || (n / %1) %% %2 AS student, (5 + (n / %1) %% %2 %% %3 %% 7) || "
            "chr(1040 + (n / %1) %% %2 %% %3 / 7) AS class, timestamptz 'now' - interval '330 days' "
            "+ (n %% 40000) * interval '12 minutes' AS t, ('{' || 1 + n %% 4 || "
            "',2,1,2,2,1,2,1,1,' || 1 + n %% 3 || ',2}')::smallint[] AS a "
            "FROM generate_series(%4, %5) n; "
            "INSERT INTO tavrolin.final_tests (id, school, login, student, student_folded, class, "
            "class_folded, computer, started, finished, answers, right_answers, right_count, "
            "mark, shown_right_count, shown_mark) "
            "SELECT gen_random_uuid(), school, 'student_login', student, tavrolin.fold(student), "
            "class, tavrolin.fold(class), 'pc', t - interval '10 minutes', t, a, s.right_answers, "
            "s.right_count, s.mark, s.right_count, s.mark "
            "FROM (SELECT * FROM rows OFFSET 0) r, LATERAL tavrolin.score(r.a) s; "
            "INSERT INTO tavrolin.attempts (id, school, login, student, student_folded, class, "
            "class_folded, computer, finished, medium, anode, cathode, couple_right, "
            "reactions_right, coefficients_right, overall_right, product_right, mark, shown_mark) "
            "SELECT gen_random_uuid(), school, 'student_login', student, tavrolin.fold(student), "
            "'', '', 'pc', t, 'oxygen', 'Zn', 'Cu', true, n %% 2 = 0, n %% 3 = 0, true, "
            "n %% 5 = 0, tavrolin.trainer_mark(2 + (n %% 2 = 0)::int + (n %% 3 = 0)::int + "
            "(n %% 5 = 0)::int), 3 FROM rows")
            .arg(size.schools)
            .arg(size.students)
            .arg(size.classes)
            .arg(already + 1)
            .arg(size.tests)
            .replace(QStringLiteral("%%"), QStringLiteral("%")));
    server.psql(database, QStringLiteral("VACUUM ANALYZE"));
}

void overviewFigures(const QString& teacher, const Size& size) {
    journal::PostgresJournal reader(teacher);
    journal::Filter oneClass;
    oneClass.className = QStringLiteral("9А");
    journal::Filter oneClassOneWeek = oneClass;
    oneClassOneWeek.from = QDate::currentDate().addDays(-300);
    oneClassOneWeek.to = oneClassOneWeek.from->addDays(6);
    journal::Filter aName;
    aName.nameContains = QStringLiteral("ученик 17");
    const struct {
        const char* what;
        journal::Filter filter;
    } queries[] = {
        {"the whole school", {}},
        {"one class", oneClass},
        {"one class, one week", oneClassOneWeek},
        {"a name", aName},
    };
    std::printf("%s: %d final tests and %d attempts, %d school(s) of %d students (the teacher of one school; "
                "median / worst of 7):\n",
                size.name, size.tests, size.tests, size.schools, size.students);
    for (const auto& q : queries) {
        std::size_t rows = 0;
        const auto [median, worst] = timed(7, [&] { rows = reader.overview(q.filter).rows.size(); });
        std::printf("  %-22s %7.1f ms / %7.1f ms, %zu students\n", q.what, median, worst, rows);
    }
}

// The process's peak memory so far, from the kernel.
long peakMegabytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLong() / 1024;
    return -1;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QStringList wanted = QCoreApplication::arguments().mid(1);
    if (wanted.isEmpty())
        wanted = {QStringLiteral("school"), QStringLiteral("district"), QStringLiteral("million")};
    testing_support::PostgresServer server(testing_support::PostgresServer::Tcp::Plain);
    const QString database = QStringLiteral("school");
    server.makeJournal(database);
    // Over TCP on 127.0.0.1, as the classroom's computers reach the server.
    const QString student =
        QStringLiteral("host=127.0.0.1 port=%1 dbname=school user=student_login").arg(server.port());
    const QString teacher =
        QStringLiteral("host=127.0.0.1 port=%1 dbname=school user=teacher_login").arg(server.port());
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
    int stored = server.psql(database, QStringLiteral("SELECT count(*) FROM tavrolin.final_tests")).toInt();
    std::printf(
        "delivery: %d clients x %d final tests, each through its outbox: %.0f ms in all, %.1f ms a record "
        "per client; %d stored, %d kept locally\n",
        kClients, kEach, deliveryMs, deliveryMs / kEach, stored, keptLocally.load());

    const Size sizes[] = {
        {"school", 1, 1000, 40, 20'000},
        {"district", 100, 1000, 40, 150'000},
        {"million", 1, 1000, 40, 500'000},
    };
    for (const Size& size : sizes) {
        if (!wanted.contains(QString::fromLatin1(size.name)))
            continue;
        // Each size starts afresh, from the class's own records.
        server.psql(database,
                    QStringLiteral("DELETE FROM tavrolin.final_tests WHERE student NOT LIKE 'Ученица%'; "
                                   "DELETE FROM tavrolin.attempts"));
        stored = server.psql(database, QStringLiteral("SELECT count(*) FROM tavrolin.final_tests")).toInt();
        QElapsedTimer filling;
        filling.start();
        fill(server, database, size, stored);
        std::printf("(%s filled in %.0f s)\n", size.name, double(filling.elapsed()) / 1000);
        overviewFigures(teacher, size);
    }
    std::printf("the benchmark's peak memory: %ld MB\n", peakMegabytes());
    return 0;
}

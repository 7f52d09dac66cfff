// A district's computers on one journal server, timed: classes of 30 computers (--class), each computer a
// courier of its own with a few records left in its outbox, all of a class on its school's class
// login (the administrator's tool's limits as they are); 300 computers starting at the same
// instant, then 3,000 starting within 10 s; against the server alone, then behind PgBouncer in
// transaction mode. It prints whether every record reached the server once, when the last one
// did, how the rounds went, and the server's CPU time per record. Not a test: it prints figures,
// and gives up on a run after a minute.
//
//     build/bench/district_load_bench [--pool N] [--class N] [computers seconds]...
//         (default: --pool 1 --class 30 300 0 3000 10)
#include "BenchJournal.h"

#include "support/PgBouncer.h"

#include "journal/Courier.h"
#include "journal/Outbox.h"
#include "journal/Records.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariant>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kRecordsEach = 3;
constexpr int kGiveUpMs = 60'000;

struct Run {
    int computers;
    int spreadMs;
};

int classSize = 30; // computers on one class login

// The CPU time, in seconds, of the server's processes: the postmaster, the backends it has
// reaped and those still running.
double serverCpuSeconds(const testing_support::PostgresServer& server) {
    QFile pidFile(server.folder() + QStringLiteral("/data/postmaster.pid"));
    if (!pidFile.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray postmaster = pidFile.readLine().trimmed();
    const double tick = double(::sysconf(_SC_CLK_TCK));
    double seconds = 0;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // pid (name) state ppid ... utime stime cutime cstime: fields 14 to 17
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 15)
            continue;
        const bool isPostmaster = entry.toUtf8() == postmaster;
        if (!isPostmaster && fields[1] != postmaster)
            continue;
        seconds += (fields[11].toDouble() + fields[12].toDouble()) / tick;
        if (isPostmaster)
            seconds += (fields[13].toDouble() + fields[14].toDouble()) / tick;
    }
    return seconds;
}

double ownCpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

journal::FinalTestResult resultOf(int computer, int i) {
    journal::FinalTestResult r =
        allRight(QStringLiteral("Ученик №%1-%2").arg(computer).arg(i), 3600 - 60 * i);
    r.computer = QStringLiteral("pc-%1").arg(computer);
    return r;
}

// The outbox a computer's program left, made quickly: an empty outbox copied, the records
// written in one transaction without waiting for the disk (it is the benchmark's own set-up).
std::set<QString> leaveOutbox(const QString& empty, const QString& path, int computer) {
    QFile::copy(empty, path);
    std::set<QString> ids;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("set-up"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery query(db);
        query.exec(QStringLiteral("PRAGMA synchronous = OFF"));
        query.exec(QStringLiteral("BEGIN"));
        for (int i = 0; i < kRecordsEach; ++i) {
            const journal::FinalTestResult r = resultOf(computer, i);
            query.prepare(QStringLiteral("INSERT INTO outbox (id, record) VALUES (?, ?)"));
            query.addBindValue(r.id);
            query.addBindValue(QString::fromUtf8(journal::toJson(r)));
            query.exec();
            ids.insert(r.id);
        }
        query.exec(QStringLiteral("COMMIT"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("set-up"));
    return ids;
}

// A class login for each class of the district, made by the administrator's tool, in schools of
// three classes.
std::vector<QString> classLogins(BenchJournal& district, int classes) {
    static int made = 0; // the logins this run of the benchmark has made so far
    std::vector<QString> logins;
    testing_support::PostgresServer& server = district.server();
    for (int c = 0; c < classes; ++c) {
        const QString login = QStringLiteral("class_%1").arg(c);
        logins.push_back(login);
        if (c < made)
            continue;
        const QString school = QStringLiteral("Школа №%1").arg(100 + c / 3);
        if (c % 3 == 0)
            server.admin(QStringLiteral("school"), {QStringLiteral("add-school"), school});
        server.rememberPassword(login, testing_support::PostgresServer::printedPassword(server.admin(
                                           QStringLiteral("school"),
                                           {QStringLiteral("add-class"), login, QStringLiteral("--school"),
                                            school, QStringLiteral("--server"), server.folder()})));
        made = c + 1;
    }
    return logins;
}

struct Tally {
    int rounds = 0;
    std::map<QString, int> problems; // the reason a round could not send, and how often
};

int classesOf(const Run& run) {
    return (run.computers + classSize - 1) / classSize;
}

// One run: the computers' couriers, each reaching the journal through `connection(login)`.
void runOnce(BenchJournal& district, const Run& run, const QString& where, const QString& emptyOutbox,
             const std::function<QString(const QString& login)>& connection) {
    testing_support::PostgresServer& server = district.server();
    server.psql(QStringLiteral("school"), QStringLiteral("TRUNCATE tavrolin.final_tests"));
    const int classes = classesOf(run);
    const std::vector<QString> logins = classLogins(district, classes);

    QTemporaryDir outboxes;
    std::set<QString> sent;
    std::vector<std::unique_ptr<journal::Courier>> couriers;
    Tally tally;
    for (int c = 0; c < run.computers; ++c) {
        const QString path = outboxes.filePath(QStringLiteral("outbox-%1.sqlite").arg(c));
        const std::set<QString> ids = leaveOutbox(emptyOutbox, path, c);
        sent.insert(ids.begin(), ids.end());
        couriers.push_back(std::make_unique<journal::Courier>(
            nullptr, path, connection(logins[static_cast<size_t>(c / classSize)])));
        couriers.back()->onRound = [&tally](const journal::RoundResult& result) {
            ++tally.rounds;
            if (result.failure)
                ++tally.problems[result.problem];
        };
    }

    const double cpuBefore = serverCpuSeconds(server);
    const double ownBefore = ownCpuSeconds();
    const qint64 t0 = QDateTime::currentMSecsSinceEpoch();
    QRandomGenerator spread(7);
    for (auto& courier : couriers) {
        journal::Courier* started = courier.get();
        QTimer::singleShot(run.spreadMs ? int(spread.bounded(run.spreadMs)) : 0,
                           [started] { started->start(); });
    }
    // Until every record is on the server, or a minute has passed.
    int onServer = 0;
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        try {
            onServer = server
                           .psql(QStringLiteral("school"),
                                 QStringLiteral("SELECT count(*) FROM tavrolin.final_tests"))
                           .toInt();
        } catch (const std::runtime_error&) {
            // Every connection is taken, the superuser's too: the next look.
        }
        if (onServer >= int(sent.size()) || clock.elapsed() > kGiveUpMs)
            QCoreApplication::exit(0);
    });
    poll.start(250);
    QCoreApplication::exec();
    poll.stop();
    for (auto& courier : couriers)
        courier->waitForDone();
    const double cpu = serverCpuSeconds(server) - cpuBefore;
    const double own = ownCpuSeconds() - ownBefore;

    const QStringList stored =
        server.psql(QStringLiteral("school"), QStringLiteral("SELECT id FROM tavrolin.final_tests"))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const std::set<QString> distinct(stored.begin(), stored.end());
    // What the server has not got yet must still be in the computers' outboxes.
    std::set<QString> waiting;
    for (int c = 0; c < run.computers; ++c)
        for (const journal::Record& record :
             journal::Outbox(outboxes.filePath(QStringLiteral("outbox-%1.sqlite").arg(c))).pending())
            waiting.insert(journal::idOf(record));
    int lost = 0;
    int stillWaiting = 0;
    for (const QString& id : sent) {
        if (distinct.count(id))
            continue;
        if (waiting.count(id))
            ++stillWaiting;
        else
            ++lost;
    }
    const qint64 lastMs =
        server
            .psql(QStringLiteral("school"),
                  QStringLiteral(
                      "SELECT coalesce(floor(extract(epoch FROM max(received)) * 1000)::bigint, 0) FROM "
                      "tavrolin.final_tests"))
            .toLongLong() -
        t0;
    std::printf(
        "%s, %d computers starting within %d s (%d class logins, %d records): %d on the server, %d twice, "
        "%d still waiting on the computers, %d lost; the last at +%.1f s; %d rounds\n",
        qPrintable(where), run.computers, run.spreadMs / 1000, classes, int(sent.size()), int(stored.size()),
        int(stored.size() - distinct.size()), stillWaiting, lost, double(lastMs) / 1000, tally.rounds);
    for (const auto& [problem, times] : tally.problems)
        std::printf("    %5d rounds could not send: %s\n", times, qPrintable(problem));
    std::printf("    server CPU %.2f s, %.2f ms a record; the computers' own CPU (this process) %.1f s\n",
                cpu, 1000 * cpu / double(sent.size()), own);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::vector<Run> runs;
    int pool = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (QByteArray(argv[i]) == "--pool")
            pool = std::atoi(argv[i + 1]);
        else if (QByteArray(argv[i]) == "--class")
            classSize = std::max(1, std::atoi(argv[i + 1]));
        else
            runs.push_back({std::atoi(argv[i]), 1000 * std::atoi(argv[i + 1])});
    }
    if (runs.empty())
        runs = {{300, 0}, {3000, 10'000}};
    // Every computer's program opens files and connections of its own: many at once here.
    rlimit files{};
    ::getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &files);

    BenchJournal district;
    QTemporaryDir folder;
    const QString emptyOutbox = folder.filePath(QStringLiteral("empty.sqlite"));
    { journal::Outbox made(emptyOutbox); }
    for (const Run& run : runs)
        runOnce(district, run, QStringLiteral("the server alone"), emptyOutbox,
                [&district](const QString& login) { return district.connection(login); });

    // The same behind Debian's PgBouncer in transaction mode, each class login with a pool of
    // `pool` server connections, so that the pools together stay inside the server's limit.
    int classes = 0;
    for (const Run& run : runs)
        classes = std::max(classes, classesOf(run));
    const std::vector<QString> logins = classLogins(district, classes);
    const testing_support::PgBouncer pooler(district.server(), QStringList(logins.begin(), logins.end()),
                                            pool);
    district.server().alsoReachableAt(pooler.folder(), pooler.port());
    for (const Run& run : runs)
        runOnce(district, run, QStringLiteral("behind PgBouncer (%1 server connection a login)").arg(pool),
                emptyOutbox, [&pooler](const QString& login) {
                    return pooler.connection(login, QStringLiteral("school"));
                });
    return 0;
}

// Writing a student's result while the journal is on a server, timed from the window's side: the
// longest the window's thread goes without handling an event, from just before the result is
// written until the courier has finished with it, against a host that never answers, one that
// accepts and never replies, and a healthy server with 1,000 older records waiting; then how long
// 1,000 waiting records take to reach the server. Not a test: it prints figures.
#include "BenchJournal.h"
#include "support/UnansweringHosts.h"

#include "journal/Outbox.h"
#include "journal/PostgresJournal.h"
#include "journal/ServerJournal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int kWaiting = 1000;
constexpr int kRuns = 5;

journal::FinalTestResult resultOf(int i) {
    return allRight(QStringLiteral("Ученица 9А №%1").arg(i), i);
}

// Runs the event loop with a 1 ms timer on this thread while `act` is called from it, until
// `finished` says so or `limitMs` has passed; returns the longest gap between two ticks and how
// long `act` itself took, in milliseconds.
struct Stall {
    double longestMs = 0;
    double actMs = 0;
};
Stall windowStall(const std::function<void()>& act, const std::function<bool()>& finished, int limitMs) {
    Stall stall;
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        stall.longestMs = std::max(stall.longestMs, double(now - last) / 1e6);
        last = now;
        if (finished() || clock.elapsed() > limitMs)
            QCoreApplication::exit(0);
    });
    QTimer::singleShot(50, [&] {
        QElapsedTimer own;
        own.start();
        act();
        stall.actMs = double(own.nsecsElapsed()) / 1e6;
    });
    ticker.start();
    QCoreApplication::exec();
    return stall;
}

int onServer(const testing_support::PostgresServer& server) {
    return server.psql(QStringLiteral("school"), QStringLiteral("SELECT count(*) FROM tavrolin.final_tests"))
        .toInt();
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    BenchJournal school;
    testing_support::PostgresServer& server = school.server();
    const auto tcp = [&school](int port) { return school.connection(QStringLiteral("student_login"), port); };
    QTemporaryDir folder;

    // What another program left: 1,000 records, made once and copied for each run.
    const QString leftBehind = folder.filePath(QStringLiteral("left-behind.sqlite"));
    {
        journal::Outbox outbox(leftBehind);
        for (int i = 0; i < kWaiting; ++i)
            outbox.put(resultOf(100000 + i));
    }

    std::printf("writing a result, the window's thread: the longest gap between its 1 ms ticks and the write "
                "call itself, median / worst of %d runs:\n",
                kRuns);
    struct Case {
        const char* what;
        int port;
        bool waiting;
    };
    testing_support::SilentHost silent;
    testing_support::MuteHost mute;
    const Case cases[] = {
        {"a host that never answers", silent.port(), false},
        {"a host that accepts and never replies", mute.port(), false},
        {"a healthy server, 1,000 records waiting", server.port(), true},
    };
    int n = 0;
    for (const Case& c : cases) {
        std::vector<double> stalls;
        std::vector<double> writes;
        double courierSeconds = 0;
        QString said;
        for (int run = 0; run < kRuns; ++run) {
            const QString outboxPath = folder.filePath(QStringLiteral("outbox-%1.sqlite").arg(n++));
            if (c.waiting) {
                QFile::copy(leftBehind, outboxPath);
                server.psql(QStringLiteral("school"), QStringLiteral("TRUNCATE tavrolin.final_tests"));
            }
            journal::ServerJournal journal(tcp(c.port), outboxPath);
            journal::RecordState state;
            QElapsedTimer clock;
            clock.start();
            const Stall stall = windowStall(
                [&] {
                    const journal::FinalTestResult result = resultOf(n);
                    journal.add(result);
                    journal.follow(result.id, [&state](const journal::RecordState& now) { state = now; });
                },
                [&] { return !journal.courier().busy() && clock.elapsed() > 100; }, 60'000);
            journal.courier().waitForDone();
            stalls.push_back(stall.longestMs);
            writes.push_back(stall.actMs);
            courierSeconds = std::max(courierSeconds, double(clock.elapsed()) / 1000);
            said = journal::describe(state).headline;
        }
        std::sort(stalls.begin(), stalls.end());
        std::sort(writes.begin(), writes.end());
        std::printf(
            "  %-42s longest stall %6.1f / %6.1f ms, the write %6.1f / %6.1f ms; the courier done within "
            "%.1f s: %s\n",
            c.what, stalls[stalls.size() / 2], stalls.back(), writes[writes.size() / 2], writes.back(),
            courierSeconds, qPrintable(said));
    }

    // 1,000 records waiting, sent as the courier sends them.
    server.psql(QStringLiteral("school"), QStringLiteral("TRUNCATE tavrolin.final_tests"));
    const QString outboxPath = folder.filePath(QStringLiteral("outbox-waiting.sqlite"));
    QFile::copy(leftBehind, outboxPath);
    QElapsedTimer clock;
    clock.start();
    journal::RoundInput round;
    round.outboxPath = outboxPath;
    round.connection = tcp(server.port());
    const journal::RoundResult sent = journal::sendRound(round, journal::postgresServer());
    std::printf(
        "%d waiting records to the server in one round: %.2f s (%zu sent, %d left, %d on the server)\n",
        kWaiting, double(clock.nsecsElapsed()) / 1e9, sent.stored.size(), sent.waiting, onServer(server));
    return 0;
}

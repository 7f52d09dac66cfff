#include "support/Program.h"

#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QUuid>

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <future>
#include <latch>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Whether a course listens on the socket at `path`.
bool answers(const QString& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    std::copy(native.begin(), native.end(), address.sun_path);
    const int probe = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool connected = ::connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(probe);
    return connected;
}

QString uniqueName() {
    return QStringLiteral("tavrolin-test-") + QUuid::createUuid().toString(QUuid::Id128);
}

// A second start as another process makes it: on a thread of its own, so that this one goes on
// answering as a running course does. True when the hand-over was confirmed.
bool startAgain(const QString& name) {
    auto second = std::async(std::launch::async, [name] { return app::SingleInstance(name).handedOver(); });
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return second.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 10000));
    return second.get();
}

// A socket file nobody listens on at `path`, as a course killed mid-run leaves it.
void leaveStaleSocket(const QString& path) {
    const int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    ASSERT_LT(static_cast<std::size_t>(native.size()), sizeof address.sun_path);
    std::copy(native.begin(), native.end(), address.sun_path);
    ASSERT_EQ(::bind(stale, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(stale);
}

TEST(SingleInstance, ASecondStartHandsOverAndTheFirstComesToTheFront) {
    const QString name = uniqueName();
    app::SingleInstance first(name);
    ASSERT_FALSE(first.handedOver());
    int broughtToFront = 0;
    first.OnAnotherStart = [&] { ++broughtToFront; };

    EXPECT_TRUE(startAgain(name));
    EXPECT_TRUE(QTest::qWaitFor([&] { return broughtToFront == 1; }, 5000));
}

TEST(SingleInstance, ASocketLeftByACrashedCourseDoesNotKeepTheNextOneFromStarting) {
    const QString name = uniqueName();
    const QString path = QDir(QDir::tempPath()).filePath(name);
    leaveStaleSocket(path);
    ASSERT_TRUE(QFile::exists(path));

    app::SingleInstance next(name);
    EXPECT_FALSE(next.handedOver());
    EXPECT_TRUE(next.isListening());
    EXPECT_TRUE(startAgain(name));
}

// A course that has taken the socket but does not answer (stopped, or hung) does not keep the next
// start from showing its window: it is not waited for long.
TEST(SingleInstance, AHandOverNobodyConfirmsStartsTheCourseNormally) {
    const QString path = QDir(QDir::tempPath()).filePath(uniqueName());
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    std::copy(native.begin(), native.end(), address.sun_path);
    const int silent = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(::bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(silent, 8), 0);

    const app::SingleInstance next(path);
    EXPECT_FALSE(next.handedOver());
    ::close(silent);
    ::unlink(native.constData());
}

// Whatever the umask the course was started with, nobody but the user can reach its socket.
TEST(SingleInstance, TheSocketIsTheUsersAlone) {
    const QString path = QDir(QDir::tempPath()).filePath(uniqueName());
    const mode_t before = ::umask(0);
    const app::SingleInstance first(path);
    ::umask(before);
    ASSERT_TRUE(first.isListening());
    struct stat status {};
    ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0);
    EXPECT_TRUE(S_ISSOCK(status.st_mode));
    EXPECT_EQ(status.st_mode & 077, 0u) << std::oct << status.st_mode;
}

// A runtime folder that anybody but the user may read, write or enter is not used for the socket:
// it goes to a private folder of the course's in the temporary folder, checked before it is used.
TEST(SingleInstance, OnlyARuntimeFolderOfTheUsersAloneHoldsTheSocket) {
    struct Case {
        QFile::Permissions mode;
        const char* octal;
        bool used;
    };
    using P = QFileDevice;
    const QFile::Permissions owner =
        P::ReadOwner | P::WriteOwner | P::ExeOwner | P::ReadUser | P::WriteUser | P::ExeUser;
    const QFile::Permissions group = P::ReadGroup | P::WriteGroup | P::ExeGroup;
    const Case cases[] = {
        {owner, "0700", true},
        {owner | group | P::ReadOther | P::WriteOther | P::ExeOther, "0777", false},
        {owner | group, "0770", false},
        {owner | P::ReadGroup | P::ExeGroup, "0750", false},
        {owner | P::ReadOther | P::ExeOther, "0705", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.octal);
        QTemporaryDir runtime;
        ASSERT_TRUE(QFile::setPermissions(runtime.path(), c.mode));
        struct stat status {};
        ASSERT_EQ(::lstat(QFile::encodeName(runtime.path()).constData(), &status), 0);
        ASSERT_EQ(status.st_mode & 0777, std::stoul(c.octal, nullptr, 8)) << "the case is set up as named";
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        const QString folder = app::SingleInstance::privateFolder();
        qunsetenv("XDG_RUNTIME_DIR");
        ASSERT_FALSE(folder.isEmpty());
        EXPECT_EQ(folder == runtime.path(), c.used) << folder.toStdString();
        ASSERT_EQ(::lstat(QFile::encodeName(folder).constData(), &status), 0);
        EXPECT_EQ(status.st_uid, ::getuid());
        EXPECT_EQ(status.st_mode & 077, 0u) << std::oct << status.st_mode;
    }
}

// A running course busy for a second (a screen being made, a slow disk) when another start comes is
// still found running: that start waits for its answer, hands over and ends.
TEST(SingleInstance, ACourseBusyForASecondStillTakesTheSecondStart) {
    const QString name = uniqueName();
    app::SingleInstance first(name);
    ASSERT_TRUE(first.isListening());
    int broughtToFront = 0;
    first.OnAnotherStart = [&] { ++broughtToFront; };
    auto second = std::async(std::launch::async, [name] { return app::SingleInstance(name).handedOver(); });
    // This thread, the running course's, handles no event for a second: the second start waits.
    EXPECT_EQ(second.wait_for(std::chrono::seconds(1)), std::future_status::timeout);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return second.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 10000));
    EXPECT_TRUE(second.get());
    EXPECT_EQ(broughtToFront, 1);
}

// Two starts at the same moment beside a socket a crashed course left: they take turns, so one
// takes the socket and the other hands over to it, however their steps interleave. Each start runs
// on a thread with an event loop of its own, as in a process of its own, and is let go at the same
// instant as the other; many rounds, since the moment at which they meet differs each time.
TEST(SingleInstance, TwoStartsBesideAStaleSocketLeaveOneListening) {
    enum Outcome { Undecided, Listening, HandedOver, Alone };
    constexpr int rounds = 200;
    int listeningTwice = 0, handedOver = 0;
    for (int round = 0; round < rounds; ++round) {
        const QString path = QDir(QDir::tempPath()).filePath(uniqueName());
        leaveStaleSocket(path);
        std::latch go(2);
        std::atomic<int> decided{0};
        std::atomic<bool> finished{false};
        std::array<std::atomic<int>, 2> outcome{};
        std::array<std::unique_ptr<QThread>, 2> starts;
        for (int i = 0; i < 2; ++i) {
            starts[static_cast<size_t>(i)].reset(QThread::create([&, i] {
                QEventLoop loop; // the thread's event dispatcher, before the socket's notifier needs it
                go.arrive_and_wait();
                app::SingleInstance start(path);
                outcome[static_cast<size_t>(i)] = start.isListening()  ? Listening
                                                  : start.handedOver() ? HandedOver
                                                                       : Alone;
                ++decided;
                while (!finished) // a listening course answers the other start until both decided
                    loop.processEvents(QEventLoop::AllEvents, 5);
            }));
            starts[static_cast<size_t>(i)]->start();
        }
        const bool bothDecided = QTest::qWaitFor([&] { return decided == 2; }, 20000);
        finished = true;
        for (auto& start : starts)
            start->wait();
        ::unlink(QFile::encodeName(path).constData());
        ASSERT_TRUE(bothDecided) << "round " << round;
        const int a = outcome[0], b = outcome[1];
        listeningTwice += a == Listening && b == Listening;
        handedOver += (a == Listening && b == HandedOver) || (a == HandedOver && b == Listening);
    }
    EXPECT_EQ(listeningTwice, 0);
    EXPECT_EQ(handedOver, rounds);
}

class SecondStart : public testing_support::ProgramTest {};

// A second start brings forward the windows the student has open, the last of the screens too.
TEST_F(SecondStart, BringsForwardTheOnlyVisibleWindowEvenTheLastScreen) {
    form(37).Show();
    form(1).Hide();
    QCoreApplication::processEvents();
    ASSERT_EQ(visibleScreens(), std::vector<int>{37});
    const QString name = uniqueName();
    app::SingleInstance first(name);
    first.OnAnotherStart = app::bringCourseToFront;
    ASSERT_TRUE(startAgain(name));
    QCoreApplication::processEvents();
    EXPECT_EQ(visibleScreens(), std::vector<int>{37}) << "the definition stays the one window shown";
}

// With no window of the course in sight, a second start of the real program brings back the main
// screen rather than nothing: the student who started it again sees the course.
TEST_F(SecondStart, OfTheRealProgramBringsBackTheMainScreenWhenNoWindowIsVisible) {
    QTemporaryDir runtime; // the user's runtime folder, this test's own
    ASSERT_TRUE(
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray display = qgetenv("DISPLAY");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    qputenv("DISPLAY", ":73");
    app::SingleInstance first; // as main() takes it, on this display
    qunsetenv("XDG_RUNTIME_DIR");
    if (display.isNull())
        qunsetenv("DISPLAY");
    else
        qputenv("DISPLAY", display);
    ASSERT_TRUE(first.isListening());
    first.OnAnotherStart = app::bringCourseToFront;
    form(1).Hide();
    QCoreApplication::processEvents();
    ASSERT_EQ(visibleScreens(), std::vector<int>{});

    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":73"));
    second.setProcessEnvironment(environment);
    second.start(QStringLiteral(COURSE_EXECUTABLE), {});
    ASSERT_TRUE(second.waitForStarted(5000));
    // This course answers while the second one waits: its events go on being handled.
    const bool ended = QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, 30000);
    if (!ended) {
        second.kill();
        second.waitForFinished(5000);
    }
    ASSERT_TRUE(ended) << "the second start did not end: it runs a course of its own";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(visibleScreens(), std::vector<int>{1});
}

// The sockets running courses answer on, in their runtime folder.
int courseSocketsIn(const QString& folder) {
    int answering = 0;
    QDirIterator sockets(folder, QDir::System | QDir::Files);
    while (sockets.hasNext()) {
        const QString path = sockets.next();
        if (QFileInfo(path).fileName().startsWith(QLatin1String("tavrolin-course")) &&
            !path.endsWith(QLatin1String(".lock")) && answers(path))
            ++answering;
    }
    return answering;
}

// The real executable, started as a student would start it: a second copy on the same display ends
// at once and leaves the first running; a copy on another display runs a course of its own.
TEST(SingleInstance, TheCourseRunsOncePerDisplay) {
    const QString course = QStringLiteral(COURSE_EXECUTABLE);
    ASSERT_TRUE(QFile::exists(course)) << course.toStdString();
    QTemporaryDir runtime; // the user's runtime folder, this test's own
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    auto environment = [&](const QString& display) {
        QProcessEnvironment onDisplay = QProcessEnvironment::systemEnvironment();
        onDisplay.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        onDisplay.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        onDisplay.insert(QStringLiteral("DISPLAY"), display);
        return onDisplay;
    };
    QProcess first;
    first.setProcessEnvironment(environment(QStringLiteral(":71")));
    first.start(course, {});
    ASSERT_TRUE(first.waitForStarted(5000));
    // Running once its socket answers.
    ASSERT_TRUE(QTest::qWaitFor([&] { return courseSocketsIn(runtime.path()) == 1; }, 15000));
    // With the journal in its default place, the PostgreSQL client and what it brings (TLS,
    // Kerberos, LDAP: megabytes from the first frame on) are not loaded at all.
    QFile maps(QStringLiteral("/proc/%1/maps").arg(first.processId()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    EXPECT_TRUE(mapped.contains("libQt6Widgets")) << "the course's libraries are listed";
    EXPECT_FALSE(mapped.contains("libpq.so")) << "libpq is loaded only for a journal on a server";

    QProcess second;
    second.setProcessEnvironment(environment(QStringLiteral(":71.0"))); // the same display
    second.start(course, {});
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);

    QProcess elsewhere;
    elsewhere.setProcessEnvironment(environment(QStringLiteral(":72")));
    elsewhere.start(course, {});
    // Running there once it answers on a socket of its own.
    EXPECT_TRUE(QTest::qWaitFor([&] { return courseSocketsIn(runtime.path()) == 2; }, 15000));
    EXPECT_EQ(elsewhere.state(), QProcess::Running);
    for (QProcess* running : {&first, &elsewhere}) {
        running->kill();
        running->waitForFinished(5000);
    }
}

} // namespace

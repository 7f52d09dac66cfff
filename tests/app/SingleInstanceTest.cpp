#include "support/Program.h"

#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

#include <future>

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
    // A socket file that nobody listens on, as a course killed mid-run leaves it.
    const QString path = QDir(QDir::tempPath()).filePath(name);
    const int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    ASSERT_LT(static_cast<std::size_t>(native.size()), sizeof address.sun_path);
    std::copy(native.begin(), native.end(), address.sun_path);
    ASSERT_EQ(::bind(stale, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(stale);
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

// With no runtime folder of the user's own, the socket goes to a private folder of the course's in
// the temporary folder, which is checked before it is used.
TEST(SingleInstance, WithoutAUsableRuntimeFolderThePrivateFolderIsTheUsersAlone) {
    QTemporaryDir shared;
    QFile::setPermissions(shared.path(), QFileDevice::Permissions(0x7777)); // anybody may enter
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(shared.path()));
    const QString folder = app::SingleInstance::privateFolder();
    qunsetenv("XDG_RUNTIME_DIR");
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_FALSE(folder.startsWith(shared.path()));
    struct stat status {};
    ASSERT_EQ(::lstat(QFile::encodeName(folder).constData(), &status), 0);
    EXPECT_EQ(status.st_uid, ::getuid());
    EXPECT_EQ(status.st_mode & 077, 0u) << std::oct << status.st_mode;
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

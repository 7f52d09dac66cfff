#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

#include <sys/socket.h>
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

TEST(SingleInstance, ASecondStartHandsOverAndTheFirstComesToTheFront) {
    const QString name = uniqueName();
    app::SingleInstance first(name);
    ASSERT_FALSE(first.handedOver());
    int broughtToFront = 0;
    first.OnAnotherStart = [&] { ++broughtToFront; };

    app::SingleInstance second(name);
    EXPECT_TRUE(second.handedOver());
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
    app::SingleInstance after(name);
    EXPECT_TRUE(after.handedOver());
}

// The real executable, started twice as a student would start it: the second copy ends at once
// and leaves the first running.
TEST(SingleInstance, TheCourseStartedTwiceRunsOnce) {
    const QString course = QStringLiteral(COURSE_EXECUTABLE);
    ASSERT_TRUE(QFile::exists(course)) << course.toStdString();
    QTemporaryDir runtime; // the user's runtime folder, this test's own
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    const QString socket = runtime.filePath(QStringLiteral("tavrolin-course"));
    QProcess first;
    first.setProcessEnvironment(environment);
    first.start(course, {});
    ASSERT_TRUE(first.waitForStarted(5000));
    // Running once its socket answers.
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers(socket); }, 15000));
    QProcess second;
    second.setProcessEnvironment(environment);
    second.start(course, {});
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);
    first.kill();
    first.waitForFinished(5000);
}

} // namespace

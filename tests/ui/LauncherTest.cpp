#include "support/Printing.h"
#include "support/Recorders.h"

#include "ui/Launcher.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

namespace {

// The real spawner: detached, resolved against the current directory, never through a shell.
class RealLaunch : public ::testing::Test {
protected:
    RealLaunch() : previous_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }
    ~RealLaunch() override { QDir::setCurrent(previous_); }

    void writeProgram(const QString& path, const QByteArray& script) {
        QDir(dir_.path()).mkpath(QFileInfo(dir_.filePath(path)).path());
        QFile file(dir_.filePath(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(script);
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // A launched program runs in its own process; this only waits for its trace, a bounded while.
    bool appears(const QString& name) {
        QDeadlineTimer deadline(5000);
        while (!deadline.hasExpired()) {
            if (QFile::exists(dir_.filePath(name)))
                return true;
            QThread::msleep(10);
        }
        return false;
    }

    QTemporaryDir dir_;
    QString previous_;
};

TEST_F(RealLaunch, StartsTheProgramAtARelativePathWithoutArguments) {
    writeProgram("тренажер/Project1", "#!/bin/sh\necho \"$#\" > started\n");
    ui::launchProgram("тренажер/Project1");
    ASSERT_TRUE(appears("started"));
}

TEST_F(RealLaunch, AMissingProgramIsNotReportedAndNothingStartsInItsPlace) {
    testing_support::RecordedMessages messages;
    // A program of the same name on the search path must not stand in for the missing one.
    writeProgram("elsewhere/Project1", "#!/bin/sh\ntouch stand-in\n");
    const QByteArray searchPath = qgetenv("PATH");
    qputenv("PATH", dir_.filePath("elsewhere").toLocal8Bit() + ":" + searchPath);
    EXPECT_NO_THROW(ui::launchProgram("тренажер/Project1"));
    qputenv("PATH", searchPath);
    // A program launched after it has run: a stand-in started before it would have left its trace.
    writeProgram("after", "#!/bin/sh\ntouch after-ran\n");
    ui::launchProgram("after");
    ASSERT_TRUE(appears("after-ran"));
    EXPECT_FALSE(QFile::exists(dir_.filePath("stand-in")));
    EXPECT_TRUE(messages.errors.isEmpty()) << messages.errors.join(" | ").toStdString();
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(RealLaunch, NothingInThePathIsReadByAShell) {
    writeProgram("a", "#!/bin/sh\ntouch ran_a\n");
    ui::launchProgram("a; touch injected");
    ui::launchProgram("a");
    ASSERT_TRUE(appears("ran_a"));
    EXPECT_FALSE(QFile::exists(dir_.filePath("injected")));
}

} // namespace

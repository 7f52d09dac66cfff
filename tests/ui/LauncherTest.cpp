#include "support/Printing.h"
#include "support/Recorders.h"

#include "ui/Launcher.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

namespace {

// The real spawner: detached, never through a shell, relative paths beside the executable. The
// current directory is a folder of its own, holding whatever a test puts there.
class RealLaunch : public ::testing::Test {
protected:
    RealLaunch() : previous_(QDir::currentPath()) { QDir::setCurrent(current_.path()); }
    ~RealLaunch() override { QDir::setCurrent(previous_); }

    // A program that leaves a file named `trace` in the current directory when it runs, holding the
    // count of its arguments. It writes the file under another name and renames it when it is
    // whole, so a trace that exists can be read at once.
    static void writeProgram(const QString& path, const QString& trace) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const QByteArray name = trace.toUtf8();
        file.write("#!/bin/sh\necho \"$#\" > '" + name + ".partial' && mv '" + name + ".partial' '" + name + "'\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // A launched program runs in its own process; this only waits for its trace, a bounded while.
    bool appears(const QString& trace) {
        QDeadlineTimer deadline(5000);
        while (!deadline.hasExpired()) {
            if (QFile::exists(current_.filePath(trace)))
                return true;
            QThread::msleep(10);
        }
        return false;
    }
    QString traceText(const QString& trace) {
        QFile file(current_.filePath(trace));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
    }

    QTemporaryDir current_;
    QTemporaryDir elsewhere_;
    QString previous_;
};

TEST_F(RealLaunch, ARelativePathNamesAProgramBesideTheExecutableStartedWithoutArguments) {
    const QDir executable(QCoreApplication::applicationDirPath());
    QTemporaryDir beside(executable.filePath(QStringLiteral("тренажер-XXXXXX")));
    ASSERT_TRUE(beside.isValid());
    writeProgram(beside.filePath(QStringLiteral("Project1")), QStringLiteral("started"));
    ui::launchProgram(executable.relativeFilePath(beside.path()) + QStringLiteral("/Project1"));
    ASSERT_TRUE(appears(QStringLiteral("started")));
    EXPECT_EQ(traceText(QStringLiteral("started")), "0");
}

TEST_F(RealLaunch, AProgramThatHappensToLieUnderTheCurrentDirectoryIsNotRun) {
    writeProgram(current_.filePath(QStringLiteral("тренажер/Project1")), QStringLiteral("decoy_ran"));
    ui::launchProgram(QStringLiteral("тренажер/Project1"));
    // A program started afterwards has run: the one asked for first had its chance.
    writeProgram(elsewhere_.filePath(QStringLiteral("witness")), QStringLiteral("witness_ran"));
    ui::launchProgram(elsewhere_.filePath(QStringLiteral("witness")));
    ASSERT_TRUE(appears(QStringLiteral("witness_ran")));
    EXPECT_FALSE(QFile::exists(current_.filePath(QStringLiteral("decoy_ran"))));
}

TEST_F(RealLaunch, AMissingProgramIsNotReportedAndNothingStartsInItsPlace) {
    testing_support::RecordedMessages messages;
    // A program of the same name on the search path must not stand in for the missing one.
    writeProgram(elsewhere_.filePath(QStringLiteral("Project1")), QStringLiteral("stand_in_ran"));
    const QByteArray searchPath = qgetenv("PATH");
    qputenv("PATH", elsewhere_.path().toLocal8Bit() + ":" + searchPath);
    EXPECT_NO_THROW(ui::launchProgram(QStringLiteral("тренажер/Project1")));
    EXPECT_NO_THROW(ui::launchProgram(elsewhere_.filePath(QStringLiteral("missing"))));
    qputenv("PATH", searchPath);
    // A program started afterwards has run: a stand-in started before it would have left its trace.
    writeProgram(elsewhere_.filePath(QStringLiteral("witness")), QStringLiteral("witness_ran"));
    ui::launchProgram(elsewhere_.filePath(QStringLiteral("witness")));
    ASSERT_TRUE(appears(QStringLiteral("witness_ran")));
    EXPECT_FALSE(QFile::exists(current_.filePath(QStringLiteral("stand_in_ran"))));
    EXPECT_TRUE(messages.errors.isEmpty()) << messages.errors.join(" | ").toStdString();
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(RealLaunch, NothingInThePathIsReadByAShell) {
    writeProgram(elsewhere_.filePath(QStringLiteral("a")), QStringLiteral("ran_a"));
    ui::launchProgram(elsewhere_.filePath(QStringLiteral("a; touch injected")));
    ui::launchProgram(elsewhere_.filePath(QStringLiteral("a")));
    ASSERT_TRUE(appears(QStringLiteral("ran_a")));
    EXPECT_FALSE(QFile::exists(current_.filePath(QStringLiteral("injected"))));
    EXPECT_FALSE(QFile::exists(elsewhere_.filePath(QStringLiteral("injected"))));
}

} // namespace

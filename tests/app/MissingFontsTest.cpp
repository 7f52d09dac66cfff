#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The course and its trainer started as a student would, on a machine whose font library finds no
// face at all (a configuration that names no font folder): each says on its error stream which faces
// are missing and which packages bring them, instead of drawing boxes in silence.
TEST(MissingFonts, TheCourseAndTheTrainerSayWhichFacesAreMissingAndWhichPackagesBringThem) {
    const QString course = QStringLiteral(COURSE_EXECUTABLE);
    for (const QString& program :
         {course, QFileInfo(course).absolutePath() + QStringLiteral("/тренажер/Project1")}) {
        SCOPED_TRACE(program.toStdString());
        ASSERT_TRUE(QFile::exists(program));
        QTemporaryDir dir;
        QFile config(dir.filePath(QStringLiteral("fonts.conf")));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write("<?xml version=\"1.0\"?>\n<fontconfig><cachedir>" + QFile::encodeName(dir.path()) +
                     "</cachedir></fontconfig>\n");
        config.close();
        QTemporaryDir runtime;
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("FONTCONFIG_FILE"), config.fileName());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), runtime.path()); // the trainer's journal
        QProcess started;
        started.setProcessEnvironment(environment);
        started.start(program, {});
        ASSERT_TRUE(started.waitForStarted(5000));
        QByteArray said;
        // The report is one line; the course goes on running (with its message box) after it.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                said += started.readAllStandardError();
                return said.contains("apt install");
            },
            15000));
        const QString report = QString::fromLocal8Bit(said);
        for (const char* expected : {"Liberation Sans (пакет fonts-liberation)",
                                     "PT Serif (пакет fonts-paratype)", "P052 (пакет fonts-urw-base35)"})
            EXPECT_TRUE(report.contains(QString::fromUtf8(expected))) << report.toStdString();
        started.kill();
        started.waitForFinished(5000);
    }
}

} // namespace

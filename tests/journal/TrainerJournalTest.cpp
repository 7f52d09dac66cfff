// The equation trainer with journal.ini naming the school's server: its attempts reach the server
// through the outbox, and wait there while the server is down.
#include "Records.h"
#include "Stores.h"

#include "equation_trainer/ConfiguredJournal.h"
#include "journal/Outbox.h"

#include "support/PrivateHome.h"
#include "support/Recorders.h"

#include "ui/VirtualClock.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

using namespace testing_support;

class TrainerOnServer : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::keepDataAndSettingsIn(home);
        QDir().mkpath(home.filePath(QStringLiteral("xdg/tavrolin")));
    }
    // The computer's own file, as an administrator puts it in /etc/xdg.
    void writeSettings(const QString& text) {
        QFile ini(home.filePath(QStringLiteral("xdg/tavrolin/journal.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(text.toUtf8());
    }
    int attemptsOn(const QString& database) {
        return sharedServer()
            .psql(database, QStringLiteral("SELECT count(*) FROM tavrolin.attempts"))
            .toInt();
    }

    QTemporaryDir home;
    ui::ScopedVirtualClock clock;
    RecordedMessages messages;
};

TEST_F(TrainerOnServer, AttemptsReachTheServerAndWaitInTheOutboxWhileItIsDown) {
    const QString database = freshJournalDatabase();
    writeSettings(QStringLiteral("[journal]\nstore=postgresql\nconnection=%1\n")
                      .arg(sharedServer().connection(QStringLiteral("student_login"), database)));
    {
        trainer::ConfiguredJournal configured = trainer::openConfiguredJournal(journal::readSettings());
        ASSERT_NE(configured.access, nullptr);
        EXPECT_EQ(configured.problem, QString());
        journal::Journal& journal = configured.access->journal();
        journal.add(attemptOf("Иванова Мария", "", "2026-12-01T09:15:00", 5));
        EXPECT_EQ(attemptsOn(database), 1);
        EXPECT_FALSE(journal.lastRecordWaitsToBeSent()); // the student may be told it is recorded
        sharedServer().stop();
        journal.add(attemptOf("Сидоров Пётр", "", "2026-12-01T09:30:00", 4));
        EXPECT_TRUE(journal.lastRecordWaitsToBeSent()); // never told it is in the teacher's journal
        ASSERT_EQ(messages.messages.size(), 1);
        EXPECT_TRUE(messages.messages[0].contains(QStringLiteral("сохранён на этом компьютере")));
        EXPECT_EQ(journal::Outbox(journal::defaultOutboxPath()).pending().size(), 1u);
    }
    sharedServer().start();
    trainer::ConfiguredJournal next = trainer::openConfiguredJournal(journal::readSettings());
    ASSERT_NE(next.courier, nullptr);
    clock->advance(journal::Courier::kFirstSendMs);
    next.courier->waitForDone();
    EXPECT_EQ(attemptsOn(database), 2);
    EXPECT_TRUE(journal::Outbox(journal::defaultOutboxPath()).pending().empty());
}

TEST_F(TrainerOnServer, ABadSettingIsToldWithItsFileAndKeyAndTheTrainerKeepsItsFile) {
    writeSettings(QStringLiteral("[journal]\nstore=server\n"));
    trainer::ConfiguredJournal configured = trainer::openConfiguredJournal(journal::readSettings());
    EXPECT_NO_THROW(configured.access->journal());
    EXPECT_EQ(configured.courier, nullptr);
    EXPECT_TRUE(configured.problem.contains(home.filePath(QStringLiteral("xdg/tavrolin/journal.ini"))))
        << configured.problem.toStdString();
    EXPECT_TRUE(configured.problem.contains(QStringLiteral("ключ store")));
}

} // namespace

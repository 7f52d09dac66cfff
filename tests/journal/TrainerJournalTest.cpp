// The equation trainer with journal.ini naming the school's server: its attempts reach the server
// through the outbox, and wait there while the server is down.
#include "Records.h"
#include "Stores.h"

#include "equation_trainer/ConfiguredJournal.h"
#include "journal/Outbox.h"
#include "journal/ServerJournal.h"

#include "support/PrivateHome.h"
#include "support/Recorders.h"

#include "ui/VirtualClock.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QSettings>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace testing_support;

// The trainer's settings and data in a folder of the test's own.
class TrainerSettings : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::keepDataAndSettingsIn(home);
        // QFile creates a missing file but not a missing folder, so writeSettings() could not open
        // journal.ini without this step.
        QDir().mkpath(home.filePath(QStringLiteral("xdg/tavrolin")));
    }
    // The computer's own file, as an administrator puts it in /etc/xdg.
    void writeSettings(const QString& text) {
        // The file is closed when ini leaves scope, so the text is written out before a test goes
        // on to readSettings(). ASSERT_TRUE returns from this helper alone: after a failed open
        // the failure is recorded and the test carries on.
        QFile ini(home.filePath(QStringLiteral("xdg/tavrolin/journal.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(text.toUtf8());
    }
    int attemptsOn(const QString& database) { return countOn(database, QStringLiteral("attempts")); }
    // The trainer connects as student_login while attemptsOn() counts as the superuser, so a count
    // does not depend on what the student's role may read.
    void onServer(const QString& database) {
        writeSettings(QStringLiteral("[journal]\nstore=postgresql\nconnection=%1\n")
                          .arg(sharedServer().connection(QStringLiteral("student_login"), database)));
    }

    QTemporaryDir home;
    RecordedMessages messages;
};

// In virtual time.
class TrainerOnServer : public TrainerSettings {
protected:
    // Time stands still here until a test advances it, but the limits given to eventually() are
    // still real milliseconds.
    ui::ScopedVirtualClock clock;
};

// On the real clock, as the program runs.
using TrainerOnTheRealClock = TrainerSettings;

// Nothing here calls advance() or waitForDone(): the test just runs the event loop and lets the
// courier act by itself. The first attempt comes out of the outbox, the second through the open
// journal.
TEST_F(TrainerOnTheRealClock, WhatThePreviousRunLeftGoesWithinSecondsOfStartAndAnAttemptAsSoonAsItIsWritten) {
    const QString database = freshJournalDatabase();
    onServer(database);
    // Put in before the journal is opened, so that the trainer finds it at start as a leftover.
    // The temporary Outbox is destroyed at the end of this statement.
    journal::Outbox(journal::defaultOutboxPath()).put(attemptOf("Иванова Мария", "", minutesAgo(90), 5));
    trainer::ConfiguredJournal configured = trainer::openConfiguredJournal(journal::readSettings());
    ASSERT_NE(configured.server, nullptr);
    EXPECT_TRUE(eventually([&] { return attemptsOn(database) == 1; }, 20'000));

    // Starts as NotKept, so the wait below cannot end until follow() has reported InJournal.
    journal::RecordState state{journal::RecordState::NotKept, {}, {}};
    const auto attempt = attemptOf("Сидоров Пётр", "", minutesAgo(75), 4);
    configured.access->journal().add(attempt);
    configured.access->journal().follow(attempt.id,
                                        [&state](const journal::RecordState& now) { state = now; });
    EXPECT_TRUE(eventually([&] { return state.where == journal::RecordState::InJournal; }, 20'000));
    // The leftover and the new attempt, 1 + 1 = 2. There is no further wait, since InJournal must
    // mean that the row is already on the server.
    EXPECT_EQ(attemptsOn(database), 2);
    EXPECT_EQ(journal::Outbox(journal::defaultOutboxPath()).waiting(), 0);
}

// Two runs of the trainer share one outbox and one database. The first sends an attempt, loses the
// server and keeps the next attempt; the second, opened once the server is back, delivers what was
// kept.
TEST_F(TrainerOnServer, AttemptsReachTheServerAndWaitInTheOutboxWhileItIsDownNamingTheSettingsFile) {
    const QString database = freshJournalDatabase();
    onServer(database);
    {
        // The inner block is the first run: configured is destroyed before the server starts
        // again, so the kept attempt has to be delivered by the next run.
        trainer::ConfiguredJournal configured = trainer::openConfiguredJournal(journal::readSettings());
        ASSERT_NE(configured.access, nullptr);
        ASSERT_NE(configured.server, nullptr);
        EXPECT_EQ(configured.problem, QString());
        journal::Journal& journal = configured.access->journal();
        std::vector<journal::RecordState> first;
        const auto sent = attemptOf("Иванова Мария", "", minutesAgo(90), 5);
        journal.add(sent);
        journal.follow(sent.id, [&first](const journal::RecordState& state) { first.push_back(state); });
        configured.server->courier().waitForDone();
        // Fatal, because the next lines index both entries.
        ASSERT_EQ(first.size(), 2u);
        EXPECT_EQ(first[0].where, journal::RecordState::OnThisComputer);
        EXPECT_EQ(first[1].where, journal::RecordState::InJournal); // the student may be told it is recorded
        EXPECT_EQ(attemptsOn(database), 1);

        sharedServer().stop();
        const auto kept = attemptOf("Сидоров Пётр", "", minutesAgo(75), 4);
        journal::RecordState state;
        journal.add(kept);
        journal.follow(kept.id, [&state](const journal::RecordState& now) { state = now; });
        // Lets the courier finish with the stopped server, so that state holds the outcome and the
        // reason checked below.
        configured.server->courier().waitForDone();
        EXPECT_EQ(state.where,
                  journal::RecordState::OnThisComputer); // never told it is in the teacher's journal
        EXPECT_EQ(state.reason, QStringLiteral("Сервер журнала недоступен: сервер не запущен."));
        const QString file = home.filePath(QStringLiteral("xdg/tavrolin/journal.ini"));
        EXPECT_TRUE(
            journal::describe(state).detail.contains(QStringLiteral("Сервер журнала задан в файле %1, "
                                                                    "раздел [journal], ключ connection.")
                                                         .arg(file)))
            << journal::describe(state).detail.toStdString();
        EXPECT_EQ(messages.messages, QStringList());
        // One and not two: the attempt that reached the server has left the outbox.
        EXPECT_EQ(journal::Outbox(journal::defaultOutboxPath()).pending().size(), 1u);
    }
    sharedServer().start();
    trainer::ConfiguredJournal next = trainer::openConfiguredJournal(journal::readSettings());
    ASSERT_NE(next.server, nullptr);
    // In virtual time the new run's first sending does not come due by itself, so the clock is
    // moved first and waitForDone() then waits for the work this sets going.
    clock->advance(journal::Courier::kFirstMaxMs);
    next.server->courier().waitForDone();
    EXPECT_EQ(attemptsOn(database), 2);
    EXPECT_TRUE(journal::Outbox(journal::defaultOutboxPath()).pending().empty());
}

TEST_F(TrainerOnServer, AStartUpMessageHoldsUpNothingTheCourierSendsWhileItIsOpen) {
    const QString database = freshJournalDatabase();
    writeSettings(QStringLiteral("[journal]\nstore=postgresql\nconnection=%1\nrecord_final_test=yes\n")
                      .arg(sharedServer().connection(QStringLiteral("student_login"), database)));
    journal::Outbox(journal::defaultOutboxPath()).put(attemptOf("Иванова Мария", "", minutesAgo(30), 5));
    // As the program starts: its journal, its window, then what it must tell.
    HeldMessages box(&messages);
    bool sentWhileOpen = false;
    // Runs while the message is open. Advancing the clock makes the sending due; eventually() then
    // gives it up to 20 real seconds to reach the server.
    box.whileOpen = [&] {
        clock->advance(journal::Courier::kFirstMaxMs);
        sentWhileOpen = eventually([&] { return attemptsOn(database) == 1; }, 20'000);
    };
    trainer::ConfiguredJournal configured = trainer::openConfiguredJournal(journal::readSettings());
    // The message need not be up when this returns, so the next line runs the event loop until the
    // box has one.
    trainer::tellAtStart(configured);
    EXPECT_TRUE(eventually([&] { return !box.messages.isEmpty(); }, 5'000));
    ASSERT_EQ(box.messages.size(), 1);
    EXPECT_TRUE(box.messages[0].contains(QStringLiteral("ключ record_final_test")))
        << box.messages[0].toStdString();
    EXPECT_TRUE(sentWhileOpen);
}

TEST_F(TrainerOnServer, ABadSettingIsToldWithItsFileAndKeyAndTheTrainerKeepsItsFile) {
    // A store name the settings do not accept: the journal must still open, without a server, and
    // the problem must name the file and the key.
    writeSettings(QStringLiteral("[journal]\nstore=server\n"));
    trainer::ConfiguredJournal configured = trainer::openConfiguredJournal(journal::readSettings());
    EXPECT_NO_THROW(configured.access->journal());
    EXPECT_EQ(configured.server, nullptr);
    EXPECT_TRUE(configured.problem.contains(home.filePath(QStringLiteral("xdg/tavrolin/journal.ini"))))
        << configured.problem.toStdString();
    EXPECT_TRUE(configured.problem.contains(QStringLiteral("ключ store")));
}

} // namespace

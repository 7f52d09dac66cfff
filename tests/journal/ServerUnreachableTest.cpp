// A server that cannot be reached: a host that takes the connection and never answers costs a
// few seconds, not a minute, and every way of not reaching it is told as unreachable, with the
// settings file that names it at the teacher's sign-in.
#include "Stores.h"
#include "support/UnansweringHosts.h"

#include "journal/PostgresJournal.h"
#include "journal_overview/JournalThread.h"
#include "journal_overview/OverviewWindow.h"
#include "journal_overview/TeacherSignIn.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

TEST(ServerUnreachable, AHostThatNeverAnswersIsGivenUpAfterAFewSecondsAsUnreachable) {
    const SilentHost host;
    QElapsedTimer clock;
    clock.start();
    try {
        journal::PostgresJournal journal(
            QStringLiteral("host=127.0.0.1 port=%1 dbname=tavrolin user=class_9a sslmode=disable")
                .arg(host.port()));
        ADD_FAILURE() << "connected to a host that never answers";
    } catch (const journal::JournalError& error) {
        EXPECT_EQ(error.kind(), journal::JournalError::Unreachable);
        EXPECT_EQ(error.message(), QStringLiteral("Сервер журнала недоступен: он не ответил вовремя."));
    }
    // libpq's connect_timeout of 5 s, on the real clock: not a minute, and not at once.
    EXPECT_GE(clock.elapsed(), 4'000);
    EXPECT_LT(clock.elapsed(), 30'000);
}

TEST(ServerUnreachable, TheTeachersSignInSaysTheServerIsUnreachableAndNamesTheFileThatSetsIt) {
    journal::Settings settings;
    settings.store = journal::Store::Postgresql;
    settings.connection =
        QStringLiteral("host=%1/gone port=5432 dbname=tavrolin").arg(sharedServer().folder());
    settings.connectionFile = QStringLiteral("/etc/xdg/tavrolin/journal.ini");
    overview::OverviewWindow window(settings);
    window.show();
    auto* login = window.findChild<QLineEdit*>(QStringLiteral("Login"));
    auto* password = window.findChild<QLineEdit*>(QStringLiteral("Password"));
    ASSERT_NE(login, nullptr);
    ASSERT_NE(password, nullptr);
    login->setText(QStringLiteral("ivanova"));
    password->setText(QStringLiteral("secret"));
    QTest::keyClick(password, Qt::Key_Return);
    // The sign-in runs on the journal's thread; its answer comes when the attempt is over.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.thread()->busy(); }, 20000));
    const QString said = window.signIn()->refusal()->text();
    EXPECT_TRUE(said.startsWith(QStringLiteral("Сервер журнала недоступен: сервер не запущен.")))
        << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral(
        "Сервер журнала задан в файле /etc/xdg/tavrolin/journal.ini, раздел [journal], ключ connection.")))
        << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("pgpass"))) << said.toStdString();
}

} // namespace

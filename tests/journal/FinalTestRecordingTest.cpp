// The final test taken through the real screens with journal.ini asking for it to be recorded:
// on a real PostgreSQL server, with that server stopped, and with recording off.

#include "Records.h"
#include "Stores.h"

#include "screens/TestScreens.h"
#include "support/PrivateHome.h"
#include "support/Recorders.h"

#include "app/ClassroomJournal.h"
#include "app/StudentSignIn.h"
#include "journal/Courier.h"
#include "journal/Outbox.h"
#include "journal/PostgresJournal.h"
#include "journal/ServerJournal.h"

#include "ui/Announcements.h"
#include "ui/Label.h"

#include <QAccessible>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSettings>

namespace {

using namespace testing_support;

// The radio buttons of each question: its screen, the right option's and a wrong one's, with
// the options' numbers top to bottom.
struct Choice {
    // Questions must stand in ascending order of screen, because answerAll only moves forward
    // through 25, 26 and 27.
    int screen;
    const char* right;
    const char* wrong;
    // What answerAll reports for a wrong answer; for a right one it takes the option number from
    // kKey, so this table and kKey have to agree.
    int wrongOption;
};
// clang-format off
const Choice choices[journal::kFinalQuestions] = {
    {25, "RadioButton1", "RadioButton3", 3},  {25, "RadioButton6", "RadioButton5", 1},
    {25, "RadioButton8", "RadioButton7", 2},  {25, "RadioButton10", "RadioButton14", 4},
    {26, "RadioButton2", "RadioButton1", 1},  {26, "RadioButton5", "RadioButton7", 3},
    {26, "RadioButton9", "RadioButton11", 4}, {26, "RadioButton12", "RadioButton13", 2},
    {27, "RadioButton1", "RadioButton11", 3}, {27, "RadioButton3", "RadioButton6", 4},
    {27, "RadioButton8", "RadioButton7", 1},
};
// clang-format on

class FinalTestRecording : public TestScreens {
protected:
    // Data and settings go under the temporary home before a test writes journal.ini or asks for
    // the default outbox path, so each test starts with neither.
    void SetUp() override { testing_support::keepDataAndSettingsIn(home); }

    // Call it before startJournal, which acts on the settings. A second call replaces the whole
    // text, since WriteOnly truncates, and the file is closed on return, when ini goes out of
    // scope. A failed ASSERT leaves only this helper, not the test that called it.
    void writeSettings(const QString& text) {
        QDir().mkpath(home.filePath(QStringLiteral("config/tavrolin")));
        QFile ini(home.filePath(QStringLiteral("config/tavrolin/journal.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(text.toUtf8());
    }
    void recordOnServer(const QString& database) {
        writeSettings(QStringLiteral("[journal]\nstore=postgresql\nconnection=%1\nrecord_final_test=true\n")
                          .arg(sharedServer().connection(QStringLiteral("student_login"), database)));
    }
    // As main() does, after the screens are made.
    void startJournal() { journal = app::startClassroomJournal(); }

    // Null both when there is no journal and when the sign-in window is not open, so the tests
    // read null as "nothing is being asked". Ask again after each step instead of keeping the
    // pointer, as an accepted name closes the window.
    app::StudentSignIn* signIn() const { return journal ? journal->signIn() : nullptr; }
    // Each letter as a key press bearing its text, Cyrillic ones too.
    static void type(QWidget* widget, const QString& text) {
        for (const QChar letter : text) {
            QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(letter), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(letter), Qt::NoModifier);
        }
    }
    // Typed as the student types: into the field that has the focus, Tab to the next, Enter.
    void typeIntoWindow(const QString& name, const QString& className) {
        // Checked first because the lines below go through the pointer. The focus widget is
        // likewise fetched anew for each step: Tab moves the focus from the name to the class.
        ASSERT_NE(signIn(), nullptr);
        ASSERT_TRUE(signIn()->isVisible());
        type(signIn()->focusWidget(), name);
        QTest::keyClick(signIn()->focusWidget(), Qt::Key_Tab);
        type(signIn()->focusWidget(), className);
        QTest::keyClick(signIn()->focusWidget(), Qt::Key_Return);
    }

    // Answers the eleven questions through the screens, right where `right` says so, and opens
    // the grade screen; returns the options chosen.
    std::array<int, journal::kFinalQuestions>
    answerAll(const std::array<bool, journal::kFinalQuestions>& right) {
        // Needs one of the three question screens open. For tenRight the first ten entries come
        // from kKey, and the last, question 11, clicks RadioButton7 on screen 27 and records
        // option 1.
        std::array<int, journal::kFinalQuestions> chosen{};
        for (int q = 0; q < journal::kFinalQuestions; ++q) {
            const Choice& c = choices[q];
            while (current() < c.screen)
                click(current(), "SpeedButton2");
            click(c.screen, right[static_cast<size_t>(q)] ? c.right : c.wrong);
            chosen[static_cast<size_t>(q)] =
                right[static_cast<size_t>(q)] ? kKey[static_cast<size_t>(q)] : c.wrongOption;
        }
        // The last question leaves screen 27 in front, and its button opens the grade screen, 21,
        // which grade() reads.
        click(27, "SpeedButton3");
        return chosen;
    }
    // Other screens may be visible at the same time, such as the grade screen, so those outside 25
    // to 27 are passed over; 0 means no question screen is open.
    int current() const {
        for (const int screen : visibleScreens())
            if (screen >= 25 && screen <= 27)
                return screen;
        return 0;
    }
    QString grade(const char* label) const { return control<ui::Label>(21, label).caption(); }

    // Reads over a connection of its own with the teacher's login, so it sees only what the
    // courier's connection has committed.
    std::vector<journal::FinalTestResult> onServer(const QString& database) const {
        return journal::PostgresJournal(sharedServer().connection(QStringLiteral("teacher_login"), database))
            .finalTestResults({});
    }

    // Declared before the journal so that it is destroyed after it: the directory must outlast the
    // courier that works on the outbox inside it.
    QTemporaryDir home;
    std::unique_ptr<app::ClassroomJournal> journal;
    // Ten right of eleven gives mark 4; all eleven, as in the stopped-server test, give 5.
    const std::array<bool, journal::kFinalQuestions> tenRight{true, true, true, true, true, true,
                                                              true, true, true, true, false};
};

// Follows one result the whole way: sign-in with two refused attempts, the eleven answers, the
// grade screen's state line before and after sending, then the row as the teacher reads it.
TEST_F(FinalTestRecording, OneRecordWithTheElevenAnswersAndTheGradeScreensMarkReachesTheServer) {
    const QString database = freshJournalDatabase();
    recordOnServer(database);
    QStringList heard; // what a screen reader is told
    QAccessible::setActive(true);
    ui::setAnnouncementSink([&heard](QWidget&, const QString& words) { heard << words; });
    startJournal();
    openFromMainScreen(true);
    ASSERT_NE(signIn(), nullptr);
    // An empty field is refused, and the window stays.
    QTest::keyClick(signIn()->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(messages.messages, QStringList{QStringLiteral("Введите фамилию и имя.")});
    ASSERT_NE(signIn(), nullptr);
    // A name that would not show as itself ("вонави" behind a right-to-left override) is refused.
    typeIntoWindow(QStringLiteral("\u202Eвонави"), QStringLiteral("9А"));
    ASSERT_EQ(messages.messages.size(), 2);
    EXPECT_TRUE(messages.messages[1].contains(QStringLiteral("управляющие символы")));
    ASSERT_NE(signIn(), nullptr);
    // A refused entry stays in the fields, and typeIntoWindow types into whatever has the focus,
    // so both are emptied and the focus is put back on the name.
    signIn()->nameEdit()->clear();
    signIn()->classEdit()->clear();
    signIn()->nameEdit()->setFocus();
    // Outer spaces and the inner run with a no-break space are there to be tidied: the row read
    // back below must hold "Иванова Мария" and "9А".
    typeIntoWindow(QStringLiteral("  Иванова  \u00A0 Мария  "), QStringLiteral(" 9А "));
    EXPECT_EQ(signIn(), nullptr);

    const auto chosen = answerAll(tenRight);
    EXPECT_EQ(grade("Label3"), QStringLiteral("10"));
    EXPECT_EQ(grade("Label4"), QStringLiteral("4"));
    // The grade screen says where the result is, and says it again once it is sent.
    ASSERT_NE(journal->stateLine(), nullptr);
    EXPECT_TRUE(journal->stateLine()->isVisible());
    EXPECT_EQ(journal->stateLine()->window(), &form(21));
    // Has to be checked before waitForDone, after which the line already speaks of the result as
    // recorded.
    EXPECT_EQ(journal->stateLine()->text(),
              QStringLiteral("Результат сохранён на этом компьютере и отправляется в журнал учителя."));
    // A screen reader hears it with the grade as the window opens, and hears the change as it comes.
    EXPECT_EQ(form(21).accessibleDescription(),
              QStringLiteral("Количество правильных ответов: 10 Ваша оценка: 4 Результат сохранён на этом "
                             "компьютере и отправляется в журнал учителя."));
    journal->courier()->waitForDone();
    EXPECT_EQ(journal->stateLine()->text(), QStringLiteral("Результат записан в журнал учителя."));
    // value() gives an empty string for an index out of range, so if nothing was announced this
    // fails as a comparison instead of reading past the list.
    EXPECT_EQ(heard.value(heard.size() - 1), QStringLiteral("Результат записан в журнал учителя."));
    // The sink holds a reference to the local list, so it is taken away before that list goes.
    ui::setAnnouncementSink({});
    QAccessible::setActive(false);
    // The result again, and the first screen again: nothing more is written or asked.
    click(27, "SpeedButton3");
    click(27, "SpeedButton1");
    click(26, "SpeedButton1");
    EXPECT_EQ(signIn(), nullptr);

    // The grade screen was opened twice, so a single row shows that reopening it does not record
    // the test again.
    const auto stored = onServer(database);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].student, QStringLiteral("Иванова Мария"));
    EXPECT_EQ(stored[0].className, QStringLiteral("9А"));
    EXPECT_EQ(stored[0].computer, journal::thisComputer());
    for (int q = 0; q < journal::kFinalQuestions; ++q) {
        EXPECT_EQ(stored[0].answers[static_cast<size_t>(q)].chosen, chosen[static_cast<size_t>(q)]) << q + 1;
        EXPECT_EQ(stored[0].answers[static_cast<size_t>(q)].right, tenRight[static_cast<size_t>(q)]) << q + 1;
    }
    EXPECT_EQ(stored[0].rightCount, 10);
    EXPECT_EQ(stored[0].mark, 4);
    EXPECT_LE(stored[0].started, stored[0].finished);
    EXPECT_EQ(messages.messages.size(), 2); // nothing beyond the two refusals
}

TEST_F(FinalTestRecording, WithTheServerStoppedTheResultStaysHereAndTheNextStartDeliversItOnce) {
    const QString database = freshJournalDatabase();
    recordOnServer(database);
    startJournal();
    openFromMainScreen(true);
    typeIntoWindow(QStringLiteral("Сидоров Пётр"), QStringLiteral("9Б"));
    // This round must end while the server is still up; otherwise it could meet the stopped server
    // and its failure would mix with that of the result's own round.
    journal->courier()->waitForDone(); // the round at start, with nothing to send
    sharedServer().stop();
    answerAll({true, true, true, true, true, true, true, true, true, true, true});
    journal->courier()->waitForDone();
    EXPECT_EQ(messages.messages, QStringList());
    ASSERT_NE(journal->stateLine(), nullptr);
    const QString said = journal->stateLine()->text();
    EXPECT_TRUE(said.startsWith(
        QStringLiteral("Результат сохранён на этом компьютере и будет отправлен в журнал учителя.\nПока не "
                       "отправлен. Сервер журнала недоступен: сервер не запущен.")))
        << said.toStdString();
    // Where the server is set, for whoever looks into it.
    EXPECT_TRUE(said.contains(home.filePath(QStringLiteral("config/tavrolin/journal.ini")) +
                              QStringLiteral(", раздел [journal], ключ connection")))
        << said.toStdString();
    EXPECT_EQ(journal::Outbox(journal::defaultOutboxPath()).pending().size(), 1u);

    sharedServer().start();
    // The next start of the course: the outbox goes within a few seconds, and only once.
    journal.reset();
    startJournal();
    // The first round comes at a varying moment, so time is moved to the latest one possible.
    // waitForDone then waits for the sending itself, which takes real time.
    advance(journal::Courier::kFirstMaxMs);
    journal->courier()->waitForDone();
    // One more full interval lets a further round come, which must not add a second row.
    advance(journal::Courier::kEveryMaxMs);
    journal->courier()->waitForDone();
    const auto stored = onServer(database);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].student, QStringLiteral("Сидоров Пётр"));
    EXPECT_EQ(stored[0].mark, 5);
    EXPECT_TRUE(journal::Outbox(journal::defaultOutboxPath()).pending().empty());
}

TEST_F(FinalTestRecording, AStartUpMessageHoldsUpNothingTheCourierSendsWhileItIsOpen) {
    const QString database = freshJournalDatabase();
    // "yes" is not an accepted value, which brings up the start-up message, while the connection
    // is good and lets the courier work.
    writeSettings(QStringLiteral("[journal]\nstore=postgresql\nconnection=%1\nrecord_final_test=yes\n")
                      .arg(sharedServer().connection(QStringLiteral("student_login"), database)));
    // Put before the start, so the first round already has something to send.
    journal::Outbox(journal::defaultOutboxPath())
        .put(finalTestOf("Сидоров Пётр", "9Б", minutesAgo(30), kKey));
    HeldMessages box(&messages);
    bool sentWhileOpen = false;
    box.whileOpen = [&] {
        advance(journal::Courier::kFirstMaxMs);
        // Polls the server because the message opens inside startJournal: the journal member is
        // not yet assigned, so its courier cannot be waited for here.
        sentWhileOpen =
            eventually([&] { return countOn(database, QStringLiteral("final_tests")) == 1; }, 20'000);
    };
    startJournal();
    ASSERT_EQ(box.messages.size(), 1);
    EXPECT_TRUE(box.messages[0].contains(QStringLiteral("ключ record_final_test")))
        << box.messages[0].toStdString();
    EXPECT_TRUE(sentWhileOpen);
}

TEST_F(FinalTestRecording, WithRecordingOffTheTestAsksNothingAndWritesNothing) {
    // The case without journal.ini has to come first: home is shared by both passes, and the file
    // written for the second would still be there.
    for (const QString& settings : {QString(), QStringLiteral("[journal]\nrecord_final_test=false\n")}) {
        if (!settings.isEmpty())
            writeSettings(settings);
        startJournal();
        openFromMainScreen(true);
        EXPECT_EQ(signIn(), nullptr);
        for (QWidget* window : QApplication::topLevelWidgets())
            EXPECT_FALSE(window->isVisible() && qobject_cast<QDialog*>(window))
                << qPrintable(window->objectName());
        answerAll(tenRight);
        EXPECT_EQ(grade("Label4"), QStringLiteral("4"));
        EXPECT_FALSE(QFile::exists(journal::defaultOutboxPath()));
        EXPECT_FALSE(QFile::exists(journal::localJournalPath()));
        EXPECT_EQ(messages.messages, QStringList());
        journal.reset();
        // The old screens are destroyed before startUp makes new ones; assigning alone would build
        // the new set while the old still existed.
        screens.reset();
        screens = app::startUp();
    }
}

TEST_F(FinalTestRecording, ABadSettingIsNamedWithItsFileAndKeyAndTheCourseGoesOn) {
    struct Case {
        QString ini;
        QString key;
    };
    // In turn: an unknown store, an unknown truth value, a connection that carries a password, and
    // a server store with no connection at all.
    const Case cases[] = {
        {QStringLiteral("[journal]\nstore=postgres\n"), QStringLiteral("ключ store")},
        {QStringLiteral("[journal]\nrecord_final_test=yes\n"), QStringLiteral("ключ record_final_test")},
        {QStringLiteral("[journal]\nstore=postgresql\nconnection=host=a user=b password=c\n"),
         QStringLiteral("ключ connection")},
        {QStringLiteral("[journal]\nstore=postgresql\n"), QStringLiteral("ключ connection")},
    };
    const QString file = home.filePath(QStringLiteral("config/tavrolin/journal.ini"));
    for (const Case& c : cases) {
        writeSettings(c.ini);
        // Emptied for each case so that the count of one below belongs to this start alone.
        messages.messages.clear();
        startJournal();
        ASSERT_EQ(messages.messages.size(), 1) << c.ini.toStdString();
        EXPECT_TRUE(messages.messages[0].contains(file)) << messages.messages[0].toStdString();
        EXPECT_TRUE(messages.messages[0].contains(c.key)) << messages.messages[0].toStdString();
        journal.reset();
    }
    // Opened after the last bad setting: the test's first screen comes up, and it is the only one
    // visible.
    openFromMainScreen(true);
    EXPECT_EQ(visibleScreens(), std::vector<int>{25});
}

} // namespace

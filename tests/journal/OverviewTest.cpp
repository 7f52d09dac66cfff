// The teacher's class overview, opened as the teacher opens it: signed in on the real server (or
// with the teacher password on this computer), filtered, charted and exported.
#include "Records.h"
#include "Stores.h"

#include "journal/OpenStore.h"
#include "journal/PostgresJournal.h"
#include "journal/SqliteJournal.h"
#include "journal/TeacherPassword.h"
#include "journal_overview/OverviewPage.h"
#include "journal_overview/OverviewWindow.h"
#include "journal_overview/SharesChart.h"
#include "journal_overview/TeacherSignIn.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace testing_support;

class ClassOverview : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    }

    template <typename T> T& in(QWidget& parent, const char* name) {
        T* found = parent.findChild<T*>(QString::fromLatin1(name));
        if (!found)
            throw std::logic_error(std::string("no ") + name);
        return *found;
    }
    void typeAndEnter(QWidget& window, const char* field, const QString& text) {
        auto& edit = in<QLineEdit>(window, field);
        edit.setText(text);
        QTest::keyClick(&edit, Qt::Key_Return);
    }
    void signIn(overview::OverviewWindow& window, const QString& login, const QString& password) {
        if (!login.isNull())
            in<QLineEdit>(window, "Login").setText(login);
        typeAndEnter(window, "Password", password);
    }
    QStringList row(overview::OverviewWindow& window, int r) {
        QTableWidget* table = window.page()->table();
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c)
            cells << (table->item(r, c) ? table->item(r, c)->text() : QString());
        return cells;
    }
    // A spreadsheet's CSV: a byte-order mark, then UTF-8.
    QString readFile(const QString& path) {
        QFile file(path);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << path.toStdString();
        return QString::fromUtf8(bytes.mid(3));
    }

    QTemporaryDir home;
    // Two students of 9А took the test; one of them also practised in the trainer; one of 9Б.
    const journal::FinalTestResult ivanova =
        finalTestOf("Иванова Мария", "9А", "2026-12-01T10:00:00", {1, 2, 1, 2, 2, 1, 2, 1, 1, 1, 2});
    const journal::FinalTestResult petrov =
        finalTestOf("=Петров Пётр", "9А", "2026-12-02T10:00:00", {1, 2, 1, 2, 2, 1, 2, 1, 1, 4, 3});
    const journal::FinalTestResult sidorov =
        finalTestOf("Сидоров Иван", "9Б", "2026-12-03T10:00:00", {2, 1, 2, 1, 1, 2, 1, 2, 2, 2, 1});
    const journal::Attempt practice = attemptOf("Иванова Мария", "", "2026-12-01T12:00:00", 4);
    const journal::Attempt practiceAgain = attemptOf("иванова мария", "", "2026-12-02T12:00:00", 3);

    void writeAll(journal::Journal& journal) {
        for (const auto* r : {&ivanova, &petrov, &sidorov})
            journal.add(*r);
        journal.add(practice);
        journal.add(practiceAgain);
    }
};

TEST_F(ClassOverview, OnTheServerTheTeacherSignsInFiltersAClassChartsItAndExportsBothKinds) {
    const QString database = freshJournalDatabase();
    {
        journal::PostgresJournal student(
            sharedServer().connection(QStringLiteral("student_login"), database));
        writeAll(student);
    }
    journal::Settings settings;
    settings.store = journal::Store::Postgresql;
    // The computer's setting names the student login; the teacher signs in as someone else.
    settings.connection = sharedServer().connection(QStringLiteral("student_login"), database);
    qunsetenv("PGPASSFILE");
    overview::OverviewWindow window(settings);
    window.show();

    signIn(window, QStringLiteral("teacher_login"), QStringLiteral("wrong"));
    // The password typed is wrong, and no password file has anything to do with it.
    EXPECT_TRUE(window.signIn()->refusal()->text().contains(QStringLiteral("Неверный пароль")))
        << window.signIn()->refusal()->text().toStdString();
    EXPECT_FALSE(window.signIn()->refusal()->text().contains(QStringLiteral("pgpass")))
        << window.signIn()->refusal()->text().toStdString();
    signIn(window, QStringLiteral("student_login"), sharedServer().password(QStringLiteral("student_login")));
    EXPECT_TRUE(window.signIn()->refusal()->text().contains(QStringLiteral("не разрешает")))
        << window.signIn()->refusal()->text().toStdString();
    ASSERT_FALSE(window.page()->isVisible());
    signIn(window, QStringLiteral("teacher_login"), sharedServer().password(QStringLiteral("teacher_login")));
    ASSERT_TRUE(window.page()->isVisible());
    EXPECT_EQ(window.page()->table()->rowCount(), 3);

    typeAndEnter(window, "ClassFilter", QStringLiteral("9а"));
    ASSERT_EQ(window.page()->table()->rowCount(), 2);
    const QString tick = QStringLiteral("✓");
    const QString cross = QStringLiteral("✗");
    EXPECT_EQ(row(window, 0), (QStringList{"=Петров Пётр", "9А", "3", "02.12.2026", tick, tick, tick, tick,
                                           tick, tick, tick, tick, tick, cross, cross, "0", ""}));
    EXPECT_EQ(row(window, 1), (QStringList{"Иванова Мария", "9А", "5", "01.12.2026", tick, tick, tick, tick,
                                           tick, tick, tick, tick, tick, tick, tick, "2", "4"}));
    // Of the two tests shown, both got questions 1 to 9 right, one question 10 and 11.
    const journal::RightShares& shares = window.page()->chart()->shares();
    EXPECT_EQ(shares.questions[0], 1.0);
    EXPECT_EQ(shares.questions[9], 0.5);
    EXPECT_EQ(shares.questions[10], 0.5);
    // The two attempts: the couple right both times, the reactions neither, the overall once.
    EXPECT_EQ(shares.steps[journal::Couple], 1.0);
    EXPECT_EQ(shares.steps[journal::Reactions], 0.0);
    EXPECT_EQ(shares.steps[journal::Overall], 0.5);

    window.page()->chooseFile = [this](const QString&, const QString& suggested) {
        return home.filePath(suggested);
    };
    QTest::mouseClick(&in<QPushButton>(window, "ExportFinalTests"), Qt::LeftButton);
    const QString tests = readFile(home.filePath(QStringLiteral("итоговый-тест.csv")));
    const QStringList lines = tests.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << tests.toStdString();
    SCOPED_TRACE(tests.toStdString());
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("\"Ученик\";\"Класс\";\"Компьютер\"")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("\"Иванова Мария\";\"9А\";")));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("\"'=Петров Пётр\";\"9А\";")));
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("\"4 — неверно\";\"3 — неверно\";\"9\";\"3\"")));
    QTest::mouseClick(&in<QPushButton>(window, "ExportAttempts"), Qt::LeftButton);
    EXPECT_EQ(readFile(home.filePath(QStringLiteral("тренажёр.csv"))).count(QStringLiteral("\r\n")), 3);
}

TEST_F(ClassOverview, OnThisComputerTheTeacherPasswordOpensTheJournalFile) {
    {
        journal::SqliteJournal local(journal::localJournalPath());
        writeAll(local);
        journal::TeacherAccess access(local);
        ASSERT_EQ(access.setFirstPassword(QStringLiteral("учитель-9"), QStringLiteral("учитель-9")),
                  QString());
    }
    overview::OverviewWindow window(journal::Settings{});
    window.show();
    signIn(window, QString(), QStringLiteral("не тот"));
    EXPECT_EQ(window.signIn()->refusal()->text(), QStringLiteral("Пароль неверен."));
    signIn(window, QString(), QStringLiteral("учитель-9"));
    ASSERT_TRUE(window.page()->isVisible());
    EXPECT_EQ(window.page()->table()->rowCount(), 3);
    typeAndEnter(window, "FromFilter", QStringLiteral("02.12.2026"));
    EXPECT_EQ(window.page()->table()->rowCount(), 3); // Иванова's second attempt is on the 2nd
    typeAndEnter(window, "FromFilter", QStringLiteral("03.12.2026"));
    EXPECT_EQ(window.page()->table()->rowCount(), 1);
    typeAndEnter(window, "FromFilter", QStringLiteral("3 декабря"));
    EXPECT_EQ(window.page()->table()->rowCount(), 0);
    EXPECT_TRUE(window.page()->status()->text().contains(QStringLiteral("дд.мм.гггг")));
}

} // namespace

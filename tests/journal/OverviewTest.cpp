// The teacher's class overview, opened as the teacher opens it: signed in on the real server (or
// with the teacher password on this computer), filtered, charted and exported.
#include "Records.h"
#include "Stores.h"
#include "support/Printing.h"
#include "support/UnansweringHosts.h"

#include "journal/OpenStore.h"
#include "journal/PostgresJournal.h"
#include "journal/Pq.h"
#include "journal/SqliteJournal.h"
#include "journal/TeacherPassword.h"
#include "journal_overview/ClassListPage.h"
#include "journal_overview/ComputersPage.h"
#include "journal_overview/ItemAnalysisPage.h"
#include "journal_overview/JournalThread.h"
#include "journal_overview/MarksChart.h"
#include "journal_overview/OverviewPage.h"
#include "journal_overview/OverviewWindow.h"
#include "journal_overview/QtTranslations.h"
#include "journal_overview/QuestionText.h"
#include "journal_overview/RemoveBurstDialog.h"
#include "journal_overview/RemoveRecordsDialog.h"
#include "journal_overview/SharesChart.h"
#include "journal_overview/StudentPage.h"
#include "journal_overview/StudentsModel.h"
#include "journal_overview/TeacherSignIn.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace testing_support;

// Drives the real overview window by the object names of its widgets: a test writes records into a
// journal, signs in, types filters, presses buttons, and reads the table's model, the pages or the
// exported files. The window asks its journal on another thread, so after an action that asks the
// journal a test calls settle() before it reads the result.
class ClassOverview : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before a test asks for the path of the local journal, so that the file is made in
        // this test's temporary folder. gtest builds a new fixture for each test, so no journal is
        // carried over from one to the next.
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    }

    // Finds a child widget by type and object name, at any depth. It throws when there is none,
    // because gtest's fatal assertions work only in functions that return void; gtest reports the
    // exception as a failure of the test.
    template <typename T> T& in(QWidget& parent, const char* name) {
        T* found = parent.findChild<T*>(QString::fromLatin1(name));
        if (!found)
            throw std::logic_error(std::string("no ") + name);
        return *found;
    }
    // Until the journal's thread has answered everything asked of it.
    void settle(overview::OverviewWindow& window) {
        // The wait runs the event loop, which lets the answers of the journal's thread reach the
        // window. The assertion leaves just this helper, so after a timeout of 20 seconds the
        // calling test goes on with its next line and the failure already noted.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.thread()->busy(); }, 20000));
    }
    // setText() replaces what the field held, and an empty text therefore clears a filter. Return
    // is what sends the field's value off; setting the text alone asks nothing of the journal.
    void typeAndEnter(overview::OverviewWindow& window, const char* field, const QString& text) {
        auto& edit = in<QLineEdit>(window, field);
        edit.setText(text);
        QTest::keyClick(&edit, Qt::Key_Return);
        settle(window);
    }
    void signIn(overview::OverviewWindow& window, const QString& login, const QString& password) {
        // A null login means that there is no login to type: callers that open the journal on this
        // computer pass QString(), and the field «Login» is then not even looked for, since in()
        // would throw if it were missing.
        if (!login.isNull())
            in<QLineEdit>(window, "Login").setText(login);
        typeAndEnter(window, "Password", password);
    }
    // The computer's setting names the journal on the server by its student login, as a
    // classroom computer's does; the teacher signs in as someone else.
    journal::Settings onServer(const QString& database) {
        journal::Settings settings;
        settings.store = journal::Store::Postgresql;
        settings.connection = sharedServer().connection(QStringLiteral("student_login"), database);
        return settings;
    }
    // The assertion at the end leaves only this helper. Callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE so that the test stops as well and does not go on with a window
    // nobody has signed in to; on failure the refusal's text is printed.
    void signInAsTeacher(overview::OverviewWindow& window) {
        window.show();
        signIn(window, QStringLiteral("teacher_login"),
               sharedServer().password(QStringLiteral("teacher_login")));
        ASSERT_TRUE(window.page()->isVisible()) << window.signIn()->refusal()->text().toStdString();
    }
    int rows(overview::OverviewWindow& window) { return window.page()->students()->rowCount(); }
    // A column of the students' table, as shown.
    QStringList column(overview::OverviewWindow& window, int c, int role = Qt::DisplayRole) {
        // The cells are read from the model and not from the painted table, so columns scrolled
        // out of sight are there too. The rows come in the model's present order, which changes
        // when the table is sorted.
        const overview::StudentsModel* model = window.page()->students();
        QStringList cells;
        for (int r = 0; r < model->rowCount(); ++r)
            cells << model->data(model->index(r, c), role).toString();
        return cells;
    }
    void click(QWidget& widget) { QTest::mouseClick(&widget, Qt::LeftButton); }
    // Opens the journal file with the teacher password, as the teacher does.
    void openLocal(overview::OverviewWindow& window) {
        {
            // The password is set through a journal object that is closed before the window opens
            // the same file. setFirstPassword() answers with an empty text when it has accepted
            // the password, and this one is meant for a journal that has none yet.
            journal::SqliteJournal local(journal::localJournalPath());
            journal::TeacherAccess access(local);
            ASSERT_EQ(access.setFirstPassword(QStringLiteral("учитель-9"), QStringLiteral("учитель-9")),
                      QString());
        }
        window.show();
        signIn(window, QString(), QStringLiteral("учитель-9"));
        ASSERT_TRUE(window.page()->isVisible());
    }
    // Reads one row up to the best mark and leaves out the number of tests. That gives 17 cells:
    // name, class, mark and date, then eleven questions, then the attempts and the best of their
    // marks.
    QStringList row(overview::OverviewWindow& window, int r) {
        const overview::StudentsModel* model = window.page()->students();
        QStringList cells;
        for (int c = 0; c <= overview::StudentsModel::BestMark; ++c)
            if (c != overview::StudentsModel::Tests)
                cells << model->data(model->index(r, c), Qt::DisplayRole).toString();
        return cells;
    }
    // A spreadsheet's CSV: a byte-order mark, then UTF-8.
    QString readFile(const QString& path) {
        // A file that cannot be opened yields empty bytes, which fail the check for the byte-order
        // mark. The mark is three bytes long and is cut off, so callers can compare the first cell
        // from its first character.
        QFile file(path);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << path.toStdString();
        return QString::fromUtf8(bytes.mid(3));
    }

    QTemporaryDir home;
    // Two students of 9А took the test; one of them also practised in the trainer; one of 9Б.
    const journal::FinalTestResult ivanova =
        finalTestOf("Иванова Мария", "9А", "2026-12-01T10:00:00", {1, 2, 1, 2, 2, 1, 2, 1, 1, 1, 2});
    // Differs from Иванова's answers, all of them right, in questions 10 and 11, so it has 9 of 11
    // and the mark 3. The equals sign before the name would make a spreadsheet take the cell for a
    // formula; the exported file is checked for how it deals with that.
    const journal::FinalTestResult petrov =
        finalTestOf("=Петров Пётр", "9А", "2026-12-02T10:00:00", {1, 2, 1, 2, 2, 1, 2, 1, 1, 4, 3});
    // Each answer is the other one of options 1 and 2 than in Иванова's all-right test, so none is
    // right. The student is of 9Б and must drop out when the table is filtered by 9А.
    const journal::FinalTestResult sidorov =
        finalTestOf("Сидоров Иван", "9Б", "2026-12-03T10:00:00", {2, 1, 2, 1, 1, 2, 1, 2, 2, 2, 1});
    // Neither attempt names a class, and the second writes the name in small letters. Both must
    // still be counted for Иванова of 9А, giving her two attempts with 4 as the best mark, and no
    // row of the table may appear for them alone.
    const journal::Attempt practice = attemptOf("Иванова Мария", "", "2026-12-01T12:00:00", 4);
    const journal::Attempt practiceAgain = attemptOf("иванова мария", "", "2026-12-02T12:00:00", 3);

    // Takes the common interface, so that the same five records can be written to the server and
    // to the file on this computer.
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
    // libpq can take a password from a file named by this variable. With it unset, the refusal
    // below is about the password typed in the window and has no reason to mention a password
    // file.
    qunsetenv("PGPASSFILE");
    overview::OverviewWindow window(settings);
    window.show();

    signIn(window, QStringLiteral("teacher_login"), QStringLiteral("wrong"));
    // The password typed is wrong, and no password file has anything to do with it.
    EXPECT_TRUE(window.signIn()->refusal()->text().contains(QStringLiteral("Неверный пароль")))
        << window.signIn()->refusal()->text().toStdString();
    EXPECT_FALSE(window.signIn()->refusal()->text().contains(QStringLiteral("pgpass")))
        << window.signIn()->refusal()->text().toStdString();
    // The student login is given with its right password, so what is refused here is its right to
    // read the class's records, and the text differs from the one for a wrong password. The page
    // must still be hidden after both refusals.
    signIn(window, QStringLiteral("student_login"), sharedServer().password(QStringLiteral("student_login")));
    EXPECT_TRUE(window.signIn()->refusal()->text().contains(QStringLiteral("не разрешает")))
        << window.signIn()->refusal()->text().toStdString();
    ASSERT_FALSE(window.page()->isVisible());
    signIn(window, QStringLiteral("teacher_login"), sharedServer().password(QStringLiteral("teacher_login")));
    ASSERT_TRUE(window.page()->isVisible());
    // Three students from five records: the two attempts without a class went to Иванова's row.
    EXPECT_EQ(rows(window), 3);

    // The class is typed with a small letter and must still find the records written as 9А.
    // Сидоров of 9Б drops out.
    typeAndEnter(window, "ClassFilter", QStringLiteral("9а"));
    ASSERT_EQ(rows(window), 2);
    const QString tick = QStringLiteral("✓");
    const QString cross = QStringLiteral("✗");
    // Nine ticks and two crosses, questions 10 and 11, give the mark 3. The name is shown with its
    // equals sign as it was typed; the guard against formulas belongs to the exported file alone.
    // He made no attempts, so his best mark is empty and not a zero.
    EXPECT_EQ(row(window, 0), (QStringList{"=Петров Пётр", "9А", "3", "02.12.2026", tick, tick, tick, tick,
                                           tick, tick, tick, tick, tick, cross, cross, "0", ""}));
    EXPECT_EQ(row(window, 1), (QStringList{"Иванова Мария", "9А", "5", "01.12.2026", tick, tick, tick, tick,
                                           tick, tick, tick, tick, tick, tick, tick, "2", "4"}));
    // Of the two tests shown, both got questions 1 to 9 right, one question 10 and 11.
    const journal::RightShares& shares = window.page()->chart()->shares();
    EXPECT_EQ(shares.questions[0], 1.0);
    // Index 9 is question 10. One of the two tests shown has it right, which makes 0.5, a value a
    // double holds exactly, so plain equality will do.
    EXPECT_EQ(shares.questions[9], 0.5);
    EXPECT_EQ(shares.questions[10], 0.5);
    // The two attempts: the couple right both times, the reactions neither, the overall once.
    EXPECT_EQ(shares.steps[journal::Couple], 1.0);
    EXPECT_EQ(shares.steps[journal::Reactions], 0.0);
    EXPECT_EQ(shares.steps[journal::Overall], 0.5);

    QStringList suggestions;
    // Stands in for the file dialog, which would block the test. It notes the name the page
    // suggests and saves under that name in the temporary home, so the names and the files can
    // both be checked.
    window.page()->chooseFile = [this, &suggestions](const QString&, const QString& suggested,
                                                     const QString&) {
        suggestions << suggested;
        return home.filePath(suggested);
    };
    QTest::mouseClick(&in<QPushButton>(window, "ExportFinalTests"), Qt::LeftButton);
    settle(window);
    // Named by the class and the day it was read.
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    // The class stands in the file's name as it was typed into the filter, «9а» with a small
    // letter, and not as the records have it.
    ASSERT_EQ(suggestions.value(0), QStringLiteral("итоговый-тест-9а-%1.csv").arg(today));
    const QString tests = readFile(home.filePath(suggestions[0]));
    const QStringList lines = tests.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // The heading and two tests. The file ends its lines with a carriage return and a line feed,
    // and the empty piece after the last of them is skipped.
    ASSERT_EQ(lines.size(), 3) << tests.toStdString();
    SCOPED_TRACE(tests.toStdString());
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("\"Ученик\";\"Класс\";\"Компьютер\"")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("\"Иванова Мария\";\"9А\";")));
    // An apostrophe is put before the equals sign, so that a spreadsheet takes the cell as text
    // and does not work it out as a formula.
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("\"'=Петров Пётр\";\"9А\";")));
    // The server's count and mark; the screen showed the same, so nothing beside them.
    EXPECT_TRUE(
        lines[2].endsWith(QStringLiteral("\"4 — неверно\";\"3 — неверно\";\"9\";\"3\";\"\";\"\";\"\"")));
    // Each answer as the student gave it, option 1 among them: the option and whether it was right.
    const QString right = QStringLiteral("\"%1 — верно\"");
    QStringList answers;
    for (const int option : {1, 2, 1, 2, 2, 1, 2, 1, 1, 1, 2})
        answers << right.arg(option);
    // The first five cells come before the answers, and the next eleven are the answers to
    // questions 1 to 11. Splitting at the semicolon works because no cell up to there contains
    // one.
    EXPECT_EQ(lines[1].split(QLatin1Char(';')).mid(5, 11), answers);
    QTest::mouseClick(&in<QPushButton>(window, "ExportAttempts"), Qt::LeftButton);
    settle(window);
    ASSERT_EQ(suggestions.value(1), QStringLiteral("тренажёр-9а-%1.csv").arg(today));
    // Three line ends: the heading and Иванова's two attempts. They name no class themselves and
    // are exported with 9А because they belong to a student of it.
    EXPECT_EQ(readFile(home.filePath(suggestions[1])).count(QStringLiteral("\r\n")), 3);
}

// What the teacher's table says of the student named, column by column.
QMap<int, QString> cellsOf(const overview::StudentsModel& model, const QString& student) {
    // The map is keyed by the column's number, so a caller can ask for StudentsModel::Note by
    // name. A student without a row gives an empty map, and value() then returns an empty text.
    // Should two rows have the same name, the later one is kept.
    QMap<int, QString> cells;
    for (int r = 0; r < model.rowCount(); ++r)
        if (model.data(model.index(r, overview::StudentsModel::Name), Qt::DisplayRole).toString() == student)
            for (int c = 0; c < overview::StudentsModel::Columns; ++c)
                cells[c] = model.data(model.index(r, c), Qt::DisplayRole).toString();
    return cells;
}

TEST_F(ClassOverview, OnTheServerAScreenThatShowedAnotherMarkIsNotedWhereverTheTeacherReadsTheRecord) {
    const QString database = freshJournalDatabase();
    {
        // What a student with the class's login sends by hand: eleven first options (six of them
        // right) said to be 11 of 11 and a 5; a trainer attempt with no step right said to be a 5.
        pq::Connection student(
            {{"dbname", sharedServer().connection(QStringLiteral("student_login"), database)}});
        // The SQL function is called directly, because the test needs a count and a mark that do
        // not follow from the answers. The two places for minutes are filled by arg(), while $1 to
        // $4 are parameters of the statement. An empty answer means that the server took the
        // record.
        const QString test = QStringLiteral(
            "SELECT tavrolin.add_final_test(gen_random_uuid(), $1, '9А', 'pc-07', now() - interval '%1 "
            "minutes', now() - interval '%2 minutes', $2::smallint[], $3::integer, $4::integer)");
        ASSERT_EQ(student
                      .run(test.arg(40).arg(30),
                           {QStringLiteral("Врун Пятёрка"), QStringLiteral("{1,1,1,1,1,1,1,1,1,1,1}"),
                            QStringLiteral("11"), QStringLiteral("5")})
                      .text(0, 0),
                  QString());
        // He took it again later, honestly: all right, and a 5 said.
        ASSERT_EQ(student
                      .run(test.arg(20).arg(10),
                           {QStringLiteral("Врун Пятёрка"), QStringLiteral("{1,2,1,2,2,1,2,1,1,1,2}"),
                            QStringLiteral("11"), QStringLiteral("5")})
                      .text(0, 0),
                  QString());
        // All five steps are sent as wrong, with 5 as the mark the screen showed. The server works
        // out a 2, and the two marks must later stand side by side.
        ASSERT_EQ(student
                      .run(QStringLiteral(
                          "SELECT tavrolin.add_attempt(gen_random_uuid(), 'Лжец', '', 'pc-08', now() - "
                          "interval '5 minutes', 'hydrogen', 'Zn', 'Cu', '{f,f,f,f,f}', 5)"))
                      .text(0, 0),
                  QString());
        journal::PostgresJournal honest(sharedServer().connection(QStringLiteral("student_login"), database));
        // A student whose screen and server agree. Her note must stay empty under each filter,
        // which shows that the remark is not simply put on everyone.
        honest.add(finalTestOf("Честная Ученица", "9А",
                               QDateTime::currentDateTime().addSecs(-600).toString(Qt::ISODate), kKey));
    }
    overview::OverviewWindow window(onServer(database));
    ASSERT_NO_FATAL_FAILURE(signInAsTeacher(window));
    overview::OverviewPage& page = *window.page();
    const int mark = overview::StudentsModel::Mark;
    const int note = overview::StudentsModel::Note;

    // Over every day (the server's rows of students), over days (summed from the records), and with
    // the class's list in force (the rows put under the listed students).
    const struct {
        // An empty text in either field means no such filter.
        QString from;
        QString className;
    } filters[] = {{QString(), QString()},
                   {QDate::currentDate().addDays(-1).toString(QStringLiteral("dd.MM.yyyy")), QString()},
                   {QString(), QStringLiteral("9А")}};
    for (const auto& filter : filters) {
        SCOPED_TRACE(filter.from.toStdString() + " " + filter.className.toStdString());
        if (!filter.className.isEmpty()) {
            // Reached in the third round alone, the one with a class, so the first two rounds see
            // the journal before there is a list. Лжец is on the list because his attempt names no
            // class: the list is what puts him in 9А.
            journal::PostgresJournal teacher(
                sharedServer().connection(QStringLiteral("teacher_login"), database));
            teacher.setClassList({QStringLiteral("9А"),
                                  {QStringLiteral("Врун Пятёрка"), QStringLiteral("Лжец"),
                                   QStringLiteral("Честная Ученица")}});
        }
        // The class is merely set here; the Return pressed in the field of the first day, on the
        // next line, applies both filters together.
        in<QLineEdit>(window, "ClassFilter").setText(filter.className);
        typeAndEnter(window, "FromFilter", filter.from);
        const QMap<int, QString> liar = cellsOf(*page.students(), QStringLiteral("Врун Пятёрка"));
        // The server's mark counts; what the screen said stands beside it.
        EXPECT_EQ(liar.value(mark), QStringLiteral("2 (экран: 5)"));
        // Eleven first options are right where the key has a 1, in questions 1, 3, 6, 8, 9 and 10.
        // Six of eleven make a 2, while the screen is said to have shown 5 for 11 of 11.
        EXPECT_EQ(liar.value(note), QStringLiteral("на экране ученика: 5 (11 из 11)"));
        const QMap<int, QString> trainer = cellsOf(*page.students(), QStringLiteral("Лжец"));
        EXPECT_EQ(trainer.value(overview::StudentsModel::BestMark), QStringLiteral("2"));
        EXPECT_EQ(trainer.value(note),
                  QStringLiteral("попыток тренажёра, где экран показал другую оценку: 1"));
        EXPECT_EQ(cellsOf(*page.students(), QStringLiteral("Честная Ученица")).value(note), QString());
    }
    // His latest test agrees with its screen; the first is still noted.
    auto& which = in<QComboBox>(window, "WhichTest");
    // Index 1 counts a student's latest test in place of the first. The table is read straight
    // after, with no settle(), so the change must take effect at once. The later test really has
    // all eleven right: its 5 needs no remark, but the note still tells of the other test.
    which.setCurrentIndex(1);
    EXPECT_EQ(cellsOf(*page.students(), QStringLiteral("Врун Пятёрка")).value(mark), QStringLiteral("5"));
    EXPECT_EQ(cellsOf(*page.students(), QStringLiteral("Врун Пятёрка")).value(note),
              QStringLiteral("ещё тестов, где экран показал другое: 1"));
    which.setCurrentIndex(0);

    // Each student's page: the test with what the screen showed, the attempt with its screen's mark.
    const auto open = [&](const QString& student) {
        // Goes back to the table, makes the student's row current and opens it with Enter, as with
        // the keyboard. The row is looked up by name in each call, so the order of the table does
        // not matter.
        page.tabs()->setCurrentIndex(0);
        page.table()->setFocus();
        for (int r = 0; r < page.students()->rowCount(); ++r)
            if (page.students()->rowAt(r).student == student)
                page.table()->setCurrentIndex(page.students()->index(r, 0));
        QTest::keyClick(page.table(), Qt::Key_Return);
        settle(window);
        EXPECT_TRUE(page.student()->title()->text().startsWith(student));
    };
    open(QStringLiteral("Врун Пятёрка"));
    const QString tests = page.student()->tests()->toPlainText();
    EXPECT_TRUE(tests.contains(QStringLiteral("Тест 1 из 2: "))) << tests.toStdString();
    EXPECT_TRUE(tests.contains(QStringLiteral("(верно 6 из 11)"))) << tests.toStdString();
    // Once and not twice: the remark belongs to the first of his two tests, and the second agrees
    // with its screen.
    EXPECT_EQ(tests.count(QStringLiteral("На экране ученика: 5 (11 из 11).")), 1) << tests.toStdString();
    open(QStringLiteral("Лжец"));
    QTableWidget* attempts = page.student()->attempts();
    ASSERT_EQ(attempts->rowCount(), 1);
    // Finds the column by its heading, so a column added or moved does not break the test. A
    // heading that is not there comes back as a text saying so, which then appears in the failure
    // of the comparison.
    const auto under = [attempts](const QString& heading) {
        for (int c = 0; c < attempts->columnCount(); ++c)
            if (attempts->horizontalHeaderItem(c)->text() == heading)
                return attempts->item(0, c)->text();
        return QStringLiteral("no column ") + heading;
    };
    EXPECT_EQ(under(QStringLiteral("Оценка")), QStringLiteral("2 (экран: 5)"));
    EXPECT_EQ(under(QStringLiteral("Примечание")), QStringLiteral("на экране ученика: 5"));

    // The spreadsheets and the report.
    page.chooseFile = [this](const QString&, const QString& suggested, const QString&) {
        return home.filePath(suggested);
    };
    const QString day = QDate::currentDate().toString(Qt::ISODate);
    // The four exports are asked for one after another without waiting in between. The one
    // settle() below waits until the thread has answered them all, and only then are the files
    // read.
    for (const char* button : {"ExportFinalTests", "ExportAttempts", "ExportFigures", "ExportReport"})
        click(in<QPushButton>(window, button));
    settle(window);
    // Returns the first line that begins with the text, or an empty text if there is none, in
    // which case the endsWith() checks fail. Врун Пятёрка has two tests in the file, so the
    // earlier one, with the 6 right answers, has to come first.
    const auto lineOf = [this](const QString& file, const QString& start) {
        for (const QString& line : readFile(home.filePath(file)).split(QStringLiteral("\r\n")))
            if (line.startsWith(start))
                return line;
        return QString();
    };
    // The server's count and mark, then the screen's, then the note.
    EXPECT_TRUE(
        lineOf(QStringLiteral("итоговый-тест-9А-%1.csv").arg(day), QStringLiteral("\"Врун Пятёрка\""))
            .endsWith(QStringLiteral("\"6\";\"2\";\"11\";\"5\";\"на экране ученика: 5 (11 из 11)\"")));
    EXPECT_TRUE(
        lineOf(QStringLiteral("итоговый-тест-9А-%1.csv").arg(day), QStringLiteral("\"Честная Ученица\""))
            .endsWith(QStringLiteral("\"11\";\"5\";\"\";\"\";\"\"")));
    EXPECT_TRUE(lineOf(QStringLiteral("тренажёр-9А-%1.csv").arg(day), QStringLiteral("\"Лжец\""))
                    .endsWith(QStringLiteral("\"2\";\"5\";\"на экране ученика: 5\"")));
    // The last three cells are the screen's mark, the screen's count and the note. Here the mark
    // comes before the count, while in the file of tests the count comes first. The size is
    // checked before mid() is given a start counted from the end.
    const QStringList figures =
        lineOf(QStringLiteral("показатели-9А-%1.csv").arg(day), QStringLiteral("\"Врун Пятёрка\""))
            .split(QLatin1Char(';'));
    ASSERT_GE(figures.size(), 3);
    EXPECT_EQ(figures.mid(figures.size() - 3),
              (QStringList{"5", "11", "\"на экране ученика: 5 (11 из 11)\""}));
    // The name «-» sends the text of the PDF to standard output. simplified() then turns line
    // breaks and runs of blanks into single blanks, so a note the report has wrapped over two
    // lines is still found.
    QProcess words;
    words.start(QStringLiteral("pdftotext"),
                {home.filePath(QStringLiteral("отчёт-9А-%1.pdf").arg(day)), QStringLiteral("-")});
    ASSERT_TRUE(words.waitForFinished(30000) && words.exitCode() == 0);
    const QString report = QString::fromUtf8(words.readAllStandardOutput()).simplified();
    for (const QString& expected :
         {QStringLiteral("Врун Пятёрка: на экране ученика: 5 (11 из 11)"),
          QStringLiteral("Лжец: попыток тренажёра, где экран показал другую оценку: 1")})
        EXPECT_TRUE(report.contains(expected)) << expected.toStdString() << "\n" << report.toStdString();
}

TEST_F(ClassOverview, OnThisComputerTheTeacherPasswordOpensTheJournalFile) {
    {
        // The records and the first password are written in a block of their own, so the file is
        // closed before the window opens it. Default settings then lead the window to this file
        // and to a sign-in without a login.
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
    EXPECT_EQ(rows(window), 3);
    typeAndEnter(window, "FromFilter", QStringLiteral("02.12.2026"));
    EXPECT_EQ(rows(window), 3); // Иванова's second attempt is on the 2nd
    // The first day is part of the range: Сидоров's test on the 3rd stays, while Петров's on the
    // 2nd and Иванова's last attempt, also on the 2nd, are out.
    typeAndEnter(window, "FromFilter", QStringLiteral("03.12.2026"));
    EXPECT_EQ(rows(window), 1);
    // A text that is no date in the expected form is not passed over as if the field were empty:
    // the table is emptied and the status names the form to use.
    typeAndEnter(window, "FromFilter", QStringLiteral("3 декабря"));
    EXPECT_EQ(rows(window), 0);
    EXPECT_TRUE(window.page()->status()->text().contains(QStringLiteral("дд.мм.гггг")));
}

TEST_F(ClassOverview, TheTeacherKeepsTheClassListAttachesANameAndOpensAQuestionAndAStudent) {
    {
        journal::SqliteJournal local(journal::localJournalPath());
        // The name and the class are in small letters and must still be matched with «Иванов Иван»
        // of 9А on the list. Question 7 is the one wrong answer, option 1 where the key has 2; ten
        // of eleven make a 4.
        local.add(finalTestOf("иванов иван", "9a", "2026-12-01T10:00:00", {1, 2, 1, 2, 2, 1, 1, 1, 1, 1, 2}));
        // Also wrong in question 7 alone, with another wrong option, so the question's page has
        // two different options to name students under.
        local.add(finalTestOf("Петров Пётр", "9А", "2026-12-01T10:05:00", {1, 2, 1, 2, 2, 1, 4, 1, 1, 1, 2}));
        local.add(finalTestOf("Сидорова Ана", "9А", "2026-12-01T10:10:00", kKey));
        local.add(finalTestOf("Петров Пётр", "9А", "2026-12-05T10:05:00", kKey)); // taken again, all right
        // No test and no class, just an attempt. Before there is a list he cannot be placed in 9А;
        // once the list names him, his row must show the one attempt.
        local.add(attemptOf("Кузнецов Олег", "", "2026-12-02T12:00:00", 4));
    }
    overview::OverviewWindow window(journal::Settings{});
    openLocal(window);
    overview::OverviewPage& page = *window.page();
    typeAndEnter(window, "ClassFilter", QStringLiteral("9А"));
    ASSERT_EQ(rows(window), 3); // no list yet: the names as typed; Кузнецов took no test in 9А

    page.tabs()->setCurrentWidget(page.classList());
    // Typed in, as the teacher types it.
    page.classList()->editor()->insertPlainText(
        QStringLiteral("Иванов Иван\nПетров Пётр\nСидорова Анна\nКузнецов Олег\nСмирнова Ольга\n"));
    click(in<QPushButton>(window, "SaveList"));
    settle(window);
    EXPECT_FALSE(page.classList()->editor()->document()->isModified()) << "saved, the list is the journal's";
    const int name = overview::StudentsModel::Name;
    const int mark = overview::StudentsModel::Mark;
    // The listed students come first, in the order of the list and spelt as the list spells them.
    // A student with no records has a row as well, and the one typed name that matches nobody
    // stands at the end.
    EXPECT_EQ(column(window, name), (QStringList{"Иванов Иван", "Петров Пётр", "Сидорова Анна",
                                                 "Кузнецов Олег", "Смирнова Ольга", "Сидорова Ана"}));
    EXPECT_EQ(column(window, mark),
              (QStringList{"4", "4", "не проходил", "не проходил", "не проходил", "5"}));
    EXPECT_EQ(column(window, overview::StudentsModel::Attempts).value(3), QStringLiteral("1"));

    // The name that is no one on the list is offered the nearest listed name, and attached.
    QTableWidget* unlisted = page.classList()->unlisted();
    // One row for each name that the list does not have: the name in column 0, a box of listed
    // names in column 1 and the button that attaches it in column 2.
    ASSERT_EQ(unlisted->rowCount(), 1);
    EXPECT_EQ(unlisted->item(0, 0)->text(), QStringLiteral("Сидорова Ана"));
    EXPECT_EQ(qobject_cast<QComboBox*>(unlisted->cellWidget(0, 1))->currentText(),
              QStringLiteral("Сидорова Анна"));
    click(*qobject_cast<QPushButton*>(unlisted->cellWidget(0, 2)));
    settle(window);
    // Five rows in place of six: the row of «Сидорова Ана» is gone and its test now counts for
    // «Сидорова Анна», the third on the list, whose mark turns from «не проходил» to 5.
    EXPECT_EQ(column(window, name).size(), 5);
    EXPECT_EQ(column(window, mark).value(2), QStringLiteral("5"));
    EXPECT_EQ(page.classList()->attached()->rowCount(), 1);
    {
        journal::SqliteJournal local(journal::localJournalPath());
        // Attaching a name changes how records are grouped and not the records themselves: the
        // third test still holds the name as it was typed.
        EXPECT_EQ(local.finalTestResults({}).at(2).student, QStringLiteral("Сидорова Ана"));
    }

    // A name typed but not yet saved stays while the page is shown again for the latest test.
    QPlainTextEdit* editor = page.classList()->editor();
    // Inserting at the cursor marks the document as modified, as typing does. setPlainText() would
    // leave it unmodified, and the case tried here, of an unsaved list, would not arise.
    editor->moveCursor(QTextCursor::End);
    editor->insertPlainText(QStringLiteral("Орлов Игорь")); // as typed: the list is now unsaved
    in<QComboBox>(window, "WhichTest").setCurrentIndex(1);
    settle(window);
    EXPECT_TRUE(editor->toPlainText().endsWith(QStringLiteral("Орлов Игорь")))
        << editor->toPlainText().toStdString();
    in<QComboBox>(window, "WhichTest").setCurrentIndex(0);
    settle(window);

    // A cross is read out as what it means.
    EXPECT_EQ(page.students()
                  ->data(page.students()->index(0, overview::StudentsModel::FirstQuestion + 6),
                         Qt::AccessibleTextRole)
                  .toString(),
              QStringLiteral("вопрос 7: неверно"));
    // Sorted by the mark with a click on its heading; a 4 on pale green, a 5 on green, the number written.
    QHeaderView* header = page.table()->horizontalHeader();
    // A header view gets its mouse events through its viewport. The point lies 5 pixels inside the
    // left edge of the column of marks and halfway down, away from the border that would start a
    // resize.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(mark) + 5, header->height() / 2));
    // In ascending order those who took no test come before the numbers. From here on the rows are
    // in this order, and the indexes 2 and 4 below are the first 4 and the 5.
    EXPECT_EQ(column(window, mark), (QStringList{"не проходил", "не проходил", "4", "4", "5"}));
    const QColor four =
        page.students()->data(page.students()->index(2, mark), Qt::BackgroundRole).value<QColor>();
    const QColor five =
        page.students()->data(page.students()->index(4, mark), Qt::BackgroundRole).value<QColor>();
    EXPECT_GT(five.green(), five.red());
    EXPECT_GT(four.green(), four.blue());

    // Question 7's bar: its text as the course shows it, who chose each wrong option.
    EXPECT_EQ(page.chart()->bar(6)->accessibleName(), QStringLiteral("Вопрос 7: верно 33 %"));
    // Three tests are counted at this point, the first of each student: Иванов and Петров have
    // question 7 wrong and Сидорова has it right, hence 33 %. Clicking the bar must open the page
    // of questions at this very question.
    click(*page.chart()->bar(6));
    ASSERT_EQ(page.tabs()->currentWidget(), page.questions());
    const QString question = page.questions()->detail()->toPlainText();
    EXPECT_TRUE(
        question.contains(QStringLiteral("Уравнение катодного процесса оцинкованного свинца в кислой среде")))
        << question.toStdString();
    // The wrong options are shown with the names of those who chose them: option 1 by Иванов,
    // option 4 by Петров.
    EXPECT_TRUE(question.contains(QStringLiteral("Иванов Иван"))) << question.toStdString();
    EXPECT_TRUE(question.contains(QStringLiteral("Петров Пётр")));
    EXPECT_TRUE(question.contains(QStringLiteral("верный")));
    // Its row of the item analysis: one of three right.
    EXPECT_EQ(page.questions()->questionTable()->item(6, 1)->text(), QStringLiteral("33 %"));

    // The student chosen in the table, with Enter: every test beside the right answers.
    page.tabs()->setCurrentIndex(0);
    page.table()->setFocus();
    // Row 2 is the first 4 of the sorted table. The checks below expect a student with one test
    // and one wrong answer; that is Иванов, since Петров has taken the test twice.
    page.table()->setCurrentIndex(page.students()->index(2, name));
    const QString chosen = page.students()->data(page.students()->index(2, name), Qt::DisplayRole).toString();
    QTest::keyClick(page.table(), Qt::Key_Return);
    settle(window);
    ASSERT_EQ(page.tabs()->currentWidget(), page.student());
    EXPECT_TRUE(page.student()->title()->text().startsWith(chosen));
    const QString tests = page.student()->tests()->toPlainText();
    EXPECT_TRUE(tests.contains(QStringLiteral("Тест 1 из 1"))) << tests.toStdString();
    EXPECT_EQ(tests.count(QStringLiteral("✗ неверно")), 1) << tests.toStdString();

    // Петров's latest test counts instead of his first when the teacher says so.
    page.tabs()->setCurrentIndex(0);
    auto& which = in<QComboBox>(window, "WhichTest");
    which.setFocus();
    // The arrow key moves the box from the first test to the latest, by the keyboard this time and
    // not by setting the index.
    QTest::keyClick(&which, Qt::Key_Down);
    // The row is looked up again, because the table is sorted by the mark and his has just changed
    // from 4 to 5. indexOf() gives -1 if the name is missing, which the next line catches.
    const int petrovRow = int(column(window, name).indexOf(QStringLiteral("Петров Пётр")));
    ASSERT_GE(petrovRow, 0);
    EXPECT_EQ(column(window, mark).value(petrovRow), QStringLiteral("5"));
    // With Петров's second test counted, question 7 is right for him and for Сидорова but not for
    // Иванов: two of three. Before the change it was one of three.
    EXPECT_EQ(page.chart()->shares().questions[6], 2.0 / 3);
}

TEST_F(ClassOverview, ATrainerAttemptWithoutAClassCountsOnceUnderTheStudentItBelongsTo) {
    // Иванов Иван of 9А took the test, 7Б lists an Иванов Иван of its own; 7Б and 9Б both list a
    // Сидоров Пётр; Петрова Анна is no one else's name. The trainer asked none of them the class.
    const auto write = [](journal::Journal& journal) {
        // Ten minutes ago by the present clock and not a fixed date, since the same records are
        // also sent to the real server.
        const QString now = QDateTime::currentDateTime().addSecs(-600).toString(Qt::ISODate);
        journal.add(finalTestOf("Иванов Иван", "9А", now, kKey));
        // One attempt for each of three names, none with a class. The names stand for the three
        // cases: on one list and with a test in another class, on two lists, and on one list
        // alone.
        for (const char* name : {"Иванов Иван", "Сидоров Пётр", "Петрова Анна"})
            journal.add(attemptOf(QString::fromUtf8(name), "", now, 4));
    };
    const std::vector<journal::ClassList> lists{
        {QStringLiteral("7Б"),
         {QStringLiteral("Иванов Иван"), QStringLiteral("Петрова Анна"), QStringLiteral("Сидоров Пётр")}},
        {QStringLiteral("9Б"), {QStringLiteral("Сидоров Пётр")}}};
    // Run against the server's journal and against the file, with the same expected texts, so the
    // two stores must share out such attempts in the same way.
    const auto check = [&](overview::OverviewWindow& window) {
        // What the table says of a student of a class: attempts counted, and the note.
        const auto shown = [&](const QString& className, const QString& student) {
            // Joins the number of attempts and the note into one text, such as «1 | » for one
            // attempt and no note, so that a single comparison covers both. A missing row gives
            // «no row», which differs from an existing row with nothing in it.
            const overview::StudentsModel& model = *window.page()->students();
            for (int r = 0; r < model.rowCount(); ++r)
                if (model.rowAt(r).student == student && model.rowAt(r).className == className)
                    return (model.data(model.index(r, overview::StudentsModel::Attempts), Qt::DisplayRole)
                                .toString() +
                            QStringLiteral(" | ") +
                            model.data(model.index(r, overview::StudentsModel::Note), Qt::DisplayRole)
                                .toString())
                        .toStdString();
            return std::string("no row");
        };
        // The rule behind the three notes: an attempt without a class goes to the student whose
        // name stands on exactly one list. Иванов of 9А took a test but is on no list, so the
        // attempt goes to 7Б, and the notes on both rows say so.
        const QString elsewhere =
            QStringLiteral("попытки тренажёра без класса (1) засчитаны ученику 7Б с тем же именем");
        const QString alsoIn9A =
            QStringLiteral("попытки тренажёра без класса: такое же имя есть в классе 9А");
        const QString nowhere = QStringLiteral(
            "попытки тренажёра без класса (1) не засчитаны никому: такое же имя есть в классах 7Б, 9Б");
        // The whole school, then each class.
        typeAndEnter(window, "ClassFilter", QString());
        EXPECT_EQ(shown(QStringLiteral("9А"), QStringLiteral("Иванов Иван")),
                  ("0 | " + elsewhere).toStdString());
        EXPECT_EQ(shown(QStringLiteral("7Б"), QStringLiteral("Иванов Иван")),
                  ("1 | " + alsoIn9A).toStdString());
        // Of two lists, neither: the attempts stand apart, named as no one's.
        EXPECT_EQ(shown(QString(), QStringLiteral("Сидоров Пётр")), ("0 | " + nowhere).toStdString());
        // With the whole school shown, a row without a class carries the note on Сидоров's
        // attempt, so the rows of 7Б and 9Б stay free of it. When the table is narrowed to one of
        // the two classes, the same note moves to the student's row there.
        EXPECT_EQ(shown(QStringLiteral("7Б"), QStringLiteral("Сидоров Пётр")), std::string("0 | "));
        EXPECT_EQ(shown(QStringLiteral("9Б"), QStringLiteral("Сидоров Пётр")), std::string("0 | "));
        EXPECT_EQ(shown(QStringLiteral("7Б"), QStringLiteral("Петрова Анна")), std::string("1 | "));
        typeAndEnter(window, "ClassFilter", QStringLiteral("7Б"));
        EXPECT_EQ(shown(QStringLiteral("7Б"), QStringLiteral("Иванов Иван")),
                  ("1 | " + alsoIn9A).toStdString());
        EXPECT_EQ(shown(QStringLiteral("7Б"), QStringLiteral("Сидоров Пётр")),
                  ("0 | " + nowhere).toStdString());
        EXPECT_EQ(shown(QStringLiteral("7Б"), QStringLiteral("Петрова Анна")), std::string("1 | "));
        typeAndEnter(window, "ClassFilter", QStringLiteral("9А"));
        EXPECT_EQ(shown(QStringLiteral("9А"), QStringLiteral("Иванов Иван")),
                  ("0 | " + elsewhere).toStdString());
        typeAndEnter(window, "ClassFilter", QStringLiteral("9Б"));
        EXPECT_EQ(shown(QStringLiteral("9Б"), QStringLiteral("Сидоров Пётр")),
                  ("0 | " + nowhere).toStdString());
    };
    {
        SCOPED_TRACE("on the server");
        const QString database = freshJournalDatabase();
        journal::PostgresJournal student(
            sharedServer().connection(QStringLiteral("student_login"), database));
        write(student);
        // The attempts are written under the student login and the lists are set under the
        // teacher's, each through a journal of its own; the window then signs in by itself.
        journal::PostgresJournal teacher(
            sharedServer().connection(QStringLiteral("teacher_login"), database));
        for (const journal::ClassList& list : lists)
            teacher.setClassList(list);
        overview::OverviewWindow window(onServer(database));
        ASSERT_NO_FATAL_FAILURE(signInAsTeacher(window));
        check(window);
    }
    {
        SCOPED_TRACE("on this computer");
        {
            // The file is closed at the end of this block, before openLocal() sets the password in
            // it and opens the window.
            journal::SqliteJournal local(journal::localJournalPath());
            write(local);
            for (const journal::ClassList& list : lists)
                local.setClassList(list);
        }
        overview::OverviewWindow window(journal::Settings{});
        openLocal(window);
        check(window);
    }
}

TEST_F(ClassOverview, ANameThatOnlyLooksLikeAListedOneIsShownAsItIsAndNothingIsChosenForIt) {
    // U+200B has no width, so on paper the name looks like «Иванов Иван», yet as a text it differs
    // from the listed name. This is the look-alike that must be neither merged nor suggested.
    const QString forged = QStringLiteral("Ива") + QChar(0x200B) + QStringLiteral("нов Иван");
    {
        journal::SqliteJournal local(journal::localJournalPath());
        local.add(finalTestOf("Иванов Иван", "9А", "2026-12-01T10:00:00", kKey));
        // None of its answers is right, while the real Иванов has all of them right, so the two
        // students' results differ as well as their names.
        local.add(finalTestOf(forged, "9А", "2026-12-01T10:01:00", {2, 1, 2, 1, 1, 2, 1, 2, 2, 2, 1}));
        local.add(finalTestOf("Novikov Kolya", "9А", "2026-12-01T10:02:00", kKey));
        local.add(finalTestOf("Петрова Ана", "9А", "2026-12-01T10:03:00", kKey));
        local.setClassList(
            {QStringLiteral("9А"), {QStringLiteral("Иванов Иван"), QStringLiteral("Петрова Анна")}});
    }
    overview::OverviewWindow window(journal::Settings{});
    openLocal(window);
    typeAndEnter(window, "ClassFilter", QStringLiteral("9А"));
    overview::OverviewPage& page = *window.page();
    // The window writes the hidden character out by its code. cellsOf() compares names as shown,
    // so the look-alike has to be searched for in this form and not by `forged`.
    const QString shown = QStringLiteral("Ива⟨U+200B⟩нов Иван");
    const QMap<int, QString> copy = cellsOf(*page.students(), shown);
    EXPECT_EQ(copy.value(overview::StudentsModel::Note).toStdString(),
              "в имени невидимые знаки: U+200B; нет в списке класса; похоже: Иванов Иван");
    EXPECT_EQ(cellsOf(*page.students(), QStringLiteral("Novikov Kolya"))
                  .value(overview::StudentsModel::Note)
                  .toStdString(),
              "нет в списке класса; близких имён в нём нет");

    page.tabs()->setCurrentWidget(page.classList());
    QTableWidget* unlisted = page.classList()->unlisted();
    // Maps each shown name to its row, so the checks do not depend on the order of the table. at()
    // throws if a name is not there.
    std::map<QString, int> rowOf;
    for (int r = 0; r < unlisted->rowCount(); ++r)
        rowOf[unlisted->item(r, 0)->text()] = r;
    ASSERT_EQ(rowOf.size(), 3u);
    const auto choice = [&](const QString& name) {
        return qobject_cast<QComboBox*>(unlisted->cellWidget(rowOf.at(name), 1));
    };
    // A typo has its near name chosen; the look-alike and the stranger have nothing chosen.
    EXPECT_EQ(choice(QStringLiteral("Петрова Ана"))->currentText(), QStringLiteral("Петрова Анна"));
    // An index of -1 is a box with nothing chosen. For the look-alike the note names the listed
    // student, but the choice is left to the teacher, while the plain typo «Петрова Ана» has its
    // neighbour chosen already.
    EXPECT_EQ(choice(shown)->currentIndex(), -1);
    EXPECT_EQ(choice(QStringLiteral("Novikov Kolya"))->currentIndex(), -1);
    EXPECT_EQ(choice(QStringLiteral("Novikov Kolya"))->placeholderText(),
              QStringLiteral("ближайших нет: выберите"));
    // Pressed with nothing chosen: the page must ask for a choice, and the journal, read again
    // below, must have no name attached.
    click(*qobject_cast<QPushButton*>(unlisted->cellWidget(rowOf.at(shown), 2)));
    settle(window);
    EXPECT_TRUE(page.classList()->status()->text().startsWith(QStringLiteral("Выберите ученика")));
    {
        journal::SqliteJournal local(journal::localJournalPath());
        EXPECT_TRUE(local.aliases().empty());
    }
    // Chosen by the teacher, the name attached is the one the record holds.
    choice(shown)->setCurrentIndex(0);
    // The button is taken from the table anew, since the page may have rebuilt its rows since the
    // first press.
    click(*qobject_cast<QPushButton*>(unlisted->cellWidget(rowOf.at(shown), 2)));
    settle(window);
    journal::SqliteJournal local(journal::localJournalPath());
    ASSERT_EQ(local.aliases().size(), 1u);
    // What is stored is the name with its hidden character, as the record has it, and not the form
    // with the code that the window shows. Otherwise the attachment would not match the record.
    EXPECT_EQ(local.aliases()[0].typed, forged);
    EXPECT_EQ(local.aliases()[0].student, QStringLiteral("Иванов Иван"));
}

TEST_F(ClassOverview, ANameAsLongAsTheJournalTakesLeavesTheMarksInSightAndOnThePage) {
    // With no blank in it, the name gives a layout no place to break the line. A column as wide as
    // the name would push the marks out of the window.
    const QString longest(100, QChar(0x0416)); // a hundred letters, no blank to break at
    {
        journal::SqliteJournal local(journal::localJournalPath());
        local.add(finalTestOf(longest, "9А", "2026-12-01T10:00:00", kKey));
        local.add(ivanova);
    }
    overview::OverviewWindow window(journal::Settings{});
    // The window's size is fixed, because the check below is whether certain columns end within
    // the visible part of the table.
    window.resize(1100, 720);
    openLocal(window);
    typeAndEnter(window, "ClassFilter", QStringLiteral("9А"));
    QTableView& table = *window.page()->table();
    // Two columns are measured, the mark and question 11, the last of the eleven. A column's
    // position in the viewport plus its width is its right edge, which may not lie beyond the
    // viewport's.
    for (const int column : {int(overview::StudentsModel::Mark), overview::StudentsModel::FirstQuestion + 10})
        EXPECT_LE(table.columnViewportPosition(column) + table.columnWidth(column), table.viewport()->width())
            << column;
    // The whole name is still the cell's, for the tooltip and a screen reader.
    const overview::StudentsModel& model = *window.page()->students();
    // The row is searched for by the student's name in the model, which holds it whole even where
    // the cell shows it shortened.
    int row = -1;
    for (int r = 0; r < model.rowCount(); ++r)
        if (model.rowAt(r).student == longest)
            row = r;
    ASSERT_GE(row, 0);
    EXPECT_TRUE(model.data(model.index(row, overview::StudentsModel::Name), Qt::ToolTipRole)
                    .toString()
                    .startsWith(longest));

    window.page()->chooseFile = [this](const QString&, const QString& suggested, const QString&) {
        return home.filePath(suggested);
    };
    click(in<QPushButton>(window, "ExportReport"));
    settle(window);
    // Every word the report prints lies within the page's margins of 2 cm.
    QProcess words;
    // With -bbox the tool prints the page's size and a box for each word, in points of 1/72 inch,
    // as lines of markup that the expressions below pick apart.
    words.start(
        QStringLiteral("pdftotext"),
        {QStringLiteral("-bbox"),
         home.filePath(QStringLiteral("отчёт-9А-%1.pdf").arg(QDate::currentDate().toString(Qt::ISODate))),
         QStringLiteral("-")});
    ASSERT_TRUE(words.waitForFinished(30000) && words.exitCode() == 0);
    const QString boxes = QString::fromUtf8(words.readAllStandardOutput());
    const QRegularExpression page(QStringLiteral("<page width=\"([0-9.]+)\""));
    const double width = page.match(boxes).captured(1).toDouble();
    // A text with no page in it would give a width of 0. An A4 page is about 595 points wide, so a
    // bound of 500 catches that as well as a page of a smaller size.
    ASSERT_GT(width, 500);
    const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    int printed = 0;
    for (auto found = word.globalMatch(boxes); found.hasNext();) {
        const QRegularExpressionMatch w = found.next();
        ++printed;
        // The right margin of 2 cm is 2 / 2.54 * 72, or about 56.7 points. On a page 595 points
        // wide a word must end by about 538; the second capture is the word's right edge and the
        // third its text.
        EXPECT_LE(w.captured(2).toDouble(), width - 2 / 2.54 * 72) << w.captured(3).toStdString();
    }
    // Shows that the expression found words at all. Without it a change in the tool's output would
    // leave the loop empty and the test would pass with nothing measured.
    EXPECT_GT(printed, 50);
}

// Once `ask` has opened a modal window of type T, `act` answers it; waits until it has.
template <typename T> void whenOpened(const std::function<void()>& ask, const std::function<void(T&)>& act) {
    // ask() may not return until the modal window has been closed, so the answer cannot simply
    // follow it in the code. A timer looks for the window every 5 milliseconds and goes on firing
    // in the event loop the window runs. If ask() returns before the window opens, the wait at the
    // end keeps the events going.
    bool handled = false;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // Another modal window, or none, gives a null pointer, and the timer tries again at its
        // next tick.
        auto* opened = dynamic_cast<T*>(QApplication::activeModalWidget());
        if (!opened)
            return;
        // Stopped before `act` runs, because `act` may open a further window with an event loop of
        // its own, and a timer still running would call it a second time from there.
        watch.stop();
        handled = true;
        act(*opened);
    });
    watch.start();
    ask();
    EXPECT_TRUE(QTest::qWaitFor([&] { return handled; }, 20000)) << "nothing opened to answer";
}

// Presses the button of the question now asked whose text is `answer`; says what it asked.
QString answerQuestion(const QString& answer) {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // With no question open there is nothing to press, and the empty text tells the caller that it
    // was not asked.
    if (!box)
        return {};
    // Read before a button is pressed, while the box is still open.
    const QString asked = box->text();
    for (QAbstractButton* button : box->buttons())
        if (button->text() == answer)
            QTest::mouseClick(button, Qt::LeftButton);
    return asked;
}

// What the teacher does in the dialog of a student's records, once `ask` has opened it: ticks the
// records whose rows are given (with the keyboard), presses the remove button and answers the last
// question with `answer`. Says what the dialog listed and what the question said (empty: not asked).
struct RemovalSeen {
    // One text for each record in the dialog, in its order, taken before anything is ticked. Tests
    // use it to find out which row to tick in a later call.
    QStringList listed;
    QString asked;
};
RemovalSeen removeThrough(const std::function<void()>& ask, const QList<int>& ticked, const QString& answer) {
    RemovalSeen seen;
    whenOpened<overview::RemoveRecordsDialog>(ask, [&](overview::RemoveRecordsDialog& dialog) {
        QListWidget* list = dialog.records();
        for (int i = 0; i < list->count(); ++i)
            seen.listed << list->item(i)->text();
        // Space turns the tick of the current row over, so a row given here is expected to start
        // unticked and to be given once.
        for (const int row : ticked) {
            list->setCurrentRow(row);
            QTest::keyClick(list, Qt::Key_Space);
        }
        // With nothing ticked the remove button is disabled. The dialog is closed without a
        // question, and `asked` stays empty.
        if (!dialog.removeButton()->isEnabled()) {
            dialog.reject();
            return;
        }
        // Armed before the click, because the click does not return until the question it opens
        // has been answered. The timer fires in the question's own event loop and presses the
        // button there.
        QTimer::singleShot(0, [&] { seen.asked = answerQuestion(answer); });
        QTest::mouseClick(dialog.removeButton(), Qt::LeftButton);
        // After the answer not to remove, the dialog is still open. It has to be closed here, or
        // ask() would not return.
        if (dialog.isVisible())
            dialog.reject();
    });
    return seen;
}

TEST_F(ClassOverview, TheTeacherRemovesAJunkRecordOfAStudentAfterBeingToldWhatGoes) {
    // An hour earlier on the same day than her real test, and with option 3 throughout, which is
    // right nowhere. As her first test it counts, so her mark is 2 until it is removed.
    const journal::FinalTestResult junk =
        finalTestOf("Иванова Мария", "9А", "2026-12-01T09:00:00", {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
    {
        journal::SqliteJournal local(journal::localJournalPath());
        writeAll(local);
        local.add(junk);
    }
    overview::OverviewWindow window(journal::Settings{});
    openLocal(window);
    overview::OverviewPage& page = *window.page();
    typeAndEnter(window, "NameFilter", QStringLiteral("Иванова Мария"));
    ASSERT_EQ(rows(window), 1);
    // The junk test came first, so it is the one counted.
    EXPECT_EQ(column(window, overview::StudentsModel::Mark), QStringList{"2"});
    page.openStudent(0);
    settle(window);
    ASSERT_TRUE(page.student()->removeButton()->isEnabled());

    // Nothing ticked: nothing can be removed.
    const auto pressRemove = [&page] { QTest::mouseClick(page.student()->removeButton(), Qt::LeftButton); };
    // The first call ticks nothing. It serves to learn what the dialog lists and to show that no
    // question is asked.
    RemovalSeen seen = removeThrough(pressRemove, {}, QStringLiteral("Удалить"));
    ASSERT_EQ(seen.listed.size(), 4); // two tests, two attempts
    EXPECT_EQ(seen.asked, QString());
    // The row is found by the kind, the date and the time at the start of its text, so the test
    // does not assume where the dialog puts it.
    int junkRow = -1;
    for (int i = 0; i < seen.listed.size(); ++i)
        if (seen.listed[i].startsWith(QStringLiteral("Итоговый тест 01.12.2026 09:00")))
            junkRow = i;
    ASSERT_GE(junkRow, 0) << seen.listed.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(seen.listed[junkRow].contains(QStringLiteral("оценка 2 (верно 0 из 11)")))
        << seen.listed[junkRow].toStdString();

    // Asked what goes, the teacher thinks better of it: nothing goes.
    seen = removeThrough(pressRemove, {junkRow}, QStringLiteral("Не удалять"));
    // The question repeats the row ticked, word for word, and gives the student's name with the
    // number of records that would go.
    EXPECT_TRUE(seen.asked.contains(seen.listed[junkRow])) << seen.asked.toStdString();
    EXPECT_TRUE(seen.asked.contains(QStringLiteral("Иванова Мария (1)"))) << seen.asked.toStdString();
    settle(window);
    {
        journal::SqliteJournal local(journal::localJournalPath());
        // Three tests from writeAll() and the junk one. The journal is opened afresh, so the count
        // comes from the file and not from what the window shows.
        EXPECT_EQ(local.finalTestResults({}).size(), 4u);
    }

    // Straight from the student's row of the table, with the Delete key of the window in use.
    window.activateWindow();
    // A key press sent to a window that is not active may find no widget in focus or no shortcut
    // in force, so the test waits for the window to be active first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    page.tabs()->setCurrentIndex(0);
    page.table()->setFocus();
    page.table()->setCurrentIndex(page.students()->index(0, overview::StudentsModel::Name));
    // The row number found in the first listing is used again, so the dialog must list the records
    // in the same order when it is opened from the table. The key also has to take the teacher to
    // the student's page, which the next check confirms.
    seen = removeThrough([&page] { QTest::keyClick(page.table(), Qt::Key_Delete); }, {junkRow},
                         QStringLiteral("Удалить"));
    EXPECT_EQ(page.tabs()->currentWidget(), page.student());
    ASSERT_FALSE(seen.asked.isEmpty());
    settle(window);
    {
        journal::SqliteJournal local(journal::localJournalPath());
        const std::vector<journal::FinalTestResult> left = local.finalTestResults({});
        // One of four tests is gone. The ids show that it was the junk one, and the two attempts
        // show that nothing else of hers went with it.
        ASSERT_EQ(left.size(), 3u);
        for (const journal::FinalTestResult& test : left)
            EXPECT_NE(test.id, junk.id);
        EXPECT_EQ(local.attempts({}).size(), 2u);
    }
    // The student's real test counts now, and their page shows what is left.
    EXPECT_EQ(column(window, overview::StudentsModel::Mark), QStringList{"5"});
    EXPECT_TRUE(page.student()->tests()->toPlainText().contains(QStringLiteral("Тест 1 из 1")))
        << page.student()->tests()->toPlainText().toStdString();
    EXPECT_TRUE(page.status()->text().contains(QStringLiteral("Удалено записей ученика Иванова Мария: 1")))
        << page.status()->text().toStdString();
}

TEST_F(ClassOverview, OnTheServerTheTeacherRemovesARecordOfAStudentThroughTheWindow) {
    const QString database = freshJournalDatabase();
    {
        journal::PostgresJournal student(
            sharedServer().connection(QStringLiteral("student_login"), database));
        writeAll(student);
    }
    // A second journal under the teacher login, apart from the window's, counts the records before
    // and after. The result therefore does not rest on what the window says of itself.
    journal::PostgresJournal teacher(sharedServer().connection(QStringLiteral("teacher_login"), database));
    journal::Filter hisRecords;
    hisRecords.students = QStringList{QStringLiteral("Сидоров Иван")};
    // Tests and attempts are added up, since the dialog lists both kinds and row 0 could be
    // either. For Сидоров the sum is 1, his single test.
    const std::size_t before =
        teacher.finalTestResults(hisRecords).size() + teacher.attempts(hisRecords).size();
    ASSERT_GT(before, 0u);
    overview::OverviewWindow window(onServer(database));
    ASSERT_NO_FATAL_FAILURE(signInAsTeacher(window));
    typeAndEnter(window, "NameFilter", QStringLiteral("Сидоров Иван"));
    ASSERT_EQ(rows(window), 1);
    window.page()->openStudent(0);
    settle(window);
    const RemovalSeen seen = removeThrough(
        [&window] { QTest::mouseClick(window.page()->student()->removeButton(), Qt::LeftButton); }, {0},
        QStringLiteral("Удалить"));
    ASSERT_FALSE(seen.asked.isEmpty());
    settle(window);
    EXPECT_TRUE(
        window.page()->status()->text().contains(QStringLiteral("Удалено записей ученика Сидоров Иван: 1")))
        << window.page()->status()->text().toStdString();
    // Exactly one fewer, which here leaves him with no records.
    EXPECT_EQ(teacher.finalTestResults(hisRecords).size() + teacher.attempts(hisRecords).size(), before - 1);
}

TEST_F(ClassOverview, OnTheServerATestItDoesNotCountSaysWhyBesideIt) {
    const QString database = freshJournalDatabase();
    // One test sent 40 days after it was taken, one that lasted four hours and five minutes, and one
    // as tests are: the server counts only the last.
    const journal::FinalTestResult late = finalTestOf("Поздний Пётр", "9А", minutesAgo(40 * 24 * 60), kKey);
    // Taken today, so its late arrival is no reason against it; moving the start back by (4 * 60 +
    // 5) * 60 = 14700 seconds makes it last 4 hours 5 minutes, over the limit of three hours that
    // the note names.
    journal::FinalTestResult slow = finalTestOf("Поздний Пётр", "9А", minutesAgo(30), kKey);
    slow.started = slow.finished.addSecs(-(4 * 60 + 5) * 60);
    // Nine of eleven right, a 3, while the two tests that do not count have all right. The mark in
    // the table therefore tells which test was taken.
    const journal::FinalTestResult counted =
        finalTestOf("Поздний Пётр", "9А", minutesAgo(10), {1, 2, 1, 2, 2, 1, 2, 1, 1, 4, 3});
    // And a student whose only test lasted too long: still a row of the table, its mark said not to count.
    journal::FinalTestResult onlySlow = finalTestOf("Долгий Дмитрий", "9А", minutesAgo(20), kKey);
    // Five hours, and his one test. He must keep his row with words in place of a mark, so the
    // teacher can tell him from a student who took no test.
    onlySlow.started = onlySlow.finished.addSecs(-5 * 3600);
    {
        journal::PostgresJournal student(
            sharedServer().connection(QStringLiteral("student_login"), database));
        for (const journal::FinalTestResult& test : {late, slow, counted, onlySlow})
            student.add(test);
    }
    overview::OverviewWindow window(onServer(database));
    ASSERT_NO_FATAL_FAILURE(signInAsTeacher(window));
    overview::OverviewPage& page = *window.page();
    const int note = overview::StudentsModel::Note;
    // Over every day (the server's rows of students), and from yesterday (summed from the records,
    // without the test taken 40 days ago).
    for (const auto& [from, lateToo] :
         {std::pair{QString(), true},
          std::pair{QDate::currentDate().addDays(-1).toString(QStringLiteral("dd.MM.yyyy")), false}}) {
        // The pair holds the first day and whether the test of 40 days ago falls within it.
        // Without a first day two of Поздний Пётр's tests are not counted; from yesterday on it is
        // one, as the late test is outside the range. His mark is 3 both times.
        SCOPED_TRACE(from.toStdString());
        typeAndEnter(window, "FromFilter", from);
        ASSERT_EQ(rows(window), 2);
        const QMap<int, QString> pyotr = cellsOf(*page.students(), QStringLiteral("Поздний Пётр"));
        EXPECT_EQ(pyotr.value(overview::StudentsModel::Mark), QStringLiteral("3"));
        EXPECT_EQ(pyotr.value(note), QStringLiteral("тестов не засчитано: %1").arg(lateToo ? 2 : 1));
        const QMap<int, QString> onlyNotCounted = cellsOf(*page.students(), QStringLiteral("Долгий Дмитрий"));
        EXPECT_EQ(onlyNotCounted.value(overview::StudentsModel::Mark), QStringLiteral("тест не засчитан"));
        EXPECT_EQ(onlyNotCounted.value(note), QStringLiteral("тестов не засчитано: 1"));
    }
    typeAndEnter(window, "FromFilter", QString());
    // Opened through the model's row, found by name, after the filter has been cleared, so that
    // his page has all three tests.
    for (int r = 0; r < page.students()->rowCount(); ++r)
        if (page.students()->rowAt(r).student == QStringLiteral("Поздний Пётр"))
            page.openStudent(r);
    settle(window);
    // The note names the day the server received the record, which is today, and the 40 days
    // between the end of the test and that day. It is compared without regard to case, since on
    // the page it may begin a sentence.
    const QString lateNote = QStringLiteral("не засчитан: получен %1, через 40 дн. после окончания")
                                 .arg(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    const QString slowNote = QStringLiteral("не засчитан: длился 4 ч 05 мин, больше 3 часов");
    const QString tests = page.student()->tests()->toPlainText();
    EXPECT_TRUE(tests.contains(lateNote, Qt::CaseInsensitive)) << tests.toStdString();
    EXPECT_TRUE(tests.contains(slowNote, Qt::CaseInsensitive)) << tests.toStdString();
    // Two of his three tests carry the sentence, the late one and the slow one.
    EXPECT_EQ(tests.count(QStringLiteral("не считает его ни первым, ни последним")), 2)
        << tests.toStdString();
    // The chart draws the two apart from the counted one, and says so to a screen reader.
    const auto day = [](const journal::FinalTestResult& test) {
        return test.finished.toString(QStringLiteral("dd.MM.yyyy"));
    };
    // From the oldest to the newest, with «не засчитан» after the two that do not count. A reader
    // of the screen hears what others see in the drawing.
    EXPECT_EQ(page.student()->marks()->accessibleDescription(),
              QStringLiteral("тест %1: 5, не засчитан; тест %2: 5, не засчитан; тест %3: 3")
                  .arg(day(late), day(slow), day(counted)));
    // The list of what may be removed says it beside the two.
    const RemovalSeen seen = removeThrough(
        [&page] { QTest::mouseClick(page.student()->removeButton(), Qt::LeftButton); }, {}, QString());
    // Called with nothing ticked, so that the dialog is just read and closed. The records are
    // listed from the oldest to the newest, which is why the late test is row 0 and the counted
    // one row 2.
    ASSERT_EQ(seen.listed.size(), 3);
    EXPECT_TRUE(seen.listed[0].endsWith(lateNote)) << seen.listed[0].toStdString();
    EXPECT_TRUE(seen.listed[1].endsWith(slowNote)) << seen.listed[1].toStdString();
    EXPECT_FALSE(seen.listed[2].contains(QStringLiteral("не засчитан"))) << seen.listed[2].toStdString();
}

TEST_F(ClassOverview, OnTheServerTheRecordsItSetAsideAreCountedListedWithTheirReasonsAndRemoved) {
    const QString database = freshJournalDatabase();
    {
        journal::PostgresJournal student(
            sharedServer().connection(QStringLiteral("student_login"), database));
        // Ordinary records go in first, so the test can tell the two rows set aside from the three
        // students in the table.
        writeAll(student);
    }
    // Two records the server could not keep, as an upgrade of an older journal sets them aside.
    sharedServer().psql(
        database,
        QStringLiteral(
            "INSERT INTO tavrolin.set_aside (id, kind, school, reason, record, set_aside) VALUES "
            "(gen_random_uuid(), 'final_test', tavrolin.school_of('teacher_login'), 'время: не дата', "
            "'{\"student\": \"Иванов Иван\", \"class\": \"9А\", \"computer\": \"pc1\"}', "
            "'2026-12-20 10:00+00'), "
            "(gen_random_uuid(), 'attempt', tavrolin.school_of('teacher_login'), 'ответы: пропуск в ответе', "
            "'{\"student\": \"\", \"computer\": \"pc2\"}', '2026-12-20 11:00+00')"));
    overview::OverviewWindow window(onServer(database));
    ASSERT_NO_FATAL_FAILURE(signInAsTeacher(window));
    overview::OverviewPage& page = *window.page();
    EXPECT_EQ(rows(window), 3); // set aside, they count nowhere
    QPushButton& setAside = *page.setAside();
    // isVisibleTo() asks whether the button would be seen when the window is, which does not
    // depend on the window itself being on the screen.
    ASSERT_TRUE(setAside.isVisibleTo(&window));
    EXPECT_TRUE(setAside.text().contains(QStringLiteral("сервер отложил, не приняв в журнал: 2")))
        << setAside.text().toStdString();

    // Listed latest first, each with its reason; the older one removed.
    const RemovalSeen seen = removeThrough([&setAside] { QTest::mouseClick(&setAside, Qt::LeftButton); }, {1},
                                           QStringLiteral("Удалить"));
    // Row 1 was ticked, the older of the two, since the later one is listed first. That is the
    // opposite of the order in the dialog of a student's records.
    ASSERT_EQ(seen.listed.size(), 2);
    // The rows hold times in UTC and the dialog shows local ones. Converting here lets the test
    // pass in whatever time zone it runs.
    const auto shownAt = [](const char* utc) {
        return QDateTime::fromString(QString::fromLatin1(utc), Qt::ISODate)
            .toLocalTime()
            .toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    };
    // A record without a student's name is still listed, with words in its place, along with its
    // computer and the reason the server gave.
    EXPECT_EQ(seen.listed[0], shownAt("2026-12-20T11:00:00Z") +
                                  QStringLiteral(": попытка тренажёра, имя не указано, компьютер "
                                                 "«pc2»\n    причина: ответы: пропуск в ответе"));
    EXPECT_EQ(seen.listed[1],
              shownAt("2026-12-20T10:00:00Z") + QStringLiteral(": итоговый тест, Иванов Иван, 9А, компьютер "
                                                               "«pc1»\n    причина: время: не дата"));
    EXPECT_TRUE(seen.asked.contains(QStringLiteral("отложенные сервером записи (1)")))
        << seen.asked.toStdString();
    settle(window);
    // Counted in the database and then read from the button, which has to bring its own number
    // down from 2 to 1 after the removal.
    EXPECT_EQ(countOn(database, QStringLiteral("set_aside")), 1);
    EXPECT_TRUE(setAside.text().contains(QStringLiteral(": 1."))) << setAside.text().toStdString();
    EXPECT_TRUE(page.status()->text().startsWith(QStringLiteral("Удалено отложенных записей: 1.")))
        << page.status()->text().toStdString();
}

TEST_F(ClassOverview, OnTheServerABurstFromOneComputerGoesAtOnceAndTheComputerOffTheList) {
    const QString database = freshJournalDatabase();
    {
        journal::PostgresJournal student(
            sharedServer().connection(QStringLiteral("student_login"), database));
        writeAll(student);
        // Three tests under three names, so that nothing but the computer they came from joins
        // them. The name of the computer is written over the one finalTestOf() gave.
        for (int i = 0; i < 3; ++i) {
            journal::FinalTestResult junk =
                finalTestOf(QStringLiteral("Шутник %1").arg(i), "9А", minutesAgo(5), kKey);
            junk.computer = QStringLiteral("class-pc-7");
            student.add(junk);
        }
        // The list of computers is checked through the reports they send about themselves. The
        // second computer is there to show that taking one off the list leaves the other.
        student.report({QStringLiteral("class-pc-7"), QStringLiteral("ученик"), 0, 0, {}});
        student.report({QStringLiteral("class-pc-1"), QStringLiteral("ученик"), 0, 0, {}});
    }
    overview::OverviewWindow window(onServer(database));
    ASSERT_NO_FATAL_FAILURE(signInAsTeacher(window));
    overview::OverviewPage& page = *window.page();
    ASSERT_EQ(rows(window), 6);
    page.tabs()->setCurrentWidget(page.computers());
    QTableWidget& table = *page.computers()->table();
    // The first cell holds the computer's name and, after a blank, its school, so the name alone
    // is cut out for the comparison. No such computer gives -1.
    const auto rowOf = [&table](const QString& computer) {
        for (int r = 0; r < table.rowCount(); ++r)
            if (table.item(r, 0)->text().section(QLatin1Char(' '), 0, 0) == computer) // then its school
                return r;
        return -1;
    };
    ASSERT_GE(rowOf(QStringLiteral("class-pc-7")), 0);
    EXPECT_FALSE(page.computers()->removeBurstButton()->isEnabled()); // no computer chosen yet
    // Choosing a row is what enables the buttons of this page.
    table.setCurrentCell(rowOf(QStringLiteral("class-pc-7")), 0);

    // The last hour, as offered: the three junk tests go, the class's own records stay.
    QString asked;
    whenOpened<overview::RemoveBurstDialog>(
        [&page] { QTest::mouseClick(page.computers()->removeBurstButton(), Qt::LeftButton); },
        [&asked](overview::RemoveBurstDialog& dialog) {
            // Armed before the click, as in removeThrough(): the question opens within the click,
            // and the answer has to come from its event loop.
            QTimer::singleShot(0, [&asked] { asked = answerQuestion(QStringLiteral("Удалить")); });
            QTest::mouseClick(dialog.removeButton(), Qt::LeftButton);
        });
    EXPECT_TRUE(asked.contains(QStringLiteral("компьютер «class-pc-7» (вход класса student_login)")))
        << asked.toStdString();
    settle(window);
    // Back to the three students of writeAll(). Their records were sent within the same hour, so
    // it is the computer that keeps them from being removed.
    EXPECT_EQ(rows(window), 3);
    EXPECT_EQ(countOn(database, QStringLiteral("final_tests")), 3);
    EXPECT_TRUE(page.status()->text().startsWith(
        QStringLiteral("Удалено записей, присланных компьютером «class-pc-7»: 3.")))
        << page.status()->text().toStdString();

    // And the computer off the list, its records (none now) left alone.
    table.setCurrentCell(rowOf(QStringLiteral("class-pc-7")), 0);
    // Here the modal window is itself the question, so it is answered directly, with no dialog
    // before it and no timer.
    whenOpened<QMessageBox>(
        [&page] { QTest::mouseClick(page.computers()->removeComputerButton(), Qt::LeftButton); },
        [&asked](QMessageBox&) { asked = answerQuestion(QStringLiteral("Убрать")); });
    EXPECT_TRUE(asked.contains(QStringLiteral("записи остаются в журнале"))) << asked.toStdString();
    settle(window);
    // One computer is gone from the list and the other is still on it, so the rest of the list was
    // not cleared.
    EXPECT_EQ(rowOf(QStringLiteral("class-pc-7")), -1);
    EXPECT_GE(rowOf(QStringLiteral("class-pc-1")), 0);
}

TEST_F(ClassOverview, TheFileDialogSpeaksRussianAndOpensWhereTheTeachersFilesAre) {
    // A home with no documents folder, as a fresh account has; the suite's own home back afterwards,
    // however the test ends.
    struct HomeKept {
        // The variable is read when the object is made and put back by its destructor. An
        // assertion that ends the test early still runs the destructor, so the tests that follow
        // have their HOME again.
        QByteArray home = qgetenv("HOME");
        ~HomeKept() { qputenv("HOME", home); }
    } kept;
    qputenv("HOME", QFile::encodeName(home.path()));
    // Installed before the window and its dialog are made, so that their standard texts are
    // translated from the start.
    overview::installQtTranslations(*QCoreApplication::instance());
    overview::OverviewWindow window(journal::Settings{});
    openLocal(window);
    typeAndEnter(window, "ClassFilter", QStringLiteral("9А"));
    window.page()->tabs()->setCurrentWidget(window.page()->classList());
    QStringList seen;
    // The dialog blocks the click that opens it, so the timer is armed first and looks at the
    // dialog from within its event loop. The widgets are found by the names that Qt's own file
    // dialog gives them.
    QTimer::singleShot(0, [&seen] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            // Leaves one entry where four are expected, so the size check below fails and prints
            // this text as the reason.
            seen << QStringLiteral("no file dialog");
            return;
        }
        seen << QDir(dialog->directory()).absolutePath()
             << dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text()
             << dialog->findChild<QLabel*>(QStringLiteral("fileNameLabel"))->text()
             << dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text();
        // Closing the dialog lets the click return; nothing is imported.
        dialog->reject();
    });
    click(in<QPushButton>(window, "ImportList"));
    ASSERT_EQ(seen.size(), 4) << seen.join(QLatin1Char(' ')).toStdString();
    // With no documents folder in this home, the dialog falls back to the home itself. The next
    // check makes sure that the missing folder's name is not left in the field as if it were a
    // file.
    EXPECT_EQ(seen[0], QDir(home.path()).absolutePath());
    EXPECT_EQ(seen[1], QString()); // not the name of a folder that is not there
    EXPECT_EQ(seen[2], QStringLiteral("&Имя файла:"));
    EXPECT_EQ(seen[3], QStringLiteral("Отмена"));
}

TEST_F(ClassOverview, TheReportIsAnA4PdfOfTheClassAndTheFiguresAreCsvNumbers) {
    {
        journal::SqliteJournal local(journal::localJournalPath());
        local.add(ivanova);
        local.add(petrov);
        // Смирнов has no records and must still be in the report as one who took no test. Петров
        // is not on the list but took the test in 9А, so his wrong answers are in it too.
        local.setClassList(
            {QStringLiteral("9А"), {QStringLiteral("Иванова Мария"), QStringLiteral("Смирнов Олег")}});
    }
    overview::OverviewWindow window(journal::Settings{});
    openLocal(window);
    typeAndEnter(window, "ClassFilter", QStringLiteral("9А"));
    window.page()->chooseFile = [this](const QString&, const QString& suggested, const QString&) {
        return home.filePath(suggested);
    };
    const QString day = QDate::currentDate().toString(Qt::ISODate);
    click(in<QPushButton>(window, "ExportReport"));
    click(in<QPushButton>(window, "ExportFigures"));
    settle(window);
    const QString pdf = home.filePath(QStringLiteral("отчёт-9А-%1.pdf").arg(day));
    const QString csv = home.filePath(QStringLiteral("показатели-9А-%1.csv").arg(day));

    // The PDF read back as a reader shows it: an A4 page with the marks' colours, and its words.
    QProcess render;
    // At 40 dots to the inch an A4 page is about 331 by 468 pixels, enough to judge colours and
    // quick to go through. With -singlefile just one page is drawn, and the tool adds .png to the
    // name given.
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"),
                  QStringLiteral("-singlefile"), pdf, home.filePath(QStringLiteral("page"))});
    ASSERT_TRUE(render.waitForFinished(30000) && render.exitCode() == 0)
        << render.readAllStandardError().data();
    const QImage page(home.filePath(QStringLiteral("page.png")));
    ASSERT_FALSE(page.isNull());
    // The ratio of an A4 page on end, about 1.414. The tolerance allows for sizes rounded to whole
    // pixels.
    EXPECT_NEAR(double(page.height()) / page.width(), 297.0 / 210.0, 0.01);
    int reddish = 0;
    int greenish = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            // A pixel counts as red when red stands well above the other two parts, and as green
            // likewise. White paper and grey text have three nearly equal parts and fall in
            // neither group.
            const QColor c = page.pixelColor(x, y);
            reddish += c.red() > 220 && c.green() < 210 && c.blue() < 210 ? 1 : 0;
            greenish += c.green() > 200 && c.red() < 200 && c.blue() < 210 ? 1 : 0;
        }
    EXPECT_GT(greenish, 20); // Иванова's 5
    EXPECT_GT(reddish, 0);   // the crosses of Петров's two wrong answers
    QProcess words;
    // Read with -layout to keep the words in the places they have on the page. Later the text is
    // cut at the form feeds the tool puts after each page.
    words.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(words.waitForFinished(30000) && words.exitCode() == 0);
    const QString text = QString::fromUtf8(words.readAllStandardOutput());
    for (const QString& expected :
         {QStringLiteral("Класс 9А"), QStringLiteral("Составлено"), QStringLiteral("Иванова Мария"),
          QStringLiteral("Смирнов Олег"), QStringLiteral("не проходил"),
          QStringLiteral("Анализ итогового теста"), QStringLiteral("Учеников меньше 10")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    // A heading is printed on the page of the table it heads.
    for (const QString& printed : text.split(QLatin1Char('\f'))) {
        // Where the heading of the trainer's table is found, a row of that table must be on the
        // same page, so a heading may not be left alone at the foot of one.
        if (printed.contains(QStringLiteral("Тренажёр: верно с первой попытки"))) {
            EXPECT_TRUE(printed.contains(QStringLiteral("Суммарное уравнение"))) << printed.toStdString();
        }
    }

    // The figures as a spreadsheet reads them: numbers with the decimal comma, no per cent signs.
    const QStringList lines = readFile(csv).split(QStringLiteral("\r\n"));
    // The numbers are read with the Russian rules, under which 0,5 is a half. A decimal point
    // would fail to parse, and `ok` would say so.
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    // Finds a line by its beginning. The semicolon in the search text matters for questions: «1;»
    // finds question 1 and not 10 or 11. No match gives an empty list, from which value() returns
    // an empty text.
    const auto cells = [&lines](const QString& first) {
        for (const QString& line : lines)
            if (line.startsWith(first))
                return line.split(QLatin1Char(';'));
        return QStringList();
    };
    const QStringList smirnov = cells(QStringLiteral("\"Смирнов Олег\""));
    ASSERT_FALSE(smirnov.isEmpty());
    // Words and not an empty cell or a zero, so a student who took no test cannot be mistaken for
    // one who got nothing right.
    EXPECT_EQ(smirnov.value(2), QStringLiteral("\"не проходил\""));
    const QStringList maria = cells(QStringLiteral("\"Иванова Мария\""));
    EXPECT_EQ(maria.value(2), QStringLiteral("5"));
    EXPECT_EQ(maria.value(3), QStringLiteral("11"));
    // Question 10: Иванова right, Петров not; question 1: both.
    bool ok = false;
    // One of the two students has question 10 right, so the cell must read as a half, a share
    // between 0 and 1 and not 50.
    EXPECT_DOUBLE_EQ(russian.toDouble(cells(QStringLiteral("10;")).value(1), &ok), 0.5);
    EXPECT_TRUE(ok);
    EXPECT_DOUBLE_EQ(russian.toDouble(cells(QStringLiteral("1;")).value(1), &ok), 1.0);
    EXPECT_TRUE(ok);
    EXPECT_FALSE(readFile(csv).contains(QLatin1Char('%')));
}

TEST_F(ClassOverview, OnTheServerThePageOfComputersMarksTheOnesToLookAt) {
    const QString database = freshJournalDatabase();
    {
        journal::PostgresJournal student(
            sharedServer().connection(QStringLiteral("student_login"), database));
        // The two numbers are the records still waiting to be sent and the records the server did
        // not take, as the states below show; the last field is the outbox's problem, empty when
        // there is none.
        student.report({QStringLiteral("class-pc-1"), QStringLiteral("ученик"), 0, 0, {}});
        student.report({QStringLiteral("class-pc-2"), QStringLiteral("ученик"), 3, 0, {}});
        student.report(
            {QStringLiteral("class-pc-3"), QStringLiteral("ученик"), 0, 2, QStringLiteral("damaged")});
        student.report({QStringLiteral("class-pc-4"), QStringLiteral("ученик"), 0, 0, {}});
    }
    // Three days cannot be waited for, so the time of the last contact is moved back in the table
    // itself.
    sharedServer().psql(database, QStringLiteral("UPDATE tavrolin.computers SET last_contact = now() - "
                                                 "interval '3 days' WHERE computer = 'class-pc-4'"));
    overview::OverviewWindow window(onServer(database));
    ASSERT_NO_FATAL_FAILURE(signInAsTeacher(window));
    QTableWidget* table = window.page()->computers()->table();
    ASSERT_EQ(table->rowCount(), 4);
    QMap<QString, QString> states;
    // Column 6 has the state in words. Keying the states by the computer's name keeps these checks
    // apart from the order of the rows, which is checked by itself at the end.
    for (int r = 0; r < table->rowCount(); ++r)
        states[table->item(r, 0)->text().section(QLatin1Char(' '), 0, 0)] = table->item(r, 6)->text();
    EXPECT_EQ(states[QStringLiteral("class-pc-1")], QStringLiteral("в порядке"));
    EXPECT_EQ(states[QStringLiteral("class-pc-2")], QStringLiteral("ждут отправки: 3"));
    EXPECT_TRUE(states[QStringLiteral("class-pc-3")].contains(QStringLiteral("повреждён")));
    // Two problems at once must both be told: the damaged outbox and the two records refused.
    EXPECT_TRUE(states[QStringLiteral("class-pc-3")].contains(QStringLiteral("не принял записей: 2")));
    EXPECT_EQ(states[QStringLiteral("class-pc-4")], QStringLiteral("нет связи 3 дн."));
    // The ones to look at first.
    EXPECT_EQ(table->item(0, 0)->text().section(QLatin1Char(' '), 0, 0), QStringLiteral("class-pc-3"));
    // The one with nothing wrong comes last, though its name would put it first by the alphabet.
    EXPECT_EQ(table->item(3, 0)->text().section(QLatin1Char(' '), 0, 0), QStringLiteral("class-pc-1"));
}

TEST_F(ClassOverview, ASignInToAServerThatNeverAnswersLeavesTheWindowFreeAndSaysSo) {
    const SilentHost silent;
    journal::Settings settings;
    settings.store = journal::Store::Postgresql;
    // connect_timeout is in seconds, so libpq gives up after about two. That is long enough to
    // look at the window while it waits and far within the 20 seconds settle() allows.
    settings.connection =
        QStringLiteral("host=127.0.0.1 port=%1 dbname=tavrolin connect_timeout=2").arg(silent.port());
    overview::OverviewWindow window(settings);
    window.show();
    // The fields are filled by hand and not through signIn(), which would wait for the answer; the
    // test has to look at the window before that.
    in<QLineEdit>(window, "Login").setText(QStringLiteral("teacher_login"));
    in<QLineEdit>(window, "Password").setText(QStringLiteral("teacher-secret"));
    QTest::keyClick(&in<QLineEdit>(window, "Password"), Qt::Key_Return);
    // The key press has returned while the server is being waited for; the window goes on.
    EXPECT_TRUE(window.thread()->busy());
    // While the server is awaited, the button is off, so the sign-in cannot be sent twice, and a
    // line of progress is shown.
    EXPECT_FALSE(in<QPushButton>(window, "EnterButton").isEnabled());
    EXPECT_FALSE(in<QLabel>(window, "SignInProgress").text().isEmpty());
    bool ticked = false;
    // A timer of the window's thread can fire only if that thread's event loop is running. That it
    // does so while the journal's thread is still busy shows that the wait does not freeze the
    // window.
    QTimer::singleShot(10, &window, [&ticked] { ticked = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticked; }, 1000));
    EXPECT_TRUE(window.thread()->busy());
    // Waits until the attempt has timed out. The refusal then blames the server and not the
    // password, and the button can be pressed again.
    settle(window);
    EXPECT_TRUE(window.signIn()->refusal()->text().startsWith(QStringLiteral("Сервер журнала недоступен")))
        << window.signIn()->refusal()->text().toStdString();
    EXPECT_TRUE(in<QPushButton>(window, "EnterButton").isEnabled());
}

} // namespace

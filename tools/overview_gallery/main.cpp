// Renders every page of the teacher's class overview to PNG, offscreen, from a made-up class kept
// in a journal file of its own, and writes its PDF report and its figures as CSV beside them, so
// anyone can look at what the teacher sees without a server or a class:
//
//   overview_gallery [--out DIR] [--scale N]
//
// --scale N renders at a device pixel ratio of N, as a screen at that scale shows it.
#include "journal/OpenStore.h"
#include "journal/SqliteJournal.h"
#include "journal/TeacherPassword.h"
#include "journal_overview/ClassListPage.h"
#include "journal_overview/ComputersPage.h"
#include "journal_overview/JournalThread.h"
#include "journal_overview/OverviewPage.h"
#include "journal_overview/OverviewWindow.h"
#include "journal_overview/QtTranslations.h"
#include "journal_overview/QuestionText.h"
#include "journal_overview/SharesChart.h"
#include "journal_overview/StudentPage.h"
#include "journal_overview/StudentsModel.h"

#include "final_test/Catalogue.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

#include <cstdio>

namespace {

// Position in this list matters: writeClass picks students out by index for their special cases,
// and ScoredByServer and main look up the ones at 1 and 5 by their exact spelling. Reordering or
// respelling an entry changes which case each picture shows.
const char* const kClass[] = {
    "Абрамова Дарья", "Белов Кирилл",    "Васильева Ольга", "Григорьев Павел", "Дмитриева Софья",
    "Егоров Максим",  "Жукова Алина",    "Зайцев Артём",    "Иванов Иван",     "Иванова Ивана",
    "Ковалёв Глеб",   "Лебедева Мария",  "Морозов Денис",   "Никитина Ева",    "Орлов Тимофей",
    "Павлова Анна",   "Романов Илья",    "Семёнова Вера",   "Тихонов Лев",     "Уварова Яна",
    "Фёдоров Марк",   "Харитонова Ника", "Цветков Роман",   "Чернова Полина",  "Шубин Степан",
};

// A student's answers, the abler the more often right; a wrong one is another option.
journal::FinalTestResult testOf(const QString& name, const QString& className, double ability, QDateTime when,
                                QRandomGenerator& random) {
    journal::FinalTestResult result;
    result.student = name;
    result.className = className;
    result.finished = when;
    result.started = when.addSecs(-900);
    for (int q = 1; q <= journal::kFinalQuestions; ++q) {
        const final_test::Question& question = final_test::question(q);
        // Questions get harder by 0.06 each, and the chance of a right answer is ability + 0.5 -
        // difficulty. With ability 0.5, question 5 has difficulty 0.45 and a chance of 0.55. With
        // ability 0.9, question 1 comes to 1.19, which every draw from 0 up to 1 falls under, so
        // it is always right.
        const double difficulty = 0.15 + 0.06 * q;
        const bool right = random.generateDouble() < ability + 0.5 - difficulty;
        int chosen = question.right;
        // A wrong answer is 0, outside the options counted from 1, in 8% of cases. Otherwise the
        // shift steps past the right option: with right = 2 of 4, bounded(3) gives 0 to 2, the
        // sums 2, 3, 4 modulo 4 are 2, 3, 0, and adding 1 leaves 3, 4 or 1, never 2. This needs at
        // least two options.
        if (!right)
            chosen = random.generateDouble() < 0.08
                         ? 0
                         : 1 + (question.right + int(random.bounded(int(question.options.size()) - 1))) %
                                   int(question.options.size());
        // Questions count from 1 and the array from 0. Rightness is taken from the option chosen,
        // so the stored flag, the count and the mark made from it agree.
        result.answers[static_cast<size_t>(q - 1)] = {chosen, chosen == question.right};
        result.rightCount += chosen == question.right ? 1 : 0;
    }
    result.mark = final_test::markFor(result.rightCount);
    return result;
}

void writeClass(journal::Journal& journal) {
    // A fixed seed gives the same answers on every run. Records share this one sequence, so an
    // extra draw or a student added early changes the ones written after it.
    QRandomGenerator random(29);
    const QDateTime lesson(QDate(2026, 12, 14), QTime(10, 5));
    const QStringList couples[] = {{"Zn", "Cu"}, {"Fe", "Sn"}, {"Fe", "Cu"}, {"Al", "Fe"}, {"Mg", "Ni"}};
    for (int s = 0; s < int(std::size(kClass)); ++s) {
        QString name = QString::fromUtf8(kClass[s]);
        // Skips the trainer attempts too, and draws nothing from the generator. The name still
        // goes into the class list below, so the class has a listed student without a record.
        if (s == 4)
            continue; // never took the test
        // The spelling is changed before anything is written, so this student's tests and attempts
        // all carry it, while the class list keeps the one from kClass.
        if (s == 7)
            name = QStringLiteral("артём зайцев"); // typed the other way round, in small letters
        if (s == 17)
            name = QStringLiteral("Семенова Вера");
        if (s == 21)
            name = QStringLiteral("Харитонова Ника");
        // Ability runs from 0.2 up to just under 0.9, so the class holds both weak and strong
        // students.
        const double ability = 0.2 + 0.7 * random.generateDouble();
        // Every fifth student has the class typed with a small letter, so one class arrives under
        // two spellings. Finishing times are a minute apart in list order: student 10 finishes ten
        // minutes after student 0.
        journal.add(testOf(name, s % 5 == 0 ? QStringLiteral("9а") : QStringLiteral("9А"), ability,
                           lesson.addSecs(60 * s), random));
        // Students 1, 5, 9 and so on take a second test a week later with a better chance.
        // ScoredByServer and the "not counted" picture rely on student 5 being one of them.
        if (s % 4 == 1)
            journal.add(
                testOf(name, QStringLiteral("9А"), ability + 0.2, lesson.addDays(7).addSecs(60 * s), random));
        // One to three attempts, an hour apart and two days before the test: student 5 gets 5 % 3
        // + 1 = 3. The couple moves on by one with each attempt, so a student's attempts differ in
        // their metals.
        for (int a = 0; a < s % 3 + 1; ++a) {
            journal::Attempt attempt;
            attempt.student = name;
            attempt.finished = lesson.addDays(-2).addSecs(3600 * a + 60 * s);
            attempt.medium = a % 2 ? QStringLiteral("hydrogen") : QStringLiteral("oxygen");
            attempt.anode = couples[(s + a) % 5][0];
            attempt.cathode = couples[(s + a) % 5][1];
            int right = 0;
            for (int step = 0; step < journal::kJudgedSteps; ++step) {
                // Each further attempt adds 0.15 to the chance of a right step, so that practice
                // shows as progress.
                attempt.rightFirstTime[static_cast<size_t>(step)] =
                    random.generateDouble() < ability + 0.15 * a;
                right += attempt.rightFirstTime[static_cast<size_t>(step)] ? 1 : 0;
            }
            // The count of right steps serves as the mark, held between 2 and 5: no right step
            // still gives 2, and more than five give 5.
            attempt.mark = std::clamp(right, 2, 5);
            journal.add(attempt);
        }
    }
    // A typo the list does not hold, and a name typed in Latin letters that is near no listed one.
    journal.add(
        testOf(QStringLiteral("Уварова Яана"), QStringLiteral("9А"), 0.6, lesson.addSecs(3000), random));
    journal.add(
        testOf(QStringLiteral("Novikov Kolya"), QStringLiteral("9А"), 0.5, lesson.addSecs(3100), random));
    QStringList list;
    for (const char* name : kClass)
        list << QString::fromUtf8(name);
    // The list is built from kClass and not from the names as recorded, which is what sets the
    // changed spellings apart from it. The alias after it ties one of them to its listed form.
    journal.setClassList({QStringLiteral("9А"), list});
    journal.setAlias(
        {QStringLiteral("9А"), QStringLiteral("Семенова Вера"), QStringLiteral("Семёнова Вера")});
}

// The journal file read as a school's server reads it back: the server scores every record itself,
// and one student's test and one trainer attempt came with a screen that showed more than the
// answers and steps give.
class ScoredByServer final : public journal::Journal {
public:
    // Opens the same file writeClass filled. The changes below are made to the copies a query
    // returns, so the file keeps its records as written.
    explicit ScoredByServer(const QString& path) : file_(path) {}

    void add(const journal::Attempt& attempt) override { file_.add(attempt); }
    void add(const journal::FinalTestResult& result) override { file_.add(result); }
    std::vector<journal::Attempt> attempts(const journal::Filter& filter) const override {
        std::vector<journal::Attempt> found = file_.attempts(filter);
        // The mark the screen showed is set to 5, so an attempt already marked 5 is passed over:
        // there the two would not differ.
        for (journal::Attempt& attempt : found)
            if (attempt.student == QStringLiteral("Белов Кирилл") && attempt.mark < 5)
                attempt.screenMarkDiffers = 5;
        return found;
    }
    std::vector<journal::FinalTestResult> finalTestResults(const journal::Filter& filter) const override {
        std::vector<journal::FinalTestResult> found = file_.finalTestResults(filter);
        for (journal::FinalTestResult& result : found)
            if (result.student == QStringLiteral("Белов Кирилл") && result.mark < 5)
                result.screenDiffers = journal::FinalTestResult::Shown{journal::kFinalQuestions, 5};
        // And one of another student's two tests lasted over four hours: kept, not counted.
        for (journal::FinalTestResult& result : found)
            if (result.student == QStringLiteral("Егоров Максим") && result.finished.date().day() > 14) {
                // Four hours and five minutes before the finish. Only the start moves, so the test
                // keeps its date. The day check above picks the later of the two tests: the first
                // is on day 14, the second on day 21.
                result.started = result.finished.addSecs(-4 * 3600 - 300);
                result.doubt = QStringLiteral("too_long");
            }
        return found;
    }
    std::vector<journal::ClassList> classLists() const override { return file_.classLists(); }
    void setClassList(const journal::ClassList& list) override { file_.setClassList(list); }
    std::vector<journal::NameAlias> aliases() const override { return file_.aliases(); }
    void setAlias(const journal::NameAlias& alias) override { file_.setAlias(alias); }
    QString teacherPasswordHash() const override { return file_.teacherPasswordHash(); }
    void setTeacherPasswordHash(const QString& hash) override { file_.setTeacherPasswordHash(hash); }

private:
    journal::SqliteJournal file_;
};

// Runs the event loop until the journal's thread is idle, for at most 20 seconds, then delivers
// what is still queued for the widgets. Call it after each step that asks the journal for
// something, or the next picture may show the page before the answer. A timeout is only reported,
// and the run goes on.
void settle(overview::OverviewWindow& window) {
    if (!QTest::qWaitFor([&] { return !window.thread()->busy(); }, 20000))
        std::fprintf(stderr, "the journal did not answer\n");
    QApplication::processEvents();
}

int scaleAskedFor(int argc, char* argv[]) {
    // Stopping one short of the end means a last "--scale" with no value is ignored. Text that is
    // no number gives 0, which main treats like 1.
    for (int i = 1; i + 1 < argc; ++i)
        if (QByteArray(argv[i]) == "--scale")
            return QByteArray(argv[i + 1]).toInt();
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    // Qt reads the platform and the scale factor while QApplication is constructed, so both
    // variables must be set before it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const int scale = scaleAskedFor(argc, argv);
    if (scale > 1)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
    // Data paths on Linux start from XDG_DATA_HOME, so the made-up journal goes into a temporary
    // directory. It is declared before the application and the window, so it is removed only after
    // both are gone.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    QApplication application(argc, argv);
    // Both names are part of the data path Qt builds, so they are set before the journal's path is
    // first asked for.
    QApplication::setOrganizationName(QStringLiteral("tavrolin"));
    QApplication::setApplicationName(QStringLiteral("journal"));
    // The buttons of Qt's own dialogs in Russian, as the overview has them.
    overview::installQtTranslations(application);
    QString out = QStringLiteral("overview-gallery");
    const QStringList words = QApplication::arguments();
    for (int i = 1; i + 1 < words.size(); ++i)
        if (words[i] == QLatin1String("--out"))
            out = words[i + 1];
    QDir().mkpath(out);
    {
        // The block closes this journal before the window is made and the same file is opened
        // again.
        journal::SqliteJournal journal(journal::localJournalPath());
        writeClass(journal);
        // The sign-in below types this same password, so the two must be changed together.
        journal::TeacherAccess(journal).setFirstPassword(QStringLiteral("учитель"),
                                                         QStringLiteral("учитель"));
    }
    overview::OverviewWindow window{journal::Settings{}};
    window.show();
    const auto shootWidget = [&](const QString& name, QWidget& widget) {
        QApplication::processEvents();
        const QString path = QStringLiteral("%1/%2%3.png")
                                 .arg(out, name, scale > 1 ? QStringLiteral("@%1x").arg(scale) : QString());
        widget.grab().save(path);
        std::printf("%s\n", qPrintable(path));
    };
    const auto shoot = [&](const QString& name) { shootWidget(name, window); };
    shoot(QStringLiteral("0-sign-in"));
    // Widgets are found by object name here and below, so renaming one in the window means
    // renaming it here.
    window.findChild<QLineEdit*>(QStringLiteral("Password"))->setText(QStringLiteral("учитель"));
    QTest::keyClick(window.findChild<QLineEdit*>(QStringLiteral("Password")), Qt::Key_Return);
    settle(window);
    // The journal is replaced only after the sign-in has settled, and before the class is asked
    // for, so the pages that follow are filled from the altered records.
    window.thread()->open([] { return std::make_unique<ScoredByServer>(journal::localJournalPath()); },
                          &window, [] {},
                          [](const journal::JournalError& error) {
                              std::fprintf(stderr, "%s\n", qPrintable(error.message()));
                          });
    settle(window);
    auto* classFilter = window.findChild<QLineEdit*>(QStringLiteral("ClassFilter"));
    classFilter->setText(QStringLiteral("9А"));
    QTest::keyClick(classFilter, Qt::Key_Return);
    settle(window);
    overview::OverviewPage& page = *window.page();
    page.table()->sortByColumn(overview::StudentsModel::Name, Qt::AscendingOrder);
    shoot(QStringLiteral("1-students"));
    // Calls the chart's handler directly, as if a bar had been chosen. Numbers up to
    // kFinalQuestions are questions, and the trainer's steps follow, so kFinalQuestions + 1 below
    // is the first step.
    page.chart()->OnChosen(6);
    shoot(QStringLiteral("2-question"));
    page.chart()->OnChosen(journal::kFinalQuestions + 1);
    shoot(QStringLiteral("3-step"));
    page.openStudent(3);
    settle(window);
    shoot(QStringLiteral("4-student"));
    // The row is looked up by name because it depends on the order of the table. Without a match
    // the student opened before stays on the page.
    for (int row = 0; row < page.students()->rowCount(); ++row)
        if (page.students()->rowAt(row).student == QStringLiteral("Белов Кирилл"))
            page.openStudent(row);
    settle(window);
    shoot(QStringLiteral("4-student-screen-differs"));
    for (int row = 0; row < page.students()->rowCount(); ++row)
        if (page.students()->rowAt(row).student == QStringLiteral("Егоров Максим"))
            page.openStudent(row);
    settle(window);
    // The test that is not counted, with why, in sight.
    QTextBrowser* tests = page.student()->tests();
    const QTextBlock heading = tests->document()->find(QStringLiteral("Тест 2 из 2")).block();
    // The top of the heading's block in the document becomes the scroll position, which brings the
    // second test to the top of the view.
    tests->verticalScrollBar()->setValue(
        int(tests->document()->documentLayout()->blockBoundingRect(heading).top()));
    shoot(QStringLiteral("4-student-not-counted"));
    // The choice of the student's records to remove, as it opens over their page.
    QTimer::singleShot(0, [&] {
        // Runs inside the dialog's own event loop. The dialog has to be closed here, because
        // chooseToRemove returns only once it is gone.
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            shootWidget(QStringLiteral("4-student-remove"), *dialog);
            dialog->close();
        }
    });
    // Blocks while the dialog is open, which is why the timer that photographs and closes it is
    // set beforehand.
    page.student()->chooseToRemove();
    page.tabs()->setCurrentWidget(page.classList());
    shoot(QStringLiteral("5-class-list"));
    // The journal file has no computers of its own: the page as a school's server fills it.
    const QDateTime now = QDateTime::currentDateTime();
    page.computers()->show(
        {{{},
          QStringLiteral("kab12-pc01"),
          QStringLiteral("ученик"),
          QStringLiteral("class_9a"),
          now.addSecs(-300),
          0,
          0,
          {}},
         {{},
          QStringLiteral("kab12-pc02"),
          QStringLiteral("ученик"),
          QStringLiteral("class_9a"),
          now.addSecs(-120),
          4,
          0,
          {}},
         {{},
          QStringLiteral("kab12-pc03"),
          QStringLiteral("ученик"),
          QStringLiteral("class_9a"),
          now.addDays(-3),
          0,
          0,
          {}},
         {{},
          QStringLiteral("kab12-pc04"),
          QStringLiteral("ученик"),
          QStringLiteral("class_9a"),
          now.addSecs(-60),
          1,
          2,
          QStringLiteral("файл записей был повреждён: отложен, прочитанные записи отправлены")}},
        now);
    page.tabs()->setCurrentWidget(page.computers());
    shoot(QStringLiteral("6-computers"));
    // Answers in place of a file dialog, which nobody could close here, so it must be set before
    // the export buttons are clicked. Both files go into the output directory under their
    // suggested names.
    page.chooseFile = [&](const QString&, const QString& suggested, const QString&) {
        return out + QLatin1Char('/') + suggested;
    };
    window.findChild<QPushButton*>(QStringLiteral("ExportReport"))->click();
    window.findChild<QPushButton*>(QStringLiteral("ExportFigures"))->click();
    // Waits for the exports before the status is read, and keeps the program from ending while the
    // journal's thread is still busy.
    settle(window);
    std::printf("%s\n", qPrintable(page.status()->text()));
    return 0;
}

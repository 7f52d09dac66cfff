// The teacher's class overview at a school's size, timed against a real PostgreSQL server of its
// own: the whole school's figures with the item analysis, a student's page, a class of 30 matched
// to its list, and the window's longest stall while the whole school is read and shown. Not a
// test: it prints figures.
//
//   journal_overview_bench [final tests]     (as many trainer attempts again; 20,000 by default)
#include "Timed.h"
#include "support/PostgresServer.h"

#include "journal/ClassFigures.h"
#include "journal/ClassList.h"
#include "journal/PostgresJournal.h"
#include "journal_overview/JournalThread.h"
#include "journal_overview/OverviewPage.h"
#include "journal_overview/OverviewWindow.h"
#include "journal_overview/StudentPage.h"
#include "journal_overview/StudentsModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr int kStudents = 1'000; // in 40 classes of 25
constexpr int kRuns = 7;

// Gives an SQL expression, not a value: PostgreSQL works it out for each row from the student
// number, with whole-number division. Student 260 falls in group 260 / 25 = 10, so the year is 5 +
// 10 % 7 = 8 and the letter chr(1040 + 10 / 7) = chr(1041), which makes 8Б. Students 0 to 24 get
// 5А.
QString classOf(const QString& n) {
    return QStringLiteral("(5 + (%1 / 25) % 7) || chr(1040 + (%1 / 25) / 7)").arg(n);
}

// A school's records straight into the tables, as the server's functions would have stored them.
void fill(const testing_support::PostgresServer& server, int records) {
    const QString school = QStringLiteral("(SELECT min(id) FROM tavrolin.schools)");
    // Record n belongs to student n % 1000, so 20,000 records give each student 20 tests. An
    // answer is right when (n * question + s) % 7 is below 4: for n = 1 and s = 1, question 2
    // gives 3 and is right, question 3 gives 4 and is wrong. A wrong answer is the next option
    // round: 2 of 4 becomes 3, 4 of 4 becomes 1. The answers, the right flags and the count repeat
    // one condition and must be changed together.
    server.psql(
        QStringLiteral("school"),
        QStringLiteral(
            "INSERT INTO tavrolin.final_tests (id, school, student, student_folded, class, class_folded, "
            "computer, started, finished, answers, right_answers, right_count, mark, shown_right_count, "
            "shown_mark) SELECT gen_random_uuid(), %1, 'Ученик ' || s, tavrolin.fold('Ученик ' || s), "
            "c, tavrolin.fold(c), 'pc' || (n % 30), t - interval '10 minutes', t, a, r, k, m, k, m FROM "
            "generate_series(1, %2) n, LATERAL (SELECT n % %3 AS s) w, LATERAL (SELECT %4 AS c) cl, "
            "LATERAL (SELECT timestamptz '2026-09-01' + n * interval '1 minute' AS t) d, "
            "LATERAL (SELECT array_agg(CASE WHEN (n * f.question + s) % 7 < 4 THEN f.right_option ELSE "
            "1 + f.right_option % f.options END ORDER BY f.question)::smallint[] AS a, "
            "array_agg((n * f.question + s) % 7 < 4 ORDER BY f.question) AS r, count(*) FILTER (WHERE "
            "(n * f.question + s) % 7 < 4) AS k FROM tavrolin.final_test_key() f) x, LATERAL (SELECT "
            "tavrolin.final_test_mark(k::integer) AS m) g")
            .arg(school)
            .arg(records)
            .arg(kStudents)
            .arg(classOf(QStringLiteral("s"))));
    // Attempts carry the same student names as the tests, but their class is left empty.
    server.psql(
        QStringLiteral("school"),
        QStringLiteral(
            "INSERT INTO tavrolin.attempts (id, school, student, student_folded, class, class_folded, "
            "computer, finished, medium, anode, cathode, couple_right, reactions_right, "
            "coefficients_right, overall_right, product_right, mark, shown_mark) SELECT "
            "gen_random_uuid(), %1, 'Ученик ' || (n % %3), tavrolin.fold('Ученик ' || (n % %3)), '', '', "
            "'pc' || (n % 30), timestamptz '2026-09-01' + n * interval '1 minute', 'oxygen', 'Zn', 'Cu', "
            "true, n % 2 = 0, n % 3 = 0, true, n % 5 = 0, 3, 3 FROM generate_series(1, %2) n")
            .arg(school)
            .arg(records)
            .arg(kStudents));
    // Rows just loaded in bulk have no planner statistics yet; without this the query plans, and
    // the timings with them, could change whenever autovacuum reached the tables.
    server.psql(QStringLiteral("school"), QStringLiteral("ANALYZE"));
}

// Linux gives ru_maxrss in kilobytes. It is the highest point of the whole process so far, so the
// timings before the window count too, while the PostgreSQL processes do not.
long peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

} // namespace

int main(int argc, char* argv[]) {
    // Has to come before QApplication is made, since that is when Qt picks its platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // Text that is not a number is read by atoi as 0 and so becomes one record.
    const int records = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20'000;
    testing_support::PostgresServer server;
    server.makeJournal(QStringLiteral("school"));
    QElapsedTimer filling;
    filling.start();
    fill(server, records);
    std::printf("a school of %d students in 40 classes: %d final tests and %d attempts stored in %.0f s\n",
                kStudents, records, records, double(filling.elapsed()) / 1000);
    const QString teacher = server.connection(QStringLiteral("teacher_login"), QStringLiteral("school"));
    journal::PostgresJournal reader(teacher);

    // A class of 25 on the server and its list of 30: 25 as typed, turned round or in small
    // letters, and 5 who never took the test.
    journal::Filter oneClass;
    // Must spell the class as classOf does for students 0 to 24, with the Cyrillic letter that is
    // chr(1040).
    oneClass.className = QStringLiteral("5А");
    journal::ClassList list{oneClass.className, {}};
    // Nine names (s = 0, 3, ... 24) are turned round and the other sixteen start with a small
    // letter, so none equals its stored name letter for letter and plain comparison would match
    // nobody.
    for (int s = 0; s < 25; ++s)
        list.students << (s % 3 == 0 ? QStringLiteral("%1 Ученик").arg(s)
                                     : QStringLiteral("ученик %1").arg(s));
    for (int s = 0; s < 5; ++s)
        list.students << QStringLiteral("Новенький %1").arg(s);
    reader.setClassList(list);

    std::printf("median / worst of %d:\n", kRuns);
    journal::ClassOverview school;
    // Each run overwrites `school`; the last one's rows feed the item analysis and the choice of a
    // student below.
    const auto [overviewMs, overviewWorst] = timed(kRuns, [&] { school = reader.overview({}); });
    std::printf("  the whole school's rows from the server:          %6.1f / %6.1f ms, %zu students\n",
                overviewMs, overviewWorst, school.rows.size());
    journal::TestFigures items;
    // Works on rows already in memory, so the server has no part in this figure; picking the
    // answers out of the rows is timed with the analysis.
    const auto [itemsMs, itemsWorst] = timed(kRuns, [&] {
        items = journal::itemAnalysis(journal::answersOf(school.rows, journal::WhichTest::First));
    });
    std::printf(
        "  its item analysis, summed here:                   %6.1f / %6.1f ms, %d tests, alpha %.2f\n",
        itemsMs, itemsWorst, items.students, items.alpha.value_or(0));
    journal::ClassFigures figures;
    const auto [figuresMs, figuresWorst] =
        timed(kRuns, [&] { figures = journal::classFigures(reader, {}, journal::WhichTest::First); });
    std::printf("  everything the overview reads for the school:     %6.1f / %6.1f ms\n", figuresMs,
                figuresWorst);

    // Taking the middle row needs at least one row, hence the minimum of one record above.
    const journal::StudentRow someone = school.rows[school.rows.size() / 2];
    std::size_t found = 0;
    const auto [studentMs, studentWorst] = timed(kRuns, [&] {
        const journal::Filter whose = overview::recordsOf(someone);
        found = reader.finalTestResults(whose).size() + reader.attempts(whose).size();
    });
    std::printf("  a student's page (every test and attempt):        %6.1f / %6.1f ms, %zu records\n",
                studentMs, studentWorst, found);

    // The class's rows and the stored lists are read once, outside the timing, so that only the
    // matching in memory is measured.
    const journal::ClassOverview typed = reader.overview(oneClass);
    const std::vector<journal::ClassList> lists = reader.classLists();
    journal::ClassOverview matched;
    const auto [matchMs, matchWorst] =
        timed(51, [&] { matched = journal::withClassLists(typed, lists, {}, oneClass); });
    // Shows whether the matching worked, not just how fast it was: at the default size a full
    // match gives 25, as the five invented students have no test.
    std::size_t listedWithTest = 0;
    for (const journal::StudentRow& row : matched.rows)
        listedWithTest += row.listed && row.finalTest ? 1 : 0;
    std::printf(
        "  a class list of %zu matched (of 51):               %6.3f / %6.3f ms, %zu of %zu rows listed "
        "with a test\n",
        static_cast<std::size_t>(list.students.size()), matchMs, matchWorst, listedWithTest,
        matched.rows.size());
    const auto [classMs, classWorst] =
        timed(kRuns, [&] { journal::classFigures(reader, oneClass, journal::WhichTest::First); });
    std::printf("  everything the overview reads for the class:      %6.1f / %6.1f ms\n", classMs,
                classWorst);

    // The window: signed in, the whole school asked for; the longest the window's thread is kept
    // from its events between the click and the pages shown.
    journal::Settings settings;
    settings.store = journal::Store::Postgresql;
    settings.connection = teacher;
    overview::OverviewWindow window(settings);
    window.resize(1100, 720);
    window.show();
    window.findChild<QLineEdit*>(QStringLiteral("Login"))->setText(QStringLiteral("teacher_login"));
    window.findChild<QLineEdit*>(QStringLiteral("Password"))
        ->setText(server.password(QStringLiteral("teacher_login")));
    QTest::keyClick(window.findChild<QLineEdit*>(QStringLiteral("Password")), Qt::Key_Return);
    // An idle thread alone would not prove that the sign-in succeeded, so the page must be visible
    // as well. Waiting here also keeps the sign-in out of the stalls measured below.
    if (!QTest::qWaitFor([&] { return !window.thread()->busy() && window.page()->isVisible(); }, 60000)) {
        std::printf("the teacher could not sign in\n");
        return 1;
    }
    std::vector<double> stalls;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer sinceTick;
        double longest = 0;
        QTimer ticker;
        ticker.setInterval(1);
        // A tick can run only when the window's thread is back in its event loop, so the time
        // since the previous tick shows how long the thread was held. If something blocks it for
        // 40 ms, the next tick records at least 40. An idle loop still shows about 1 ms, the
        // timer's interval.
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            longest = std::max(longest, double(sinceTick.nsecsElapsed()) / 1e6);
            sinceTick.restart();
        });
        // The clock starts before refresh() is called, so whatever refresh() does on this thread
        // before returning counts as part of the first gap.
        sinceTick.start();
        ticker.start();
        window.page()->refresh();
        if (!QTest::qWaitFor([&] { return !window.page()->loading(); }, 60000))
            return 1;
        // Events still queued when loading ends are handled here, and the line after counts the
        // gap since the last tick, which no later tick would record once the ticker stops.
        QApplication::processEvents();
        longest = std::max(longest, double(sinceTick.nsecsElapsed()) / 1e6);
        ticker.stop();
        stalls.push_back(longest);
    }
    // With seven runs, index 3 of the sorted list is the median and the last element the worst.
    std::sort(stalls.begin(), stalls.end());
    std::printf("  the window's longest stall, whole school read and shown: %6.1f / %6.1f ms, %d rows\n",
                stalls[stalls.size() / 2], stalls.back(), window.page()->students()->rowCount());
    std::printf("  the overview's peak memory: %ld MB\n", peakMegabytes());
    return 0;
}

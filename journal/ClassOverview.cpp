/*
 * Turns final tests and trainer attempts into one row per student, matched by folded school, class
 * and name. The overviewOf that takes raw records sums them per key and hands the sums to the
 * other overviewOf, which can also be called directly with ready sums. That one makes rows from
 * the tests first and places the attempts after, because an attempt without a class is looked up
 * among the rows already there. sharesOf and answersOf read the finished rows.
 */
#include "ClassOverview.h"

#include "Fold.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace journal {

namespace {

size_t at(int i) {
    return static_cast<size_t>(i);
}

// A student of a class of a school, folded.
using Key = std::tuple<QString, QString, QString>;

// The key has the class before the student, the parameters the student first; all are QString, so
// the compiler would not notice a swap. The key's order is also the order of the rows.
Key keyOf(const QString& school, const QString& student, const QString& className) {
    return {folded(school), classKey(className), nameKey(student)};
}

// Names are compared by key, so of two spellings that fold alike the one met first stays.
void addTypedName(StudentRow& row, const QString& typed) {
    const QString key = nameKey(typed);
    if (std::none_of(row.typedAs.begin(), row.typedAs.end(),
                     [&key](const QString& name) { return nameKey(name) == key; }))
        row.typedAs << typed;
}

} // namespace

void add(Practice& into, const Practice& practice) {
    into.attempts += practice.attempts;
    into.bestMark = std::max(into.bestMark, practice.bestMark);
    into.screenDiffers += practice.screenDiffers;
    for (int step = 0; step < kJudgedSteps; ++step)
        into.stepsRight[at(step)] += practice.stepsRight[at(step)];
}

void count(StudentRow& row, const Practice& practice) {
    row.attempts += practice.attempts;
    row.bestMark = std::max(row.bestMark, practice.bestMark);
    row.attemptsScreenDiffers += practice.screenDiffers;
    for (int step = 0; step < kJudgedSteps; ++step)
        row.stepsRight[at(step)] += practice.stepsRight[at(step)];
}

// A sum can be undone by subtraction but a maximum cannot, hence classedBestMark: with a 5 without
// a class and a 4 with one, bestMark goes from 5 to 4. row.classless stays as it was, so a second
// call would subtract the same attempts again.
void uncountClassless(StudentRow& row) {
    row.attempts -= row.classless.attempts;
    row.bestMark = row.classedBestMark;
    row.attemptsScreenDiffers -= row.classless.screenDiffers;
    for (int step = 0; step < kJudgedSteps; ++step)
        row.stepsRight[at(step)] -= row.classless.stepsRight[at(step)];
}

QString nameKey(const QString& name) {
    return folded(name);
}

QString classKey(const QString& className) {
    return folded(className);
}

ClassOverview overviewOf(const std::vector<FinalTestResult>& finalTests,
                         const std::vector<Attempt>& attempts) {
    std::map<Key, TestsSummary> tests;
    std::map<Key, NotCountedTests> notCounted;
    for (const FinalTestResult& result : finalTests) {
        // A doubtful result adds to the not counted tally alone: it cannot become a first or
        // latest test and is missing from taken.
        if (!result.doubt.isEmpty()) {
            const auto found =
                notCounted.try_emplace(keyOf(result.school, result.student, result.className),
                                       NotCountedTests{result.school, result.student, result.className, 0});
            ++found.first->second.tests;
            continue;
        }
        const int differs = result.screenDiffers ? 1 : 0;
        const auto [found, added] = tests.try_emplace(keyOf(result.school, result.student, result.className),
                                                      TestsSummary{result, result, 1, differs});
        if (added)
            continue;
        TestsSummary& summary = found->second;
        ++summary.taken;
        summary.screenDiffers += differs;
        // Results may come in any order. With equal finish times the one read earlier stays first
        // and the one read later becomes latest.
        if (result.finished < summary.first.finished)
            summary.first = result;
        if (summary.latest.finished <= result.finished)
            summary.latest = result;
    }
    std::map<Key, AttemptSummary> summed;
    std::map<std::tuple<QString, QString, QString>, CouplePractice> couples;
    for (const Attempt& attempt : attempts) {
        AttemptSummary& summary = summed[keyOf(attempt.school, attempt.student, attempt.className)];
        CouplePractice& couple = couples[{attempt.medium, attempt.anode, attempt.cathode}];
        // Zero attempts means the map has just made this summary, so this has to stay ahead of the
        // increment below. The spelling kept is that of the first attempt read.
        if (summary.attempts == 0) {
            summary.school = attempt.school;
            summary.student = attempt.student;
            summary.className = attempt.className;
        }
        couple.medium = attempt.medium;
        couple.anode = attempt.anode;
        couple.cathode = attempt.cathode;
        ++summary.attempts;
        ++couple.attempts;
        summary.bestMark = std::max(summary.bestMark, attempt.mark);
        summary.screenDiffers += attempt.screenMarkDiffers ? 1 : 0;
        for (int step = 0; step < kJudgedSteps; ++step) {
            const int right = attempt.rightFirstTime[at(step)] ? 1 : 0;
            summary.stepsRight[at(step)] += right;
            couple.stepsRight[at(step)] += right;
        }
    }
    std::vector<TestsSummary> testSummaries;
    for (auto& [key, summary] : tests)
        testSummaries.push_back(std::move(summary));
    std::vector<AttemptSummary> attemptSummaries;
    for (auto& [key, summary] : summed)
        attemptSummaries.push_back(std::move(summary));
    std::vector<CouplePractice> practised;
    for (auto& [key, couple] : couples)
        practised.push_back(std::move(couple));
    std::vector<NotCountedTests> kept;
    for (auto& [key, student] : notCounted)
        kept.push_back(std::move(student));
    return overviewOf(testSummaries, attemptSummaries, std::move(practised), kept);
}

ClassOverview overviewOf(const std::vector<TestsSummary>& tests, const std::vector<AttemptSummary>& attempts,
                         std::vector<CouplePractice> couples,
                         const std::vector<NotCountedTests>& notCounted) {
    std::map<Key, StudentRow> byStudent;
    // An empty student marks a row the map has just made. The reference stays good while more rows
    // are added, because std::map does not move its elements; the pointers in byName rely on that
    // too.
    const auto rowOf = [&byStudent](const QString& school, const QString& student,
                                    const QString& className) -> StudentRow& {
        StudentRow& row = byStudent[keyOf(school, student, className)];
        if (row.student.isEmpty()) {
            row.school = school;
            row.student = student;
            row.className = className;
        }
        return row;
    };
    for (const TestsSummary& summary : tests) {
        StudentRow& row = rowOf(summary.latest.school, summary.latest.student, summary.latest.className);
        addTypedName(row, summary.latest.student);
        row.finalTests += summary.taken;
        row.testsScreenDiffers += summary.screenDiffers;
        // Two summaries can fold to the same key; their counts are added, and the earliest first
        // test and the latest last one win.
        if (!row.firstTest || summary.first.finished < row.firstTest->finished)
            row.firstTest = summary.first;
        if (!row.finalTest || row.finalTest->finished <= summary.latest.finished)
            row.finalTest = summary.latest;
    }
    for (const NotCountedTests& kept : notCounted) {
        StudentRow& row = rowOf(kept.school, kept.student, kept.className);
        addTypedName(row, kept.student);
        row.testsNotCounted += kept.tests;
    }
    // The students who took the test, by school and name alone, for the attempts that carry no
    // class.
    std::map<std::pair<QString, QString>, StudentRow*> byName;
    // emplace keeps the first entry, so a name found in two classes of a school points to the row
    // whose class key sorts first. Rows made by the attempts below are not in this index.
    for (auto& [key, row] : byStudent)
        byName.emplace(std::pair{std::get<0>(key), std::get<2>(key)}, &row);
    for (const AttemptSummary& summary : attempts) {
        StudentRow* row = nullptr;
        if (summary.className.isEmpty())
            if (const auto found = byName.find({folded(summary.school), nameKey(summary.student)});
                found != byName.end())
                row = found->second;
        if (!row)
            row = &rowOf(summary.school, summary.student, summary.className);
        addTypedName(*row, summary.student);
        const Practice practice{summary.attempts, summary.bestMark, summary.stepsRight,
                                summary.screenDiffers};
        // Attempts without a class go into the row's totals and are also kept apart, so that
        // uncountClassless can take them out again.
        count(*row, practice);
        if (summary.className.trimmed().isEmpty())
            add(row->classless, practice);
        else
            row->classedBestMark = std::max(row->classedBestMark, summary.bestMark);
    }
    ClassOverview overview;
    for (auto& [key, row] : byStudent)
        overview.rows.push_back(std::move(row));
    std::sort(couples.begin(), couples.end(), [](const CouplePractice& a, const CouplePractice& b) {
        return std::tie(a.medium, a.anode, a.cathode) < std::tie(b.medium, b.anode, b.cathode);
    });
    overview.couples = std::move(couples);
    return overview;
}

// Questions are divided by the number of rows with a test, steps by the attempts of the rows
// together, so a student with more attempts weighs more: 2 right of 3 and 1 right of 1 give 3 / 4
// = 0.75.
RightShares sharesOf(const std::vector<StudentRow>& rows, WhichTest which) {
    RightShares shares;
    std::array<int, kFinalQuestions> questionRight{};
    std::array<int, kJudgedSteps> stepRight{};
    int tests = 0;
    int attempts = 0;
    for (const StudentRow& row : rows) {
        if (const auto& test = row.test(which)) {
            ++tests;
            for (int q = 0; q < kFinalQuestions; ++q)
                questionRight[at(q)] += test->answers[at(q)].right ? 1 : 0;
        }
        attempts += row.attempts;
        for (int step = 0; step < kJudgedSteps; ++step)
            stepRight[at(step)] += row.stepsRight[at(step)];
    }
    // With no tests the loop does not run, so the shares stay empty and nothing is divided by
    // zero.
    for (int q = 0; q < kFinalQuestions && tests > 0; ++q)
        shares.questions[at(q)] = double(questionRight[at(q)]) / tests;
    for (int step = 0; step < kJudgedSteps && attempts > 0; ++step)
        shares.steps[at(step)] = double(stepRight[at(step)]) / attempts;
    return shares;
}

// Rows without the chosen test are skipped, so an index here need not match the index in rows.
std::vector<std::array<FinalAnswer, kFinalQuestions>> answersOf(const std::vector<StudentRow>& rows,
                                                                WhichTest which) {
    std::vector<std::array<FinalAnswer, kFinalQuestions>> answers;
    for (const StudentRow& row : rows)
        if (const auto& test = row.test(which))
            answers.push_back(test->answers);
    return answers;
}

} // namespace journal

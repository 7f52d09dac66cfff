#include "ClassOverview.h"

#include "Fold.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace journal {

namespace {

QString keyOf(const QString& student) {
    return folded(student);
}

// A student of a class of a school, folded.
using Key = std::tuple<QString, QString, QString>;

} // namespace

ClassOverview overviewOf(const std::vector<FinalTestResult>& finalTests,
                         const std::vector<Attempt>& attempts) {
    std::map<Key, AttemptSummary> summed;
    for (const Attempt& attempt : attempts) {
        AttemptSummary& summary =
            summed[{keyOf(attempt.school), keyOf(attempt.className), keyOf(attempt.student)}];
        if (summary.attempts == 0) {
            summary.school = attempt.school;
            summary.student = attempt.student;
            summary.className = attempt.className;
        }
        ++summary.attempts;
        summary.bestMark = std::max(summary.bestMark, attempt.mark);
        for (int step = 0; step < kJudgedSteps; ++step)
            summary.stepsRight[static_cast<size_t>(step)] +=
                attempt.rightFirstTime[static_cast<size_t>(step)] ? 1 : 0;
    }
    std::vector<AttemptSummary> summaries;
    for (auto& [key, summary] : summed)
        summaries.push_back(std::move(summary));
    return overviewOf(finalTests, summaries);
}

ClassOverview overviewOf(const std::vector<FinalTestResult>& latestTests,
                         const std::vector<AttemptSummary>& attempts) {
    std::map<Key, StudentRow> byStudent;
    const auto rowOf = [&byStudent](const QString& school, const QString& student,
                                    const QString& className) -> StudentRow& {
        StudentRow& row = byStudent[{keyOf(school), keyOf(className), keyOf(student)}];
        if (row.student.isEmpty()) {
            row.school = school;
            row.student = student;
            row.className = className;
        }
        return row;
    };
    for (const FinalTestResult& result : latestTests) {
        StudentRow& row = rowOf(result.school, result.student, result.className);
        if (!row.finalTest || row.finalTest->finished <= result.finished)
            row.finalTest = result;
    }
    // The students who took the test, by school and name alone, for the attempts that carry no
    // class.
    std::map<std::pair<QString, QString>, StudentRow*> byName;
    for (auto& [key, row] : byStudent)
        byName.emplace(std::pair{std::get<0>(key), std::get<2>(key)}, &row);
    std::array<int, kJudgedSteps> stepRight{};
    int attemptCount = 0;
    for (const AttemptSummary& summary : attempts) {
        StudentRow* row = nullptr;
        if (summary.className.isEmpty())
            if (const auto found = byName.find({keyOf(summary.school), keyOf(summary.student)});
                found != byName.end())
                row = found->second;
        if (!row)
            row = &rowOf(summary.school, summary.student, summary.className);
        row->attempts += summary.attempts;
        row->bestMark = std::max(row->bestMark, summary.bestMark);
        attemptCount += summary.attempts;
        for (int step = 0; step < kJudgedSteps; ++step)
            stepRight[static_cast<size_t>(step)] += summary.stepsRight[static_cast<size_t>(step)];
    }

    ClassOverview overview;
    std::array<int, kFinalQuestions> questionRight{};
    int tests = 0;
    for (auto& [key, row] : byStudent) {
        if (row.finalTest) {
            ++tests;
            for (int q = 0; q < kFinalQuestions; ++q)
                questionRight[static_cast<size_t>(q)] +=
                    row.finalTest->answers[static_cast<size_t>(q)].right ? 1 : 0;
        }
        overview.rows.push_back(row);
    }
    for (int q = 0; q < kFinalQuestions && tests > 0; ++q)
        overview.shares.questions[static_cast<size_t>(q)] =
            double(questionRight[static_cast<size_t>(q)]) / tests;
    for (int step = 0; step < kJudgedSteps && attemptCount > 0; ++step)
        overview.shares.steps[static_cast<size_t>(step)] =
            double(stepRight[static_cast<size_t>(step)]) / attemptCount;
    return overview;
}

} // namespace journal

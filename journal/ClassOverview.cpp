#include "ClassOverview.h"

#include <algorithm>
#include <map>

namespace journal {

namespace {

QString keyOf(const QString& student) {
    return student.simplified().toCaseFolded();
}

} // namespace

ClassOverview overviewOf(const std::vector<FinalTestResult>& finalTests,
                         const std::vector<Attempt>& attempts) {
    std::map<std::pair<QString, QString>, AttemptSummary> summed; // (class, name) folded
    for (const Attempt& attempt : attempts) {
        AttemptSummary& summary = summed[{keyOf(attempt.className), keyOf(attempt.student)}];
        if (summary.attempts == 0) {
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
    std::map<std::pair<QString, QString>, StudentRow> byStudent; // (class, name) folded
    const auto rowOf = [&byStudent](const QString& student, const QString& className) -> StudentRow& {
        StudentRow& row = byStudent[{keyOf(className), keyOf(student)}];
        if (row.student.isEmpty()) {
            row.student = student;
            row.className = className;
        }
        return row;
    };
    for (const FinalTestResult& result : latestTests) {
        StudentRow& row = rowOf(result.student, result.className);
        if (!row.finalTest || row.finalTest->finished <= result.finished)
            row.finalTest = result;
    }
    // The students who took the test, by name alone, for the attempts that carry no class.
    std::map<QString, StudentRow*> byName;
    for (auto& [key, row] : byStudent)
        byName.emplace(key.second, &row);
    std::array<int, kJudgedSteps> stepRight{};
    int attemptCount = 0;
    for (const AttemptSummary& summary : attempts) {
        StudentRow* row = nullptr;
        if (summary.className.isEmpty())
            if (const auto found = byName.find(keyOf(summary.student)); found != byName.end())
                row = found->second;
        if (!row)
            row = &rowOf(summary.student, summary.className);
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

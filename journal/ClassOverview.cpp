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
    std::map<std::pair<QString, QString>, StudentRow> byStudent; // (class, name) folded
    const auto rowOf = [&byStudent](const QString& student, const QString& className) -> StudentRow& {
        StudentRow& row = byStudent[{keyOf(className), keyOf(student)}];
        if (row.student.isEmpty()) {
            row.student = student;
            row.className = className;
        }
        return row;
    };
    for (const FinalTestResult& result : finalTests) {
        StudentRow& row = rowOf(result.student, result.className);
        if (!row.finalTest || row.finalTest->finished <= result.finished)
            row.finalTest = result;
    }
    // The students who took the test, by name alone, for the attempts that carry no class.
    std::map<QString, StudentRow*> byName;
    for (auto& [key, row] : byStudent)
        byName.emplace(key.second, &row);
    std::array<int, kJudgedSteps> stepRight{};
    for (const Attempt& attempt : attempts) {
        StudentRow* row = nullptr;
        if (attempt.className.isEmpty())
            if (const auto found = byName.find(keyOf(attempt.student)); found != byName.end())
                row = found->second;
        if (!row)
            row = &rowOf(attempt.student, attempt.className);
        ++row->attempts;
        row->bestMark = std::max(row->bestMark, attempt.mark);
        for (int step = 0; step < kJudgedSteps; ++step)
            stepRight[static_cast<size_t>(step)] += attempt.rightFirstTime[static_cast<size_t>(step)] ? 1 : 0;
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
    for (int step = 0; step < kJudgedSteps && !attempts.empty(); ++step)
        overview.shares.steps[static_cast<size_t>(step)] =
            double(stepRight[static_cast<size_t>(step)]) / double(attempts.size());
    return overview;
}

} // namespace journal

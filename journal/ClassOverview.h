#pragma once

#include "Journal.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace journal {

// One student as the teacher's overview shows them: the latest final test and the trainer's
// attempts. A trainer attempt, which carries no class, belongs to the student of the same name.
struct StudentRow {
    QString school; // empty where the journal does not know it (a file on one computer)
    QString student;
    QString className;
    std::optional<FinalTestResult> finalTest; // the latest one
    int attempts = 0;
    int bestMark = 0; // 0: no attempt
};

// How often the students shown answered right: per final-test question (their latest tests)
// and per trainer step (every attempt at it, right at the first try). Empty when nothing counts.
struct RightShares {
    std::array<std::optional<double>, kFinalQuestions> questions{};
    std::array<std::optional<double>, kJudgedSteps> steps{};
};

struct ClassOverview {
    std::vector<StudentRow> rows; // by school, then class, then name
    RightShares shares;
};

// One student's trainer attempts, summed up.
struct AttemptSummary {
    QString school;
    QString student;
    QString className;
    int attempts = 0;
    int bestMark = 0;
    std::array<int, kJudgedSteps> stepsRight{}; // attempts with the step right at the first try
};

ClassOverview overviewOf(const std::vector<FinalTestResult>& finalTests,
                         const std::vector<Attempt>& attempts);
// The same from each student's latest final test and the summaries of their attempts, as a
// server that does the summing gives them.
ClassOverview overviewOf(const std::vector<FinalTestResult>& latestTests,
                         const std::vector<AttemptSummary>& attempts);

} // namespace journal

#pragma once

#include "Journal.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace journal {

// Which of a student's final tests in the filter counts: the first shows what the lessons taught,
// the latest where the student stands now.
enum class WhichTest { First, Latest };

// Some trainer attempts summed: how many, the best mark, how many had each step right at the
// first try, and how many the screen showed another mark for than the steps give.
struct Practice {
    int attempts = 0;
    int bestMark = 0;
    std::array<int, kJudgedSteps> stepsRight{};
    int screenDiffers = 0;
};

// One student as the teacher's overview shows them: their final tests and trainer attempts. A
// trainer attempt, which carries no class, belongs to the student of the same name.
struct StudentRow {
    QString school; // empty where the journal does not know it (a file on one computer)
    QString student;
    QString className;
    std::optional<FinalTestResult> firstTest;
    std::optional<FinalTestResult> finalTest; // the latest one
    int finalTests = 0;
    int attempts = 0;
    int bestMark = 0;                           // 0: no attempt
    std::array<int, kJudgedSteps> stepsRight{}; // attempts with the step right at the first try
    // The student's records whose count or mark the student's screen showed otherwise than the
    // server worked out from their answers and steps (a server journal alone knows it).
    int testsScreenDiffers = 0;
    int attemptsScreenDiffers = 0;
    // The tests the server keeps but counts as no one's first or latest (sent too late, or too
    // long); a student who has only such tests has a row too.
    int testsNotCounted = 0;
    // The trainer does not ask for the class. The attempts of this name that carry none, and the best
    // mark of the others; where the name is in other classes of the school too, those classes, and
    // whether the class-less attempts are counted here, under the listed student of one of them, or
    // nowhere (several lists, or no list and several classes, have the name).
    Practice classless;
    int classedBestMark = 0;
    QStringList namesakeClasses;
    enum class Counted { Here, Elsewhere, Nowhere };
    Counted classlessCounted = Counted::Here;
    // The names as typed whose records this row holds: one, or several a class list put together.
    QStringList typedAs;
    // Set where the class has a list: whether the student is on it, or whether the name matches no
    // one there, and then the listed names near it (none where none is close).
    bool listed = false;
    bool unlisted = false;
    QStringList nearest;

    const std::optional<FinalTestResult>& test(WhichTest which) const {
        return which == WhichTest::First ? firstTest : finalTest;
    }
};

// How often the students shown answered right: per final-test question (the test of each that
// counts) and per trainer step (every attempt at it, right at the first try). Empty when nothing
// counts.
struct RightShares {
    std::array<std::optional<double>, kFinalQuestions> questions{};
    std::array<std::optional<double>, kJudgedSteps> steps{};
};

// How the trainer's attempts at one couple in one medium went.
struct CouplePractice {
    QString medium;
    QString anode;
    QString cathode;
    int attempts = 0;
    std::array<int, kJudgedSteps> stepsRight{};
};

struct ClassOverview {
    std::vector<StudentRow> rows;        // by school, then class, then name
    std::vector<CouplePractice> couples; // by medium, anode, cathode
};

// One student's trainer attempts, summed up.
struct AttemptSummary {
    QString school;
    QString student;
    QString className;
    int attempts = 0;
    int bestMark = 0;
    std::array<int, kJudgedSteps> stepsRight{};
    int screenDiffers = 0; // attempts whose screen showed another mark than their steps give
};

// Whose records are one student's: the key of a name or a class, so that the case and the blanks
// of what was typed make no second student.
QString nameKey(const QString& name);
QString classKey(const QString& className);

// Sums of attempts added up; a row's attempts counted in its figures, and its class-less ones taken
// out of them again.
void add(Practice& into, const Practice& practice);
void count(StudentRow& row, const Practice& practice);
void uncountClassless(StudentRow& row);

ClassOverview overviewOf(const std::vector<FinalTestResult>& finalTests,
                         const std::vector<Attempt>& attempts);
// The same from each student's first and latest final tests (with how many they took) and the
// summaries of their attempts, as a store that does the summing gives them.
struct TestsSummary {
    FinalTestResult first;
    FinalTestResult latest;
    int taken = 1;
    int screenDiffers = 0; // tests whose screen showed another count or mark than the server's
};
// A student's tests that the server keeps but does not count.
struct NotCountedTests {
    QString school;
    QString student;
    QString className;
    int tests = 0;
};
ClassOverview overviewOf(const std::vector<TestsSummary>& tests, const std::vector<AttemptSummary>& attempts,
                         std::vector<CouplePractice> couples,
                         const std::vector<NotCountedTests>& notCounted = {});

RightShares sharesOf(const std::vector<StudentRow>& rows, WhichTest which);
// Each student's test that counts, for the item analysis.
std::vector<std::array<FinalAnswer, kFinalQuestions>> answersOf(const std::vector<StudentRow>& rows,
                                                                WhichTest which);

} // namespace journal

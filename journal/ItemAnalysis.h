#pragma once

#include "Journal.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

// How well the final test's questions worked for the students shown: classical item analysis
// over one test per student.
namespace journal {

// The options a question may have, counted from 1; index 0 of a count is "not answered".
constexpr int kMostOptions = 4;
using OptionCounts = std::array<int, kMostOptions + 1>;

// What the figures are made of, summed over the students' tests, so a store may sum on its side
// and send a few numbers instead of every answer. T is a student's count of right answers.
struct ItemSums {
    int students = 0;
    double sumCount = 0;                                   // sum of T
    double sumCountSquared = 0;                            // sum of T^2
    std::array<int, kFinalQuestions> right{};              // students right on the question
    std::array<double, kFinalQuestions> rightTimesCount{}; // sum of T over those students
    std::array<OptionCounts, kFinalQuestions> chosen{};

    void add(const std::array<FinalAnswer, kFinalQuestions>& answers);
};

// The marks put on a question, with the rule each follows (itemRules()).
enum class ItemFlag { TooEasy, TooHard, NotDiscriminating, NegativeDiscrimination };

struct QuestionFigures {
    int number = 0;      // 1 to 11
    int right = 0;       // students who answered it right
    double facility = 0; // the share right, 0 to 1
    // The correlation of the question with the rest of the test (the count without this
    // question): high when those who do well elsewhere get it right. None when either side does
    // not vary (everyone right, say): it then tells nothing.
    std::optional<double> discrimination;
    OptionCounts chosen{};
    std::vector<ItemFlag> flags;
};

struct TestFigures {
    int students = 0;
    double meanCount = 0;
    std::optional<double> sdCount;       // sample standard deviation of the count; none below 2
    std::optional<double> alpha;         // Cronbach's alpha; none when the counts do not vary
    std::optional<double> standardError; // of measurement, in right answers: sd * sqrt(1 - alpha)
    bool fewStudents = false;            // below kFewStudents: the figures are not to be trusted
    std::array<QuestionFigures, kFinalQuestions> questions{};
};

// Below this many students the figures carry a warning.
constexpr int kFewStudents = 10;

struct ItemRule {
    ItemFlag flag;
    QString name; // as the mark reads
    QString rule; // as the teacher is told it
};
// The rules, in the order they are shown.
const std::vector<ItemRule>& itemRules();
const ItemRule& ruleOf(ItemFlag flag);

TestFigures itemAnalysis(const ItemSums& sums);
TestFigures itemAnalysis(const std::vector<std::array<FinalAnswer, kFinalQuestions>>& tests);

} // namespace journal

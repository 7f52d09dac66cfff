/*
 * Judges the final test's questions from running sums, without going back to single answers.
 * ItemSums::add() takes in one student's test at a time, and itemAnalysis() turns the sums into
 * shares, correlations and the reliability of the whole test; the overload for a list of tests
 * simply does both. Sums made elsewhere must follow the same rules as add(), since the formulas
 * rely on them.
 */
#include "ItemAnalysis.h"

#include <algorithm>
#include <cmath>

namespace journal {

namespace {

// All three limits are strict: a share of exactly 0.90 or 0.30, or a discrimination of exactly
// 0.20, gets no mark. The same numbers are spelled out in the texts of itemRules() and must be
// changed together.
constexpr double kTooEasyAbove = 0.90;
constexpr double kTooHardBelow = 0.30;
constexpr double kDiscriminatesFrom = 0.20;

size_t at(int i) {
    return static_cast<size_t>(i);
}

} // namespace

// The student's total is needed before the loop, because each question answered right adds that
// total. Seven right answers add 7 to `sumCount`, 49 to `sumCountSquared` and 7 to
// `rightTimesCount` of those seven questions.
void ItemSums::add(const std::array<FinalAnswer, kFinalQuestions>& answers) {
    const int count =
        int(std::count_if(answers.begin(), answers.end(), [](const auto& a) { return a.right; }));
    ++students;
    sumCount += count;
    sumCountSquared += double(count) * count;
    for (int q = 0; q < kFinalQuestions; ++q) {
        const FinalAnswer& answer = answers[at(q)];
        if (answer.right) {
            ++right[at(q)];
            rightTimesCount[at(q)] += count;
        }
        // The clamp keeps the index inside the array: -1 is counted as unanswered and 9 as option
        // 4.
        chosen[at(q)][at(std::clamp(answer.chosen, 0, kMostOptions))] += 1;
    }
}

// Built on the first call and kept until the program ends, so the references ruleOf() gives out
// stay valid.
const std::vector<ItemRule>& itemRules() {
    static const std::vector<ItemRule> rules{
        {ItemFlag::TooEasy, QStringLiteral("слишком лёгкий"),
         QStringLiteral("верно ответили больше 90 % учеников")},
        {ItemFlag::TooHard, QStringLiteral("слишком трудный"),
         QStringLiteral("верно ответили меньше 30 % учеников, почти как при угадывании")},
        {ItemFlag::NotDiscriminating, QStringLiteral("не различает"),
         QStringLiteral("различительная сила меньше 0,20: сильные и слабые ученики отвечают на него почти "
                        "одинаково")},
        {ItemFlag::NegativeDiscrimination, QStringLiteral("различает наоборот"),
         QStringLiteral("различительная сила меньше нуля: успешные в остальном тесте ошибаются в нём чаще "
                        "других; проверьте вопрос и ключ")},
    };
    return rules;
}

// The result of the search is used unchecked, so each ItemFlag needs an entry in itemRules().
const ItemRule& ruleOf(ItemFlag flag) {
    const auto& rules = itemRules();
    return *std::find_if(rules.begin(), rules.end(), [flag](const ItemRule& r) { return r.flag == flag; });
}

TestFigures itemAnalysis(const ItemSums& sums) {
    TestFigures figures;
    const double n = sums.students;
    figures.students = sums.students;
    figures.fewStudents = sums.students < kFewStudents;
    for (int q = 0; q < kFinalQuestions; ++q) {
        figures.questions[at(q)].number = q + 1;
        figures.questions[at(q)].chosen = sums.chosen[at(q)];
    }
    // Everything below divides by the number of students. With none, the shares stay 0 and the
    // optional figures stay empty.
    if (sums.students == 0)
        return figures;
    figures.meanCount = sums.sumCount / n;
    // n times the sum of squared deviations, kept whole as long as possible against rounding.
    const double countSpread = n * sums.sumCountSquared - sums.sumCount * sums.sumCount;
    double itemVariances = 0;
    for (int q = 0; q < kFinalQuestions; ++q) {
        QuestionFigures& question = figures.questions[at(q)];
        const double a = sums.right[at(q)];
        question.right = sums.right[at(q)];
        question.facility = a / n;
        // The rest of the test, R = T - x, with x * x = x for a right-or-wrong answer.
        const double sumRest = sums.sumCount - a;
        // Follows from (T - x)^2 = T^2 - 2Tx + x. For counts 5, 7, 9 with the question right for
        // the last two: 155 - 2 * 16 + 2 = 125, the same as 25 + 36 + 64.
        const double sumRestSquared = sums.sumCountSquared - 2 * sums.rightTimesCount[at(q)] + a;
        const double sumItemRest = sums.rightTimesCount[at(q)] - a;
        const double itemSpread = n * a - a * a;
        const double restSpread = n * sumRestSquared - sumRest * sumRest;
        // The spread is 0 when everyone or no one was right, and the division would fail. In the
        // example above the spreads are 2 and 14, and (3 * 14 - 2 * 19) / sqrt(28) is about 0.76.
        if (itemSpread > 0 && restSpread > 1e-9)
            question.discrimination = (n * sumItemRest - a * sumRest) / std::sqrt(itemSpread * restSpread);
        itemVariances += itemSpread;
        if (question.facility > kTooEasyAbove)
            question.flags.push_back(ItemFlag::TooEasy);
        if (question.facility < kTooHardBelow)
            question.flags.push_back(ItemFlag::TooHard);
        // Negative is tested first because it is also below 0.20; a question gets one of these two
        // marks at most.
        if (question.discrimination && *question.discrimination < 0)
            question.flags.push_back(ItemFlag::NegativeDiscrimination);
        else if (question.discrimination && *question.discrimination < kDiscriminatesFrom)
            question.flags.push_back(ItemFlag::NotDiscriminating);
    }
    if (sums.students >= 2) {
        // `countSpread` already holds a factor n, hence n * (n - 1) for the sample deviation.
        // Counts 5, 7, 9 give 24 / 6 = 4, so the deviation is 2.
        figures.sdCount = std::sqrt(std::max(0.0, countSpread) / (n * (n - 1)));
        if (countSpread > 1e-9) {
            const double k = kFinalQuestions;
            // Both variances over the same n, so their ratio is the same whichever n is used.
            figures.alpha = k / (k - 1) * (1 - itemVariances / countSpread);
            // A deviation of 2 with an alpha of 0.75 gives an error of 1. Alpha can be negative,
            // and the error is then larger than the deviation; the max() only keeps rounding from
            // putting a negative number under the root.
            figures.standardError = *figures.sdCount * std::sqrt(std::max(0.0, 1 - *figures.alpha));
        }
    }
    return figures;
}

TestFigures itemAnalysis(const std::vector<std::array<FinalAnswer, kFinalQuestions>>& tests) {
    ItemSums sums;
    for (const auto& answers : tests)
        sums.add(answers);
    return itemAnalysis(sums);
}

} // namespace journal

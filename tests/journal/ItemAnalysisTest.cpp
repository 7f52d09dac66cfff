// The final test's item analysis against a worked example: ten students' right and wrong answers,
// their figures worked out apart from the code (deviations from the mean, two passes).
#include "Records.h"

#include "journal/ItemAnalysis.h"

#include <gtest/gtest.h>

namespace {

using journal::FinalAnswer;
using journal::ItemFlag;
using Answers = std::array<FinalAnswer, journal::kFinalQuestions>;

// A row per student, a column per question: 1 right. Question 1 everyone got right; question 10
// only the strongest; question 11 only the weakest.
const char* const kWorkedExample[] = {
    "11111111110", "11111111100", "11111110100", "11011101100", "11101011000",
    "10110110000", "10011010001", "11001100001", "10100010001", "10010000000",
};

// A wrong answer is the option after the key's; the last student answered only what they got right.
std::vector<Answers> testsOf(const std::vector<const char*>& rows) {
    std::vector<Answers> tests;
    for (std::size_t s = 0; s < rows.size(); ++s) {
        Answers answers;
        for (int q = 0; q < journal::kFinalQuestions; ++q) {
            const int key = testing_support::kKey[static_cast<size_t>(q)];
            const bool right = rows[s][q] == '1';
            const int wrong = s == 9 ? 0 : key % journal::kMostOptions + 1;
            answers[static_cast<size_t>(q)] = {right ? key : wrong, right};
        }
        tests.push_back(answers);
    }
    return tests;
}

TEST(ItemAnalysis, MatchesTheWorkedExample) {
    const journal::TestFigures figures =
        journal::itemAnalysis(testsOf({std::begin(kWorkedExample), std::end(kWorkedExample)}));
    EXPECT_EQ(figures.students, 10);
    EXPECT_FALSE(figures.fewStudents);
    // The counts 10 9 8 7 6 5 5 5 4 2.
    EXPECT_DOUBLE_EQ(figures.meanCount, 6.1);
    ASSERT_TRUE(figures.sdCount && figures.alpha && figures.standardError);
    EXPECT_NEAR(*figures.sdCount, 2.424413, 1e-6);
    EXPECT_NEAR(*figures.alpha, 0.657089, 1e-6);
    EXPECT_NEAR(*figures.standardError, 1.419703, 1e-6);

    struct Expected {
        double facility;
        std::optional<double> discrimination;
        std::vector<ItemFlag> flags;
    };
    const Expected expected[journal::kFinalQuestions] = {
        {1.0, std::nullopt, {ItemFlag::TooEasy}}, // everyone right: it tells nothing
        {0.6, 0.624188, {}},
        {0.6, 0.290292, {}},
        {0.7, 0.119028, {ItemFlag::NotDiscriminating}},
        {0.7, 0.564551, {}},
        {0.6, 0.507151, {}},
        {0.7, 0.222871, {}},
        {0.4, 0.530061, {}},
        {0.4, 0.773523, {}},
        {0.1, 0.466252, {ItemFlag::TooHard}},
        {0.3, -0.553786, {ItemFlag::NegativeDiscrimination}},
    };
    for (int q = 0; q < journal::kFinalQuestions; ++q) {
        SCOPED_TRACE(q + 1);
        const journal::QuestionFigures& question = figures.questions[static_cast<size_t>(q)];
        EXPECT_EQ(question.number, q + 1);
        EXPECT_DOUBLE_EQ(question.facility, expected[q].facility);
        ASSERT_EQ(question.discrimination.has_value(), expected[q].discrimination.has_value());
        if (expected[q].discrimination) {
            EXPECT_NEAR(*question.discrimination, *expected[q].discrimination, 1e-6);
        }
        EXPECT_EQ(question.flags, expected[q].flags);
    }
    // Question 11 (key 2): three right, six chose option 3, the last student none.
    EXPECT_EQ(figures.questions[10].chosen, (journal::OptionCounts{1, 0, 3, 6, 0}));
    // Question 4 (key 2): seven right, three chose 3; the last student got it right.
    EXPECT_EQ(figures.questions[3].chosen, (journal::OptionCounts{0, 0, 7, 3, 0}));
}

TEST(ItemAnalysis, FewStudentsAreWarnedOfAndTooFewForASpreadGiveNone) {
    const journal::TestFigures nine =
        journal::itemAnalysis(testsOf({std::begin(kWorkedExample), std::end(kWorkedExample) - 1}));
    EXPECT_EQ(nine.students, 9);
    EXPECT_TRUE(nine.fewStudents);
    EXPECT_TRUE(nine.alpha.has_value());

    const journal::TestFigures one = journal::itemAnalysis(testsOf({kWorkedExample[0]}));
    EXPECT_EQ(one.students, 1);
    EXPECT_DOUBLE_EQ(one.meanCount, 10);
    EXPECT_FALSE(one.sdCount || one.alpha || one.standardError);
    for (const journal::QuestionFigures& question : one.questions)
        EXPECT_FALSE(question.discrimination);

    // Everyone with the same count: no spread, so no alpha.
    const journal::TestFigures same = journal::itemAnalysis(testsOf({kWorkedExample[0], kWorkedExample[0]}));
    EXPECT_EQ(same.sdCount, 0.0);
    EXPECT_FALSE(same.alpha);

    const journal::TestFigures none = journal::itemAnalysis(std::vector<Answers>{});
    EXPECT_EQ(none.students, 0);
    EXPECT_TRUE(none.fewStudents);
}

} // namespace

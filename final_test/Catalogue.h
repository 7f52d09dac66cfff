#pragma once

#include <QString>

#include <vector>

// The final test's eleven questions as the course shows them, and how they are marked. This is the
// one place that says which option of a question is right: the test screens take it from here,
// and so do the server's schema and the teacher's overview.
namespace final_test {

constexpr int kQuestions = 11;

// A piece of what the screen shows: words as they stand, or a formula in the typesetter's text
// form ("Fe − 2\e = Fe^{2+}").
struct Part {
    enum class Kind { Text, Formula };
    Kind kind;
    QString content;
};

struct Question {
    int number;                // 1 to 11
    std::vector<Part> text;    // the question, one part per line or formula, in reading order
    std::vector<Part> options; // option 1 first, top to bottom on the screen
    int right;                 // the right option's number
};

// The questions in order, question 1 first.
const std::vector<Question>& questions();
// Question 1 to 11; throws std::out_of_range for any other number.
const Question& question(int number);

// Whether `option` (1 up; 0: not answered) is the right answer to the question.
bool isRight(int question, int option);

// The five-point mark for a number of right answers: the fewest right answers for each mark above
// "2", the lowest first.
struct MarkThreshold {
    int rightAnswers;
    int mark;
};
const std::vector<MarkThreshold>& markThresholds();
constexpr int kFailingMark = 2;
int markFor(int rightCount);

} // namespace final_test

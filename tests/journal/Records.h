#pragma once

#include "journal/Journal.h"

#include <ostream>

namespace journal {
void PrintTo(const Attempt& a, std::ostream* out);
void PrintTo(const FinalTestResult& r, std::ostream* out);
} // namespace journal

namespace testing_support {

journal::Attempt attemptOf(const QString& student, const QString& className, const QString& when, int mark);
// A final test with the given options chosen; right where the option is the key's.
journal::FinalTestResult finalTestOf(const QString& student, const QString& className, const QString& when,
                                     const std::array<int, journal::kFinalQuestions>& chosen);

// The final test's right options, question by question.
constexpr std::array<int, journal::kFinalQuestions> kKey{1, 2, 1, 2, 2, 1, 2, 1, 1, 1, 2};

} // namespace testing_support

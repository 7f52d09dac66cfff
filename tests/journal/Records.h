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

// A moment `minutes` before now, to the second, as the records' times are written: the server
// takes nothing older than a year or from the future.
QString minutesAgo(int minutes);

// The final test's right options, question by question.
constexpr std::array<int, journal::kFinalQuestions> kKey{1, 2, 1, 2, 2, 1, 2, 1, 1, 1, 2};

} // namespace testing_support

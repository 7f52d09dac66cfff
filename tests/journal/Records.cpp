/*
 * Builds journal records for the tests and prints them when an assertion fails. The builders take
 * the finish time as Qt::ISODate text, which minutesAgo produces, and derive the remaining fields
 * so that steps, answers, count and mark agree. A test that needs an impossible record changes a
 * field afterwards.
 */
#include "Records.h"

namespace journal {

// GoogleTest finds PrintTo by argument-dependent lookup, so both overloads must stay in the record
// types' own namespace.
void PrintTo(const Attempt& a, std::ostream* out) {
    *out << a.id.toStdString() << " " << a.student.toStdString() << " [" << a.className.toStdString() << "] "
         << a.finished.toString(Qt::ISODate).toStdString() << " mark " << a.mark;
}

void PrintTo(const FinalTestResult& r, std::ostream* out) {
    *out << r.id.toStdString() << " " << r.student.toStdString() << " [" << r.className.toStdString() << "] "
         << r.finished.toString(Qt::ISODate).toStdString() << " answers";
    // With 1 as the key's first option, choosing 2 there prints "2-" and choosing 1 prints "1+".
    for (const FinalAnswer& answer : r.answers)
        *out << " " << answer.chosen << (answer.right ? "+" : "-");
    *out << " count " << r.rightCount << " mark " << r.mark;
}

} // namespace journal

namespace testing_support {

QString minutesAgo(int minutes) {
    const QDateTime now = QDateTime::currentDateTime().addSecs(-60 * minutes);
    return now.addMSecs(-now.time().msec()).toString(Qt::ISODate);
}

// The mark is stored unchecked; 4 misses only the second step, 3 the second and fourth.
journal::Attempt attemptOf(const QString& student, const QString& className, const QString& when, int mark) {
    journal::Attempt a;
    a.student = student;
    a.className = className.isEmpty() ? QString() : className; // as the trainer leaves it
    a.finished = QDateTime::fromString(when, Qt::ISODate);
    a.medium = QStringLiteral("hydrogen");
    a.anode = QStringLiteral("Zn");
    a.cathode = QStringLiteral("Cu");
    // As many steps right at the first try as the trainer's rule gives the mark for (two for a 2).
    a.rightFirstTime = {true, mark >= 5, true, mark >= 4, mark >= 3};
    a.mark = mark;
    return a;
}

journal::FinalTestResult finalTestOf(const QString& student, const QString& className, const QString& when,
                                     const std::array<int, journal::kFinalQuestions>& chosen) {
    journal::FinalTestResult r;
    r.student = student;
    r.className = className;
    r.finished = QDateTime::fromString(when, Qt::ISODate);
    // Counted back from the finish, so the test always lasts ten minutes.
    r.started = r.finished.addSecs(-600);
    r.rightCount = 0;
    for (int q = 0; q < journal::kFinalQuestions; ++q) {
        // An option of 0 is never in the key, so callers use it for a wrong answer.
        const bool right = chosen[static_cast<size_t>(q)] == kKey[static_cast<size_t>(q)];
        r.answers[static_cast<size_t>(q)] = {chosen[static_cast<size_t>(q)], right};
        r.rightCount += right ? 1 : 0;
    }
    // The grade screen's scale: 9 right is a 3, 10 a 4, 11 a 5, fewer a 2.
    r.mark = r.rightCount == 11 ? 5 : r.rightCount == 10 ? 4 : r.rightCount == 9 ? 3 : 2;
    return r;
}

} // namespace testing_support

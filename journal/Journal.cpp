/*
 * Holds what does not depend on where a journal is kept: comparing records, testing one against a
 * filter, and plain versions of some Journal methods. overview() and classesOf() are put together
 * from the journal's own reading methods, while the writing methods here refuse by throwing
 * JournalError. Names and classes are compared through folded() and nameKey(), not as they were
 * typed.
 */
#include "Journal.h"

#include "ClassList.h"
#include "ClassOverview.h"
#include "Fold.h"

#include <QSysInfo>
#include <QUuid>

#include <algorithm>
#include <tuple>

namespace journal {

// The message is kept as UTF-8, so what() has to be read back as UTF-8 to keep its Russian text.
JournalError::JournalError(Kind kind, const QString& message)
    : std::runtime_error(message.toStdString()), kind_(kind) {}

// Calls `onChange` once, before returning, with a default state, and does not keep it. The
// function must not be empty, or the call throws.
void Journal::follow(const QString&, std::function<void(const RecordState&)> onChange) {
    onChange({});
}

// A random UUID, so computers can number their records without asking each other.
QString newRecordId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString thisComputer() {
    return QSysInfo::machineHostName();
}

namespace {

// Every field but the id.
auto content(const Attempt& a) {
    return std::tie(a.student, a.className, a.computer, a.finished, a.medium, a.anode, a.cathode,
                    a.rightFirstTime, a.mark);
}

// The tie holds references and must not outlive the record. `school` and `screenDiffers` are not
// in it, so results that differ only there compare as equal.
auto content(const FinalTestResult& r) {
    return std::tie(r.student, r.className, r.computer, r.started, r.finished, r.answers, r.rightCount,
                    r.mark);
}

// Every condition that is set must hold; one left empty restricts nothing.
bool passes(const QString& student, const QString& className, const QDateTime& finished,
            const Filter& filter) {
    // Both sides are folded, so "9A" typed in Latin letters finds "9а". A filter of blanks folds
    // to nothing and lets any class through.
    if (const QString wanted = folded(filter.className); !wanted.isEmpty() && folded(className) != wanted)
        return false;
    // A part of the name is enough, anywhere in it: "иван" finds "Иванов".
    if (const QString wanted = folded(filter.nameContains);
        !wanted.isEmpty() && !folded(student).contains(wanted))
        return false;
    // One matching name suffices. The student's key is worked out once, in the capture, rather
    // than for each name.
    if (!filter.students.isEmpty() &&
        std::none_of(filter.students.begin(), filter.students.end(),
                     [key = nameKey(student)](const QString& name) { return nameKey(name) == key; }))
        return false;
    // Whole days are compared and both ends are included, so a test finished at 23:50 on the last
    // day still passes.
    const QDate day = finished.date();
    if (filter.from && day < *filter.from)
        return false;
    if (filter.to && day > *filter.to)
        return false;
    return true;
}

} // namespace

bool Attempt::operator==(const Attempt& other) const {
    return content(*this) == content(other);
}

bool FinalTestResult::operator==(const FinalTestResult& other) const {
    return content(*this) == content(other);
}

ClassOverview Journal::overview(const Filter& filter) const {
    return overviewOf(finalTestResults(filter), attempts(filter));
}

// Gathers from three places in turn: the class given with each test, the class lists and the
// aliases. The last field is false for the first and true for the other two. Repeats are not
// removed, so a student with three tests appears three times.
std::vector<NameInClass> Journal::classesOf(const QStringList& names) const {
    std::vector<NameInClass> found;
    Filter whose;
    whose.students = names;
    for (const FinalTestResult& result : finalTestResults(whose))
        if (!result.className.trimmed().isEmpty())
            found.push_back({result.school, nameKey(result.student), result.className, false});
    QStringList keys;
    for (const QString& name : names)
        keys << nameKey(name);
    // A listed student may answer to several keys; each one asked for adds its own entry, under
    // that key.
    for (const ClassList& list : classLists())
        for (const QString& student : list.students)
            for (const QString& key : matchKeys(student))
                if (keys.contains(key))
                    found.push_back({{}, key, list.className, true});
    for (const NameAlias& alias : aliases())
        if (keys.contains(nameKey(alias.typed)))
            found.push_back({{}, nameKey(alias.typed), alias.className, true});
    return found;
}

// Throws instead of doing nothing, so a caller cannot take an unsaved list for a saved one.
void Journal::setClassList(const ClassList&) {
    throw JournalError(JournalError::Other, QStringLiteral("Этот журнал не хранит списков классов."));
}

void Journal::removeRecords(const QStringList&) {
    throw JournalError(
        JournalError::Other,
        QStringLiteral("Удалять записи из этого журнала программа пока не умеет: ничего не удалено."));
}

void Journal::setAlias(const NameAlias&) {
    throw JournalError(JournalError::Other, QStringLiteral("Этот журнал не хранит списков классов."));
}

// An attempt without a class passes whatever class is asked for; names and dates still apply,
// through a copy of the filter with its class cleared.
bool matches(const Attempt& attempt, const Filter& filter) {
    if (attempt.className.isEmpty()) {
        Filter anyClass = filter;
        anyClass.className.clear();
        return passes(attempt.student, attempt.className, attempt.finished, anyClass);
    }
    return passes(attempt.student, attempt.className, attempt.finished, filter);
}

// No such exception here: when a class is asked for, a result without one is left out.
bool matches(const FinalTestResult& result, const Filter& filter) {
    return passes(result.student, result.className, result.finished, filter);
}

} // namespace journal

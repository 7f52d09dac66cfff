#include "Journal.h"

namespace journal {

JournalError::JournalError(Kind kind, const QString& message)
    : std::runtime_error(message.toStdString()), kind_(kind) {}

bool matches(const Attempt& attempt, const Filter& filter) {
    if (!filter.nameContains.trimmed().isEmpty() &&
        !attempt.student.contains(filter.nameContains.trimmed(), Qt::CaseInsensitive))
        return false;
    const QDate day = attempt.finished.date();
    if (filter.from && day < *filter.from)
        return false;
    if (filter.to && day > *filter.to)
        return false;
    return true;
}

} // namespace journal

/*
 * Maps each way the outbox can fail onto a fixed table of codes and Russian texts, and looks codes
 * up in it. Error kinds and received strings that match nothing become cannot_open, and so does an
 * unknown code when its text is wanted.
 */
#include "OutboxProblems.h"

namespace journal {

const std::vector<OutboxProblem>& outboxProblems() {
    // Built on the first call and shared by reference afterwards. A code that the switch below
    // returns needs a row here, or its text becomes that of cannot_open.
    static const std::vector<OutboxProblem> problems{
        {"", QString()},
        {"damaged", QStringLiteral("файл с результатами был повреждён; повреждённая копия сохранена рядом, "
                                   "прочитанное из неё отправлено")},
        {"disk_full", QStringLiteral("диск заполнен: новые результаты хранятся только в памяти программы")},
        {"read_only", QStringLiteral("в файл с результатами или его папку нельзя записывать")},
        {"busy", QStringLiteral("файл с результатами долго занят другой программой")},
        {"cannot_open", QStringLiteral("файл с результатами не открывается или в него не записать")},
    };
    return problems;
}

QString outboxProblemCode(JournalError::Kind kind) {
    switch (kind) {
    case JournalError::Locked:
        return QStringLiteral("busy");
    case JournalError::ReadOnly:
        return QStringLiteral("read_only");
    case JournalError::Corrupt:
        return QStringLiteral("damaged");
    case JournalError::DiskFull:
        return QStringLiteral("disk_full");
    default:
        return QStringLiteral("cannot_open");
    }
}

QString outboxProblemCode(const QString& said) {
    for (const OutboxProblem& problem : outboxProblems())
        if (said == QLatin1String(problem.code))
            return said;
    return QStringLiteral("cannot_open");
}

QString outboxProblemText(const QString& code) {
    for (const OutboxProblem& problem : outboxProblems())
        if (code == QLatin1String(problem.code))
            return problem.description;
    // One level of recursion is enough because cannot_open has a row of its own; without that row
    // this would not end.
    return outboxProblemText(QStringLiteral("cannot_open"));
}

} // namespace journal

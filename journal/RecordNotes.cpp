#include "RecordNotes.h"

namespace journal {

QString screenNote(const FinalTestResult& result) {
    if (!result.screenDiffers)
        return {};
    return QStringLiteral("на экране ученика: %1 (%2 из %3)")
        .arg(result.screenDiffers->mark)
        .arg(result.screenDiffers->rightCount)
        .arg(kFinalQuestions);
}

QString screenNote(const Attempt& attempt) {
    if (!attempt.screenMarkDiffers)
        return {};
    return QStringLiteral("на экране ученика: %1").arg(*attempt.screenMarkDiffers);
}

QString markShown(int mark, std::optional<int> screenMark) {
    return screenMark ? QStringLiteral("%1 (экран: %2)").arg(mark).arg(*screenMark) : QString::number(mark);
}

QStringList notesOf(const FinalTestResult& result) {
    QStringList notes;
    if (const QString screen = screenNote(result); !screen.isEmpty())
        notes << screen;
    return notes;
}

QStringList notesOf(const Attempt& attempt) {
    QStringList notes;
    if (const QString screen = screenNote(attempt); !screen.isEmpty())
        notes << screen;
    return notes;
}

namespace {

// The notes about the records: the counted test's own, then how many others the screen showed
// otherwise.
QStringList recordNotes(const StudentRow& row, WhichTest which) {
    const auto& test = row.test(which);
    QStringList notes = test ? notesOf(*test) : QStringList();
    if (const int others = row.testsScreenDiffers - (test && test->screenDiffers ? 1 : 0); others > 0)
        notes << QStringLiteral("ещё тестов, где экран показал другое: %1").arg(others);
    if (row.attemptsScreenDiffers > 0)
        notes << QStringLiteral("попыток тренажёра, где экран показал другую оценку: %1")
                     .arg(row.attemptsScreenDiffers);
    return notes;
}

QString classlessNote(const StudentRow& row) {
    const QString classes = row.namesakeClasses.join(QStringLiteral(", "));
    switch (row.classlessCounted) {
    case StudentRow::Counted::Elsewhere:
        return QStringLiteral("попытки тренажёра без класса (%1) засчитаны ученику %2 с тем же именем")
            .arg(row.classless.attempts)
            .arg(classes);
    case StudentRow::Counted::Nowhere:
        return QStringLiteral("попытки тренажёра без класса (%1) не засчитаны никому: такое же имя есть в "
                              "классах %2")
            .arg(row.classless.attempts)
            .arg(classes);
    case StudentRow::Counted::Here:
        break;
    }
    return QStringLiteral("попытки тренажёра без класса: такое же имя есть в классе %1").arg(classes);
}

} // namespace

QStringList notesOf(const StudentRow& row, WhichTest which) {
    QStringList notes = recordNotes(row, which);
    if (!row.nearest.isEmpty())
        notes
            << QStringLiteral("нет в списке класса; похоже: %1").arg(row.nearest.join(QStringLiteral(", ")));
    else if (row.typedAs.size() > 1 ||
             (row.listed && !row.typedAs.isEmpty() && row.typedAs != QStringList{row.student}))
        notes << QStringLiteral("вводили как: %1").arg(row.typedAs.join(QStringLiteral(", ")));
    if (!row.namesakeClasses.isEmpty())
        notes << classlessNote(row);
    return notes;
}

bool recordsNoted(const StudentRow& row, WhichTest which) {
    return !recordNotes(row, which).isEmpty();
}

} // namespace journal

/*
 * Turns the facts kept with a test, an attempt or a student's row into the short Russian notes
 * shown to a reader. Small functions each word one fact and return an empty string when there is
 * nothing to say; the notesOf() overloads collect those that are not empty. A student's row
 * combines the notes of its counted test with totals for the rest and with remarks on how the name
 * was typed. Nothing is stored or changed, so the calls may come in any order.
 */
#include "RecordNotes.h"

namespace journal {

namespace {

// Format and control characters (a tab too), line and paragraph separators, and every space but
// the ordinary one count as invisible. A no-break space is therefore reported although it takes up
// room, since it looks like a plain space yet makes a different name.
bool showsNothing(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Other_Format:
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    case QChar::Separator_Space:
        return c != U' ';
    default:
        return false;
    }
}

// Pads to at least four digits and never cuts: a no-break space gives U+00A0, and a five-digit
// code keeps all five.
QString codeOf(char32_t c) {
    return QStringLiteral("U+") + QString::number(uint(c), 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

} // namespace

QString visibleName(const QString& name) {
    QString shown;
    // Going by whole code points keeps a character outside the basic plane in one piece; QString
    // itself would give its two surrogates.
    for (const char32_t c : name.toUcs4())
        shown += showsNothing(c) ? QStringLiteral("⟨%1⟩").arg(codeOf(c)) : QString::fromUcs4(&c, 1);
    return shown;
}

// Each code is listed once, in the order of first appearance.
QStringList hiddenCharacters(const QString& name) {
    QStringList found;
    for (const char32_t c : name.toUcs4())
        if (showsNothing(c) && !found.contains(codeOf(c)))
            found << codeOf(c);
    return found;
}

QString screenNote(const FinalTestResult& result) {
    if (!result.screenDiffers)
        return {};
    return QStringLiteral("на экране ученика: %1 (%2 из %3)")
        .arg(result.screenDiffers->mark)
        .arg(result.screenDiffers->rightCount)
        .arg(kFinalQuestions);
}

// Words a reason already decided elsewhere; the limits are not checked again here.
QString doubtNote(const FinalTestResult& result) {
    if (result.doubt.isEmpty())
        return {};
    // daysTo() counts midnights passed, not full 24 hours: finished at 23:50 on the 1st and
    // received at 00:10 on the 3rd gives 2.
    if (result.doubt == QLatin1String("received_late"))
        return QStringLiteral("не засчитан: получен %1, через %2 дн. после окончания")
            .arg(result.received.toString(QStringLiteral("dd.MM.yyyy")))
            .arg(result.finished.daysTo(result.received));
    if (result.doubt == QLatin1String("too_long")) {
        // Leftover seconds are dropped. 11100 seconds make 185 minutes, shown as 3 ч 05 мин, with
        // the minutes padded to two digits.
        const qint64 minutes = result.started.secsTo(result.finished) / 60;
        return QStringLiteral("не засчитан: длился %1 ч %2 мин, больше 3 часов")
            .arg(minutes / 60)
            .arg(minutes % 60, 2, 10, QLatin1Char('0'));
    }
    // A reason of a newer server, as it gives it.
    return QStringLiteral("не засчитан: %1").arg(result.doubt);
}

QString screenNote(const Attempt& attempt) {
    if (!attempt.screenMarkDiffers)
        return {};
    return QStringLiteral("на экране ученика: %1").arg(*attempt.screenMarkDiffers);
}

// Meant for a row with no counted test, which it does not check itself. A test that was not
// counted comes before "не проходил", as that student did take one; a student outside the class
// list gets an empty text.
QString noCountedTest(const StudentRow& row) {
    if (row.testsNotCounted > 0)
        return QStringLiteral("тест не засчитан");
    return row.listed ? QStringLiteral("не проходил") : QString();
}

// A mark of 4 with 3 on the screen gives "4 (экран: 3)"; with no differing screen mark it is just
// "4".
QString markShown(int mark, std::optional<int> screenMark) {
    return screenMark ? QStringLiteral("%1 (экран: %2)").arg(mark).arg(*screenMark) : QString::number(mark);
}

QStringList notesOf(const FinalTestResult& result) {
    QStringList notes;
    if (const QString doubt = doubtNote(result); !doubt.isEmpty())
        notes << doubt;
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
    // The listed name and every typed spelling are searched together, so a code found in several
    // of them is named once.
    QStringList hidden;
    for (const QString& name : QStringList{row.student} + row.typedAs)
        for (const QString& code : hiddenCharacters(name))
            if (!hidden.contains(code))
                hidden << code;
    if (!hidden.isEmpty())
        notes << QStringLiteral("в имени невидимые знаки: %1").arg(hidden.join(QStringLiteral(", ")));
    // The counted test has its own note above, so it is taken off the total: 3 differing tests,
    // the counted one among them, leave 2 others. At 0 no note is added.
    if (const int others = row.testsScreenDiffers - (test && test->screenDiffers ? 1 : 0); others > 0)
        notes << QStringLiteral("ещё тестов, где экран показал другое: %1").arg(others);
    if (row.testsNotCounted > 0)
        notes << QStringLiteral("тестов не засчитано: %1").arg(row.testsNotCounted);
    if (row.attemptsScreenDiffers > 0)
        notes << QStringLiteral("попыток тренажёра, где экран показал другую оценку: %1")
                     .arg(row.attemptsScreenDiffers);
    return notes;
}

// Expects namesakeClasses to be filled, as the caller makes sure. The note depends on who was
// credited with the attempts made without a class.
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
    // Leaves the switch for the sentence below, which gives no number of attempts because they are
    // already counted in this row.
    case StudentRow::Counted::Here:
        break;
    }
    return QStringLiteral("попытки тренажёра без класса: такое же имя есть в классе %1").arg(classes);
}

} // namespace

// The order is fixed: records first, then the name, then attempts without a class. An unlisted
// name gets its own note in place of the spellings. Otherwise spellings are shown when there are
// several, or when a listed student's only one differs from the list; a single spelling equal to
// the listed name adds nothing.
QStringList notesOf(const StudentRow& row, WhichTest which) {
    QStringList notes = recordNotes(row, which);
    if (row.unlisted)
        notes << (row.nearest.isEmpty() ? QStringLiteral("нет в списке класса; близких имён в нём нет")
                                        : QStringLiteral("нет в списке класса; похоже: %1")
                                              .arg(row.nearest.join(QStringLiteral(", "))));
    else if (row.typedAs.size() > 1 ||
             (row.listed && !row.typedAs.isEmpty() && row.typedAs != QStringList{row.student})) {
        QStringList typed;
        // Spellings that differ only by an invisible character would look identical without
        // visibleName().
        for (const QString& name : row.typedAs)
            typed << visibleName(name);
        notes << QStringLiteral("вводили как: %1").arg(typed.join(QStringLiteral(", ")));
    }
    if (!row.namesakeClasses.isEmpty())
        notes << classlessNote(row);
    return notes;
}

// Built on the same recordNotes() as notesOf(), so the two cannot disagree. Invisible characters
// in a name count here; an unlisted name, other spellings and namesakes do not.
bool recordsNoted(const StudentRow& row, WhichTest which) {
    return !recordNotes(row, which).isEmpty();
}

} // namespace journal

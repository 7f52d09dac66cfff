#pragma once

#include "ClassOverview.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the teacher is told about a record beyond its figures, in the same words wherever the
// record is read (the students' table, a student's page, the report, the spreadsheets).
namespace journal {

// A name as the teacher is shown it: every character that shows nothing (a format or control
// character, a space other than the plain one) written out as ⟨U+200B⟩, so a name that only looks
// like a classmate's is told from it.
QString visibleName(const QString& name);
// Those characters of a name, as "U+200B", each once.
QStringList hiddenCharacters(const QString& name);

// What the student's screen showed where the server, scoring the answers or steps itself, worked
// out another count or mark: "на экране ученика: 5 (11 из 11)"; empty where they agree.
QString screenNote(const FinalTestResult& result);
QString screenNote(const Attempt& attempt);

// Why the server keeps a final test without counting it as the student's first or latest one:
// "не засчитан: получен 21.12.2026, через 45 дн. после окончания", "не засчитан: длился 4 ч 05 мин,
// больше 3 часов"; empty where it counts.
QString doubtNote(const FinalTestResult& result);

// What stands in place of the mark of a student with no test that counts: "тест не засчитан" where
// the server keeps their tests but counts none of them, "не проходил" for a student of the class's
// list who took none; empty otherwise.
QString noCountedTest(const StudentRow& row);

// A mark as a table cell writes it: the server's, and the screen's beside it where that differs,
// "2 (экран: 5)".
QString markShown(int mark, std::optional<int> screenMark);

// Everything noted about the record.
QStringList notesOf(const FinalTestResult& result);
QStringList notesOf(const Attempt& attempt);

// What a row of the students' table says beside its figures: the test that counts, the student's
// other records the screen showed otherwise, how the name stands with the class list, and the
// other classes with a student of the same name who may have made its class-less attempts.
QStringList notesOf(const StudentRow& row, WhichTest which);
// Whether any of them is about the records themselves rather than the name.
bool recordsNoted(const StudentRow& row, WhichTest which);

} // namespace journal

#pragma once

#include <QString>

namespace trainer {

// The name as the journal will keep it: blanks trimmed and collapsed, every letter as typed; or
// why it is refused.
struct StudentName {
    QString name;
    QString refusal; // empty when the name is taken
};

// Refuses control characters (C0, DEL, C1) and the marks that reorder text (bidirectional
// overrides and isolates): a name holding them would not show as itself in the journal or the
// spreadsheet ("вонави" behind U+202E reads "иванов").
StudentName checkStudentName(const QString& typed);

} // namespace trainer

#pragma once

#include <QString>

#include <vector>

namespace journal {

// The longest texts the journal keeps.
constexpr int kLongestName = 100;
constexpr int kLongestClass = 20;
constexpr int kLongestComputer = 255;
constexpr int kLongestAccount = 64;

// A span of characters, both ends included.
struct CharacterRange {
    char16_t first;
    char16_t last;
};

// Characters no name, class or computer may hold: control characters (C0, DEL, C1) and the marks
// that reorder text (bidirectional embeddings, overrides and isolates). A text holding them would
// not show as itself in the journal or the spreadsheet ("вонави" behind U+202E reads "иванов").
const std::vector<CharacterRange>& hiddenCharacters();
// The letters a name must hold one of at least: Latin, Greek and Cyrillic, with their accented
// forms. The server checks with the same two tables.
const std::vector<CharacterRange>& nameLetters();

bool hasHiddenCharacters(const QString& text);
bool hasLetter(const QString& text);

// The name as the journal will keep it: blanks trimmed and collapsed, every letter as typed; or
// why it is refused. Nothing typed is not refused here: the caller asks for a name.
struct StudentName {
    QString name;
    QString refusal; // empty when the name is taken
};

StudentName checkStudentName(const QString& typed);

} // namespace journal

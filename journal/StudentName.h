#pragma once

#include <QString>

#include <vector>

namespace journal {

// The longest texts the journal keeps.
constexpr int kLongestName = 100;
constexpr int kLongestClass = 20;
constexpr int kLongestComputer = 255;
constexpr int kLongestAccount = 64;

// A span of characters (code points), both ends included.
struct CharacterRange {
    char32_t first;
    char32_t last;
};

// Characters no name, class or computer may hold: control characters (C0, DEL, C1) and Unicode's
// format characters, which show nothing or reorder the text around them (zero-width spaces and
// joiners, the bidirectional marks, embeddings, overrides and isolates, the byte order mark, tag
// characters...). A text holding them would not show as itself in the journal or the spreadsheet
// ("вонави" behind U+202E reads "иванов"), or would show as a classmate's name and be another.
const std::vector<CharacterRange>& hiddenCharacters();
// The letters a name must hold one of at least: Latin, Greek and Cyrillic, with their accented
// forms. The server checks with the same tables.
const std::vector<CharacterRange>& nameLetters();
// Unicode's combining marks, which stand over, under or through the letter before them.
const std::vector<CharacterRange>& combiningMarks();
// As many as a letter of these alphabets takes when typed as a letter and its marks (a Greek
// vowel with its breathing, accent and iota); more in a row smear across the text beside them.
constexpr int kMostMarksPerLetter = 3;

bool hasHiddenCharacters(const QString& text);
bool hasLetter(const QString& text);
bool hasPiledMarks(const QString& text);

// The name as the journal will keep it: blanks trimmed and collapsed, every letter as typed; or
// why it is refused. Nothing typed is not refused here: the caller asks for a name.
struct StudentName {
    QString name;
    QString refusal; // empty when the name is taken
};

StudentName checkStudentName(const QString& typed);

} // namespace journal

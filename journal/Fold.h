#pragma once

#include <QString>

#include <vector>

namespace journal {

// One character as names and classes are compared.
struct FoldedCharacter {
    char16_t from;
    char16_t to;
};

// How a name or a class is compared: any case, "ё" as "е", a Latin letter that looks like a
// Cyrillic one ("9A" typed on the wrong keyboard) as that one, any blank as a space. The server
// folds with a function written from this same table, so both sides agree whatever the database's
// locale.
const std::vector<FoldedCharacter>& foldTable();

// The text folded by the table, blanks trimmed at the ends and runs of them made one.
QString folded(const QString& text);

} // namespace journal

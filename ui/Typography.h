#pragma once

#include <QString>

namespace ui {

// A text as a careful typesetter shows it, character for character, so that a text typed a
// character at a time keeps its count: a hyphen meant as a dash ("- это", "Окислитель- кислород")
// becomes an em dash, one between two chemical symbols ("сплав Al - Cu") an en dash, and one
// meant as a minus ("(-)", "-0,44") the minus sign; straight double quotes become «guillemets».
// A hyphen inside a word (Zn-Fe, каким-либо) stays one.
QString typographic(const QString& text);

} // namespace ui

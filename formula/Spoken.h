#pragma once

#include <QString>

namespace formula {

// A formula or a text with formulas in it (the typesetter's text form) in the Russian words a
// chemistry teacher reads it with, for a speech synthesiser: the symbols by their traditional
// names (H₂SO₄ "аш-два-эс-о-четыре", Fe²⁺ "феррум два плюс", Zn "цинк"), coefficients, charges,
// groups taken several times (Fe(OH)₃ "феррум-о-аш-трижды"), electrons, arrows, gases and
// precipitates, and numbers in words agreeing with what they count (−0,76 В "минус ноль целых
// семьдесят шесть сотых вольта", 2ē "два электрона"). Russian words in it stay as they are.
// Throws SyntaxError as the typesetter does.
QString spokenForm(const QString& source);

// How a chemist reads an element's symbol aloud: "аш", "феррум", "цинк"; empty for a symbol that
// names no element.
QString symbolReading(const QString& symbol);

} // namespace formula

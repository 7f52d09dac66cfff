#pragma once

#include <QImage>

namespace assetgen {

// The marks of the final test and the grade screen, flattened onto the key colour: a green tick for
// a right answer (21 × 19) and a red cross for a wrong one (17 × 18).
QImage drawAnswerTick();
QImage drawAnswerCross();
// The glyph of the grade screen's OK button: the green tick at button size.
QImage drawOkGlyph();

} // namespace assetgen

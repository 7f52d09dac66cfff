#pragma once

#include <QImage>

namespace assetgen {

// The small marks of the protection lessons, flattened onto the key colour: the index's spiral
// bullet, the white arrows of the lesson trees, the Roman numerals of the two kinds of metallic
// coating, the red ring round a sign of the coating examples and the brace under a scheme.
QImage drawSpiralBullet();
QImage drawArrowDownLeft();
QImage drawArrowDownRight();
QImage drawNumeralOne();
QImage drawNumeralTwo();
QImage drawSignRing();
QImage drawBraceUp();

} // namespace assetgen

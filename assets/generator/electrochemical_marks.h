#pragma once

#include <QImage>

namespace assetgen {

// Marks of the electrochemical corrosion lessons, flattened onto the key colour unless said.
QImage drawBlueArrowBullet(); // 41 × 41, the electrode-process bullet
QImage drawSquareSpiral();    // 49 × 49, the depolarizer bullet
QImage drawRedMinusSign();    // 49 × 41, centred where "(   )" leaves room for it
QImage drawRedPlusSign();     // 49 × 41
QImage drawRedCircle();       // 64 × 64, a ring drawn round an electrode's sign
QImage drawOxygenRule();      // 249 × 7, under the half-reactions of the oxygen lesson
QImage drawHydrogenRule();    // 305 × 9, under the half-reactions of the hydrogen lesson
QImage drawCoefficientRule(); // 9 × 113, between the half-reactions and their coefficients
QImage drawArrowToWater();    // 33 × 33, from the hydroxide down-left to the water it gives off
QImage drawArrowToRust();     // 33 × 33, from the hydroxide down-right to the rust

} // namespace assetgen

#pragma once

#include <QImage>

namespace assetgen {

// The activity series of metals as a strip, 673 × 41: the symbols in yellow on dark blue, most
// active at the left, with hydrogen in red where the metals that it displaces from acids end.
QImage drawActivitySeries();
// A green arrow pointing left, 33 × 33, flattened onto the key colour: the way back.
QImage drawReturnArrow();

} // namespace assetgen

#pragma once

#include <QImage>

namespace assetgen {

// Cross-sections of coated iron with a scratch down to the iron, in acid: what the two coating
// examples explain. Opaque; the screens show their upper-left 273 × 217 and 297 × 217.
QImage drawScratchedZincOnIron(); // 300 × 231: the zinc dissolves, hydrogen comes off the iron
QImage drawScratchedTinOnIron();  // 300 × 234: the iron dissolves, hydrogen comes off the tin

} // namespace assetgen

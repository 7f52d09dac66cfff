#pragma once

#include <QImage>

namespace assetgen {

// The quiz's verdict faces, yellow on white: smiling for a right answer (107 × 97), sad for a
// wrong one (103 × 94).
QImage drawSmilingFace();
QImage drawSadFace();

} // namespace assetgen

#pragma once

#include <QImage>

namespace assetgen {

// The course's icon at `side` pixels: a drop of water on a steel plate with the rust it brings, on
// the course's blue, drawn as vectors so every size is sharp.
QImage drawCourseIcon(int side);

} // namespace assetgen

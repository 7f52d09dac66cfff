#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>

#include <vector>

namespace assetgen {

// Corroded iron: mottled rust with pits and flaking, lit from the top left.
// `scale` maps output pixels to the layout's units so a smaller picture shows
// the same texture, only smaller. Inside `quietAreas` (layout units) the
// ground is kept dark enough for white text on top of it.
QImage drawRustGround(QSize size, double scale, const std::vector<QRectF>& quietAreas);

} // namespace assetgen

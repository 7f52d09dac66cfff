#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>

namespace assetgen {

// Blurs the image in place (all channels, premultiplied); three box passes
// approximate a Gaussian closely enough for shadows.
void blur(QImage& image, int radius);

// Draws a blurred, offset silhouette of the path: a soft drop shadow.
void paintSoftShadow(QImage& target, const QPainterPath& shape, QPointF offset, int radius,
                     const QColor& colour);

} // namespace assetgen

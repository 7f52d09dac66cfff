#pragma once

#include <QImage>
#include <QString>

namespace assetgen {

// Both return an empty string on success and a human-readable reason otherwise.

// 24-bit uncompressed, bottom-up, the layout every BMP reader accepts; alpha
// is dropped, so keyed pictures must already be flattened onto their key colour.
QString writeBmp24(const QImage& image, const QString& path);

// Written with libjpeg directly so the result does not depend on which Qt image
// plugins happen to be installed. Chroma is kept at full resolution because
// the pictures have crisp white shapes on saturated ground.
QString writeJpeg(const QImage& image, const QString& path, int quality);

} // namespace assetgen

#pragma once

#include <QByteArray>
#include <QImage>

namespace ui {

// Reads the common kind of BMP file, uncompressed with 24 or 32 bits a pixel, in one pass. Returns a
// null image for any other kind, which Qt's general reader then handles.
QImage decodePlainBmp(const QByteArray& data);

} // namespace ui

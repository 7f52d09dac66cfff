#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace ui {

// The size a BMP file's header declares, checked against the largest picture we accept before
// anything is allocated. An invalid size, with `why` saying what is wrong, for a header that is
// broken or too large.
QSize readBmpSize(const QByteArray& data, QString& why);

// Decodes a BMP file. The common kind (uncompressed, 24 or 32 bits a pixel) is copied row by row;
// other kinds go to Qt's reader once the header has passed the same checks. A null image, with
// `why` set, for anything broken, truncated or too large.
QImage decodeBmp(const QByteArray& data, QString& why);

} // namespace ui

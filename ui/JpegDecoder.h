#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace ui {

// Decodes JPEG data with libjpeg. Returns a null image and sets `why` when the data is not a JPEG
// picture libjpeg can read.
QImage decodeJpeg(const QByteArray& data, QString& why);

} // namespace ui

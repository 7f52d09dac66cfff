#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace ui {

// The size a JPEG file's header declares, checked against the largest picture we accept. An
// invalid size, with `why` saying what is wrong, for a header that is broken or too large.
QSize readJpegSize(const QByteArray& data, QString& why);

// Decodes JPEG data with libjpeg. A null image, with `why` set, for data libjpeg cannot read, a
// picture too large to accept, and data that is truncated or corrupt (which libjpeg itself would
// only warn about, filling the rest of the picture with grey).
QImage decodeJpeg(const QByteArray& data, QString& why);

} // namespace ui

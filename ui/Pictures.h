#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace ui {

// Loads a picture file, choosing the decoder by the file's extension: .bmp and .jpg / .jpeg. A
// file that is missing, of another kind, broken, truncated or larger than any picture we accept
// throws ui::Error whose text names the full path and what is wrong.
QImage loadPicture(const QString& path);

// The size of the picture in a file, from its header alone; fails as loadPicture does.
QSize readPictureSize(const QString& path);

// The same two for bytes already in memory, read as if from the file at `path`.
QImage decodePicture(const QByteArray& data, const QString& path);
QSize decodePictureSize(const QByteArray& data, const QString& path);

} // namespace ui

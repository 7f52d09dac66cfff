#pragma once

#include <QImage>
#include <QString>

namespace ui {

// Loads a picture file, choosing the decoder by the file's extension: .bmp through Qt's reader,
// .jpg and .jpeg through libjpeg. Any failure throws ui::Error whose text names the full path.
QImage loadPicture(const QString& path);


} // namespace ui

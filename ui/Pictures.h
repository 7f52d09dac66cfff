#pragma once

#include <QImage>
#include <QString>

namespace ui {

// Loads a picture file, choosing the decoder by the file's extension: .bmp through Qt's reader,
// .jpg and .jpeg through libjpeg. Any failure throws ui::Error whose text names the full path.
QImage loadPicture(const QString& path);

// A picture embedded in the executable (":/assets/<name>"), decoded on first use and shared after.
QImage embeddedPicture(const QString& name);

// Decodes every embedded picture now, so no screen decodes while the student watches.
void decodeEmbeddedPictures();

} // namespace ui

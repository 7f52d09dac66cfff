#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include "ProgramFile.h"

#include <optional>

namespace ui {

// Loads a picture file, choosing the decoder by the file's extension: .bmp and .jpg / .jpeg. A
// file that is missing, of another kind, broken, truncated or larger than any picture we accept
// throws ui::Error whose text names the full path and what is wrong.
QImage loadPicture(const QString& path);

// The size of the picture in a file, from its header alone; fails as loadPicture does.
QSize readPictureSize(const QString& path);

// An embedded picture whose rows are stored as an opaque image holds them, where they can be read
// from the program's file: it can be drawn without its pixels ever being pages of the program.
struct RowsInFile {
    PlaceInFile firstRow;
    int width = 0;
    int height = 0;
    qsizetype stride = 0;
};
// A picture's size from its header and, for an embedded one stored as an opaque image holds its
// rows, where they lie in the program's file: the header is read once for both.
struct PictureHeader {
    QSize size;
    std::optional<RowsInFile> rowsInFile;
};
PictureHeader readPictureHeader(const QString& path);
// Reads `count` rows from `first` on into `into`, `stride` bytes each, made opaque.
bool readRows(const RowsInFile& rows, int first, int count, uchar* into);

// The same two for bytes already in memory, read as if from the file at `path`.
QImage decodePicture(const QByteArray& data, const QString& path);
QSize decodePictureSize(const QByteArray& data, const QString& path);

} // namespace ui

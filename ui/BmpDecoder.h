#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace ui {

// The size a BMP file's header declares, checked against the largest picture we accept before
// anything is allocated. An invalid size, with `why` saying what is wrong, for a header that is
// broken or too large.
QSize readBmpSize(const QByteArray& data, QString& why);

// Where the rows of a BMP file lie when they are stored as an opaque image in memory holds them (32
// bits a pixel, uncompressed, the top row first): each row is then a copy, its fourth bytes filled.
struct BmpRows {
    qsizetype firstRowAt = 0; // from the start of the file
    int width = 0;
    int height = 0;
    qsizetype stride = 0; // bytes from one row to the next
};
// From the file's first bytes (its headers) and its whole size; empty for any other kind of BMP.
std::optional<BmpRows> rowsAsShown(const QByteArray& header, qsizetype fileSize);

// Fills the fourth byte of each of `count` pixels: unused in a BMP, it may hold anything, and an
// opaque image needs it full.
void fillFourthBytes(QRgb* pixels, qsizetype count);

// Decodes a BMP file. The common kind (uncompressed, 24 or 32 bits a pixel) is copied row by row;
// other kinds go to Qt's reader once the header has passed the same checks. A null image, with
// `why` set, for anything broken, truncated or too large.
QImage decodeBmp(const QByteArray& data, QString& why);

} // namespace ui

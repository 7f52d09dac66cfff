#pragma once

#include <QImage>
#include <QString>

namespace assetgen {

// Both return an empty string on success and a human-readable reason otherwise.

// 24-bit uncompressed, bottom-up, the layout every BMP reader accepts; alpha
// is dropped, so keyed pictures must already be flattened onto their key colour.
QString writeBmp24(const QImage& image, const QString& path);

// 32-bit uncompressed, rows from the top, the fourth byte of every pixel 0xFF: byte for byte the
// layout of an opaque picture in the program's memory, with its rows on 4-byte boundaries.
QString writeBmp32TopDown(const QImage& image, const QString& path);

// Pads the file with zero bytes to a whole number of 4-byte words. The resource compiler lays the
// files out one after another, each after a 4-byte length, so when every file is padded each one
// starts on a word boundary, as a picture shown in place must. Every reader stops at the end of
// its own data, so the padding is never read.
QString padToWords(const QString& path);

// A PNG that ends at its IEND chunk, as every PNG must, and still on a word boundary: the padding
// padToWords would append after IEND goes into a chunk of its own instead.
QString writePngOnWords(const QImage& image, const QString& path);

// Written with libjpeg directly so the result does not depend on which Qt image
// plugins happen to be installed. Chroma is kept at full resolution because
// the pictures have crisp white shapes on saturated ground.
QString writeJpeg(const QImage& image, const QString& path, int quality);

} // namespace assetgen

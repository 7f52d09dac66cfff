/*
 * Writes pictures as uncompressed BMP files and pads existing files to a multiple of four bytes.
 * Both writers convert to 32-bit RGB, build the whole file in memory, headers first and rows
 * after, and pass it to writeFile(). The public functions return an empty string on success and an
 * error text otherwise, so a caller has to test the result.
 */
#include "image_writers.h"

#include <QFile>

#include <cstdint>
#include <vector>

namespace assetgen {
namespace {

// BMP fields are little-endian; shifting the bytes out low one first gives that order on any host.
void put16(std::vector<unsigned char>& out, std::uint16_t v) {
    out.push_back(static_cast<unsigned char>(v & 0xFF));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

void put32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<unsigned char>((v >> shift) & 0xFF));
}

constexpr std::uint32_t kHeaderBytes = 14 + 40;

// The file and info headers of an uncompressed picture whose rows of `stride` bytes start at
// `pixelsAt`, zero-filled up to there; `height` is negative for rows stored from the top.
std::vector<unsigned char> header(int width, int height, std::uint16_t bits, std::uint32_t pixelsAt,
                                  std::uint32_t stride) {
    constexpr std::uint32_t pixelsPerMetre = 2835; // 72 dpi
    // The sign of the height only tells the row order, so the byte count uses its magnitude.
    const std::uint32_t pixelBytes = stride * static_cast<std::uint32_t>(height < 0 ? -height : height);
    std::vector<unsigned char> out;
    out.reserve(pixelsAt + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    put32(out, pixelsAt + pixelBytes);
    put32(out, 0);
    put32(out, pixelsAt);
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(width));
    // The cast keeps the two's complement bits, which is how the format stores a negative height:
    // -231 becomes 0xFFFFFF19.
    put32(out, static_cast<std::uint32_t>(height));
    put16(out, 1);
    put16(out, bits);
    put32(out, 0); // BI_RGB
    put32(out, pixelBytes);
    put32(out, pixelsPerMetre);
    put32(out, pixelsPerMetre);
    put32(out, 0);
    put32(out, 0);
    // Fills the space between the 54 header bytes and the first row; with pixelsAt at 56 this adds
    // two zero bytes, with 54 none.
    out.resize(pixelsAt, 0);
    return out;
}

QString writeFile(const std::vector<unsigned char>& bytes, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return file.errorString();
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(reinterpret_cast<const char*>(bytes.data()), size) != size)
        return file.errorString();
    // QFile buffers writes, so a full disk may show up only here or on closing; hence the checks
    // after both.
    if (!file.flush())
        return file.errorString();
    file.close();
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    return {};
}

} // namespace

QString writeBmp24(const QImage& image, const QString& path) {
    if (image.isNull())
        return QStringLiteral("empty image");
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width();
    const int height = rgb.height();
    // Rows of a BMP are padded to four bytes: a width of 29 needs 87 bytes and gets a stride of
    // 88, one zero after each row.
    const std::uint32_t stride = (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
    std::vector<unsigned char> out = header(width, height, 24, kHeaderBytes, stride);
    // A positive height in the header means the bottom row comes first.
    for (int y = height - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            out.push_back(static_cast<unsigned char>(qBlue(line[x])));
            out.push_back(static_cast<unsigned char>(qGreen(line[x])));
            out.push_back(static_cast<unsigned char>(qRed(line[x])));
        }
        for (std::uint32_t pad = static_cast<std::uint32_t>(width) * 3; pad < stride; ++pad)
            out.push_back(0);
    }
    return writeFile(out, path);
}

QString writeBmp32TopDown(const QImage& image, const QString& path) {
    if (image.isNull())
        return QStringLiteral("empty image");
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width();
    const int height = rgb.height();
    // Two spare bytes after the headers put the rows on a word boundary of the file; a negative
    // height stores them from the top.
    std::vector<unsigned char> out = header(width, -height, 32, kHeaderBytes + 2, std::uint32_t(width) * 4);
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        // Low byte first, a QRgb comes out as blue, green, red, alpha, with alpha forced to 255.
        // Four-byte pixels need no row padding.
        for (int x = 0; x < width; ++x)
            put32(out, line[x] | 0xFF000000u);
    }
    return writeFile(out, path);
}

QString padToWords(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append))
        return file.errorString();
    // The outer remainder turns 4 into 0 for a size that already fits: 54 bytes lack 2, 56 lack
    // none.
    const qint64 missing = (4 - file.size() % 4) % 4;
    if (missing > 0 && file.write(QByteArray(static_cast<int>(missing), '\0')) != missing)
        return file.errorString();
    file.close();
    return file.error() == QFileDevice::NoError ? QString() : file.errorString();
}

} // namespace assetgen

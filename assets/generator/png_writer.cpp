#include "image_writers.h"

#include <QBuffer>
#include <QFile>

#include <array>
#include <cstdint>

namespace assetgen {
namespace {

// The CRC-32 every PNG chunk ends with, over its type and data.
std::uint32_t chunkCrc(const QByteArray& typeAndData) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : typeAndData)
        crc = table[(crc ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

QByteArray bigEndian(std::uint32_t value) {
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>((value >> (24 - 8 * i)) & 0xFF);
    return bytes;
}

} // namespace

QString writePngOnWords(const QImage& image, const QString& path) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return QStringLiteral("cannot encode %1 as PNG").arg(path);
    const QByteArray end = bigEndian(0) + QByteArray("IEND") + bigEndian(chunkCrc("IEND"));
    if (!png.endsWith(end))
        return QStringLiteral("the PNG encoder did not end %1 with its IEND chunk").arg(path);
    // A chunk is 12 bytes and its data: a private ancillary chunk ("alIg", which every reader passes
    // over) of 1 to 3 zero bytes before IEND brings the file to a whole number of words.
    const int missing = static_cast<int>((4 - png.size() % 4) % 4);
    if (missing > 0) {
        const QByteArray typeAndData = QByteArray("alIg") + QByteArray(missing, '\0');
        png.insert(png.size() - end.size(), bigEndian(static_cast<std::uint32_t>(missing)) + typeAndData +
                                                bigEndian(chunkCrc(typeAndData)));
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size())
        return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return {};
}

} // namespace assetgen

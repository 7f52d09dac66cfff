#include "BmpDecoder.h"

#include "PictureLimits.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#include <cstdint>
#include <cstring>

namespace ui {

namespace {

constexpr int kFileHeaderBytes = 14;
constexpr int kCoreHeaderBytes = 12; // the oldest kind of info header, with 16-bit sizes
constexpr int kInfoHeaderBytes = 40;

template <typename T> T field(const QByteArray& data, int offset) {
    T value;
    std::memcpy(&value, data.constData() + offset, sizeof value);
    return qFromLittleEndian(value);
}

struct BmpHeader {
    std::uint32_t pixelsAt = 0;
    std::int64_t width = 0;
    std::int64_t height = 0; // negative for rows stored top-down
    int bits = 0;
    std::uint32_t compression = 0;
};

bool readHeader(const QByteArray& data, BmpHeader& header, QString& why) {
    if (data.size() < kFileHeaderBytes + 4 || data[0] != 'B' || data[1] != 'M') {
        why = QStringLiteral("это не рисунок BMP");
        return false;
    }
    const auto infoSize = field<std::uint32_t>(data, 14);
    const qsizetype needed =
        kFileHeaderBytes + (infoSize == kCoreHeaderBytes ? kCoreHeaderBytes : kInfoHeaderBytes);
    if ((infoSize != kCoreHeaderBytes && infoSize < kInfoHeaderBytes) || data.size() < needed) {
        why = QStringLiteral("заголовок рисунка BMP испорчен или обрезан");
        return false;
    }
    header.pixelsAt = field<std::uint32_t>(data, 10);
    // Pixels said to start inside the headers would be read from the header's own bytes.
    if (header.pixelsAt < std::uint64_t(kFileHeaderBytes) + infoSize) {
        why = QStringLiteral("рисунок BMP испорчен: его точки начинаются внутри заголовка");
        return false;
    }
    if (infoSize == kCoreHeaderBytes) {
        header.width = field<std::uint16_t>(data, 18);
        header.height = field<std::uint16_t>(data, 20);
        header.bits = field<std::uint16_t>(data, 24);
    } else {
        // Widened before any arithmetic: a height of -2^31 has no positive counterpart in 32 bits.
        header.width = field<std::int32_t>(data, 18);
        header.height = field<std::int32_t>(data, 22);
        header.bits = field<std::uint16_t>(data, 28);
        header.compression = field<std::uint32_t>(data, 30);
    }
    return checkPictureSize(header.width, header.height < 0 ? -header.height : header.height, why);
}

// The rows of a picture stored as an opaque image holds them, where it is one of those.
std::optional<BmpRows> rowsOf(const BmpHeader& header, qsizetype fileSize) {
    if (header.bits != 32 || header.compression != 0 || header.height >= 0)
        return std::nullopt;
    const BmpRows rows{header.pixelsAt, static_cast<int>(header.width), static_cast<int>(-header.height),
                       qsizetype(header.width) * 4};
    if (rows.firstRowAt > fileSize || fileSize - rows.firstRowAt < rows.stride * rows.height)
        return std::nullopt;
    return rows;
}

// Uncompressed 24- and 32-bit rows hold blue, green, red (and an unused byte) in that order: a
// row of either is one copy into the matching image format.
QImage copyRows(const QByteArray& data, const BmpHeader& header, QString& why) {
    const int width = static_cast<int>(header.width);
    const int height = static_cast<int>(header.height < 0 ? -header.height : header.height);
    const int bytesPerPixel = header.bits / 8;
    const qsizetype rowBytes = qsizetype(width) * bytesPerPixel;
    const qsizetype stride = (rowBytes + 3) & ~qsizetype(3);
    if (header.pixelsAt > std::uint32_t(data.size()) ||
        data.size() - qsizetype(header.pixelsAt) < stride * height) {
        why = QStringLiteral("файл обрезан: в нём нет всех строк рисунка %1 × %2").arg(width).arg(height);
        return {};
    }
    QImage image(width, height, header.bits == 24 ? QImage::Format_BGR888 : QImage::Format_RGB32);
    if (image.isNull()) {
        why = QStringLiteral("не хватает памяти для рисунка %1 × %2").arg(width).arg(height);
        return {};
    }
    const auto* pixels = reinterpret_cast<const uchar*>(data.constData()) + header.pixelsAt;
    for (int row = 0; row < height; ++row) {
        const int stored = header.height > 0 ? height - 1 - row : row;
        std::memcpy(image.scanLine(row), pixels + stride * stored, static_cast<std::size_t>(rowBytes));
    }
    if (header.bits == 32) {
        for (int row = 0; row < height; ++row)
            fillFourthBytes(reinterpret_cast<QRgb*>(image.scanLine(row)), width);
        return image;
    }
    QImage converted = image.convertToFormat(QImage::Format_RGB32);
    if (converted.isNull())
        why = QStringLiteral("не хватает памяти для рисунка %1 × %2").arg(width).arg(height);
    return converted;
}

// A 32-bit picture stored from the top, on 4-byte boundaries, with the fourth byte of every pixel
// full, is byte for byte an opaque image in memory: it is shown from the bytes it came in, which the
// image keeps alive, with no decoding and no copy. Null where the picture is not such a one.
QImage inPlace(const QByteArray& data, const BmpHeader& header) {
    if constexpr (Q_BYTE_ORDER != Q_LITTLE_ENDIAN)
        return {};
    const std::optional<BmpRows> rows = rowsOf(header, data.size());
    if (!rows)
        return {};
    const auto* pixels = reinterpret_cast<const uchar*>(data.constData()) + rows->firstRowAt;
    if (reinterpret_cast<quintptr>(pixels) % alignof(QRgb) != 0)
        return {};
    const auto* words = reinterpret_cast<const QRgb*>(pixels);
    const qsizetype count = qsizetype(rows->width) * rows->height;
    for (qsizetype i = 0; i < count; ++i)
        if (qAlpha(words[i]) != 0xFF)
            return {};
    auto* kept = new QByteArray(data);
    return QImage(
        pixels, rows->width, rows->height, rows->stride, QImage::Format_RGB32,
        [](void* bytes) { delete static_cast<QByteArray*>(bytes); }, kept);
}

} // namespace

QSize readBmpSize(const QByteArray& data, QString& why) {
    BmpHeader header;
    if (!readHeader(data, header, why))
        return {};
    return QSize(static_cast<int>(header.width),
                 static_cast<int>(header.height < 0 ? -header.height : header.height));
}

void fillFourthBytes(QRgb* pixels, qsizetype count) {
    // Four pixels at a time where the count allows, so that the compiler fills them in one step:
    // this loop is most of the work of reading a picture's rows.
    const qsizetype inFours = count & ~qsizetype(3);
    for (qsizetype i = 0; i < inFours; ++i)
        pixels[i] |= 0xFF000000u;
    for (qsizetype i = inFours; i < count; ++i)
        pixels[i] |= 0xFF000000u;
}

std::optional<BmpRows> rowsAsShown(const QByteArray& header, qsizetype fileSize) {
    if constexpr (Q_BYTE_ORDER != Q_LITTLE_ENDIAN)
        return std::nullopt;
    BmpHeader read;
    QString why;
    if (!readHeader(header, read, why))
        return std::nullopt;
    return rowsOf(read, fileSize);
}

QImage decodeBmp(const QByteArray& data, QString& why) {
    BmpHeader header;
    if (!readHeader(data, header, why))
        return {};
    if (QImage shown = inPlace(data, header); !shown.isNull())
        return shown;
    if (header.compression == 0 && (header.bits == 24 || header.bits == 32))
        return copyRows(data, header, why);

    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer, "bmp");
    QImage image = reader.read();
    if (image.isNull())
        why = QStringLiteral("рисунок BMP испорчен или этот его вид не поддерживается (%1)")
                  .arg(reader.errorString());
    return image;
}

} // namespace ui

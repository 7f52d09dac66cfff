#include "BmpDecoder.h"

#include <QtEndian>

#include <cstdlib>
#include <cstring>

namespace ui {

namespace {

template <typename T> T field(const QByteArray& data, int offset) {
    T value;
    std::memcpy(&value, data.constData() + offset, sizeof value);
    return qFromLittleEndian(value);
}

} // namespace

QImage decodePlainBmp(const QByteArray& data) {
    constexpr int fileHeader = 14;
    if (data.size() < fileHeader + 40 || data[0] != 'B' || data[1] != 'M')
        return {};
    const auto pixelsAt = field<quint32>(data, 10);
    const auto infoSize = field<quint32>(data, 14);
    const auto width = field<qint32>(data, 18);
    const auto signedHeight = field<qint32>(data, 22);
    const auto planes = field<quint16>(data, 26);
    const auto bits = field<quint16>(data, 28);
    const auto compression = field<quint32>(data, 30);
    if (infoSize < 40 || planes != 1 || compression != 0 || (bits != 24 && bits != 32))
        return {};
    if (width <= 0 || width > 16384 || signedHeight == 0 || std::abs(signedHeight) > 16384)
        return {};
    const int height = std::abs(signedHeight);
    const qsizetype stride = ((qsizetype(width) * bits + 31) / 32) * 4;
    if (pixelsAt > quint32(data.size()) || qsizetype(data.size()) - pixelsAt < stride * height)
        return {};

    QImage image(width, height, QImage::Format_RGB32);
    const int bytesPerPixel = bits / 8;
    for (int row = 0; row < height; ++row) {
        // Rows are stored bottom-up unless the height is negative.
        const int stored = signedHeight > 0 ? height - 1 - row : row;
        const auto* in = reinterpret_cast<const uchar*>(data.constData()) + pixelsAt + stride * stored;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int x = 0; x < width; ++x, in += bytesPerPixel)
            out[x] = qRgb(in[2], in[1], in[0]);
    }
    return image;
}

} // namespace ui

/*
 * Makes soft shadows by averaging pixels along rows and then columns, three times over. The
 * silhouette is drawn on a transparent layer of its own, blurred there and only then laid over the
 * target, so what the target already holds stays sharp.
 */
#include "soft_shadow.h"

#include <QPainter>

#include <vector>

namespace assetgen {
namespace {

// One box pass along a line of `count` pixels spaced `step` apart.
void boxLine(QRgb* first, int count, int step, int radius, std::vector<QRgb>& scratch) {
    // The line is overwritten as it goes, so the sums need a copy of the original pixels.
    scratch.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        scratch[static_cast<std::size_t>(i)] = first[i * step];
    const int window = 2 * radius + 1;
    int sum[4] = {0, 0, 0, 0};
    const auto add = [&](int index, int sign) {
        // Pixels past the ends count as transparent but still weigh in the divisor: with radius 2,
        // the end of an opaque line drops to 3 * 255 / 5 = 153.
        if (index < 0 || index >= count)
            return;
        const QRgb p = scratch[static_cast<std::size_t>(index)];
        sum[0] += sign * qAlpha(p);
        sum[1] += sign * qRed(p);
        sum[2] += sign * qGreen(p);
        sum[3] += sign * qBlue(p);
    };
    // Leaves out index `radius`, which the main loop adds before writing its first pixel.
    for (int i = -radius; i < radius; ++i)
        add(i, 1);
    for (int i = 0; i < count; ++i) {
        add(i + radius, 1);
        first[i * step] = qRgba(sum[1] / window, sum[2] / window, sum[3] / window, sum[0] / window);
        add(i - radius, -1);
    }
}

} // namespace

void blur(QImage& image, int radius) {
    if (radius <= 0)
        return;
    // Premultiplied colour keeps transparent pixels from tinting the average. The caller's image
    // keeps this format afterwards.
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = image.width();
    const int height = image.height();
    std::vector<QRgb> scratch;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y)
            boxLine(reinterpret_cast<QRgb*>(image.scanLine(y)), width, 1, radius, scratch);
        auto* base = reinterpret_cast<QRgb*>(image.bits());
        // Column steps count whole rows in pixels, including any padding.
        const int stride = static_cast<int>(image.bytesPerLine() / 4);
        for (int x = 0; x < width; ++x)
            boxLine(base + x, height, stride, radius, scratch);
    }
}

void paintSoftShadow(QImage& target, const QPainterPath& shape, QPointF offset, int radius,
                     const QColor& colour) {
    QImage layer(target.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(offset);
        p.fillPath(shape, colour);
    }
    blur(layer, radius);
    QPainter p(&target);
    p.drawImage(0, 0, layer);
}

} // namespace assetgen

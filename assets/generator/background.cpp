#include "colour_math.h"
#include "noise.h"
#include "pictures.h"

#include <cmath>

namespace assetgen {
namespace {

const QColor kTop(0x2A, 0x54, 0x7F);
const QColor kBottom(0x12, 0x27, 0x3E);
constexpr double kFadeStart = 150.0;
constexpr double kFadeEnd = 680.0;

// 4x4 Bayer thresholds in (0, 1): enough to hide the steps of a gradient that
// spans only a few dozen levels per channel over hundreds of rows.
double bayer(int x, int y) {
    static constexpr int kMatrix[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (kMatrix[y & 3][x & 3] + 0.5) / 16.0;
}

} // namespace

QImage drawBackground(QSize size) {
    const Rgb top = Rgb::from(kTop);
    const Rgb bottom = Rgb::from(kBottom);
    // The fade is laid out for an 800-row window and stretched for others.
    const double rowScale = size.height() / 800.0;
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        const double t = smoothstep(kFadeStart * rowScale, kFadeEnd * rowScale, y);
        const Rgb c = mix(top, bottom, t);
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Exact channel values (the flat top and bottom bands) are unaffected
        // by the dither because floor(v + d) == v for integers v and d < 1.
        for (int x = 0; x < size.width(); ++x)
            line[x] = toQRgb(c, bayer(x, y));
    }
    return image;
}

} // namespace assetgen

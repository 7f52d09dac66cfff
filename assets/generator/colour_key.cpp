/*
 * Creates canvases at single or double scale and turns finished art into an opaque picture with a
 * key colour. The scale is a file-wide variable that atDoubleScale raises during one drawing, so
 * drawings must not run in parallel and atDoubleScale must not be nested.
 */
#include "colour_key.h"

#include "catalogue.h"

#include <cmath>

namespace assetgen {

namespace {
int canvasScale = 1;
} // namespace

QImage atDoubleScale(const std::function<QImage()>& draw) {
    canvasScale = 2;
    QImage drawn;
    try {
        drawn = draw();
    } catch (...) {
        // Without this reset, canvases made after a failed drawing would still be doubled.
        canvasScale = 1;
        throw;
    }
    canvasScale = 1;
    return drawn;
}

QImage transparentCanvas(int width, int height) {
    QImage canvas(width * canvasScale, height * canvasScale, QImage::Format_ARGB32_Premultiplied);
    // The ratio lets a QPainter go on using the undoubled width and height.
    canvas.setDevicePixelRatio(canvasScale);
    canvas.fill(Qt::transparent);
    return canvas;
}

QImage opaqueCanvas(int width, int height) {
    QImage canvas(width * canvasScale, height * canvasScale, QImage::Format_RGB32);
    // The pixels are not initialised; the drawing must cover them all.
    canvas.setDevicePixelRatio(canvasScale);
    return canvas;
}

QImage flattenOntoKey(const QImage& art, const QColor& matte) {
    // Below this coverage a pixel would mostly show the matte, which looks
    // like a halo on any real background; dropping it looks crisper.
    constexpr int kMinAlpha = 96;

    const QImage src = art.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(src.size(), QImage::Format_RGB32);
    out.setDevicePixelRatio(src.devicePixelRatio());
    for (int y = 0; y < src.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            const int a = qAlpha(in[x]);
            if (a < kMinAlpha) {
                dst[x] = kKeyColour;
                continue;
            }
            // The channels are premultiplied, so only the matte is weighted: alpha 128 with red
            // 100 over matte red 134 gives 100 + 134 * 127 / 255, rounded to 167.
            const double rest = (255 - a) / 255.0;
            const auto channel = [rest](int premultiplied, int backdrop) {
                return static_cast<int>(std::lround(premultiplied + backdrop * rest));
            };
            QRgb c = qRgb(channel(qRed(in[x]), matte.red()), channel(qGreen(in[x]), matte.green()),
                          channel(qBlue(in[x]), matte.blue()));
            if (c == kKeyColour)
                c = qRgb(0xFE, 0x00, 0xFF);
            dst[x] = c;
        }
    }
    return out;
}

} // namespace assetgen

/*
 * Paints a rust texture in two passes over row bands. The first evaluates layered noise into a
 * grid one cell larger than the picture on each side; the second turns differences between
 * neighbouring heights into slopes, lights them and colours each pixel from its tone. The second
 * pass reads samples from adjacent rows, so it relies on the first having finished. The luminance
 * cap comes after the last shading step, so nothing later can brighten a quiet area again. Noise
 * seeds are fixed, and each pixel's result depends on its position and not on the order of the
 * bands.
 */
#include "rust_ground.h"

#include "colour_math.h"
#include "noise.h"
#include "parallel.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

// Luminance ceilings: white on 0.11 gives a contrast ratio of about 6.
constexpr double kOpenLimit = 0.20;
constexpr double kQuietLimit = 0.11;

const Ramp& rustRamp() {
    // Built on first use. C++ guards the initialisation of a local static, so row bands may ask
    // for it at the same time.
    static const Ramp ramp{
        {0.00, QColor(0x26, 0x11, 0x0A)}, {0.22, QColor(0x45, 0x1E, 0x10)}, {0.42, QColor(0x66, 0x2B, 0x14)},
        {0.60, QColor(0x86, 0x3B, 0x18)}, {0.78, QColor(0xA2, 0x50, 0x1E)}, {1.00, QColor(0xB9, 0x6B, 0x2C)},
    };
    return ramp;
}

// 1 inside any quiet area, falling smoothly to 0 over `feather` units.
double quietness(double u, double v, const std::vector<QRectF>& areas, double feather) {
    // Starting from 0 means an empty list leaves the whole ground at the open limit.
    double q = 0.0;
    for (const QRectF& r : areas) {
        // Distance to the rectangle along one axis, 0 between its sides: for an area from 100 to
        // 200, u = 90 gives 10 and u = 150 gives 0.
        const double dx = std::max({r.left() - u, 0.0, u - r.right()});
        const double dy = std::max({r.top() - v, 0.0, v - r.bottom()});
        // Taking the maximum keeps overlapping areas from adding up past 1.
        q = std::max(q, 1.0 - smoothstep(0.0, feather, std::hypot(dx, dy)));
    }
    return q;
}

struct Sample {
    double height;
    double tone;
    double pit;
    double bloom;
};

class RustField {
public:
    Sample at(double u, double v) const {
        // Bends the blotch lookup so its patches get irregular outlines; a noise value of 0.75
        // shifts it by 180 * 0.25 = 45 units.
        const double wx = 180.0 * (warpX_.fbm(u / 320.0, v / 320.0, 4) - 0.5);
        const double wy = 180.0 * (warpY_.fbm(u / 320.0, v / 320.0, 4) - 0.5);
        const double blotch = blotch_.fbm((u + wx) / 170.0, (v + wy) / 170.0, 6, 0.55);
        const double flake = flake_.fbm(u / 34.0, v / 34.0, 4, 0.5);
        const double grain = grain_.fbm(u / 5.0, v / 5.0, 2, 0.5);
        const double pitNoise = pits_.fbm(u / 7.0, v / 7.0, 3, 0.45);
        // Pits gather where the rust is thickest instead of peppering everything.
        const double pitCluster = smoothstep(0.45, 0.72, blotch);
        // Squaring the cluster thins pits quickly away from thick rust: a cluster of 0.5 leaves
        // 0.08 + 0.92 * 0.25 = 0.31 of their strength, and 0 still leaves 0.08.
        const double pit = smoothstep(0.71, 0.8, pitNoise) * (0.08 + 0.92 * pitCluster * pitCluster);
        const double bloom = smoothstep(0.64, 0.82, bloom_.fbm(u / 55.0, v / 55.0, 4, 0.5));
        Sample s;
        // Blotches are stretched around the middle to use the whole ramp: 0.7 alone gives 0.5 +
        // 0.2 * 2.4 = 0.98. The clamp keeps the sum within the ramp's stops.
        s.tone =
            std::clamp(0.5 + (blotch - 0.5) * 2.4 + (flake - 0.5) * 0.7 + (grain - 0.5) * 0.25, 0.0, 1.0);
        // Needs no clamp, because only differences between neighbouring heights are used. Pits
        // sink and bloom rises.
        s.height = 1.1 * blotch + 0.55 * flake + 0.12 * grain - 0.5 * pit + 0.25 * bloom;
        s.pit = pit;
        s.bloom = bloom;
        return s;
    }

private:
    // A separate seed for each layer keeps their patterns from lining up.
    Noise warpX_{101};
    Noise warpY_{102};
    Noise blotch_{103};
    Noise flake_{104};
    Noise grain_{105};
    Noise pits_{106};
    Noise bloom_{107};
};

} // namespace

// `scale` must not be zero, since pixel positions are divided by it.
QImage drawRustGround(QSize size, double scale, const std::vector<QRectF>& quietAreas) {
    const int width = size.width();
    const int height = size.height();
    const RustField field;
    // One extra sample on each side so the edge pixels get proper slopes.
    const int fw = width + 2;
    const int fh = height + 2;
    std::vector<Sample> samples(static_cast<std::size_t>(fw) * static_cast<std::size_t>(fh));
    // Each band writes only its own rows of a vector sized beforehand. Grid column 1 holds pixel
    // column 0, so x - 0.5 is that pixel's centre, 0.5.
    forEachRowBand(fh, [&](int first, int last) {
        for (int y = first; y < last; ++y)
            for (int x = 0; x < fw; ++x)
                samples[static_cast<std::size_t>(y) * fw + x] =
                    field.at((x - 0.5) / scale, (y - 0.5) / scale);
    });

    const Rgb pitColour = Rgb::from(QColor(0x1A, 0x0B, 0x06));
    const Rgb bloomColour = Rgb::from(QColor(0xB4, 0x62, 0x24));
    // Light from the top left, fairly low, so the relief reads clearly.
    const double lx = -0.55, ly = -0.6, lz = 0.58;
    const double slopeGain = 26.0;
    const double cx = width / 2.0, cy = height / 2.0;
    const Noise grainNoise(108);

    QImage image(size, QImage::Format_RGB32);
    forEachRowBand(height, [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < width; ++x) {
                const auto at = [&](int dx, int dy) -> const Sample& {
                    return samples[static_cast<std::size_t>(y + 1 + dy) * fw + (x + 1 + dx)];
                };
                const Sample& s = at(0, 0);
                // Slopes per layout unit, so relief looks the same at any scale.
                const double gx = (at(1, 0).height - at(-1, 0).height) * scale / 2.0 * slopeGain;
                const double gy = (at(0, 1).height - at(0, -1).height) * scale / 2.0 * slopeGain;
                const double norm = std::sqrt(gx * gx + gy * gy + 1.0);
                // The surface normal is (-gx, -gy, 1) divided by its length. Flat ground gives
                // 0.58, hence a shade of 0.45 + 0.95 * 0.58, about 1, so it keeps the ramp's
                // colour unchanged.
                const double lambert = (-gx * lx - gy * ly + lz) / norm;
                const double shade = std::clamp(0.45 + 0.95 * lambert, 0.35, 1.35);

                Rgb c = rustRamp().at(s.tone);
                c = mix(c, bloomColour, 0.45 * s.bloom);
                // Mixed after the bloom so that a pit stays dark where the two overlap.
                c = mix(c, pitColour, 0.85 * s.pit);
                c = c * shade;
                const double u = x / scale, v = y / scale;
                const double grain = hash01(109, static_cast<int>(u * 1.3), static_cast<int>(v * 1.3)) - 0.5;
                c = c * (1.0 + 0.07 * grain + 0.1 * (grainNoise.at(u / 2.2, v / 2.2) - 0.5));

                const double ex = (x - cx) / cx, ey = (y - cy) / cy;
                // Darkens towards the corners: a corner has ex² + ey² = 2 and loses the full 28%,
                // the middle of an edge about 11%.
                c = c * (1.0 - 0.28 * std::pow(std::min(1.0, (ex * ex + ey * ey) / 2.0), 1.3));

                const double quiet = quietness(u, v, quietAreas, 40.0);
                // The ceiling slides between the two limits; a quietness of 0.5 gives 0.155.
                c = capLuminance(c, kOpenLimit + (kQuietLimit - kOpenLimit) * quiet);
                line[x] = toQRgb(c, hash01(110, x, y));
            }
        }
    });
    return image;
}

} // namespace assetgen

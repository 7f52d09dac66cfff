#pragma once

#include <QColor>

#include <initializer_list>
#include <utility>
#include <vector>

namespace assetgen {

// Colour arithmetic in plain doubles, 0..1 per sRGB channel; per-pixel
// texture work would lose too much precision rounding through QColor.
struct Rgb {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;

    static Rgb from(const QColor& c) { return {c.redF(), c.greenF(), c.blueF()}; }
};

inline Rgb operator*(Rgb c, double k) {
    return {c.r * k, c.g * k, c.b * k};
}
inline Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Relative luminance as used for contrast ratios.
double luminance(Rgb c);

// Scales the colour down so its luminance stays below `limit`.
Rgb capLuminance(Rgb c, double limit);

QRgb toQRgb(Rgb c, double ditherOffset = 0.5);

// A piecewise-linear colour ramp over [0, 1].
class Ramp {
public:
    Ramp(std::initializer_list<std::pair<double, QColor>> stops);
    Rgb at(double t) const;

private:
    std::vector<std::pair<double, Rgb>> stops_;
};

} // namespace assetgen

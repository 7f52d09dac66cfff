/*
 * Does the colour arithmetic for per-pixel work: luminance, a soft limit on it, conversion to
 * 8-bit pixels and colour ramps. capLuminance calls luminance about twenty times for one bright
 * colour, which is why the sRGB curve is read from a table.
 */
#include "colour_math.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace assetgen {
namespace {

double exactLinear(double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// Interpolated from a table: luminance is evaluated many times per pixel.
double toLinear(double v) {
    constexpr int kSteps = 1024;
    // Two entries beyond kSteps: v = 1 gives index 1024, and the interpolation still reads entry
    // 1025, which holds the value for 1.
    static const std::array<double, kSteps + 2> table = [] {
        std::array<double, kSteps + 2> t{};
        for (int i = 0; i <= kSteps + 1; ++i)
            t[static_cast<std::size_t>(i)] = exactLinear(std::min(1.0, static_cast<double>(i) / kSteps));
        return t;
    }();
    const double pos = std::clamp(v, 0.0, 1.0) * kSteps;
    const auto i = static_cast<std::size_t>(pos);
    const double f = pos - static_cast<double>(i);
    return table[i] + (table[i + 1] - table[i]) * f;
}

} // namespace

double luminance(Rgb c) {
    return 0.2126 * toLinear(c.r) + 0.7152 * toLinear(c.g) + 0.0722 * toLinear(c.b);
}

Rgb capLuminance(Rgb c, double limit) {
    // Compressed smoothly from 70 % of the limit up, so bright patches keep
    // their texture instead of flattening into one tone.
    const double knee = 0.7 * limit;
    const double l = luminance(c);
    if (l <= knee)
        return c;
    // Starts at the knee and nears the limit without passing it: with limit 0.5 and knee 0.35, a
    // luminance of 0.5 comes down to about 0.445.
    const double target = knee + (limit - knee) * (1.0 - std::exp(-(l - knee) / (limit - knee)));
    // Luminance rises monotonically with a common sRGB scale factor.
    double lo = 0.0;
    double hi = 1.0;
    // lo is moved only to factors that meet the target, so returning it errs on the dark side.
    for (int i = 0; i < 20; ++i) {
        const double mid = (lo + hi) / 2.0;
        (luminance(c * mid) <= target ? lo : hi) = mid;
    }
    return c * lo;
}

QRgb toQRgb(Rgb c, double ditherOffset) {
    const auto channel = [ditherOffset](double v) {
        // An offset of 0.5 rounds to nearest; one that varies by pixel dithers.
        return std::clamp(static_cast<int>(std::floor(v * 255.0 + ditherOffset)), 0, 255);
    };
    return qRgb(channel(c.r), channel(c.g), channel(c.b));
}

Ramp::Ramp(std::initializer_list<std::pair<double, QColor>> stops) {
    for (const auto& [position, colour] : stops)
        stops_.emplace_back(position, Rgb::from(colour));
}

// Needs at least one stop, in rising order. Values outside the stops take the end colours.
Rgb Ramp::at(double t) const {
    if (t <= stops_.front().first)
        return stops_.front().second;
    for (std::size_t i = 1; i < stops_.size(); ++i) {
        if (t <= stops_[i].first) {
            const auto& [p0, c0] = stops_[i - 1];
            const auto& [p1, c1] = stops_[i];
            return mix(c0, c1, (t - p0) / (p1 - p0));
        }
    }
    return stops_.back().second;
}

} // namespace assetgen

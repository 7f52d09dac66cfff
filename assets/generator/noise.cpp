/*
 * Computes repeatable gradient noise from integer hashes alone, with no stored random state.
 * Noise::at blends the contributions of the four lattice corners around a point, each corner's
 * direction being picked by mix, and fbm sums several rotated and rescaled calls of at. The
 * results depend only on the seed and the coordinates, so pixels can be computed in any order.
 */
#include "noise.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace assetgen {
namespace {

// Negative coordinates wrap to unsigned values, which is well defined. The rotation between the
// two inputs and the different multipliers keep (x, y) and (y, x) from hashing alike.
std::uint32_t mix(std::uint32_t seed, int x, int y) {
    std::uint32_t h = seed * 0x9E3779B1u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA77u;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE3Du;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

struct Direction {
    double x;
    double y;
};

// Evenly spread unit vectors; looking them up instead of taking sin and cos of
// a hashed angle makes the textures several times faster to draw.
const std::array<Direction, 256>& directions() {
    static const std::array<Direction, 256> table = [] {
        std::array<Direction, 256> t{};
        for (std::size_t i = 0; i < t.size(); ++i) {
            // The half step keeps every entry off the axes: the first angle is about 0.7 degrees,
            // not 0.
            const double angle = (static_cast<double>(i) + 0.5) * 6.283185307179586 / t.size();
            t[i] = {std::cos(angle), std::sin(angle)};
        }
        return t;
    }();
    return table;
}

// Its first and second derivatives are 0 at t = 0 and t = 1, so neighbouring cells join without a
// crease; fade(0.5) is 0.5.
double fade(double t) {
    return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}

} // namespace

double hash01(std::uint32_t seed, int x, int y) {
    return mix(seed, x, y) / 4294967296.0;
}

double smoothstep(double edge0, double edge1, double x) {
    // The edges must differ, or this divides by zero. With edges 0.47 and 0.6, an x of 0.535 gives
    // t = 0.5 and a result of 0.5.
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

double Noise::gradient(int ix, int iy, double fx, double fy) const {
    // The top 8 bits of the hash give an index from 0 to 255, exactly the size of the table.
    const Direction& d = directions()[mix(seed_, ix, iy) >> 24];
    return d.x * fx + d.y * fy;
}

double Noise::at(double x, double y) const {
    // floor, not a plain cast, keeps the fraction in [0, 1) below zero too: -0.3 lies in cell -1
    // at 0.7.
    const double flx = std::floor(x);
    const double fly = std::floor(y);
    const int ix = static_cast<int>(flx);
    const int iy = static_cast<int>(fly);
    const double fx = x - flx;
    const double fy = y - fly;
    const double u = fade(fx);
    const double v = fade(fy);
    const double n00 = gradient(ix, iy, fx, fy);
    const double n10 = gradient(ix + 1, iy, fx - 1.0, fy);
    const double n01 = gradient(ix, iy + 1, fx, fy - 1.0);
    const double n11 = gradient(ix + 1, iy + 1, fx - 1.0, fy - 1.0);
    const double nx0 = n00 + (n10 - n00) * u;
    const double nx1 = n01 + (n11 - n01) * u;
    // Unit gradients keep the raw value within about +-0.71.
    return 0.5 + 0.7 * (nx0 + (nx1 - nx0) * v);
}

double Noise::fbm(double x, double y, int octaves, double gain) const {
    // An irrational-ish rotation plus an offset per octave hides the lattice.
    constexpr double c = 0.8191520443; // cos 35 degrees
    constexpr double s = 0.5735764364; // sin 35 degrees
    double sum = 0.0;
    double amplitude = 1.0;
    double norm = 0.0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * (at(x, y) - 0.5);
        norm += amplitude;
        const double rx = c * x - s * y;
        const double ry = s * x + c * y;
        x = rx * 2.03 + 17.3;
        y = ry * 2.03 - 9.1;
        amplitude *= gain;
    }
    // Dividing by norm makes the range independent of the octave count, which must be at least 1
    // or this is 0 / 0. Three octaves at gain 0.5 give a norm of 1.75. The factor 1.6 widens the
    // contrast, and the clamp cuts off what overshoots.
    return std::clamp(0.5 + sum / norm * 1.6, 0.0, 1.0);
}

} // namespace assetgen

#pragma once

#include <cstdint>

namespace assetgen {

// Smooth 2-D gradient noise. Every picture seeds its own instance so that a
// change to one picture never reshuffles the texture of another, and the
// output is identical on every build machine.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : seed_(seed) {}

    // Roughly in [0, 1], 0.5 on average.
    double at(double x, double y) const;

    // Sum of octaves; each octave is rotated so the lattice never lines up
    // into visible rows. Roughly in [0, 1].
    double fbm(double x, double y, int octaves, double gain = 0.5) const;

private:
    double gradient(int ix, int iy, double fx, double fy) const;

    std::uint32_t seed_;
};

// A well-mixed hash of three integers mapped to [0, 1), for per-pixel grain.
double hash01(std::uint32_t seed, int x, int y);

double smoothstep(double edge0, double edge1, double x);

} // namespace assetgen

/*
 * Draws seven metal sections pixel by pixel from a rule that says what material lies at a point.
 * Each public function fixes a Section, prepares its damage (noise, points, pits, cracks or
 * grains) and hands paintSection a lambda that classifies a point. paintSection samples it on a
 * grid inside each pixel, has colourOf turn the material into a colour, averages, and draws the
 * frame last. Coordinates are in undoubled pixels with y downwards, and the lambdas test for
 * solution first, since the damage shapes are only meant below the surface. Randomness comes from
 * the section's seed, so a picture repeats from run to run.
 */
#include "cross_sections.h"

#include "colour_key.h"
#include "colour_math.h"
#include "noise.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

namespace assetgen {
namespace {

// What a point of a cross-section is made of.
enum class Stuff { Solution, Metal, Boundary, Rust, Crack };

// The share of the height the solution takes above the metal.
constexpr double kSolutionShare = 0.34;
// Samples per pixel along each axis: the damage has hairline detail that must not alias.
constexpr int kSamples = 4;

// Size and seed of one figure. The seed feeds the noise, the dither and the random generators, so
// changing it changes the whole texture and not just one detail.
struct Section {
    int width;
    int height;
    std::uint32_t seed;
    // The y of the metal's surface, always half-way down a pixel row: height 97 gives 32.98,
    // rounded to 33, so 33.5.
    double surface() const { return std::round(height * kSolutionShare) + 0.5; }
};

// Grains of a polycrystalline metal: a jittered grid of seeds, each point belonging to the nearest.
class Grains {
public:
    Grains(const Section& section, double cell) {
        std::mt19937 random(section.seed ^ 0x9E3779B9u);
        std::uniform_real_distribution<double> jitter(0.15, 0.85);
        // The grid starts one cell outside the metal and runs on past the far edges, so points at
        // the rim still have seeds around them. Without that margin the grains there would stretch
        // out to the border. The jitter keeps a seed within its own cell, and neighbours in a row
        // at least 0.3 of a cell apart.
        for (double y = section.surface() - cell; y < section.height + cell; y += cell * 0.87)
            for (double x = -cell; x < section.width + cell; x += cell)
                seeds_.push_back({x + jitter(random) * cell, y + jitter(random) * cell * 0.87});
    }
    // How far the point lies from the nearest boundary (half the gap between the two nearest
    // seeds' distances) and which grain it is in.
    std::pair<double, int> at(double x, double y) const {
        // Scans all the seeds for each query. With the two nearest at 6 and 8 the result is 1, and
        // on a boundary it is 0. It is the true distance on the line joining the two seeds and no
        // larger than that elsewhere.
        double d1 = 1e9;
        double d2 = 1e9;
        int nearest = 0;
        for (int i = 0; i < static_cast<int>(seeds_.size()); ++i) {
            const double d = std::hypot(seeds_[i].x() - x, seeds_[i].y() - y);
            if (d < d1) {
                // The former nearest becomes the second nearest, so it has to be saved before d1
                // is overwritten.
                d2 = d1;
                d1 = d;
                nearest = i;
            } else if (d < d2) {
                d2 = d;
            }
        }
        return {(d2 - d1) / 2, nearest};
    }

private:
    std::vector<QPointF> seeds_;
};

// Branching cracks, as segments with their width.
struct Segment {
    QPointF from;
    QPointF to;
    double width;
};

double distanceToSegment(QPointF p, const Segment& s) {
    const QPointF d = s.to - s.from;
    const double length2 = d.x() * d.x() + d.y() * d.y();
    // Projects the point onto the segment's line. A segment of zero length would divide by zero,
    // so it is treated as its starting point.
    double t = length2 > 0 ? ((p.x() - s.from.x()) * d.x() + (p.y() - s.from.y()) * d.y()) / length2 : 0;
    // Clamping measures to the nearer end beyond the segment, which gives cracks round ends and
    // closes the gaps at bends.
    t = std::clamp(t, 0.0, 1.0);
    const QPointF q = s.from + d * t;
    return std::hypot(p.x() - q.x(), p.y() - q.y());
}

// Random walk that appends short segments until the length is used up or the crack is too thin. It
// calls itself for side branches, which are narrower and shorter. Angles are in radians and y
// grows downwards, so about 1.57 is straight down. The generator is shared by all branches, so one
// extra draw changes everything grown after it.
void growCrack(std::vector<Segment>& into, std::mt19937& random, QPointF at, double angle, double width,
               double lengthLeft, int depth) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // With steps of 3.5 to 5.5, a length of 58 runs out after 11 to 17 segments. Thinning by 0.93
    // from 1.9 would allow 20, so length ends a main crack, while thin branches can stop on width.
    while (lengthLeft > 0 && width > 0.45) {
        const double step = 3.5 + 2.0 * unit(random);
        angle += (unit(random) - 0.5) * 0.9;
        angle = std::clamp(angle, 0.75, 2.4); // always on down into the metal
        const QPointF next = at + QPointF(std::cos(angle), std::sin(angle)) * step;
        into.push_back({at, next, width});
        // The depth limit allows three levels of branches below a main crack. A branch starts at
        // the end of the segment just added, so it joins without a gap, and its angle is clamped
        // on its own first step.
        if (depth < 3 && unit(random) < 0.30) {
            const double side = unit(random) < 0.5 ? -1.0 : 1.0;
            growCrack(into, random, next, angle + side * (0.55 + 0.4 * unit(random)), width * 0.7,
                      lengthLeft * 0.55, depth + 1);
        }
        at = next;
        width *= 0.93;
        lengthLeft -= step;
    }
}

// The colours: a pale solution, steel lit from above, rust of mixed browns, near-black cracks.
Rgb colourOf(Stuff stuff, double x, double y, const Section& section, const Noise& noise, double grainShade) {
    const double surface = section.surface();
    switch (stuff) {
    case Stuff::Solution: {
        // Runs from 0 at the top edge to 1 at the surface, so the solution deepens in colour
        // towards the metal.
        const double t = std::clamp(y / surface, 0.0, 1.0);
        Rgb c = mix(Rgb::from(QColor(0xDD, 0xF1, 0xFB)), Rgb::from(QColor(0x96, 0xCD, 0xEB)), t);
        // Faint ripples, so that it reads as a liquid.
        const double ripple = std::sin(y * 1.3 + std::sin(x * 0.22) * 1.8);
        return c * (1.0 + 0.012 * ripple);
    }
    case Stuff::Metal:
    case Stuff::Boundary: {
        const double t = std::clamp((y - surface) / (section.height - surface), 0.0, 1.0);
        Rgb c = mix(Rgb::from(QColor(0xCB, 0xD1, 0xD8)), Rgb::from(QColor(0x84, 0x8C, 0x97)), t);
        const double grain = noise.fbm(x * 0.35, y * 0.08, 3) - 0.5; // brushed, along the surface
        c = c * (1.0 + 0.09 * grain + grainShade);
        return stuff == Stuff::Boundary ? c * 0.62 : c;
    }
    case Stuff::Rust: {
        // Static because this runs for every rust sample; the ramp is built once.
        static const Ramp rust{{0.0, QColor(0x5A, 0x22, 0x0A)},
                               {0.45, QColor(0x9A, 0x43, 0x15)},
                               {1.0, QColor(0xD0, 0x7A, 0x32)}};
        // The stretch by 1.3 keeps 0.5 in place and pushes other values outwards, 0.2 to 0.11 and
        // 0.8 to 0.89, so that more of the ramp's dark and light ends is used. The clamp catches
        // what overshoots.
        return rust.at(std::clamp(noise.fbm(x * 0.45, y * 0.45, 3) * 1.3 - 0.15, 0.0, 1.0));
    }
    case Stuff::Crack:
        return Rgb::from(QColor(0x2A, 0x16, 0x0C));
    }
    return {};
}

// Paints a section from what each point is made of, with the surface line and a thin frame
// drawn the way a textbook figure outlines its parts.
QImage paintSection(const Section& section, const std::function<Stuff(double x, double y)>& stuffAt,
                    const std::function<double(double x, double y)>& grainShade = {}) {
    const Noise noise(section.seed);
    // At double scale the canvas has twice the pixels, each sampled in the section's own units.
    QImage image = opaqueCanvas(section.width, section.height);
    const double scale = image.devicePixelRatio();
    // The canvas arrives unfilled, so this loop must set every pixel.
    for (int py = 0; py < image.height(); ++py)
        for (int px = 0; px < image.width(); ++px) {
            Rgb sum;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit at the centres of a 4 by 4 grid. At double scale pixel 10 has
                    // its first sample at (10 + 0.125) / 2 = 5.0625, so the figure keeps its shape
                    // and gains detail.
                    const double x = (px + (sx + 0.5) / kSamples) / scale;
                    const double y = (py + (sy + 0.5) / kSamples) / scale;
                    Stuff stuff = stuffAt(x, y);
                    // The metal's edge against the solution is drawn as a dark line.
                    if (stuff == Stuff::Metal && stuffAt(x, y - 0.9) == Stuff::Solution)
                        stuff = Stuff::Crack;
                    // An empty grainShade means the section has no grains to tell apart, and the
                    // shade is 0.
                    const Rgb c = colourOf(stuff, x, y, section, noise, grainShade ? grainShade(x, y) : 0.0);
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
                }
            const double n = kSamples * kSamples;
            // The dither offset is hashed from the seed and the pixel's position, which breaks up
            // banding in the smooth gradients without making the output vary between runs.
            image.setPixel(px, py, toQRgb({sum.r / n, sum.g / n, sum.b / n}, hash01(section.seed, px, py)));
        }
    QPainter painter(&image);
    painter.setPen(QColor(0x2E, 0x3A, 0x48));
    // A one-wide outline covers one unit more than the size it is given, so the 1 is taken off to
    // keep the right and bottom edges inside the picture.
    painter.drawRect(0, 0, section.width - 1, section.height - 1);
    return image;
}

// Splits the range into equal slots and puts one value in the middle part of each, so the values
// rise and stay at least 0.4 of a slot apart. Nine values from 3 to 106 have slots of 11.44, and
// the first falls between about 5.3 and 12.2.
std::vector<double> spread(std::mt19937& random, int count, double from, double to) {
    std::vector<double> at;
    const double step = (to - from) / count;
    std::uniform_real_distribution<double> jitter(0.2, 0.8);
    for (int i = 0; i < count; ++i)
        at.push_back(from + (i + jitter(random)) * step);
    return at;
}

} // namespace

QImage drawUniformCorrosionSection() {
    const Section section{109, 97, 201};
    const Noise wobble(section.seed + 1);
    const double surface = section.surface();
    return paintSection(section, [&](double x, double y) {
        if (y < surface)
            return Stuff::Solution;
        // The noise is read along a fixed row, so the thickness depends on x alone and each column
        // has a single lower edge. A noise value of 0.5 gives a layer of 8.
        const double layer = 8.0 + 2.0 * (wobble.fbm(x * 0.12, 0.5, 2) - 0.5);
        return y < surface + layer ? Stuff::Rust : Stuff::Metal;
    });
}

QImage drawPointCorrosionSection() {
    const Section section{109, 98, 202};
    std::mt19937 random(section.seed);
    std::uniform_real_distribution<double> size(3.0, 4.0);
    struct Point {
        double x;
        double r;
    };
    std::vector<Point> points;
    // All nine positions are drawn before the first radius, because the list is built once ahead
    // of the loop.
    for (double x : spread(random, 9, 3, section.width - 3))
        points.push_back({x, size(random)});
    const double surface = section.surface();
    return paintSection(section, [&](double x, double y) {
        if (y < surface)
            return Stuff::Solution;
        // Depth is scaled by 0.8, so the half-discs are deeper than a circle: a radius of 3.6
        // reaches 4.5 down. Points may overlap, which does no harm since both give rust.
        for (const Point& p : points)
            if (std::hypot(x - p.x, (y - surface) * 0.8) < p.r)
                return Stuff::Rust;
        return Stuff::Metal;
    });
}

QImage drawSpotCorrosionSection() {
    const Section section{109, 96, 203};
    const Noise wobble(section.seed + 1);
    struct Spot {
        double x;
        double halfWidth;
        double depth;
    };
    const std::vector<Spot> spots{{20, 13, 5.5}, {56, 10, 4.5}, {88, 14, 6.0}};
    const double surface = section.surface();
    return paintSection(section, [&](double x, double y) {
        if (y < surface)
            return Stuff::Solution;
        for (const Spot& s : spots) {
            const double u = (x - s.x) / s.halfWidth;
            // Inside this range 1 - u * u is positive, as the fractional power needs. The small
            // exponent keeps the floor flat and the sides steep: half-way out the depth is still
            // about 0.90 of the full value, and at 0.9 about 0.56.
            if (std::abs(u) < 1) {
                // A flat-bottomed dish, its floor a little uneven.
                const double floor =
                    s.depth * std::pow(1 - u * u, 0.35) * (0.85 + 0.3 * wobble.at(x * 0.3, 1));
                if (y - surface < floor)
                    return Stuff::Rust;
            }
        }
        return Stuff::Metal;
    });
}

QImage drawPittingSection() {
    const Section section{109, 97, 204};
    struct Pit {
        double x;
        double depth;
        double belly;
    };
    const std::vector<Pit> pits{{22, 34, 4.6}, {55, 44, 5.2}, {86, 29, 4.2}};
    const double surface = section.surface();
    return paintSection(section, [&](double x, double y) {
        if (y < surface)
            return Stuff::Solution;
        const double d = y - surface;
        for (const Pit& p : pits) {
            // A narrow mouth opening into a wider cavity below the surface, as pits grow.
            const double mouth = 2.3;
            // Depth as a share of the pit's own, so one profile serves pits of different lengths.
            const double t = d / p.depth;
            if (t > 1.0)
                continue;
            // The half-width starts at the mouth's 2.3 and is widest at 0.62 of the depth, where
            // it equals belly. For the first pit that is 4.6 at about 21 below the surface.
            const double half =
                t < 0.25
                    ? mouth + (p.belly - mouth) * (t / 0.25) * 0.5
                    : mouth + (p.belly - mouth) *
                                  (0.5 + 0.5 * std::sqrt(std::max(0.0, 1 - std::pow((t - 0.62) / 0.38, 2))));
            // Stays at 1 down to 0.85 of the depth, then falls along a quarter ellipse to 0, which
            // rounds off the pit's floor.
            const double bottom =
                t > 0.85 ? std::sqrt(std::max(0.0, 1 - std::pow((t - 0.85) / 0.15, 2))) : 1.0;
            if (std::abs(x - p.x) < half * bottom)
                return std::abs(x - p.x) > half * bottom - 0.9 ? Stuff::Crack : Stuff::Rust;
        }
        return Stuff::Metal;
    });
}

QImage drawStressCrackingSection() {
    const Section section{127, 109, 205};
    std::mt19937 random(section.seed);
    std::vector<Segment> cracks;
    const double surface = section.surface();
    // The start angle leans the outer cracks towards the middle: x = 22 gives about 1.41, slightly
    // to the right, and x = 101 gives about 1.73, slightly to the left.
    for (double x : {22.0, 62.0, 101.0})
        growCrack(cracks, random, {x, surface}, 1.5708 + (x - 62) * 0.004, 1.9, 58, 0);
    return paintSection(section, [&](double x, double y) {
        if (y < surface)
            return Stuff::Solution;
        const QPointF p(x, y);
        bool nearCrack = false;
        // A hit inside a crack returns at once, but a near miss is only remembered, because a
        // later segment may still contain the point. Returning rust early would draw rims across
        // the cracks where they branch.
        for (const Segment& s : cracks) {
            const double d = distanceToSegment(p, s);
            if (d < s.width / 2)
                return Stuff::Crack;
            nearCrack = nearCrack || d < s.width / 2 + 0.9;
        }
        return nearCrack ? Stuff::Rust : Stuff::Metal;
    });
}

QImage drawIntercrystallineSection() {
    const Section section{131, 112, 206};
    const Grains grains(section, 15);
    const Noise reach(section.seed + 2);
    const double surface = section.surface();
    // Hashing the grain's index gives one shade to the whole grain, so neighbouring grains stand
    // apart even without their boundary.
    auto shade = [&](double x, double y) {
        const int grain = grains.at(x, y).second;
        return 0.07 * (hash01(section.seed, grain, 3) - 0.5);
    };
    return paintSection(
        section,
        [&](double x, double y) {
            if (y < surface)
                return Stuff::Solution;
            const double depth = y - surface;
            // How deep the attack goes in this column: 36 at a noise value of 0.5, more or less
            // elsewhere. It depends on x only. The division by it further down happens only for
            // points above that depth, where it is greater than 0.
            const double attackedTo = 36 + 60 * (reach.fbm(x * 0.09, 0.3, 2) - 0.5);
            const double edge = grains.at(x, y).first;
            if (depth < attackedTo) {
                // Widest at the surface, thinning to a hairline where the attack stops.
                const double width = 1.7 * (1 - depth / attackedTo) + 0.45;
                if (edge < width * 0.55)
                    return Stuff::Crack;
                if (edge < width)
                    return Stuff::Rust;
            }
            // Below the attack, or away from a boundary, the grains are still outlined, but with a
            // thin darker metal line in place of crack and rust.
            return edge < 0.4 ? Stuff::Boundary : Stuff::Metal;
        },
        shade);
}

QImage drawSelectiveCorrosionSection() {
    const Section section{132, 113, 207};
    const Grains grains(section, 16);
    const Noise sponge(section.seed + 3);
    struct Pit {
        double x;
        double halfWidth;
        double depth;
    };
    const std::vector<Pit> pits{{18, 10, 13}, {52, 12, 17}, {86, 9, 11}, {115, 10, 14}};
    const double surface = section.surface();
    auto shade = [&](double x, double y) {
        const int grain = grains.at(x, y).second;
        return 0.07 * (hash01(section.seed, grain, 3) - 0.5);
    };
    return paintSection(
        section,
        [&](double x, double y) {
            if (y < surface)
                return Stuff::Solution;
            for (const Pit& p : pits) {
                const double u = (x - p.x) / p.halfWidth;
                // Squaring v loses its sign, so without the earlier solution test the pit would be
                // mirrored above the surface. The first pit spans x from 8 to 28 and goes 13 deep.
                const double v = (y - surface) / p.depth;
                if (u * u + v * v < 1) {
                    // What is left where one element dissolved: a porous, rust-brown sponge.
                    return sponge.at(x * 0.9, y * 0.9) > 0.62 ? Stuff::Crack : Stuff::Rust;
                }
            }
            // Reached only outside the pits, so the grain pattern stops at their rims.
            return grains.at(x, y).first < 0.5 ? Stuff::Boundary : Stuff::Metal;
        },
        shade);
}

} // namespace assetgen

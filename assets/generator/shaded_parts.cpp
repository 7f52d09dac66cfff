/*
 * Shades flat outlines as if they were solid bodies. The normal functions turn a picture point
 * into a unit surface normal, and paintPart asks the function it is given for one at each covered
 * pixel, mixes rust into the material, lights the result and blends it over the canvas by
 * antialiased coverage. The light is fixed for the whole file, so parts painted by separate calls
 * match. Later parts cover earlier ones, so call order decides what lies in front.
 */
#include "shaded_parts.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

Normal fromOffset(double sx, double sy) {
    // (sx, sy) is the normal's projection onto the picture plane.
    const double len2 = sx * sx + sy * sy;
    // At or beyond the silhouette the offset is pulled back to the rim, facing sideways: (3, 4)
    // becomes (0.6, 0.8, 0). This also keeps the square root below from going negative.
    if (len2 >= 1.0) {
        const double len = std::sqrt(len2);
        return {sx / len, sy / len, 0.0};
    }
    return {sx, sy, std::sqrt(1.0 - len2)};
}

double dot(const Normal& a, const Normal& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Normal normalised(double x, double y, double z) {
    const double len = std::sqrt(x * x + y * y + z * z);
    return {x / len, y / len, z / len};
}

const Normal kLight = normalised(-0.45, -0.65, 0.62);
// Must stay below kLight, as objects in one file are initialised in order of definition. Adding 1
// to z adds the direction to the viewer, so highlights peak where the normal lies midway between
// light and eye.
const Normal kHalfway = normalised(kLight.x, kLight.y, kLight.z + 1.0);

} // namespace

Normal cylinderNormal(QPointF p, QPointF axisPoint, QPointF axisDirection, double radius) {
    // `axisDirection` must have unit length, or both the offset and the normal come out wrongly
    // scaled.
    const QPointF across(-axisDirection.y(), axisDirection.x());
    const QPointF d = p - axisPoint;
    // Signed distance from the axis as a fraction of the radius: 6 off the axis of a radius 10
    // tube gives 0.6, and so a z of 0.8.
    const double s = std::clamp((d.x() * across.x() + d.y() * across.y()) / radius, -1.0, 1.0);
    return fromOffset(s * across.x(), s * across.y());
}

Normal bendNormal(QPointF p, QPointF bendCentre, double bendRadius, double tubeRadius) {
    const QPointF d = p - bendCentre;
    // The floor avoids dividing by zero at the centre of the bend.
    const double rho = std::max(1e-6, std::hypot(d.x(), d.y()));
    // Negative on the inner side of the bend, which turns the normal towards its centre: radius
    // 30, tube 10 and rho 24 give -0.6.
    const double s = std::clamp((rho - bendRadius) / tubeRadius, -1.0, 1.0);
    return fromOffset(s * d.x() / rho, s * d.y() / rho);
}

Normal ellipsoidNormal(QPointF p, QPointF centre, double rx, double ry) {
    return fromOffset((p.x() - centre.x()) / rx, (p.y() - centre.y()) / ry);
}

void paintPart(QImage& canvas, const QPainterPath& shape, const std::function<Normal(QPointF)>& normal,
               const Material& material, const RustLook& rust, double outlineAlpha) {
    QImage coverage(canvas.size(), QImage::Format_Alpha8);
    coverage.fill(0);
    {
        // Only alpha is stored, so the brush just has to be opaque. The painter's scope ends
        // before the mask is read.
        QPainter p(&coverage);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(shape, Qt::black);
    }

    // Widened by a pixel for the antialiased fringe, then cut to the canvas so the row pointers
    // stay valid. A shape wholly outside gives an empty range.
    const QRect bounds = shape.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1) & canvas.rect();
    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        const uchar* cover = coverage.constScanLine(y);
        // Pixels are accessed as QRgb, so the canvas must have a 32-bit format.
        auto* line = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        for (int x = bounds.left(); x <= bounds.right(); ++x) {
            if (cover[x] == 0)
                continue;
            const QPointF at(x + 0.5, y + 0.5);
            const Normal n = normal(at);
            // The factor 2 makes a rustiness of 0.5 neutral; higher values spread the rust until
            // the clamp stops it.
            const double rustAmount = std::clamp(rust.amount(at, n) * material.rustiness * 2.0, 0.0, 1.0);
            const double diffuse = std::max(0.0, dot(n, kLight));
            const double gloss = std::pow(std::max(0.0, dot(n, kHalfway)), material.shininess);
            const double bump = 1.0 + 0.35 * rust.roughness(at) * rustAmount;
            const Rgb surface = mix(material.base, rust.colour(at), rustAmount);
            // Rust dulls the gloss: a fully rusted point keeps 15% of the highlight.
            const double highlight = material.specular * (1.0 - 0.85 * rustAmount) * gloss;
            Rgb c = surface * ((0.28 + 0.85 * diffuse) * bump);
            c = {c.r + highlight, c.g + highlight, c.b + highlight};

            const double a = cover[x] / 255.0;
            const QRgb under = line[x];
            const auto blend = [a](double top, int below) {
                return std::clamp(
                    static_cast<int>(std::lround(std::clamp(top, 0.0, 1.0) * 255.0 * a + below * (1.0 - a))),
                    0, 255);
            };
            // Coverage 128 over a transparent pixel gives alpha 128, while an opaque pixel stays
            // at 255.
            line[x] = qRgba(
                blend(c.r, qRed(under)), blend(c.g, qGreen(under)), blend(c.b, qBlue(under)),
                std::clamp(static_cast<int>(std::lround(255.0 * a + qAlpha(under) * (1.0 - a))), 0, 255));
        }
    }

    // Drawn after the fill so the contour lies over its soft edge; zero or less leaves it out.
    if (outlineAlpha > 0.0) {
        QPainter p(&canvas);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0x1E, 0x14, 0x10, static_cast<int>(outlineAlpha * 255)), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shape);
    }
}

} // namespace assetgen

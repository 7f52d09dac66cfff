/*
 * Builds the outline of a gear as a Qt path by cutting web openings and a keyed bore out of a
 * toothed disc. The rim, hub and bore radii all derive from the root radius, so cut-outs and
 * groove lines stay aligned. Teeth, openings and key are placed from the gear's rotation and turn
 * as one body. A driven gear needs its centre set before meshingRotation is called, and the result
 * stored as its rotation before its outline is built.
 */
#include "gear.h"

#include <QPainterPathStroker>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kPressureAngle = 20.0 * kPi / 180.0;

double involute(double alpha) {
    return std::tan(alpha) - alpha;
}

QPointF polar(QPointF centre, double radius, double angle) {
    return centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
}

QPainterPath circle(QPointF centre, double radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath toothedRim(const Gear& g) {
    const double rp = g.pitchRadius();
    const double rb = rp * std::cos(kPressureAngle);
    const double ra = g.tipRadius();
    const double rr = g.rootRadius();
    const double pitchAngle = 2.0 * kPi / g.teeth;
    // Half the tooth's angular thickness at radius r, measured from its axis.
    const auto halfThickness = [&](double r) {
        // Below the base circle there is no involute, so r is held at rb, alpha becomes 0 and the
        // flank runs straight toward the centre. At the pitch radius the two involute terms cancel
        // and pi / (2 * teeth) is left: 4.5 degrees for 20 teeth, a quarter of the 18 degree
        // pitch, so tooth and gap are equally wide there.
        const double alpha = std::acos(std::min(1.0, rb / std::max(r, rb)));
        return kPi / (2.0 * g.teeth) + involute(kPressureAngle) - involute(alpha);
    };

    constexpr int kFlankSteps = 8;
    constexpr int kArcSteps = 6;
    QPolygonF outline;
    for (int i = 0; i < g.teeth; ++i) {
        const double axis = g.rotation + i * pitchAngle;
        for (int s = 0; s <= kFlankSteps; ++s) {
            const double r = rr + (ra - rr) * s / kFlankSteps;
            outline << polar(g.centre, r, axis - halfThickness(r));
        }
        const double tipHalf = halfThickness(ra);
        // The flanks already supply both end points of this arc, so only the points between them
        // are added; the root arc below does the same.
        for (int s = 1; s < kArcSteps; ++s)
            outline << polar(g.centre, ra, axis - tipHalf + 2.0 * tipHalf * s / kArcSteps);
        for (int s = kFlankSteps; s >= 0; --s) {
            const double r = rr + (ra - rr) * s / kFlankSteps;
            outline << polar(g.centre, r, axis + halfThickness(r));
        }
        const double rootHalf = halfThickness(rr);
        const double gapStart = axis + rootHalf;
        const double gapEnd = axis + pitchAngle - rootHalf;
        for (int s = 1; s < kArcSteps; ++s)
            outline << polar(g.centre, rr, gapStart + (gapEnd - gapStart) * s / kArcSteps);
    }
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    return path;
}

// Grows a path by `radius` with round joins; applied to a shrunken window it
// rounds the window's corners, as a cast web would have.
QPainterPath grown(const QPainterPath& path, double radius) {
    QPainterPathStroker stroker;
    stroker.setWidth(2.0 * radius);
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setCapStyle(Qt::RoundCap);
    // The stroke reaches `radius` to either side of the edge; uniting it with the path fills the
    // middle again.
    return stroker.createStroke(path).united(path).simplified();
}

double rimInnerRadius(const Gear& g) {
    return g.rootRadius() - 1.3 * g.module;
}
double boreRadius(const Gear& g) {
    return g.rootRadius() * g.boreRatio;
}
double hubRadius(const Gear& g) {
    return boreRadius(g) * 1.75;
}

QPainterPath spokeWindows(const Gear& g) {
    const double fillet = 0.6 * g.module;
    const double inner = hubRadius(g) + fillet;
    const double outer = rimInnerRadius(g) - fillet;
    // A web too narrow for the fillets gets no windows and stays solid.
    if (outer <= inner)
        return {};
    QPainterPath windows = circle(g.centre, outer).subtracted(circle(g.centre, inner));
    // The spoke is cut too wide by the fillet on each side, and the final growth gives that back.
    const double spokeHalf = std::max(0.9 * g.module, 0.11 * g.rootRadius()) + fillet;
    for (int i = 0; i < g.openings; ++i) {
        QPainterPath spoke;
        spoke.addRect(QRectF(0.0, -spokeHalf, outer * 1.2, 2.0 * spokeHalf));
        QTransform t;
        t.translate(g.centre.x(), g.centre.y());
        // QTransform takes degrees. Half a tooth pitch is added so that the first spoke points at
        // a gap between teeth.
        t.rotate((g.rotation + kPi / g.teeth + 2.0 * kPi * i / g.openings) * 180.0 / kPi);
        windows = windows.subtracted(t.map(spoke));
    }
    return grown(windows, fillet);
}

QPainterPath roundHoles(const Gear& g) {
    const double inner = hubRadius(g);
    const double outer = rimInnerRadius(g);
    const double ringRadius = (inner + outer) / 2.0;
    // The smaller of half the web's width and half the distance between neighbouring centres, so
    // holes touch neither the rim nor each other. With radii 20 and 36 and six holes: min(8, 28 *
    // 0.5) * 0.78 = 6.24.
    const double holeRadius = std::min((outer - inner) / 2.0, ringRadius * std::sin(kPi / g.openings)) * 0.78;
    QPainterPath holes;
    for (int i = 0; i < g.openings; ++i)
        holes = holes.united(
            circle(polar(g.centre, ringRadius, g.rotation + 2.0 * kPi * i / g.openings), holeRadius));
    return holes;
}

QPainterPath keyedBore(const Gear& g) {
    const double r = boreRadius(g);
    QPainterPath bore = circle(g.centre, r);
    QPainterPath key;
    const double keyHalf = 0.28 * r;
    key.addRect(QRectF(0.0, -keyHalf, r * 1.28, 2.0 * keyHalf));
    QTransform t;
    t.translate(g.centre.x(), g.centre.y());
    // At rotation 0 the key points up, since y grows downward.
    t.rotate(g.rotation * 180.0 / kPi - 90.0);
    return bore.united(t.map(key));
}

} // namespace

QPainterPath gearOutline(const Gear& gear) {
    QPainterPath shape = toothedRim(gear);
    shape = shape.subtracted(gear.body == GearBody::Spoked ? spokeWindows(gear) : roundHoles(gear));
    return shape.subtracted(keyedBore(gear));
}

QPainterPath gearDetailLines(const Gear& gear) {
    QPainterPath lines;
    lines.addEllipse(gear.centre, rimInnerRadius(gear) + 0.45 * gear.module,
                     rimInnerRadius(gear) + 0.45 * gear.module);
    lines.addEllipse(gear.centre, hubRadius(gear) - 0.45 * gear.module, hubRadius(gear) - 0.45 * gear.module);
    return lines;
}

double meshingRotation(const Gear& driver, const Gear& driven) {
    const QPointF d = driven.centre - driver.centre;
    const double line = std::atan2(d.y(), d.x());
    // How far the driver's nearest tooth sits from the line of centres; the
    // driven gear is turned by the same arc on its own pitch circle, and is
    // half a pitch off so that a gap, not a tooth, faces the driver's tooth.
    const double driverOffset = std::remainder(line - driver.rotation, 2.0 * kPi / driver.teeth);
    return line + kPi + driverOffset * driver.teeth / driven.teeth + kPi / driven.teeth;
}

} // namespace assetgen

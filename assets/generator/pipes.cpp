/*
 * Paints a group of rusty pipes, flanges and a valve on a 175 x 175 canvas and flattens it onto
 * the key colour. Each part is a flat outline handed to paintPart with a function giving the
 * surface normal at a point, and it is those normals that make the shape look round. PipeRust
 * supplies the rust for all parts from one set of noise fields in canvas coordinates, so patches
 * run on from part to part. drawPipes fixes the layout and paints from back to front, later parts
 * covering earlier ones.
 */
#include "colour_key.h"
#include "noise.h"
#include "pictures.h"
#include "shaded_parts.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace assetgen {
namespace {

constexpr int kSide = 175;

QPainterPath rect(double x0, double y0, double x1, double y1) {
    QPainterPath path;
    path.addRect(QRectF(QPointF(x0, y0), QPointF(x1, y1)));
    return path;
}

QPainterPath ellipse(QPointF centre, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

// A quarter of a torus between the angles, measured clockwise on screen from
// the +x axis; y grows downward.
QPainterPath bend(QPointF centre, double inner, double outer, double fromDeg, double toDeg) {
    constexpr int kSteps = 48;
    // The outline runs along the outer arc and returns along the inner one, so the polygon never
    // crosses itself. For a quarter turn each of the 48 steps is under 2 degrees, too fine for the
    // corners to show.
    QPolygonF outline;
    for (int i = 0; i <= kSteps; ++i) {
        const double a = (fromDeg + (toDeg - fromDeg) * i / kSteps) * std::numbers::pi / 180.0;
        outline << centre + QPointF(outer * std::cos(a), outer * std::sin(a));
    }
    for (int i = kSteps; i >= 0; --i) {
        const double a = (fromDeg + (toDeg - fromDeg) * i / kSteps) * std::numbers::pi / 180.0;
        outline << centre + QPointF(inner * std::cos(a), inner * std::sin(a));
    }
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    return path;
}

// A rectangle of the canvas in which rust may run down, strongest at top and gone at top + length.
struct StreakSource {
    double left;
    double right;
    double top;
    double length;
};

// Decides where rust lies, its colour and its roughness. The streak rectangles are written in the
// coordinates drawPipes uses: the one starting at y = 91, for instance, lies just under the
// riser's upper joint, whose lower nuts end at 90. Moving a joint means moving its streak as well.
class PipeRust {
public:
    PipeRust() {
        // Rust runs down from joints, where water lingers.
        streaks_ = {{50, 70, 63, 55},    {104, 118, 62, 40}, {126, 168, 91, 62},
                    {112, 124, 134, 26}, {50, 74, 133, 32},  {124, 170, 163, 10}};
    }

    // The functions capture this, so the PipeRust must stay alive and in place for as long as the
    // returned look is used.
    RustLook look() const {
        RustLook r;
        r.amount = [this](QPointF p, const Normal& n) { return amount(p, n); };
        r.colour = [this](QPointF p) { return colour(p); };
        r.roughness = [this](QPointF p) { return roughness_.fbm(p.x() / 1.7, p.y() / 1.7, 2) - 0.5; };
        return r;
    }

private:
    // Combines broad patches with the streaks, from 0 for bare metal to 1 for full rust. As y
    // grows downward, a positive n.y means a surface facing down, and it raises the patch value by
    // up to 0.16. With neutral fine noise, a patch value of 0.45 gives 0 on a surface with n.y =
    // 0, but 0.61 and so full rust where n.y = 1.
    double amount(QPointF p, const Normal& n) const {
        const double x = p.x(), y = p.y();
        const double patches = patches_.fbm(x / 13.0, y / 13.0, 4);
        const double fine = fine_.fbm(x / 3.2, y / 3.2, 3);
        // Undersides rust first: condensation collects there.
        double a = smoothstep(0.47, 0.6, patches + 0.3 * (fine - 0.5) + 0.16 * n.y);
        for (const StreakSource& s : streaks_) {
            // Besides limiting the streak, this keeps the base of the pow below from going
            // negative, which with the exponent 1.4 would give NaN.
            if (x < s.left || x > s.right || y < s.top || y > s.top + s.length)
                continue;
            // Falls from 1 at the top to 0 at the end; halfway down it is about 0.38.
            const double fade = std::pow(1.0 - (y - s.top) / s.length, 1.4);
            // The noise is sampled far more finely across than down, which draws it out into
            // narrow vertical stripes.
            const double stripe = smoothstep(0.5, 0.68, streak_.fbm(x / 1.8, y / 34.0, 3));
            // The larger value wins, so a streak can add rust to a patch but never remove any.
            a = std::max(a, stripe * fade);
        }
        return std::clamp(a, 0.0, 1.0);
    }

    Rgb colour(QPointF p) const {
        static const Ramp ramp{{0.0, QColor(0x3A, 0x18, 0x0B)},
                               {0.35, QColor(0x72, 0x2F, 0x12)},
                               {0.65, QColor(0xA2, 0x4C, 0x1A)},
                               {1.0, QColor(0xCC, 0x74, 0x2E)}};
        const double t = tone_.fbm(p.x() / 6.0, p.y() / 6.0, 3);
        // The noise clusters around 0.5, so its distance from there is stretched to reach the ends
        // of the ramp: 0.7 becomes 0.94.
        Rgb c = ramp.at(std::clamp(0.5 + (t - 0.5) * 2.2, 0.0, 1.0));
        const double pit = smoothstep(0.7, 0.8, fine_.fbm(p.x() / 1.6, p.y() / 1.6, 2));
        return mix(c, Rgb::from(QColor(0x22, 0x0E, 0x06)), 0.8 * pit);
    }

    // Each field has its own seed, so that patches, tone, roughness and streaks don't follow the
    // same pattern.
    Noise patches_{201};
    Noise fine_{202};
    Noise tone_{203};
    Noise roughness_{204};
    Noise streak_{205};
    std::vector<StreakSource> streaks_;
};

const Rgb kSteel = Rgb::from(QColor(0x8E, 0x95, 0x9C));
const Rgb kCastIron = Rgb::from(QColor(0x6E, 0x72, 0x77));
const Rgb kPaintedRed = Rgb::from(QColor(0xA8, 0x2A, 0x1E));
const Rgb kBore = Rgb::from(QColor(0x2C, 0x16, 0x0C));

// Paints single parts onto a canvas it only refers to, which must therefore outlive it. Nothing is
// sorted by depth: a part covers whatever was painted before it, so the caller's order is the
// depth order.
class PipeDrawing {
public:
    explicit PipeDrawing(QImage& canvas) : canvas_(canvas), look_(rust_.look()) {}

    // The half height of the rectangle equals the radius given to cylinderNormal, so the shading
    // turns away exactly at the outline; the two must change together.
    void horizontalPipe(double x0, double x1, double axisY, double r, double rustiness) {
        const Material m{kSteel, 0.6, 28.0, rustiness};
        paintPart(
            canvas_, rect(x0, axisY - r, x1, axisY + r),
            [=](QPointF p) {
                return cylinderNormal(p, {0, axisY}, {1, 0}, r);
            },
            m, look_);
    }

    void verticalPipe(double y0, double y1, double axisX, double r, double rustiness) {
        const Material m{kSteel, 0.6, 28.0, rustiness};
        paintPart(
            canvas_, rect(axisX - r, y0, axisX + r, y1),
            [=](QPointF p) {
                return cylinderNormal(p, {axisX, 0}, {0, 1}, r);
            },
            m, look_);
    }

    // A flange on a horizontal run, seen edge on, with the nuts of its bolts.
    void flangeOnHorizontal(double x0, double x1, double axisY, double r, bool nutsLeft, bool nutsRight) {
        const Material m{kCastIron, 0.45, 18.0, 0.7};
        paintPart(
            canvas_, rect(x0, axisY - r, x1, axisY + r),
            [=](QPointF p) {
                return cylinderNormal(p, {0, axisY}, {1, 0}, r);
            },
            m, look_);
        const Material nut{kCastIron, 0.5, 20.0, 0.8};
        // One nut on the axis and one 4 pixels inside each edge: a radius of 13.5 puts them at
        // -9.5, 0 and 9.5.
        for (const double offset : {-(r - 4.0), 0.0, r - 4.0}) {
            const double cy = axisY + offset;
            const auto normal = [=](QPointF p) { return cylinderNormal(p, {0, cy}, {1, 0}, 2.6); };
            // The nuts stick out 4 pixels beyond the flange. Where two flanges meet face to face,
            // the caller turns off the nuts on the touching sides.
            if (nutsLeft)
                paintPart(canvas_, rect(x0 - 4.0, cy - 2.6, x0, cy + 2.6), normal, nut, look_);
            if (nutsRight)
                paintPart(canvas_, rect(x1, cy - 2.6, x1 + 4.0, cy + 2.6), normal, nut, look_);
        }
    }

    // The same for a vertical run.
    void flangeOnVertical(double y0, double y1, double axisX, double r, bool nutsAbove, bool nutsBelow) {
        const Material m{kCastIron, 0.45, 18.0, 0.7};
        paintPart(
            canvas_, rect(axisX - r, y0, axisX + r, y1),
            [=](QPointF p) {
                return cylinderNormal(p, {axisX, 0}, {0, 1}, r);
            },
            m, look_);
        const Material nut{kCastIron, 0.5, 20.0, 0.8};
        for (const double offset : {-(r - 4.0), 0.0, r - 4.0}) {
            // The same three offsets as in flangeOnHorizontal, now measured across the vertical
            // axis.
            const double cx = axisX + offset;
            const auto normal = [=](QPointF p) { return cylinderNormal(p, {cx, 0}, {0, 1}, 2.6); };
            if (nutsAbove)
                paintPart(canvas_, rect(cx - 2.6, y0 - 4.0, cx + 2.6, y0), normal, nut, look_);
            if (nutsBelow)
                paintPart(canvas_, rect(cx - 2.6, y1, cx + 2.6, y1 + 4.0), normal, nut, look_);
        }
    }

    // bendRadius runs from the centre of the bend to the axis of the pipe, so the outline reaches
    // r to either side of it. It must exceed r, or the inner arc would have no positive radius.
    void elbow(QPointF centre, double bendRadius, double r, double fromDeg, double toDeg) {
        const Material m{kSteel, 0.6, 28.0, 0.55};
        paintPart(
            canvas_, bend(centre, bendRadius - r, bendRadius + r, fromDeg, toDeg),
            [=](QPointF p) { return bendNormal(p, centre, bendRadius, r); }, m, look_);
    }

    // An open end seen slightly from the left: the rim, then the dark bore.
    void openEnd(QPointF centre, double rx, double ry) {
        const Material rim{kSteel, 0.3, 12.0, 0.6};
        paintPart(
            canvas_, ellipse(centre, rx, ry),
            [](QPointF) {
                // One normal for the whole ellipse, because the cut end is flat; it points left, a
                // little up and toward the viewer.
                return Normal{-0.72, -0.25, 0.65};
            },
            rim, look_);
        const Material bore{kBore, 0.1, 8.0, 0.3};
        const QPointF inner = centre + QPointF(0.4, 0.0);
        // The bore is narrower than the rim in both directions, so a ring of rim stays visible:
        // radii of 5 and 14 leave a bore of 3.4 by about 10.4.
        const double irx = rx * 0.68, iry = ry * 0.74;
        paintPart(
            canvas_, ellipse(inner, irx, iry),
            [=](QPointF p) {
                // The inside faces away from the light except its far wall.
                const Normal n = ellipsoidNormal(p, inner, irx, iry);
                return Normal{-n.x, -n.y, n.z};
            },
            bore, look_);
    }

    // Built upward from the pipe's axis, with y offsets negative because y grows downward. The
    // body is painted after the bonnet and covers its foot, and the hand wheel comes last, over
    // the top of the stem.
    void valve(double axisX, double axisY) {
        const Material body{kCastIron, 0.5, 20.0, 0.6};
        // Bonnet and stem rise from the body to the hand wheel.
        paintPart(
            canvas_, rect(axisX - 1.8, axisY - 36.0, axisX + 1.8, axisY - 22.0),
            [=](QPointF p) {
                return cylinderNormal(p, {axisX, 0}, {0, 1}, 1.8);
            },
            Material{kSteel, 0.7, 30.0, 0.3}, look_);
        paintPart(
            canvas_, rect(axisX - 5.5, axisY - 24.0, axisX + 5.5, axisY - 9.0),
            [=](QPointF p) {
                return cylinderNormal(p, {axisX, 0}, {0, 1}, 5.5);
            },
            body, look_);
        paintPart(
            canvas_, rect(axisX - 8.0, axisY - 26.0, axisX + 8.0, axisY - 22.5),
            [=](QPointF p) {
                return cylinderNormal(p, {axisX, 0}, {0, 1}, 8.0);
            },
            body, look_);
        const QPointF centre(axisX, axisY);
        paintPart(
            canvas_, ellipse(centre, 13.0, 13.5),
            [=](QPointF p) { return ellipsoidNormal(p, centre, 13.0, 13.5); }, body, look_);

        // The hand wheel, a ring seen from a little above, with three spokes.
        const QPointF hub(axisX, axisY - 37.0);
        constexpr double rx = 15.0, ry = 4.6, tube = 2.4;
        // Subtracting the smaller ellipse leaves an open ring through which the parts behind it
        // show. The tube is flattened to 0.6 of its width vertically, matching the view from
        // above.
        QPainterPath ring =
            ellipse(hub, rx + tube, ry + tube * 0.6).subtracted(ellipse(hub, rx - tube, ry - tube * 0.6));
        const Material paint{kPaintedRed, 0.55, 22.0, 0.45};
        QPainterPath spokes;
        for (int i = 0; i < 3; ++i) {
            const double a = (30.0 + 120.0 * i) * std::numbers::pi / 180.0;
            QPolygonF spoke;
            const QPointF end = hub + QPointF(rx * std::cos(a), ry * std::sin(a));
            const QPointF side(0.0, 1.0);
            spoke << hub - side << end - side << end + side << hub + side;
            spokes.addPolygon(spoke);
            spokes.closeSubpath();
        }
        paintPart(
            canvas_, spokes,
            [](QPointF) {
                return Normal{0.0, -0.5, 0.87};
            },
            paint, look_, 0.35);
        paintPart(
            canvas_, ring,
            [=](QPointF p) {
                // Scaling by the radii makes rho 1 along the middle of the tube, whatever the
                // direction from the hub.
                const double dx = (p.x() - hub.x()) / rx, dy = (p.y() - hub.y()) / ry;
                const double rho = std::max(1e-6, std::hypot(dx, dy));
                // Position across the tube, from -1 at the inner edge to 1 at the outer. At the
                // far right rho is 17.4 / 15 = 1.16 and s is 1; at the front edge the formula
                // gives almost 2, so without the clamp the square root below would be NaN.
                const double s = std::clamp((rho - 1.0) * rx / tube, -1.0, 1.0);
                return Normal{s * dx / rho, s * dy / rho * 0.6 - 0.4 * std::sqrt(1.0 - s * s),
                              std::sqrt(1.0 - s * s) * 0.9};
            },
            paint, look_);
    }

private:
    QImage& canvas_;
    // Must be declared before look_: members are initialised in this order, and look_ is made from
    // rust_ and keeps pointing to it. A copied PipeDrawing would therefore still use the rust_ of
    // the original.
    PipeRust rust_;
    RustLook look_;
};

} // namespace

QImage drawPipes() {
    QImage art = transparentCanvas(kSide, kSide);
    PipeDrawing d(art);

    // Back: the thin line with its valve, running into the riser.
    d.horizontalPipe(8.0, 136.0, 122.0, 9.0, 0.6);
    // The far end of this pipe, at x = 136, needs no opening: the riser painted later starts at x
    // = 133 and covers it.
    d.openEnd({8.0, 122.0}, 3.4, 9.0);
    d.flangeOnHorizontal(113.0, 118.0, 122.0, 13.5, true, true);
    d.valve(62.0, 122.0);

    // The riser on its foot flange, and the elbow that feeds it.
    d.verticalPipe(84.0, 158.0, 147.0, 14.0, 0.5);
    d.flangeOnVertical(156.0, 163.0, 147.0, 22.0, true, false);
    // Its ends have to meet the axes of both runs: at -90 degrees the axis is at (115, 44), the
    // height of the main run, and at 0 degrees at (147, 76), above the riser.
    d.elbow({115.0, 76.0}, 32.0, 14.0, -90.0, 0.0);
    // This pair of flanges covers y from 76 to 86 and so hides the gap between the end of the
    // elbow at 76 and the start of the riser at 84.
    d.flangeOnVertical(76.0, 81.0, 147.0, 20.5, true, false);
    d.flangeOnVertical(81.0, 86.0, 147.0, 20.5, false, true);

    // Front: the main run with a bolted joint.
    d.horizontalPipe(16.0, 110.0, 44.0, 14.0, 0.5);
    d.flangeOnHorizontal(55.0, 60.0, 44.0, 20.5, true, false);
    d.flangeOnHorizontal(60.0, 65.0, 44.0, 20.5, false, true);
    d.flangeOnHorizontal(105.0, 110.0, 44.0, 20.5, true, false);
    // Closes the last gap, from the end of the main run at x = 110 to the start of the elbow at
    // 115.
    d.flangeOnHorizontal(110.0, 115.0, 44.0, 20.5, false, true);
    d.openEnd({16.0, 44.0}, 5.0, 14.0);

    return flattenOntoKey(art, matte::kRust);
}

} // namespace assetgen

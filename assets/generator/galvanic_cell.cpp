#include "galvanic_cell.h"

#include "colour_math.h"
#include "noise.h"
#include "pictures.h"

#include "formula/Formula.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {
namespace {

constexpr int kWidth = 241;
constexpr int kHeight = 161;
// Where the picture stands on the trainer screen: its backdrop is that part of the window
// background, so the cell stands on the window as if drawn on it.
constexpr QPoint kOnScreen{248, 240};

// The vessel and what is in it, in picture pixels. The trainer writes the metals' names over the
// lower part of the plates (anode at 48,128, cathode at 144,120), so the plates reach down there.
const QRectF kVessel(20.0, 36.0, 200.0, 121.0);
constexpr double kWall = 2.5;
constexpr double kSurface = 60.0; // the level of the acid
const QRectF kAnode(42.0, 24.0, 38.0, 127.0);
const QRectF kCathode(140.0, 24.0, 38.0, 127.0);
constexpr double kWireY = 10.0;
const QPointF kLamp(110.0, kWireY);

// A frame of the film: where the cell is in its working, in frames of 100 ms.
struct Moment {
    bool working = false;
    double t = 0.0;
};

QFont serif(int pixels, bool bold = false) {
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void typeset(QPainter& p, const QString& text, const QRectF& box, const QColor& colour, int pixels,
             Qt::Alignment alignment = Qt::AlignCenter, bool bold = false) {
    formula::Style style;
    style.font = serif(pixels, bold);
    style.colour = colour;
    style.alignment = alignment;
    formula::paint(p, text, box, style);
}

// At a scale of 2 the window shows its background with each pixel doubled, so the backdrop is
// doubled the same way to stay seamless with it.
QImage backdrop(int scale) {
    static const QImage window = drawBackground({1000, 800});
    QImage part = window.copy(QRect(kOnScreen, QSize(kWidth, kHeight)))
                      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (scale != 1)
        part = part.scaled(part.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    part.setDevicePixelRatio(scale);
    return part;
}

QPainterPath vesselInside() {
    QPainterPath path;
    const QRectF inner = kVessel.adjusted(kWall, 0.0, -kWall, -kWall);
    const double r = 10.0;
    path.moveTo(inner.left(), inner.top());
    path.lineTo(inner.left(), inner.bottom() - r);
    path.quadTo(inner.left(), inner.bottom(), inner.left() + r, inner.bottom());
    path.lineTo(inner.right() - r, inner.bottom());
    path.quadTo(inner.right(), inner.bottom(), inner.right(), inner.bottom() - r);
    path.lineTo(inner.right(), inner.top());
    path.closeSubpath();
    return path;
}

QPainterPath vesselOutline() {
    QPainterPath path;
    const QRectF outer = kVessel;
    const double r = 12.0;
    path.moveTo(outer.left() - 2.0, outer.top() - 1.0); // a lip turned outward
    path.quadTo(outer.left(), outer.top(), outer.left(), outer.top() + 3.0);
    path.lineTo(outer.left(), outer.bottom() - r);
    path.quadTo(outer.left(), outer.bottom(), outer.left() + r, outer.bottom());
    path.lineTo(outer.right() - r, outer.bottom());
    path.quadTo(outer.right(), outer.bottom(), outer.right(), outer.bottom() - r);
    path.lineTo(outer.right(), outer.top() + 3.0);
    path.quadTo(outer.right(), outer.top(), outer.right() + 2.0, outer.top() - 1.0);
    return path;
}

void paintGlassBack(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 34));
    p.drawPath(vesselInside());
}

void paintAcid(QPainter& p, const Moment& m) {
    QPainterPath acid = vesselInside();
    QPainterPath below;
    below.addRect(QRectF(0.0, kSurface, kWidth, kHeight));
    acid = acid.intersected(below);
    QLinearGradient body(0.0, kSurface, 0.0, kVessel.bottom());
    body.setColorAt(0.0, QColor(0xC8, 0xEE, 0xB4));
    body.setColorAt(1.0, QColor(0x98, 0xD6, 0x88));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawPath(acid);
    // The meniscus: a bright line along the surface and a faint wave on it while gas escapes.
    QPainterPath surface;
    const double left = kVessel.left() + kWall;
    const double right = kVessel.right() - kWall;
    surface.moveTo(left, kSurface - 1.2);
    for (double x = left; x <= right; x += 2.0) {
        const double wave = m.working ? 0.45 * std::sin(x * 0.21 + m.t * 1.7) : 0.0;
        surface.lineTo(x, kSurface + wave);
    }
    p.setPen(QPen(QColor(0xF2, 0xFF, 0xEA), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(surface);
}

// The outline of a plate whose faces below the acid have been eaten `erosion` pixels deep, unevenly.
QPainterPath plateShape(const QRectF& plate, double erosion, std::uint32_t seed) {
    QPainterPath shape;
    if (erosion <= 0.0) {
        shape.addRect(plate);
        return shape;
    }
    const Noise edge(seed + 3);
    const double bottom = plate.bottom() - 0.5 * erosion;
    shape.moveTo(plate.topLeft());
    shape.lineTo(plate.right(), plate.top());
    shape.lineTo(plate.right(), kSurface);
    for (double y = kSurface; y <= bottom; y += 2.0)
        shape.lineTo(plate.right() - erosion * smoothstep(kSurface, kSurface + 6.0, y) *
                                         (0.45 + 0.9 * edge.fbm(3.0, y * 0.18, 2)),
                     y);
    for (double y = bottom; y >= kSurface; y -= 2.0)
        shape.lineTo(plate.left() + erosion * smoothstep(kSurface, kSurface + 6.0, y) *
                                        (0.45 + 0.9 * edge.fbm(9.0, y * 0.18, 2)),
                     y);
    shape.lineTo(plate.left(), kSurface);
    shape.closeSubpath();
    return shape;
}

// A metal plate seen from the front: brushed, lit from the top left, with a thin dark edge. The
// anode loses metal while the cell works: its faces below the surface grow pitted and thinner.
QPainterPath paintPlate(QPainter& p, const QRectF& plate, const QColor& base, std::uint32_t seed,
                        double pitting, double erosion, int scale) {
    const QPainterPath shape = plateShape(plate, erosion, seed);
    const Noise grain(seed);
    const Noise pits(seed + 7);
    // Worked out at every device pixel, in plate pixels, so that a finer plate is the same plate.
    QImage metal(plate.size().toSize() * scale, QImage::Format_ARGB32_Premultiplied);
    metal.setDevicePixelRatio(scale);
    const Rgb colour = Rgb::from(base);
    for (int row = 0; row < metal.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(metal.scanLine(row));
        const double y = static_cast<double>(row) / scale;
        for (int column = 0; column < metal.width(); ++column) {
            const double x = static_cast<double>(column) / scale;
            const double u = (column + 0.5) / metal.width();
            // A soft bevel: brighter on the left edge, darker on the right, like a thick plate.
            double light = 1.0 + 0.18 * (0.5 - u) + 0.10 * std::exp(-std::pow((u - 0.22) / 0.12, 2.0));
            light += 0.10 * (grain.fbm(x * 0.9, y * 0.06, 3) - 0.5);
            light -= 0.06 * (static_cast<double>(row) / metal.height());
            const double depth = plate.top() + y;
            if (pitting > 0.0 && depth > kSurface + 2.0) {
                const double n = pits.fbm(x * 0.35, y * 0.35, 3);
                const double edge = std::min(u, 1.0 - u); // the faces toward the acid go first
                const double threshold = 0.78 - 0.16 * pitting + 0.5 * edge;
                light -= 0.28 * pitting * smoothstep(threshold, threshold + 0.06, n);
            }
            line[column] = toQRgb(colour * std::clamp(light, 0.0, 1.25), hash01(seed, column, row));
        }
    }
    p.save();
    p.setClipPath(shape);
    p.drawImage(plate.topLeft(), metal);
    p.restore();
    p.setPen(QPen(QColor(0x2E, 0x34, 0x3C), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(erosion > 0.0 ? shape : plateShape(plate.adjusted(0.5, 0.5, -0.5, -0.5), 0.0, seed));
    // The clamp that holds the wire.
    const QRectF clamp(plate.center().x() - 5.0, plate.top() - 5.0, 10.0, 7.0);
    QLinearGradient brass(clamp.topLeft(), clamp.topRight());
    brass.setColorAt(0.0, QColor(0x6A, 0x6E, 0x74));
    brass.setColorAt(0.4, QColor(0xB8, 0xBC, 0xC2));
    brass.setColorAt(1.0, QColor(0x4A, 0x4E, 0x54));
    p.setPen(QPen(QColor(0x22, 0x26, 0x2C), 0.8));
    p.setBrush(brass);
    p.drawRoundedRect(clamp, 1.5, 1.5);
    return shape;
}

// What the acid does to what is seen through it: the plates below the surface take its tint.
void tintSubmerged(QPainter& p, const QPainterPath& plate) {
    QPainterPath below;
    below.addRect(QRectF(0.0, kSurface, kWidth, kHeight));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7C, 0xC8, 0x6C, 52));
    p.drawPath(plate.intersected(below));
}

QPainterPath wirePath() {
    const double r = 5.0;
    const double ax = kAnode.center().x();
    const double cx = kCathode.center().x();
    const double top = kAnode.top() - 5.0;
    QPainterPath path;
    path.moveTo(ax, top);
    path.lineTo(ax, kWireY + r);
    path.quadTo(ax, kWireY, ax + r, kWireY);
    path.lineTo(cx - r, kWireY);
    path.quadTo(cx, kWireY, cx, kWireY + r);
    path.lineTo(cx, top);
    return path;
}

void paintWire(QPainter& p) {
    const QPainterPath wire = wirePath();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x3A, 0x1A, 0x08), 3.6, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(wire);
    p.setPen(QPen(QColor(0xD0, 0x7A, 0x3A), 2.2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(wire);
    p.setPen(QPen(QColor(0xF6, 0xC0, 0x8A), 0.7, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(wire.translated(-0.4, -0.5));
}

// A small lamp in the wire: it lights while current flows.
void paintLamp(QPainter& p, double glow) {
    if (glow > 0.0) {
        QRadialGradient halo(kLamp, 16.0);
        halo.setColorAt(0.0, QColor(255, 246, 170, static_cast<int>(200 * glow)));
        halo.setColorAt(0.5, QColor(255, 220, 90, static_cast<int>(80 * glow)));
        halo.setColorAt(1.0, QColor(255, 210, 80, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(kLamp, 16.0, 16.0);
    }
    const QColor lit = QColor::fromRgbF(1.0, 0.97, 0.72);
    const QColor dark = QColor(0xDC, 0xE6, 0xEE);
    QRadialGradient bulb(kLamp, 7.0, kLamp - QPointF(2.0, 2.0));
    bulb.setColorAt(0.0, glow > 0.0 ? lit : QColor(0xFA, 0xFD, 0xFF));
    bulb.setColorAt(1.0, glow > 0.0 ? QColor(0xF4, 0xD2, 0x58) : dark);
    p.setPen(QPen(QColor(0x30, 0x3A, 0x44), 0.9));
    p.setBrush(bulb);
    p.drawEllipse(kLamp, 6.5, 6.5);
    // The filament, bright orange when lit.
    p.setPen(QPen(glow > 0.0 ? QColor(0xFF, 0x8A, 0x1A) : QColor(0x55, 0x55, 0x55), 1.0));
    QPainterPath filament;
    filament.moveTo(kLamp + QPointF(-3.0, 1.5));
    filament.cubicTo(kLamp + QPointF(-1.5, -3.0), kLamp + QPointF(1.5, -3.0), kLamp + QPointF(3.0, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(filament);
}

// Electrons run through the wire from the anode to the cathode, all along it at once.
void paintElectrons(QPainter& p, const Moment& m) {
    const QPainterPath wire = wirePath();
    const double length = wire.length();
    constexpr double kSpacing = 12.0;
    constexpr double kSpeed = 3.0; // pixels a frame
    for (double s = std::fmod(m.t * kSpeed, kSpacing); s < length; s += kSpacing) {
        const QPointF at = wire.pointAtPercent(wire.percentAtLength(s));
        if (QLineF(at, kLamp).length() < 8.0)
            continue; // inside the lamp
        QRadialGradient dot(at, 2.6, at - QPointF(0.8, 0.8));
        dot.setColorAt(0.0, QColor(0xC8, 0xF0, 0xFF));
        dot.setColorAt(1.0, QColor(0x16, 0x62, 0xD8));
        p.setPen(QPen(QColor(0x06, 0x24, 0x60), 0.6));
        p.setBrush(dot);
        p.drawEllipse(at, 2.3, 2.3);
    }
    // Which way they go, under the wire on the anode's side.
    typeset(p, QStringLiteral("\\e ->"), QRectF(84.0, kWireY + 3.0, 36.0, 17.0), QColor(0xFF, 0xF4, 0x9A), 16,
            Qt::AlignCenter, true);
}

// A metal ion leaving the anode: a small sphere marked with its charge.
void paintIon(QPainter& p, QPointF at, double opacity) {
    p.setOpacity(opacity);
    QRadialGradient ball(at, 3.4, at - QPointF(1.0, 1.0));
    ball.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF));
    ball.setColorAt(1.0, QColor(0x8C, 0x96, 0xA4));
    p.setPen(QPen(QColor(0x3C, 0x44, 0x50), 0.6));
    p.setBrush(ball);
    p.drawEllipse(at, 3.1, 3.1);
    p.setPen(QPen(QColor(0xB0, 0x10, 0x10), 0.9));
    p.drawLine(at + QPointF(-1.6, 0.0), at + QPointF(1.6, 0.0));
    p.drawLine(at + QPointF(0.0, -1.6), at + QPointF(0.0, 1.6));
    p.setOpacity(1.0);
}

void paintIons(QPainter& p, const Moment& m) {
    // Each ion leaves a face of the anode at its own frame and height and wanders off into the acid.
    constexpr int kIons = 34;
    for (int i = 0; i < kIons; ++i) {
        const double born = i * 0.47 - 1.5;
        const double age = m.t - born;
        if (age < 0.0)
            continue;
        const bool towardCathode = i % 3 != 0;
        const double face = towardCathode ? kAnode.right() + 2.5 : kAnode.left() - 2.5;
        const double direction = towardCathode ? 1.0 : -1.0;
        // Spread evenly over the face, so that the ions do not bunch.
        const double band = ((i * 7) % 17 + hash01(11, i, 0)) / 17.0;
        const double startY = kSurface + 20.0 + band * (kAnode.bottom() - kSurface - 52.0);
        const double reach = towardCathode ? 30.0 + 22.0 * hash01(13, i, 0) : 12.0;
        const double travelled = reach * (1.0 - std::exp(-age / 5.0));
        // They rise a little as they go, but keep below the label that names them.
        const QPointF at(face + direction * travelled,
                         std::max(kSurface + 25.0, startY - age * 0.6 + 1.6 * std::sin(age * 0.9 + i)));
        const double opacity = std::clamp(1.0 - (age - 9.0) / 6.0, 0.0, 1.0);
        if (opacity > 0.0)
            paintIon(p, at, opacity);
    }
    typeset(p, QStringLiteral("Me^{n+}"), QRectF(84.0, kSurface + 3.0, 44.0, 17.0), QColor(0x1E, 0x3C, 0x8C),
            14, Qt::AlignLeft | Qt::AlignVCenter, true);
}

void paintBubble(QPainter& p, QPointF at, double r) {
    QRadialGradient body(at, r, at - QPointF(r * 0.35, r * 0.4));
    body.setColorAt(0.0, QColor(255, 255, 255, 235));
    body.setColorAt(0.6, QColor(235, 250, 255, 90));
    body.setColorAt(1.0, QColor(210, 240, 255, 170));
    p.setPen(QPen(QColor(0x4E, 0x7E, 0x9A, 200), 0.7));
    p.setBrush(body);
    p.drawEllipse(at, r, r);
}

// Hydrogen forms on the faces of the cathode, grows there, lets go and rises to the surface.
void paintBubbles(QPainter& p, const Moment& m) {
    constexpr int kBubbles = 40;
    for (int j = 0; j < kBubbles; ++j) {
        const double born = j * 0.36 - 2.5;
        const double age = m.t - born;
        if (age < 0.0)
            continue;
        const bool leftFace = j % 2 == 0;
        const double face = leftFace ? kCathode.left() : kCathode.right();
        const double direction = leftFace ? -1.0 : 1.0;
        const double siteY = kSurface + 14.0 + hash01(23, j, 0) * (kCathode.bottom() - kSurface - 18.0);
        constexpr double kGrowing = 2.5;
        const double maxR = 1.6 + 1.4 * hash01(29, j, 0);
        double r;
        QPointF at;
        if (age < kGrowing) {
            r = 0.8 + (maxR - 0.8) * age / kGrowing;
            at = {face + direction * (r + 0.3), siteY};
        } else {
            const double rise = (age - kGrowing) * (5.5 + 2.0 * hash01(31, j, 0));
            r = maxR + rise * 0.012;
            const double drift = direction * (r + 0.8 + 2.5 * (1.0 - std::exp(-rise / 20.0)));
            at = {face + drift + 0.8 * std::sin(rise * 0.25 + j), siteY - rise};
        }
        if (at.y() - r < kSurface + 0.5)
            continue; // burst at the surface
        paintBubble(p, at, r);
    }
    typeset(p, QStringLiteral("H_2\\up"), QRectF(181.0, kVessel.top() + 4.0, 37.0, 19.0),
            QColor(0xFF, 0xFF, 0xFF), 15, Qt::AlignCenter, true);
}

void paintGlassFront(QPainter& p) {
    // Highlights on the glass and its outline.
    p.setPen(Qt::NoPen);
    QLinearGradient shine(kVessel.left(), 0.0, kVessel.left() + 10.0, 0.0);
    shine.setColorAt(0.0, QColor(255, 255, 255, 110));
    shine.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(shine);
    p.drawRect(QRectF(kVessel.left() + kWall, kVessel.top() + 6.0, 8.0, kVessel.height() - 22.0));
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawRect(QRectF(kVessel.right() - kWall - 5.0, kVessel.top() + 10.0, 2.0, kVessel.height() - 30.0));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xE6, 0xF2, 0xFA, 235), kWall, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(vesselOutline());
    p.setPen(QPen(QColor(0x5A, 0x78, 0x90, 200), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(vesselOutline().translated(0.0, 0.0));
}

QImage drawCell(const Moment& m, int scale = 1) {
    QImage image = backdrop(scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    paintGlassBack(p);
    paintAcid(p, m);
    // Lighter metal on the left, the anode; darker on the right, the cathode.
    const double pitting = m.working ? std::min(1.0, 0.15 + m.t / 15.0) : 0.0;
    const double erosion = m.working ? 0.4 + 2.2 * m.t / 15.0 : 0.0;
    const QPainterPath anode = paintPlate(p, kAnode, QColor(0xD4, 0xD9, 0xDF), 5, pitting, erosion, scale);
    const QPainterPath cathode = paintPlate(p, kCathode, QColor(0x9C, 0xA2, 0xAA), 9, 0.0, 0.0, scale);
    tintSubmerged(p, anode);
    tintSubmerged(p, cathode);
    typeset(p, QStringLiteral("H_2SO_4"), QRectF(82.0, 126.0, 56.0, 22.0), QColor(0x17, 0x4A, 0x1E), 15,
            Qt::AlignCenter, true);
    if (m.working) {
        paintIons(p, m);
        paintBubbles(p, m);
    }
    paintGlassFront(p);
    paintWire(p);
    paintLamp(p, m.working ? std::min(1.0, 0.55 + m.t * 0.3) : 0.0);
    if (m.working)
        paintElectrons(p, m);
    p.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

QImage drawCellStill() {
    return drawCell({});
}

QImage drawCellStillDouble() {
    return drawCell({}, 2);
}

QImage drawCellFrame(int frame) {
    return drawCell({true, static_cast<double>(frame)});
}

std::vector<FilmFrame> cellFilm() {
    std::vector<FilmFrame> film{{QStringLiteral("00.bmp"), drawCellStill, drawCellStillDouble}};
    for (int frame = 0; frame <= 15; ++frame)
        film.push_back({QStringLiteral("%1.bmp").arg(frame), [frame] { return drawCellFrame(frame); },
                        [frame] {
                            return drawCell({true, static_cast<double>(frame)}, 2);
                        }});
    return film;
}

} // namespace assetgen

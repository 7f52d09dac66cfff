/*
 * Paints two labelled diagrams of corrosion protection, each at a fixed pixel size with
 * coordinates written for that size. Both work from back to front with one painter: the ground
 * first, then the metal parts and the leads joined to them, so a later step covers what lies under
 * it. Soil, labels, wires and joints go through shared helpers, which change the painter's pen and
 * brush and do not restore them.
 */
#include "protection_diagrams.h"

#include "colour_key.h"

#include "formula/Formula.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace assetgen {
namespace {

const QColor kInk(0x1A, 0x1E, 0x26);
// Equal to kInk but used only by wire and joint, so the leads can be recoloured without touching
// labels or outlines.
const QColor kWire(0x1A, 0x1E, 0x26);

// Sized in pixels, not points, so the lettering keeps its proportion to the drawing whatever
// resolution the image reports.
QFont wordsFont(int pixels, bool bold = false, bool italic = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// The text goes to the formula typesetter, so backslashes in a label are its markup and not
// literal characters.
void words(QPainter& p, const QString& text, QRectF box, int pixels,
           Qt::Alignment alignment = Qt::AlignCenter, const QColor& colour = kInk, bool bold = false,
           bool italic = false) {
    formula::paint(p, text, box, formula::Style{wordsFont(pixels, bold, italic), colour, alignment});
}

// Soil in section: a brown ramp with a fine grain, the way an atlas shades ground.
void soil(QPainter& p, const QRectF& area, const QColor& top, const QColor& bottom, int seed) {
    QLinearGradient ground(0.0, area.top(), 0.0, area.bottom());
    ground.setColorAt(0.0, top);
    ground.setColorAt(1.0, bottom);
    p.fillRect(area, ground);
    // Grains: a sparse, seeded scatter of darker and lighter specks.
    unsigned state = static_cast<unsigned>(seed) * 2654435761u + 1u;
    // A linear congruential generator that relies on unsigned wrap-around. The low 8 bits, the
    // least random ones, are dropped and the other 24 divided by 2^24, which gives a value from 0
    // up to but not including 1. The same seed repeats the same sequence.
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / static_cast<double>(1u << 24);
    };
    p.setPen(Qt::NoPen);
    // One speck per 60 square pixels keeps the grain equally dense in both pictures: 250 × 129
    // gives 537 specks, 350 × 232 gives 1353.
    const int specks = static_cast<int>(area.width() * area.height() / 60.0);
    for (int i = 0; i < specks; ++i) {
        // Only the centre is kept inside the area. With a radius of up to 1.7, a speck near the
        // border can spill slightly over it.
        const QPointF at(area.left() + next() * area.width(), area.top() + next() * area.height());
        // About six specks in ten are dark. Every draw advances the generator, so adding or
        // removing one changes all the grains after it.
        const bool dark = next() < 0.6;
        p.setBrush(dark ? QColor(0x3C, 0x24, 0x10, 90) : QColor(0xF6, 0xE0, 0xB8, 110));
        const double r = 0.6 + next() * 1.1;
        p.drawEllipse(at, r, r);
    }
}

void wire(QPainter& p, const QPolygonF& path, double width = 2.0) {
    p.setPen(QPen(kWire, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(path);
}

void joint(QPainter& p, QPointF at) {
    p.setPen(Qt::NoPen);
    p.setBrush(kWire);
    p.drawEllipse(at, 3.0, 3.0);
}

} // namespace

// The ground line at y 96 divides the picture: the current source stands above it on white, the
// two buried pieces lie below, and a lead from each pole crosses it.
QImage drawCathodicProtectionScheme() {
    QImage picture = opaqueCanvas(250, 225);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);

    // Soil water below the ground line.
    constexpr double groundLine = 96.0;
    // 96 + 129 = 225, so the soil reaches the bottom edge; a change to the ground line or the
    // canvas height needs a new height here.
    soil(p, {0.0, groundLine, 250.0, 129.0}, QColor(0xB8, 0xC8, 0xD0), QColor(0x7E, 0x94, 0xA2), 11);
    p.setPen(QPen(QColor(0x4A, 0x36, 0x20), 2.0));
    p.drawLine(QPointF(0.0, groundLine), QPointF(250.0, groundLine));
    // Short strokes rising to the left of the line mark the surface, at x 4, 14 and so on to 244.
    // The first runs to x −2 and is cut by the picture's edge.
    for (double x = 4.0; x < 250.0; x += 10.0)
        p.drawLine(QPointF(x, groundLine), QPointF(x - 6.0, groundLine - 6.0));
    words(p, QStringLiteral("Почвенная вода"), {40, 200, 170, 20}, 15, Qt::AlignCenter,
          QColor(0x0E, 0x2A, 0x44), true);

    // The external current source, fed from the mains.
    const QRectF source(78.0, 30.0, 94.0, 36.0);
    p.setPen(QPen(kInk, 1.6));
    QLinearGradient face(0.0, source.top(), 0.0, source.bottom());
    face.setColorAt(0.0, QColor(0xF4, 0xF4, 0xF0));
    face.setColorAt(1.0, QColor(0xD2, 0xD4, 0xCC));
    p.setBrush(face);
    p.drawRoundedRect(source, 3.0, 3.0);
    // The inset of 14 at each side leaves room for the pole signs, whose boxes are 14 wide.
    words(p, QStringLiteral("источник\\\\тока"), source.adjusted(14, 2, -14, -2), 13);
    words(p, QStringLiteral("-"), {source.left() + 1, source.top() + 4, 14, 28}, 18, Qt::AlignCenter,
          QColor(0x10, 0x30, 0xB0), true);
    words(p, QStringLiteral("+"), {source.right() - 15, source.top() + 4, 14, 28}, 18, Qt::AlignCenter,
          QColor(0xC0, 0x10, 0x10), true);
    wire(p, {QPointF(source.center().x(), source.top()), QPointF(source.center().x(), 12.0),
             QPointF(196.0, 12.0)});
    // A plug at the end of the supply lead.
    p.setPen(QPen(kInk, 1.6));
    p.setBrush(QColor(0x50, 0x54, 0x5C));
    // The plug is centred on the lead at y 12, with its prongs 3 above and 3 below.
    p.drawRect(QRectF(196.0, 7.0, 9.0, 10.0));
    p.drawLine(QPointF(205.0, 9.0), QPointF(211.0, 9.0));
    p.drawLine(QPointF(205.0, 15.0), QPointF(211.0, 15.0));
    words(p, QStringLiteral("К сети"), {186, 20, 62, 18}, 14, Qt::AlignCenter, kInk, false, true);

    // The protected structure, a pipe seen end-on, on the minus pole.
    const QPointF ring(58.0, 142.0);
    QRadialGradient steel(ring - QPointF(6.0, 6.0), 26.0);
    steel.setColorAt(0.0, QColor(0xD8, 0xDC, 0xE2));
    steel.setColorAt(1.0, QColor(0x5C, 0x64, 0x70));
    p.setPen(QPen(kInk, 1.4));
    p.setBrush(steel);
    // The path's default odd-even fill leaves the inner circle empty, so the soil shows through
    // the pipe's bore.
    QPainterPath pipe;
    pipe.addEllipse(ring, 22.0, 22.0);
    pipe.addEllipse(ring, 13.0, 13.0);
    p.drawPath(pipe);
    words(p, QStringLiteral("защищаемая\\\\конструкция"), {4, 166, 112, 34}, 13, Qt::AlignCenter, kInk, false,
          true);
    // From the minus side of the box, down, across at y 80 and down to the top of the pipe at (58,
    // 120). It is drawn after the pipe, so its end lies over the outline.
    wire(p, {QPointF(source.left() + 8.0, source.bottom()), QPointF(source.left() + 8.0, 80.0),
             QPointF(ring.x(), 80.0), QPointF(ring.x(), ring.y() - 22.0)});
    joint(p, {ring.x(), ring.y() - 22.0});

    // A piece of old metal, a length of rail, on the plus pole: it is the anode and dissolves.
    QPainterPath rail;
    // Head, web and foot share the centre line x 189, where the lead from the plus pole comes
    // down. They meet exactly at y 134 and 156.
    rail.addRect(QRectF(160.0, 122.0, 58.0, 12.0));
    rail.addRect(QRectF(183.0, 134.0, 12.0, 22.0));
    rail.addRect(QRectF(166.0, 156.0, 46.0, 10.0));
    rail.setFillRule(Qt::WindingFill);
    QLinearGradient rust(0.0, 122.0, 0.0, 166.0);
    rust.setColorAt(0.0, QColor(0xB0, 0x6A, 0x3A));
    rust.setColorAt(1.0, QColor(0x6A, 0x34, 0x18));
    p.setPen(QPen(kInk, 1.3));
    p.setBrush(rust);
    // Simplifying merges the three rectangles, so the pen follows one outline with no seams across
    // the web.
    p.drawPath(rail.simplified());
    words(p, QStringLiteral("кусок старого\\\\металла"), {140, 166, 106, 34}, 13, Qt::AlignCenter, kInk,
          false, true);
    wire(p, {QPointF(source.right() - 8.0, source.bottom()), QPointF(source.right() - 8.0, 80.0),
             QPointF(189.0, 80.0), QPointF(189.0, 122.0)});
    joint(p, {189.0, 122.0});
    // Ended by hand because the painter's own destructor would run only after the return value had
    // been made.
    p.end();
    return picture;
}

// The block's back edge, at x 384, is the rightmost part of the drawing, which keeps everything
// within the 389 columns the screen shows.
QImage drawProtectorPipeInSoil() {
    QImage picture = opaqueCanvas(434, 365);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The ramp ends at y 110 and holds its last colour below that, so the one fill covers the
    // whole canvas.
    QLinearGradient sky(0.0, 0.0, 0.0, 110.0);
    sky.setColorAt(0.0, QColor(0xE8, 0xF2, 0xFA));
    sky.setColorAt(1.0, QColor(0xFA, 0xFC, 0xFE));
    p.fillRect(QRectF(0, 0, 434, 365), sky);

    // A block of soil cut open: top face in perspective, front face in section.
    constexpr double front = 118.0;
    // The front edge of this face is the top edge of the soil section, so both take their height
    // from `front`.
    QPolygonF topFace{{10.0, front}, {40.0, 84.0}, {384.0, 84.0}, {360.0, front}};
    p.setPen(QPen(QColor(0x4A, 0x30, 0x18), 1.4));
    p.setBrush(QColor(0x8C, 0x9A, 0x4E));
    p.drawPolygon(topFace);
    soil(p, {10.0, front, 350.0, 232.0}, QColor(0xB4, 0x84, 0x50), QColor(0x7A, 0x52, 0x2C), 7);
    QPolygonF side{{360.0, front}, {384.0, 84.0}, {384.0, 316.0}, {360.0, 350.0}};
    p.setBrush(QColor(0x70, 0x4A, 0x28));
    p.drawPolygon(side);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(10.0, front, 350.0, 232.0));
    words(p, QStringLiteral("грунт"), {18, 124, 70, 24}, 18, Qt::AlignLeft | Qt::AlignVCenter,
          QColor(0xFF, 0xF6, 0xE0), true, true);

    // The steel pipe, cut at the front face, running back into the soil.
    const QPointF end(120.0, 236.0);
    constexpr double radius = 34.0;
    // The ramp spans the cut end, y 202 to 270. The pipe's far part rises above that and keeps the
    // first colour.
    QLinearGradient body(0.0, end.y() - radius, 0.0, end.y() + radius);
    body.setColorAt(0.0, QColor(0xC8, 0xCE, 0xD6));
    body.setColorAt(0.35, QColor(0xEE, 0xF2, 0xF6));
    body.setColorAt(1.0, QColor(0x50, 0x58, 0x64));
    // Its outline runs back from the cut along the block's depth, tangent to the rim.
    const QPointF back(0.66, -0.75);
    // At right angles to `back` (0.66 × 0.75 − 0.75 × 0.66 = 0) and, like it, almost of length 1,
    // so multiplying by the radius lands on the rim. Turning the pipe means changing both vectors
    // and the arc's start angle.
    const QPointF across(0.75, 0.66);
    constexpr double depth = 92.0;
    const QPointF far = end + back * depth;
    QPainterPath run;
    // Starts at the lower right of the rim, (145.5, 258.4), and follows that side to the far end.
    run.moveTo(end + across * radius);
    run.lineTo(far + across * radius);
    // Round the far end, from one side line to the other.
    run.arcTo(QRectF(far.x() - radius, far.y() - radius, 2 * radius, 2 * radius), -41.3, 180.0);
    run.lineTo(end - across * radius);
    // The closing line runs straight across the near end and is hidden by the rim and bore painted
    // next.
    run.closeSubpath();
    p.setPen(QPen(kInk, 1.4));
    p.setBrush(body);
    p.drawPath(run);
    QRadialGradient cut(end - QPointF(8.0, 8.0), radius * 1.3);
    cut.setColorAt(0.0, QColor(0xDE, 0xE4, 0xEA));
    cut.setColorAt(1.0, QColor(0x6A, 0x72, 0x7E));
    QPainterPath rim;
    rim.addEllipse(end, radius, radius);
    rim.addEllipse(end, radius - 7.0, radius - 7.0);
    p.setBrush(cut);
    p.drawPath(rim);
    // Fills the hole that the odd-even rim leaves, so the bore looks dark instead of showing the
    // pipe's body.
    p.setBrush(QColor(0x2A, 0x22, 0x1A));
    p.drawEllipse(end, radius - 7.0, radius - 7.0);
    words(p, QStringLiteral("стальная труба\\\\(катод)"), {40, 284, 160, 44}, 17, Qt::AlignCenter,
          QColor(0xFF, 0xFF, 0xFF), true);

    // The zinc block, the protector, buried beside it.
    const QRectF zinc(258.0, 210.0, 70.0, 46.0);
    QLinearGradient zincFace(zinc.left(), 0.0, zinc.right(), 0.0);
    zincFace.setColorAt(0.0, QColor(0xB6, 0xC2, 0xCE));
    zincFace.setColorAt(1.0, QColor(0x7C, 0x8A, 0x98));
    p.setPen(QPen(kInk, 1.4));
    p.setBrush(zincFace);
    p.drawRect(zinc);
    p.setBrush(QColor(0xD2, 0xDA, 0xE2));
    // The top and right faces are the front's edges shifted by (10, −10), which gives the block
    // its depth.
    p.drawPolygon(QPolygonF{zinc.topLeft(), zinc.topLeft() + QPointF(10.0, -10.0),
                            zinc.topRight() + QPointF(10.0, -10.0), zinc.topRight()});
    p.setBrush(QColor(0x62, 0x6E, 0x7A));
    p.drawPolygon(QPolygonF{zinc.topRight(), zinc.topRight() + QPointF(10.0, -10.0),
                            zinc.bottomRight() + QPointF(10.0, -10.0), zinc.bottomRight()});
    words(p, QStringLiteral("Zn"), zinc, 20, Qt::AlignCenter, kInk, true);
    words(p, QStringLiteral("цинковый блок\\\\(анод)"), {226, 262, 134, 44}, 17, Qt::AlignCenter,
          QColor(0xFF, 0xFF, 0xFF), true);

    // The conductor: from the top of the pipe, over, and down to the zinc.
    const QPointF onPipe = far - QPointF(0.0, radius);
    constexpr double wireLevel = 128.0;
    // Rises 5 pixels from the pipe's far end at (180.7, 133), runs level at y 128 and drops to y
    // 200, the back edge of the zinc's top face.
    wire(p,
         {onPipe, QPointF(onPipe.x(), wireLevel), QPointF(298.0, wireLevel),
          QPointF(298.0, zinc.top() - 10.0)},
         2.6);
    joint(p, onPipe);
    joint(p, {298.0, zinc.top() - 10.0});
    words(p, QStringLiteral("проводник"), {196, 100, 110, 20}, 15, Qt::AlignCenter, kInk, false, true);

    // Electrons flow from the protector to the pipe along the conductor.
    const QColor electron(0xF0, 0xF4, 0xFF);
    p.setPen(QPen(electron, 2.0));
    // The shaft stops at x 214, inside the head that spans 206 to 216, so no gap shows between
    // them.
    p.drawLine(QPointF(280.0, 140.0), QPointF(214.0, 140.0));
    QPainterPath head;
    head.moveTo(206.0, 140.0);
    head.lineTo(216.0, 135.0);
    head.lineTo(216.0, 145.0);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(electron);
    p.drawPath(head);
    words(p, QStringLiteral("\\e"), {232, 140, 30, 22}, 18, Qt::AlignCenter, electron, true);

    words(p, QStringLiteral("Протекторная защита стальной трубы"), {14, 22, 360, 24}, 17,
          Qt::AlignLeft | Qt::AlignVCenter, kInk, true);
    p.end();
    return picture;
}

} // namespace assetgen

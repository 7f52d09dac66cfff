#include "depolarization_figures.h"

#include "colour_key.h"
#include "noise.h"

#include "formula/Formula.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace assetgen {
namespace {

// The figures are printed on a pale page, as in a textbook, so that they read on any screen.
const QColor kInk{0x1B, 0x2A, 0x4A};
const QColor kAnodeRed{0xB0, 0x10, 0x10};
const QColor kCathodeBlue{0x0E, 0x4E, 0xA8};
const QColor kElectron{0xE0, 0x9A, 0x00};

QImage page(int width, int height) {
    QImage image = transparentCanvas(width, height);
    QPainter p(&image);
    QLinearGradient paper(0, 0, 0, height);
    paper.setColorAt(0.0, QColor(0xFB, 0xF8, 0xF0));
    paper.setColorAt(1.0, QColor(0xEE, 0xE8, 0xDA));
    p.fillRect(QRectF(0, 0, width, height), paper);
    p.setPen(QPen(QColor(0x8C, 0x7F, 0x66), 1.0));
    p.drawRect(QRectF(0.5, 0.5, width - 1.0, height - 1.0));
    return image;
}

QFont serif(int pixels, bool bold = false) {
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QFont sans(int pixels, bool bold = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A label of the figure through the course's one typesetter, so that its formulas have real
// subscripts and charges. It is always set at its font's size: where the box is smaller than the
// label, the box grows about its aligned edge or centre instead of the label shrinking.
void label(QPainter& p, const QString& text, const QRectF& box, const QFont& font, const QColor& colour,
           Qt::Alignment alignment = Qt::AlignCenter) {
    const QSizeF natural = formula::naturalSize(text, font);
    QRectF room = box;
    if (natural.width() > room.width()) {
        const double grow = natural.width() - room.width();
        const double left = alignment & Qt::AlignLeft ? 0.0 : alignment & Qt::AlignRight ? grow : grow / 2;
        room.adjust(-left, 0, grow - left, 0);
    }
    if (natural.height() > room.height()) {
        const double grow = natural.height() - room.height();
        const double top = alignment & Qt::AlignTop ? 0.0 : alignment & Qt::AlignBottom ? grow : grow / 2;
        room.adjust(0, -top, 0, grow - top);
    }
    formula::paint(p, text, room, {font, colour, alignment});
}

void arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour, double width = 1.6,
           double head = 6.0) {
    const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF along = (to - from) / length;
    const QPointF across(-along.y(), along.x());
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to - along * (head * 0.8));
    QPainterPath tip;
    tip.moveTo(to);
    tip.lineTo(to - along * head + across * (head * 0.45));
    tip.lineTo(to - along * head - across * (head * 0.45));
    tip.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(tip);
}

// A metal in section: a shaded bar with the diagonal hatching a textbook uses for a cut solid.
void metalSection(QPainter& p, const QRectF& bar, const QColor& light, const QColor& dark) {
    QLinearGradient body(bar.topLeft(), bar.bottomLeft());
    body.setColorAt(0.0, light);
    body.setColorAt(1.0, dark);
    p.fillRect(bar, body);
    p.save();
    p.setClipRect(bar);
    p.setPen(QPen(QColor(255, 255, 255, 38), 1.0));
    for (double x = bar.left() - bar.height(); x < bar.right(); x += 7.0)
        p.drawLine(QPointF(x, bar.bottom()), QPointF(x + bar.height(), bar.top()));
    p.restore();
    p.setPen(QPen(dark.darker(160), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(bar);
}

void bubble(QPainter& p, QPointF centre, double radius) {
    QRadialGradient glass(centre - QPointF(radius * 0.35, radius * 0.35), radius * 1.2);
    glass.setColorAt(0.0, QColor(255, 255, 255, 240));
    glass.setColorAt(1.0, QColor(0xA8, 0xD0, 0xEE, 200));
    p.setPen(QPen(QColor(0x3C, 0x78, 0xB0), 0.9));
    p.setBrush(glass);
    p.drawEllipse(centre, radius, radius);
}

} // namespace

QImage drawRustingDrop() {
    QImage image = page(345, 225);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const double surface = 128.0;
    // The drop: a flat lens of water, thin at its edge, where the air's oxygen reaches the metal
    // most easily.
    QPainterPath drop;
    drop.moveTo(46, surface);
    drop.cubicTo(56, 38, 289, 38, 299, surface);
    drop.closeSubpath();
    QLinearGradient water(0, 58, 0, surface);
    water.setColorAt(0.0, QColor(0xC6, 0xE6, 0xFA));
    water.setColorAt(1.0, QColor(0x8C, 0xC6, 0xEE));
    p.setPen(QPen(QColor(0x3C, 0x7F, 0xB8), 1.4));
    p.setBrush(water);
    p.drawPath(drop);
    label(p, QStringLiteral("капля H_2O"), {122, 60, 100, 22}, serif(13), kCathodeBlue);

    // The iron, with a small pit under the middle of the drop, where it dissolves.
    metalSection(p, {6, surface, 333, 42}, QColor(0x7C, 0x86, 0x92), QColor(0x3E, 0x47, 0x52));
    p.setPen(Qt::NoPen);
    p.setBrush(water.stops().last().second);
    p.drawEllipse(QPointF(172, surface), 13, 5);
    label(p, QStringLiteral("Fe"), {10, 131, 30, 18}, serif(14, true), Qt::white,
          Qt::AlignLeft | Qt::AlignVCenter);

    // Oxygen of the air diffusing into the drop near its edges.
    for (double x : {74.0, 271.0}) {
        label(p, QStringLiteral("O_2"), {x - 20, 1, 40, 22}, serif(15), kCathodeBlue);
        arrow(p, {x, 22}, {x + (x < 172 ? 10 : -10), 100}, kCathodeBlue);
    }
    label(p, QStringLiteral("воздух"), {140, 6, 64, 16}, sans(12), QColor(0x6A, 0x6A, 0x6A));

    // Iron ions leaving the anode, hydroxide forming at the cathode, and between the two the ring
    // where they meet and rust is laid down.
    arrow(p, {172, 123}, {172, 106}, kAnodeRed, 1.5, 5.5);
    label(p, QStringLiteral("Fe^{2+}"), {144, 82, 56, 24}, serif(15), kAnodeRed);
    for (double x : {96.0, 248.0})
        label(p, QStringLiteral("OH^-"), {x - 26, 98, 52, 24}, serif(15), kCathodeBlue);
    Noise grain(0x5E11);
    for (double x : {128.0, 216.0}) {
        QPainterPath crust;
        crust.moveTo(x - 14, surface);
        for (int i = 0; i <= 14; ++i) {
            const double t = i / 14.0;
            const double bump =
                4.0 + 4.5 * std::sin(t * std::numbers::pi) + 2.5 * (grain.at(x + i * 1.7, 3.0) - 0.5);
            crust.lineTo(x - 14 + 28 * t, surface - bump);
        }
        crust.lineTo(x + 14, surface);
        crust.closeSubpath();
        QLinearGradient rust(0, surface - 10, 0, surface);
        rust.setColorAt(0.0, QColor(0xC2, 0x6A, 0x2A));
        rust.setColorAt(1.0, QColor(0x7A, 0x30, 0x10));
        p.setPen(QPen(QColor(0x5A, 0x22, 0x08), 0.8));
        p.setBrush(rust);
        p.drawPath(crust);
    }
    // The ring's name stands in two lines left of the oxygen's way, so that no arrow crosses it; its
    // leader bends round the hydroxide's charge on its way down to the crust.
    const QColor rustInk(0x7A, 0x30, 0x10);
    p.setPen(QPen(rustInk, 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF{QPointF(63, 45), QPointF(104, 60), QPointF(130, 119)});
    label(p, QStringLiteral("кольцо"), {4, 25, 56, 14}, sans(11, true), rustInk,
          Qt::AlignLeft | Qt::AlignVCenter);
    label(p, QStringLiteral("ржавчины"), {4, 38, 56, 14}, sans(11, true), rustInk,
          Qt::AlignLeft | Qt::AlignVCenter);

    // Inside the metal: the electrodes and the electrons' way from the one to the other.
    label(p, QStringLiteral("анод"), {150, 153, 44, 16}, sans(12, true), QColor(0xFF, 0xD0, 0xC8));
    for (double x : {72.0, 274.0})
        label(p, QStringLiteral("катод"), {x - 24, 153, 48, 16}, sans(12, true), QColor(0xC8, 0xE4, 0xFF));
    arrow(p, {148, 160}, {98, 160}, kElectron, 2.0, 7.0);
    arrow(p, {196, 160}, {246, 160}, kElectron, 2.0, 7.0);
    for (double x : {123.0, 221.0})
        label(p, QStringLiteral("e^-"), {x - 16, 131, 32, 24}, serif(15, true), QColor(0xFF, 0xD8, 0x4A));

    // The two electrode reactions, as the lesson writes them.
    label(p, QStringLiteral("\\color{#B01010}{анод (−):}   Fe − 2e^- = Fe^{2+}"), {10, 173, 325, 24},
          serif(14), kInk, Qt::AlignLeft | Qt::AlignVCenter);
    label(p, QStringLiteral("\\color{#0E4EA8}{катод (+):}   O_2 + 2H_2O + 4e^- = 4OH^-"), {10, 198, 325, 24},
          serif(14), kInk, Qt::AlignLeft | Qt::AlignVCenter);
    p.end();
    return image;
}

QImage drawTinIronCouple() {
    QImage image = page(354, 233);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // The beaker of acid.
    const QRectF glass(34, 40, 286, 148);
    const double level = 80.0;
    QLinearGradient acid(0, level, 0, glass.bottom());
    acid.setColorAt(0.0, QColor(0xE4, 0xF0, 0xF8));
    acid.setColorAt(1.0, QColor(0xBE, 0xD8, 0xEC));
    p.fillRect(QRectF(glass.left(), level, glass.width(), glass.bottom() - level), acid);
    p.setPen(QPen(QColor(0x6A, 0x8C, 0xA8), 1.0));
    p.drawLine(QPointF(glass.left(), level), QPointF(glass.right(), level));
    QPainterPath walls;
    walls.moveTo(glass.left() - 5, glass.top());
    walls.lineTo(glass.left(), glass.top() + 5);
    walls.lineTo(glass.left(), glass.bottom() - 6);
    walls.quadTo(glass.left(), glass.bottom(), glass.left() + 6, glass.bottom());
    walls.lineTo(glass.right() - 6, glass.bottom());
    walls.quadTo(glass.right(), glass.bottom(), glass.right(), glass.bottom() - 6);
    walls.lineTo(glass.right(), glass.top() + 5);
    walls.lineTo(glass.right() + 5, glass.top());
    p.setPen(QPen(QColor(0x4A, 0x66, 0x80), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(walls);
    label(p, QStringLiteral("H_2SO_4"), {147, 160, 60, 22}, serif(15), kInk);

    // The plates, joined above the acid so that they touch through the strip.
    const QRectF iron(88, 30, 20, 144);
    const QRectF tin(246, 30, 20, 144);
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath strip;
    strip.moveTo(iron.center().x(), iron.top());
    strip.lineTo(iron.center().x(), 22);
    strip.lineTo(tin.center().x(), 22);
    strip.lineTo(tin.center().x(), tin.top());
    p.drawPath(strip);
    arrow(p, {146, 22}, {210, 22}, kElectron, 2.4, 8.0);
    label(p, QStringLiteral("e^-"), {160, 0, 36, 24}, serif(15, true), QColor(0x9A, 0x60, 0x00));

    // Iron, eaten away where the acid reaches it.
    QPainterPath ironPlate;
    ironPlate.moveTo(iron.topLeft());
    ironPlate.lineTo(iron.topRight());
    Noise pits(0xFE2);
    for (double y = level; y <= iron.bottom(); y += 4.0)
        ironPlate.lineTo(iron.right() - 1.0 - 2.5 * pits.at(1.3, y * 0.21), y);
    ironPlate.lineTo(iron.bottomLeft() + QPointF(2, 0));
    ironPlate.closeSubpath();
    QLinearGradient ironShade(iron.topLeft(), iron.topRight());
    ironShade.setColorAt(0.0, QColor(0x4C, 0x55, 0x60));
    ironShade.setColorAt(0.5, QColor(0x86, 0x90, 0x9C));
    ironShade.setColorAt(1.0, QColor(0x52, 0x5B, 0x66));
    p.setPen(QPen(QColor(0x2A, 0x30, 0x38), 1.0));
    p.setBrush(ironShade);
    p.drawPath(ironPlate);

    QLinearGradient tinShade(tin.topLeft(), tin.topRight());
    tinShade.setColorAt(0.0, QColor(0xB4, 0xBC, 0xC4));
    tinShade.setColorAt(0.5, QColor(0xF0, 0xF3, 0xF6));
    tinShade.setColorAt(1.0, QColor(0xA8, 0xB0, 0xBA));
    p.setPen(QPen(QColor(0x5A, 0x64, 0x70), 1.0));
    p.setBrush(tinShade);
    p.drawRect(tin);

    // Names and signs of the electrodes, above the acid.
    label(p, QStringLiteral("Fe"), {40, 40, 44, 20}, serif(17, true), kInk);
    label(p, QStringLiteral("\\color{#B01010}{(−) анод}"), {36, 58, 52, 18}, sans(11, true), kAnodeRed);
    label(p, QStringLiteral("Sn"), {270, 40, 44, 20}, serif(17, true), kInk);
    label(p, QStringLiteral("\\color{#0E4EA8}{(+) катод}"), {266, 58, 54, 18}, sans(11, true), kCathodeBlue);

    // Iron goes into the acid as ions; hydrogen ions take up the electrons at the tin and leave
    // it as bubbles of hydrogen.
    for (double y : {104.0, 138.0}) {
        arrow(p, {110, y}, {132, y}, kAnodeRed, 1.4, 5.0);
        label(p, QStringLiteral("Fe^{2+}"), {134, y - 10, 40, 20}, serif(14), kAnodeRed,
              Qt::AlignLeft | Qt::AlignVCenter);
    }
    for (double y : {118.0, 150.0}) {
        label(p, QStringLiteral("H^+"), {180, y - 12, 30, 24}, serif(15), kCathodeBlue,
              Qt::AlignRight | Qt::AlignVCenter);
        arrow(p, {210, y}, {230, y}, kCathodeBlue, 1.4, 5.0);
    }
    // Bubbles form on the tin's face, grow as they rise and leave at the surface.
    const double bubbles[][3] = {{241, 168, 2.5}, {240, 158, 3.0}, {241, 138, 3.0}, {239, 128, 3.5},
                                 {240, 106, 3.5}, {238, 96, 4.0},  {239, 86, 4.5}};
    for (const auto& b : bubbles)
        bubble(p, {b[0], b[1]}, b[2]);
    label(p, QStringLiteral("H_2\\up"), {192, 50, 44, 26}, serif(16), kCathodeBlue);

    // What happens at each plate, written under it.
    label(p, QStringLiteral("Fe − 2e^- -> Fe^{2+}"), {6, 194, 180, 34}, serif(15), kAnodeRed);
    label(p, QStringLiteral("2H^+ + 2e^- -> H_2\\up"), {176, 194, 174, 34}, serif(15), kCathodeBlue);
    p.end();
    return image;
}

QImage drawProtectorProtection() {
    QImage image = page(417, 249);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Sea water under a strip of sky, a steel hull standing in it, a zinc block fixed to the hull.
    const double sea = 46.0;
    QLinearGradient water(0, sea, 0, 249);
    water.setColorAt(0.0, QColor(0xBC, 0xDD, 0xF0));
    water.setColorAt(1.0, QColor(0x7F, 0xB2, 0xD6));
    p.fillRect(QRectF(1, sea, 415, 202), water);
    p.setPen(QPen(QColor(0x3C, 0x7F, 0xB8), 1.2));
    QPainterPath waves;
    waves.moveTo(1, sea);
    for (double x = 1; x <= 416; x += 12) {
        waves.quadTo(x + 3, sea - 3, x + 6, sea);
        waves.quadTo(x + 9, sea + 3, x + 12, sea);
    }
    p.drawPath(waves);
    label(p, QStringLiteral("морская вода (электролит)"), {250, 222, 160, 18}, sans(12), kCathodeBlue);

    QPainterPath hull;
    hull.moveTo(30, 10);
    hull.lineTo(210, 10);
    hull.lineTo(210, 150);
    hull.quadTo(210, 200, 150, 200);
    hull.lineTo(30, 200);
    hull.closeSubpath();
    QLinearGradient steel(30, 0, 210, 0);
    steel.setColorAt(0.0, QColor(0x5A, 0x64, 0x70));
    steel.setColorAt(0.7, QColor(0x8E, 0x98, 0xA4));
    steel.setColorAt(1.0, QColor(0x60, 0x6A, 0x76));
    p.setPen(QPen(QColor(0x2A, 0x30, 0x38), 1.2));
    p.setBrush(steel);
    p.drawPath(hull);
    label(p, QStringLiteral("стальной корпус"), {40, 20, 130, 18}, sans(13, true), Qt::white);
    label(p, QStringLiteral("катод (+)"), {50, 88, 110, 18}, sans(13, true), QColor(0xC8, 0xE4, 0xFF));

    // The zinc protector, joined to the hull by a conductor, so that the zinc dissolves instead.
    const QRectF zinc(292, 112, 54, 58);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(210, 141), QPointF(zinc.left(), 141));
    QLinearGradient zincShade(zinc.topLeft(), zinc.bottomRight());
    zincShade.setColorAt(0.0, QColor(0xD6, 0xDA, 0xDE));
    zincShade.setColorAt(1.0, QColor(0x94, 0x9C, 0xA6));
    p.setPen(QPen(QColor(0x4A, 0x52, 0x5C), 1.2));
    p.setBrush(zincShade);
    p.drawRoundedRect(zinc, 4, 4);
    label(p, QStringLiteral("Zn"), zinc.adjusted(0, 6, 0, -26), serif(18, true), kInk);
    label(p, QStringLiteral("протектор"), {270, 84, 100, 18}, sans(12, true), kInk);
    label(p, QStringLiteral("\\color{#B01010}{анод (−)}"), {270, 170, 98, 18}, sans(12, true), kAnodeRed);
    arrow(p, {284, 130}, {226, 130}, kElectron, 2.2, 8.0);
    label(p, QStringLiteral("e^-"), {240, 106, 30, 24}, serif(15, true), QColor(0x9A, 0x60, 0x00));
    for (double y : {124.0, 150.0}) {
        arrow(p, {348, y}, {370, y - 6}, kAnodeRed, 1.4, 5.0);
        label(p, QStringLiteral("Zn^{2+}"), {370, y - 22, 44, 20}, serif(14), kAnodeRed,
              Qt::AlignLeft | Qt::AlignVCenter);
    }
    label(p, QStringLiteral("Zn − 2e^- -> Zn^{2+}"), {226, 192, 180, 28}, serif(15), kAnodeRed);
    p.end();
    return image;
}

} // namespace assetgen

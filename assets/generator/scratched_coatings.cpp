#include "scratched_coatings.h"

#include "colour_key.h"

#include "formula/Formula.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace assetgen {
namespace {

constexpr double kMetalTop = 118.0; // top of the coating
constexpr double kIronTop = 146.0;  // top of the iron, the floor of the scratch
constexpr double kGapLeft = 118.0;  // the scratch
constexpr double kGapRight = 154.0;

const QColor kInk(0x1E, 0x2A, 0x3A);
const QColor kElectronInk(0x0B, 0x3E, 0xA8);

QFont labelFont(int pixels, bool bold = false) {
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A label through the formula typesetter, so its subscripts and charges are real ones.
void label(QPainter& p, const QString& text, QRectF box, const QColor& colour, int pixels = 17,
           Qt::Alignment alignment = Qt::AlignCenter) {
    formula::paint(p, text, box, formula::Style{labelFont(pixels), colour, alignment});
}

void acidMedium(QPainter& p, double width, double height) {
    QLinearGradient water(0.0, 0.0, 0.0, kMetalTop);
    water.setColorAt(0.0, QColor(0xE6, 0xF4, 0xFC));
    water.setColorAt(1.0, QColor(0xB8, 0xDE, 0xF4));
    p.fillRect(QRectF(0.0, 0.0, width, height), water);
}

// A metal in section: a soft top-lit gradient under fine diagonal hatching, as textbooks draw it.
void metal(QPainter& p, const QPainterPath& shape, const QColor& light, const QColor& dark,
           double hatchStep) {
    const QRectF box = shape.boundingRect();
    QLinearGradient body(0.0, box.top(), 0.0, box.bottom());
    body.setColorAt(0.0, light);
    body.setColorAt(1.0, dark);
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawPath(shape);
    p.save();
    p.setClipPath(shape);
    p.setPen(QPen(QColor(0, 0, 0, 38), 1.0));
    for (double x = box.left() - box.height(); x < box.right(); x += hatchStep)
        p.drawLine(QPointF(x, box.bottom()), QPointF(x + box.height(), box.top()));
    p.restore();
    p.setPen(QPen(kInk, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
}

QPainterPath coatingLeft() {
    QPainterPath part;
    part.addRect(QRectF(-2.0, kMetalTop, kGapLeft + 2.0, kIronTop - kMetalTop));
    return part;
}
QPainterPath coatingRight(double width) {
    QPainterPath part;
    part.addRect(QRectF(kGapRight, kMetalTop, width - kGapRight + 2.0, kIronTop - kMetalTop));
    return part;
}
QPainterPath iron(double width, double height) {
    QPainterPath part;
    part.addRect(QRectF(-2.0, kIronTop, width + 4.0, height - kIronTop + 2.0));
    return part;
}

void bubble(QPainter& p, QPointF centre, double radius) {
    QRadialGradient glass(centre - QPointF(radius * 0.35, radius * 0.4), radius * 1.2);
    glass.setColorAt(0.0, QColor(255, 255, 255, 245));
    glass.setColorAt(0.6, QColor(0xDD, 0xF0, 0xFF, 200));
    glass.setColorAt(1.0, QColor(0x9C, 0xC8, 0xE8, 220));
    p.setPen(QPen(QColor(0x3C, 0x6E, 0x9A), 1.0));
    p.setBrush(glass);
    p.drawEllipse(centre, radius, radius);
}

// A column of hydrogen bubbles growing as they rise from a surface.
void bubbles(QPainter& p, double x, double surface) {
    const double offsets[][3] = {{-5.0, 6.0, 2.6}, {4.0, 16.0, 3.0}, {-3.0, 28.0, 3.6}, {5.0, 41.0, 4.2}};
    for (const auto& b : offsets)
        bubble(p, {x + b[0], surface - b[1]}, b[2]);
}

void arrowHead(QPainter& p, QPointF tip, QPointF from, const QColor& colour) {
    const QPointF d = tip - from;
    const double length = std::hypot(d.x(), d.y());
    const QPointF u = d / length;
    const QPointF n(-u.y(), u.x());
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip - u * 8.0 + n * 4.0);
    head.lineTo(tip - u * 6.0);
    head.lineTo(tip - u * 8.0 - n * 4.0);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(head);
}

void arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour, double width = 1.8) {
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to - d / length * 6.0);
    arrowHead(p, to, from, colour);
}

// An ion leaving a surface: a small charged ball with an arrow away from the metal and its symbol.
void ion(QPainter& p, QPointF at, const QColor& fill, const QString& symbol, QRectF labelBox,
         const QColor& ink) {
    QRadialGradient ball(at - QPointF(1.5, 1.5), 6.0);
    ball.setColorAt(0.0, fill.lighter(150));
    ball.setColorAt(1.0, fill);
    p.setPen(QPen(fill.darker(170), 1.0));
    p.setBrush(ball);
    p.drawEllipse(at, 4.6, 4.6);
    arrow(p, at - QPointF(0.0, 6.0), at - QPointF(0.0, 24.0), fill.darker(150), 1.5);
    label(p, symbol, labelBox, ink, 16);
}

// A falling drop of acid, round below and drawn to a point above.
void drop(QPainter& p, QPointF bottom, double radius) {
    QPainterPath shape;
    const QPointF centre = bottom - QPointF(0.0, radius);
    shape.moveTo(centre + QPointF(0.0, -radius * 2.4));
    shape.cubicTo(centre + QPointF(radius * 0.4, -radius * 1.4), centre + QPointF(radius, -radius * 0.6),
                  centre + QPointF(radius, 0.0));
    shape.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 0.0, -180.0);
    shape.cubicTo(centre + QPointF(-radius, -radius * 0.6), centre + QPointF(-radius * 0.4, -radius * 1.4),
                  centre + QPointF(0.0, -radius * 2.4));
    QRadialGradient water(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.6);
    water.setColorAt(0.0, QColor(0xF4, 0xFB, 0xFF));
    water.setColorAt(1.0, QColor(0x6F, 0xB2, 0xE0));
    p.setPen(QPen(QColor(0x2A, 0x5E, 0x8E), 1.2));
    p.setBrush(water);
    p.drawPath(shape);
}

// A thin frame round the part of the picture its box on the screen shows.
void frameShownPart(QPainter& p, QSizeF shown) {
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, shown.width() - 1.0, shown.height() - 1.0));
}

} // namespace

QImage drawScratchedZincOnIron() {
    QImage picture = opaqueCanvas(300, 231);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    acidMedium(p, 300, 231);

    const QColor zincLight(0xC9, 0xD3, 0xDC), zincDark(0x8E, 0x9B, 0xA8);
    const QColor ironLight(0x9A, 0x9C, 0xA0), ironDark(0x55, 0x58, 0x5E);
    metal(p, iron(300, 231), ironLight, ironDark, 7.0);
    metal(p, coatingLeft(), zincLight, zincDark, 5.0);
    metal(p, coatingRight(300), zincLight, zincDark, 5.0);
    label(p, QStringLiteral("Zn"), {20, kMetalTop + 2, 40, kIronTop - kMetalTop - 4}, kInk, 18);
    label(p, QStringLiteral("Zn"), {206, kMetalTop + 2, 40, kIronTop - kMetalTop - 4}, kInk, 18);
    label(p, QStringLiteral("Fe"), {116, 186, 40, 24}, QColor(0xF4, 0xF6, 0xF8), 20);

    // The acid falls into the scratch; hydrogen comes off the bared iron at its floor.
    drop(p, {136.0, 58.0}, 8.0);
    label(p, QStringLiteral("H_2SO_4"), {150, 24, 80, 24}, kInk, 17, Qt::AlignLeft | Qt::AlignVCenter);
    bubbles(p, 136.0, kIronTop - 2.0);
    label(p, QStringLiteral("H_2\\up"), {150, 82, 50, 24}, kInk, 17, Qt::AlignLeft | Qt::AlignVCenter);

    // The zinc dissolves on both sides of the scratch.
    const QColor zincIon(0x8A, 0x9C, 0xB8);
    ion(p, {60.0, kMetalTop - 8.0}, zincIon, QStringLiteral("Zn^{2+}"), {66, 74, 56, 24}, kInk);
    ion(p, {214.0, kMetalTop - 8.0}, zincIon, QStringLiteral("Zn^{2+}"), {222, 74, 48, 24}, kInk);

    // Electrons run through the iron from under the zinc to the scratch.
    arrow(p, {16.0, 166.0}, {110.0, 166.0}, QColor(0xFF, 0xF2, 0x60), 2.2);
    arrow(p, {262.0, 166.0}, {164.0, 166.0}, QColor(0xFF, 0xF2, 0x60), 2.2);
    label(p, QStringLiteral("2\\e"), {40, 170, 48, 24}, QColor(0xFF, 0xF2, 0x60), 18);
    label(p, QStringLiteral("2\\e"), {190, 170, 48, 24}, QColor(0xFF, 0xF2, 0x60), 18);
    frameShownPart(p, {273.0, 217.0});
    p.end();
    return picture;
}

QImage drawScratchedTinOnIron() {
    QImage picture = opaqueCanvas(300, 234);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    acidMedium(p, 300, 234);

    const QColor tinLight(0xF0, 0xF2, 0xF4), tinDark(0xB4, 0xBA, 0xC2);
    const QColor ironLight(0x9A, 0x9C, 0xA0), ironDark(0x55, 0x58, 0x5E);
    metal(p, iron(300, 234), ironLight, ironDark, 7.0);
    metal(p, coatingLeft(), tinLight, tinDark, 5.0);
    metal(p, coatingRight(300), tinLight, tinDark, 5.0);
    label(p, QStringLiteral("Sn"), {14, kMetalTop + 2, 40, kIronTop - kMetalTop - 4}, kInk, 18);
    label(p, QStringLiteral("Sn"), {222, kMetalTop + 2, 40, kIronTop - kMetalTop - 4}, kInk, 18);
    label(p, QStringLiteral("Fe"), {116, 190, 40, 24}, QColor(0xF4, 0xF6, 0xF8), 20);

    // The acid stands over the tin and in the scratch alike.
    label(p, QStringLiteral("H_2SO_4"), {96, 6, 80, 24}, kInk, 18);
    // Hydrogen comes off the tin on both sides.
    bubbles(p, 66.0, kMetalTop - 1.0);
    bubbles(p, 208.0, kMetalTop - 1.0);
    label(p, QStringLiteral("H_2\\up"), {14, 60, 44, 24}, kInk, 17);
    label(p, QStringLiteral("H_2\\up"), {220, 60, 44, 24}, kInk, 17);

    // The bared iron dissolves in the scratch.
    const QColor ironIon(0xE8, 0x7C, 0xB0);
    ion(p, {136.0, kIronTop - 8.0}, ironIon, QStringLiteral("Fe^{2+}"), {106, 76, 60, 24},
        QColor(0xB0, 0x2A, 0x6E));

    // Electrons run from the iron up into the tin on both sides of the scratch.
    const QColor electron(0xFF, 0xF2, 0x60);
    arrow(p, {112.0, 182.0}, {70.0, kIronTop - 8.0}, electron, 2.2);
    arrow(p, {160.0, 182.0}, {202.0, kIronTop - 8.0}, electron, 2.2);
    label(p, QStringLiteral("2\\e"), {50, 170, 48, 24}, electron, 18);
    label(p, QStringLiteral("2\\e"), {176, 170, 48, 24}, electron, 18);
    frameShownPart(p, {297.0, 217.0});
    p.end();
    return picture;
}

} // namespace assetgen

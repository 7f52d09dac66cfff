#include "protection_marks.h"

#include "colour_key.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>

#include <cmath>
#include <numbers>

namespace assetgen {
namespace {

const QColor kShadow(0x02, 0x08, 0x12, 170);

// A stroked line with a dark shadow down and to the right, so white and yellow marks stand off the
// lighter top of the background as well as off its dark bottom.
void strokeWithShadow(QPainter& p, const QPainterPath& path, double width, const QBrush& ink) {
    p.save();
    p.translate(1.2, 1.4);
    p.setPen(QPen(kShadow, width + 0.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
    p.setPen(QPen(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void fillWithShadow(QPainter& p, const QPainterPath& path, const QBrush& ink, const QColor& rim) {
    p.save();
    p.translate(1.2, 1.4);
    p.setPen(Qt::NoPen);
    p.setBrush(kShadow);
    p.drawPath(path);
    p.restore();
    p.setPen(QPen(rim, 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(ink);
    p.drawPath(path);
}

// A straight arrow from `tail` to `tip` with a solid, slightly swept-back head.
QImage arrow(int width, int height, QPointF tail, QPointF tip) {
    QImage art = transparentCanvas(width, height);
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF along = tip - tail;
    const double length = std::hypot(along.x(), along.y());
    const QPointF unit = along / length;
    const QPointF across(-unit.y(), unit.x());
    constexpr double headLength = 13.0;
    constexpr double headHalfWidth = 7.5;
    const QPointF headBase = tip - unit * headLength;

    QPainterPath shaft;
    shaft.moveTo(tail);
    shaft.lineTo(headBase + unit * 2.0);
    strokeWithShadow(p, shaft, 3.4, Qt::white);

    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(headBase + across * headHalfWidth - unit * 1.5);
    head.lineTo(headBase + unit * 3.0);
    head.lineTo(headBase - across * headHalfWidth - unit * 1.5);
    head.closeSubpath();
    fillWithShadow(p, head, Qt::white, QColor(0xD8, 0xDE, 0xE6));
    p.end();
    return flattenOntoKey(art, matte::kDarkBlue);
}

QLinearGradient goldInk(double top, double bottom) {
    QLinearGradient ink(0.0, top, 0.0, bottom);
    ink.setColorAt(0.0, QColor(0xFF, 0xFF, 0x8A));
    ink.setColorAt(0.5, QColor(0xFF, 0xF0, 0x10));
    ink.setColorAt(1.0, QColor(0xE0, 0xB4, 0x00));
    return ink;
}

// A Roman numeral cut in a bold serif, filled yellow, centred in its picture.
QImage numeral(int width, int height, const QString& text, int pixels) {
    QImage art = transparentCanvas(width, height);
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(pixels);
    font.setBold(true);
    QPainterPath glyphs;
    glyphs.addText(0.0, 0.0, font, text);
    // Scaled to stand the picture's full height; one pixel of the bottom row stays free for the
    // key colour.
    const QRectF bounds = glyphs.boundingRect();
    const double scale = std::min((height - 3.0) / bounds.height(), (width - 2.0) / bounds.width());
    QTransform fit;
    fit.translate((width - 1.4 - bounds.width() * scale) / 2.0, 1.0);
    fit.scale(scale, scale);
    fit.translate(-bounds.left(), -bounds.top());
    glyphs = fit.map(glyphs);
    fillWithShadow(p, glyphs, goldInk(1.0, height - 2.0), QColor(0x70, 0x54, 0x00));
    p.end();
    return flattenOntoKey(art, matte::kDarkBlue);
}

} // namespace

QImage drawSpiralBullet() {
    QImage art = transparentCanvas(29, 30);
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    // An Archimedean spiral of two and a half turns, wound outward from the centre.
    const QPointF centre(14.0, 14.5);
    QPainterPath spiral;
    constexpr double turns = 2.6;
    constexpr int samples = 160;
    for (int i = 0; i <= samples; ++i) {
        const double t = turns * 2.0 * std::numbers::pi * i / samples;
        const double r = 1.0 + 11.0 * i / samples;
        const QPointF point = centre + QPointF(r * std::cos(t), r * std::sin(t));
        if (i == 0)
            spiral.moveTo(point);
        else
            spiral.lineTo(point);
    }
    strokeWithShadow(p, spiral, 2.4, goldInk(2.0, 27.0));
    p.end();
    return flattenOntoKey(art, matte::kDarkBlue);
}

QImage drawArrowDownLeft() {
    return arrow(39, 40, {34.0, 4.0}, {5.0, 35.0});
}

// The picture is wider than its box on the screens; the arrow keeps to the part the box shows.
QImage drawArrowDownRight() {
    return arrow(50, 40, {5.0, 4.0}, {35.0, 35.0});
}

QImage drawNumeralOne() {
    return numeral(28, 35, QStringLiteral("I"), 34);
}

QImage drawNumeralTwo() {
    return numeral(28, 29, QStringLiteral("II"), 29);
}

QImage drawSignRing() {
    QImage art = transparentCanvas(60, 60);
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath ring;
    ring.addEllipse(QPointF(29.5, 29.0), 25.5, 25.5);
    strokeWithShadow(p, ring, 3.2, QColor(0xF0, 0x14, 0x10));
    p.end();
    return flattenOntoKey(art, matte::kDarkBlue);
}

// A curly brace lying on its back (︸): its arms rise at both ends, its point leads down to the
// word written under it. It keeps to the upper left of the picture, which its boxes show.
QImage drawBraceUp() {
    QImage art = transparentCanvas(154, 72);
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    // Narrow enough that the two braces under one scheme stand apart, low enough to clear it.
    constexpr double left = 12.0;
    constexpr double right = 116.0;
    constexpr double top = 14.0;
    constexpr double middle = 27.0; // where the two halves run level
    constexpr double point = 42.0;
    const double centre = (left + right) / 2.0;
    QPainterPath brace;
    brace.moveTo(left, top);
    brace.cubicTo(left, middle, left + 5.0, middle, left + 12.0, middle);
    brace.lineTo(centre - 11.0, middle);
    brace.cubicTo(centre - 4.0, middle, centre, middle + 4.0, centre, point);
    brace.cubicTo(centre, middle + 4.0, centre + 4.0, middle, centre + 11.0, middle);
    brace.lineTo(right - 12.0, middle);
    brace.cubicTo(right - 5.0, middle, right, middle, right, top);
    strokeWithShadow(p, brace, 2.6, Qt::white);
    p.end();
    return flattenOntoKey(art, matte::kDarkBlue);
}

} // namespace assetgen

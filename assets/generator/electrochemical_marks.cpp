#include "electrochemical_marks.h"

#include "colour_key.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace assetgen {
namespace {

// The lessons' grounds behind the marks: the shared background's blue and the oxygen lesson's own.
const QColor kLessonBlue{0x2A, 0x54, 0x7F};
const QColor kOxygenBlue{0x2F, 0x56, 0x79};
const QColor kSignRed{0xFF, 0x00, 0x00};
// The red of a sign between parentheses on the oxygen lesson's blue: light enough to read there
// (4.6:1), its hue kept, as the parentheses around it are set.
const QColor kParenthesisedSignRed{0xFF, 0xB8, 0xB8};

QPainter& antialiased(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    return p;
}

// A thick sign bar with rounded ends, as the lessons' red signs are drawn.
void bar(QPainter& p, QPointF from, QPointF to, double width, const QColor& colour) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
}

QImage sign(bool plus) {
    QImage art = transparentCanvas(49, 41);
    QPainter p(&art);
    antialiased(p);
    const QPointF centre(24.5, 21.0);
    bar(p, centre - QPointF(5.5, 0), centre + QPointF(5.5, 0), 3.0, kParenthesisedSignRed);
    if (plus)
        bar(p, centre - QPointF(0, 5.5), centre + QPointF(0, 5.5), 3.0, kParenthesisedSignRed);
    p.end();
    return flattenOntoKey(art, kOxygenBlue);
}

// A thin white rule under a column of equations, as a textbook draws the line before their sum.
QImage rule(int width, int height, const QColor& matte) {
    QImage art = transparentCanvas(width, height);
    QPainter p(&art);
    const double thickness = 2.0;
    const double top = (height - thickness) / 2.0;
    p.fillRect(QRectF(2, top, width - 4, thickness), QColor(0xFF, 0xFF, 0xFF));
    p.end();
    return flattenOntoKey(art, matte);
}

QImage whiteArrow(bool towardLeft) {
    QImage art = transparentCanvas(33, 33);
    QPainter p(&art);
    antialiased(p);
    const QPointF tail = towardLeft ? QPointF(27, 4) : QPointF(6, 4);
    const QPointF tip = towardLeft ? QPointF(8, 27) : QPointF(25, 27);
    const QPointF along = (tip - tail) / std::hypot(tip.x() - tail.x(), tip.y() - tail.y());
    const QPointF across(-along.y(), along.x());
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(tail, tip - along * 6.0);
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip - along * 9.0 + across * 4.5);
    head.lineTo(tip - along * 9.0 - across * 4.5);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(head);
    p.end();
    return flattenOntoKey(art, kOxygenBlue);
}

} // namespace

QImage drawBlueArrowBullet() {
    QImage art = transparentCanvas(41, 41);
    QPainter p(&art);
    antialiased(p);
    QPainterPath arrow;
    arrow.addPolygon(QPolygonF{
        {5.0, 15.0}, {19.5, 15.0}, {19.5, 6.0}, {35.5, 20.5}, {19.5, 35.0}, {19.5, 26.0}, {5.0, 26.0}});
    arrow.closeSubpath();
    // A light sky blue that stands out on the dark page, shaded toward its lower edge.
    QLinearGradient fill(0.0, 6.0, 0.0, 35.0);
    fill.setColorAt(0.0, QColor(0xC8, 0xEC, 0xFF));
    fill.setColorAt(0.5, QColor(0x4F, 0xB4, 0xF2));
    fill.setColorAt(1.0, QColor(0x17, 0x6C, 0xC0));
    p.setPen(QPen(QColor(0x06, 0x25, 0x4C), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(arrow);
    p.end();
    return flattenOntoKey(art, kLessonBlue);
}

QImage drawSquareSpiral() {
    QImage art = transparentCanvas(49, 49);
    QPainter p(&art);
    antialiased(p);
    // A square spiral winding inward from the outer corner, each turn 5 px in from the last.
    QPainterPath spiral;
    double left = 8.5, top = 8.5, right = 40.5, bottom = 40.5;
    spiral.moveTo(left, bottom);
    spiral.lineTo(left, top);
    while (right - left > 6.0) {
        spiral.lineTo(right, top);
        spiral.lineTo(right, bottom);
        left += 5.0;
        spiral.lineTo(left, bottom);
        top += 5.0;
        spiral.lineTo(left, top);
        right -= 5.0;
        bottom -= 5.0;
    }
    p.setPen(QPen(QColor(0x3A, 0x22, 0x00), 4.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(spiral);
    p.setPen(QPen(QColor(0xFF, 0xC8, 0x2E), 2.4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(spiral);
    p.end();
    return flattenOntoKey(art, kLessonBlue);
}

QImage drawRedMinusSign() {
    return sign(false);
}

QImage drawRedPlusSign() {
    return sign(true);
}

QImage drawRedCircle() {
    QImage art = transparentCanvas(64, 64);
    QPainter p(&art);
    antialiased(p);
    p.setPen(QPen(kSignRed, 2.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(30.5, 34.5), 20.0, 20.0);
    p.end();
    return flattenOntoKey(art, kLessonBlue);
}

QImage drawOxygenRule() {
    return rule(249, 7, kOxygenBlue);
}

QImage drawHydrogenRule() {
    return rule(305, 9, kLessonBlue);
}

QImage drawCoefficientRule() {
    QImage art = transparentCanvas(9, 113);
    QPainter p(&art);
    p.fillRect(QRectF(3.5, 6, 2.0, 101), QColor(0xFF, 0xFF, 0x00));
    p.end();
    return flattenOntoKey(art, kLessonBlue);
}

QImage drawArrowToWater() {
    return whiteArrow(true);
}

QImage drawArrowToRust() {
    return whiteArrow(false);
}

} // namespace assetgen

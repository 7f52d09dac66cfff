/*
 * Draws the lesson bullets as vector shapes: a tick, a red arrow and a red ball. The tick and the
 * arrow take their outline from a helper, lay a shifted shadow under it and paint the body on top;
 * the ball has no shadow and gets its depth from two radial gradients. Each painter is ended
 * before its canvas is flattened onto the key colour, with a matte that matches the ground the
 * bullet is meant for.
 */
#include "colour_key.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace assetgen {
namespace {

// A soft dark drop shadow under a shape; on a keyed picture only its denser
// part survives, which reads as a shaded lower-right rim.
void dropShadow(QPainter& p, const QPainterPath& shape, QPointF offset, const QColor& colour) {
    // Saving and restoring keeps the shift, pen and brush from leaking into the body that the
    // caller paints next at the unshifted place.
    p.save();
    p.translate(offset);
    p.setPen(QPen(colour, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colour);
    p.drawPath(shape);
    p.restore();
}

// One closed outline in the coordinates of the 32 x 29 canvas, with curved sides and rounded ends;
// a change of canvas size means moving these points too.
QPainterPath tickShape() {
    QPainterPath tick;
    tick.moveTo(2.5, 15.5);
    tick.quadTo(5.0, 12.0, 8.2, 12.8);
    tick.lineTo(12.8, 18.2);
    tick.quadTo(19.0, 8.5, 28.2, 2.2);
    tick.quadTo(30.4, 2.6, 29.6, 4.8);
    tick.quadTo(20.5, 13.5, 15.0, 24.8);
    tick.quadTo(13.4, 27.2, 11.6, 25.0);
    tick.quadTo(7.2, 19.6, 2.5, 15.5);
    tick.closeSubpath();
    return tick;
}

// Symmetrical about y = 24.5, the middle of the 49-row canvas; the gloss in drawRedArrow() ends at
// the same height.
QPainterPath arrowShape() {
    QPainterPath arrow;
    arrow.addPolygon(QPolygonF{
        {4.0, 17.5}, {20.5, 17.5}, {20.5, 6.5}, {37.5, 24.5}, {20.5, 42.5}, {20.5, 31.5}, {4.0, 31.5}});
    arrow.closeSubpath();
    return arrow;
}

} // namespace

QImage drawTick() {
    QImage art = transparentCanvas(32, 29);
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath tick = tickShape();
    dropShadow(p, tick, {1.0, 1.3}, QColor(0x1C, 0x0A, 0x03, 170));

    QLinearGradient fill(0.0, 2.0, 0.0, 27.0);
    // Light on top so the brown still stands out from the dark rust behind it.
    fill.setColorAt(0.0, QColor(0xF4, 0xC8, 0x80));
    fill.setColorAt(0.45, QColor(0xC8, 0x84, 0x3A));
    fill.setColorAt(1.0, QColor(0x86, 0x4A, 0x18));
    p.setPen(QPen(QColor(0x3A, 0x1B, 0x07), 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(tick);
    p.end();
    return flattenOntoKey(art, matte::kRust);
}

QImage drawRedArrow() {
    QImage art = transparentCanvas(41, 49);
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath arrow = arrowShape();
    dropShadow(p, arrow, {1.5, 2.0}, QColor(0x05, 0x0C, 0x16, 160));

    // The gradient runs over the arrow's own height, about 6 to 43, not the canvas, so its end
    // colours fall on the shape.
    QLinearGradient fill(0.0, 6.0, 0.0, 43.0);
    fill.setColorAt(0.0, QColor(0xFF, 0x86, 0x74));
    fill.setColorAt(0.45, QColor(0xE6, 0x26, 0x1A));
    fill.setColorAt(1.0, QColor(0x96, 0x0C, 0x07));
    p.setPen(QPen(QColor(0x52, 0x05, 0x03), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(arrow);

    // A glossy upper half, the way a lacquered bullet catches the light.
    p.setClipPath(arrow);
    QLinearGradient gloss(0.0, 7.0, 0.0, 24.5);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 120));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawRect(QRectF(0.0, 0.0, 41.0, 24.5));
    p.end();
    return flattenOntoKey(art, matte::kDarkBlue);
}

QImage drawRedBall() {
    QImage art = transparentCanvas(17, 25);
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(8.5, 12.5);
    constexpr double radius = 7.5;

    // The focal point lies up and to the left, about 3.4 from the centre and so well inside the
    // radius of 7.5; it places the highlight off centre.
    QRadialGradient body(centre, radius, centre + QPointF(-2.3, -2.5));
    body.setColorAt(0.0, QColor(0xFF, 0xE2, 0xDA));
    body.setColorAt(0.16, QColor(0xFF, 0x6E, 0x58));
    body.setColorAt(0.55, QColor(0xDC, 0x1A, 0x10));
    body.setColorAt(0.88, QColor(0x8C, 0x08, 0x05));
    body.setColorAt(1.0, QColor(0x60, 0x04, 0x02));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(centre, radius, radius);

    // Light bounced back from below keeps the dark side round, not flat.
    QRadialGradient bounce(centre + QPointF(2.5, 4.5), 4.5);
    // The colour stays the same and only the alpha falls to 0, so the glow fades out without an
    // edge.
    bounce.setColorAt(0.0, QColor(0xFF, 0x50, 0x3C, 90));
    bounce.setColorAt(1.0, QColor(0xFF, 0x50, 0x3C, 0));
    p.setBrush(bounce);
    // Half a pixel smaller than the ball, which keeps the glow off its smoothed edge.
    p.drawEllipse(centre, radius - 0.5, radius - 0.5);
    p.end();
    return flattenOntoKey(art, matte::kDarkBlue);
}

} // namespace assetgen

/*
 * Draws one arrow in three layers over an empty canvas: a shifted shadow, the outlined body with
 * its gradient, and a white gloss clipped to the shape. The result is flattened onto the key
 * colour with a dark blue matte.
 */
#include "blue_arrow.h"

#include "colour_key.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace assetgen {

QImage drawSmallBlueArrow() {
    QImage art = transparentCanvas(41, 41);
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.addPolygon(QPolygonF{
        {4.0, 14.0}, {19.5, 14.0}, {19.5, 4.5}, {37.0, 20.5}, {19.5, 36.5}, {19.5, 27.0}, {4.0, 27.0}});
    arrow.closeSubpath();

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x05, 0x0C, 0x16, 160));
    p.drawPath(arrow.translated(1.5, 1.8));

    QLinearGradient fill(0.0, 4.5, 0.0, 36.5);
    fill.setColorAt(0.0, QColor(0x9C, 0xD6, 0xFF));
    fill.setColorAt(0.45, QColor(0x2A, 0x8A, 0xF0));
    fill.setColorAt(1.0, QColor(0x0C, 0x46, 0xA0));
    p.setPen(QPen(QColor(0x04, 0x22, 0x55), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(arrow);

    // A glossy upper half, as on the red bullets of the lessons.
    p.setClipPath(arrow);
    // The gloss ends at 20.5, the height of the arrow's tip and its axis of symmetry, so the lower
    // half keeps the plain body colours.
    QLinearGradient gloss(0.0, 4.5, 0.0, 20.5);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 130));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawRect(QRectF(0.0, 0.0, 41.0, 20.5));
    p.end();
    return flattenOntoKey(art, matte::kDarkBlue);
}

} // namespace assetgen

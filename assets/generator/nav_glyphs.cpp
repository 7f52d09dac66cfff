/*
 * Draws the navigation glyphs on transparent 28 x 28 canvases and flattens each onto the key
 * colour. Back and next share arrowGlyph and differ only in whether arrowShape mirrors its
 * polygon, while home is built from shapes of its own. Everything is layered back to front, so the
 * order of the drawing calls decides what stays visible.
 */
#include "colour_key.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace assetgen {
namespace {

constexpr int kSide = 28;

void paintGreenDisc(QPainter& p) {
    const QPointF centre(14.0, 14.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x17, 0x52, 0x1A));
    p.drawEllipse(centre, 12.7, 12.7);

    // The focal point lies up and left of the centre, which puts the highlight there. This disc is
    // one pixel smaller in radius than the dark one beneath, which remains visible as a rim.
    QRadialGradient body(centre, 13.0, QPointF(10.5, 9.0));
    body.setColorAt(0.0, QColor(0xA8, 0xEC, 0x95));
    body.setColorAt(0.45, QColor(0x4F, 0xBA, 0x45));
    body.setColorAt(1.0, QColor(0x22, 0x7A, 0x27));
    p.setBrush(body);
    p.drawEllipse(centre, 11.7, 11.7);

    // The gradient ends at 13.5, just below the ellipse's bottom at 13.2, where alpha has fallen
    // to about 4, so the gloss shows no lower edge.
    QLinearGradient gloss(0.0, 3.0, 0.0, 13.5);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 150));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(gloss);
    p.drawEllipse(QRectF(6.0, 3.2, 16.0, 10.0));
}

// A bold arrow pointing left; mirrored for "next".
QPolygonF arrowShape(bool pointsRight) {
    QPolygonF arrow{{6.0, 14.0},  {13.6, 6.6},  {13.6, 10.9}, {22.0, 10.9},
                    {22.0, 17.1}, {13.6, 17.1}, {13.6, 21.4}};
    // Each x becomes 28 - x: the tip moves from 6 to 22 and the tail from 22 to 6, so both arrows
    // fill the same span of the disc.
    if (pointsRight)
        for (QPointF& pt : arrow)
            pt.setX(kSide - pt.x());
    return arrow;
}

QImage arrowGlyph(bool pointsRight) {
    QImage art = transparentCanvas(kSide, kSide);
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    paintGreenDisc(p);

    const QPolygonF arrow = arrowShape(pointsRight);
    // The translucent shadow goes down first; the white arrow then covers all of it but the part
    // shifted right and down.
    p.setPen(QPen(QColor(0x0E, 0x3F, 0x12, 150), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0x0E, 0x3F, 0x12, 150));
    p.drawPolygon(arrow.translated(0.6, 0.9));
    p.setPen(QPen(Qt::white, 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPolygon(arrow);
    p.end();
    return flattenOntoKey(art, matte::kButtonFace);
}

} // namespace

QImage drawBackGlyph() {
    return arrowGlyph(false);
}
QImage drawNextGlyph() {
    return arrowGlyph(true);
}

QImage drawHomeGlyph() {
    QImage art = transparentCanvas(kSide, kSide);
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor outline(0x4A, 0x16, 0x0E);
    const QPen edge(outline, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // Chimney first so the roof overlaps its foot.
    p.setPen(edge);
    p.setBrush(QColor(0x9A, 0x3A, 0x28));
    p.drawRect(QRectF(18.0, 4.5, 3.6, 7.0));

    QLinearGradient walls(0.0, 12.0, 0.0, 25.0);
    walls.setColorAt(0.0, QColor(0xFB, 0xF3, 0xE0));
    walls.setColorAt(1.0, QColor(0xD8, 0xC4, 0x9C));
    p.setPen(QPen(QColor(0x55, 0x40, 0x2A), 1.0));
    p.setBrush(walls);
    p.drawRect(QRectF(6.5, 12.5, 15.0, 12.0));

    QLinearGradient door(12.0, 0.0, 16.5, 0.0);
    door.setColorAt(0.0, QColor(0xA8, 0x70, 0x38));
    door.setColorAt(1.0, QColor(0x70, 0x44, 0x1E));
    // The pen is still the brown one set for the walls, so the door and the pane share their
    // outline.
    p.setBrush(door);
    p.drawRect(QRectF(10.0, 16.5, 4.5, 8.0));

    QLinearGradient pane(0.0, 15.5, 0.0, 20.0);
    pane.setColorAt(0.0, QColor(0xC8, 0xEA, 0xFF));
    pane.setColorAt(1.0, QColor(0x5C, 0xA6, 0xDE));
    p.setBrush(pane);
    p.drawRect(QRectF(16.0, 15.5, 3.5, 3.5));

    QLinearGradient roof(0.0, 3.0, 0.0, 14.5);
    roof.setColorAt(0.0, QColor(0xF0, 0x6A, 0x52));
    roof.setColorAt(1.0, QColor(0xA8, 0x24, 0x18));
    p.setPen(edge);
    p.setBrush(roof);
    // Drawn last because its base at 14.2 has to hide the top of the walls at 12.5 and the foot of
    // the chimney at 11.5.
    p.drawPolygon(QPolygonF{{14.0, 2.5}, {26.5, 14.2}, {1.5, 14.2}});
    p.end();
    return flattenOntoKey(art, matte::kButtonFace);
}

} // namespace assetgen

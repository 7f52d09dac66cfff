/*
 * Draws two small button pictures by laying a shaded disc, a soft shadow and a white shape on a
 * transparent canvas, then flattening the result onto the key colour.
 */
#include "film_glyphs.h"

#include "colour_key.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace assetgen {
namespace {

constexpr int kSide = 18;

void paintBlueDisc(QPainter& p) {
    const QPointF centre(9.0, 9.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x0B, 0x2A, 0x66));
    // The body drawn next has radius 7.6, so 0.8 px of this darker disc stays visible as a rim.
    p.drawEllipse(centre, 8.4, 8.4);
    QRadialGradient body(centre, 8.5, QPointF(6.5, 5.5));
    body.setColorAt(0.0, QColor(0x8F, 0xC4, 0xFF));
    body.setColorAt(0.5, QColor(0x2F, 0x74, 0xD8));
    body.setColorAt(1.0, QColor(0x15, 0x44, 0xA0));
    p.setBrush(body);
    p.drawEllipse(centre, 7.6, 7.6);
    QLinearGradient gloss(0.0, 2.0, 0.0, 9.0);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 140));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(gloss);
    p.drawEllipse(QRectF(4.0, 2.0, 10.0, 6.5));
}

QImage glyph(const QPolygonF& triangle, const QRectF& bar) {
    QImage art = transparentCanvas(kSide, kSide);
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    paintBlueDisc(p);
    const QColor shade(0x06, 0x1C, 0x4A, 150);
    p.setPen(QPen(shade, 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(shade);
    p.drawPolygon(triangle.translated(0.5, 0.7));
    // An empty bar means a triangle alone, as the play glyph asks for.
    if (!bar.isEmpty())
        p.drawRect(bar.translated(0.5, 0.7));
    p.setPen(QPen(Qt::white, 0.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPolygon(triangle);
    if (!bar.isEmpty())
        p.drawRect(bar);
    p.end();
    return flattenOntoKey(art, matte::kDarkBlue);
}

} // namespace

QImage drawFilmPlayGlyph() {
    // The corners average to (9, 9), the disc's centre, so the triangle looks balanced though its
    // box sits right of centre.
    return glyph(QPolygonF{{6.8, 4.8}, {13.4, 9.0}, {6.8, 13.2}}, {});
}

QImage drawFilmRewindGlyph() {
    return glyph(QPolygonF{{12.6, 4.8}, {6.8, 9.0}, {12.6, 13.2}}, QRectF(4.4, 4.8, 1.8, 8.4));
}

} // namespace assetgen

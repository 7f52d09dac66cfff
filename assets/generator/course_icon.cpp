#include "course_icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace assetgen {

QImage drawCourseIcon(int side) {
    QImage icon(side, side, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(side / 256.0, side / 256.0); // laid out on a 256-pixel grid

    // The tile: the blue of the course's windows.
    QPainterPath tile;
    tile.addRoundedRect(QRectF(8, 8, 240, 240), 44, 44);
    QLinearGradient sky(0, 8, 0, 248);
    sky.setColorAt(0.0, QColor(0x3A, 0x6C, 0xA0));
    sky.setColorAt(0.55, QColor(0x2A, 0x54, 0x7F));
    sky.setColorAt(1.0, QColor(0x16, 0x2F, 0x4A));
    p.fillPath(tile, sky);
    p.setPen(QPen(QColor(0x0E, 0x1F, 0x33), 4));
    p.drawPath(tile);
    p.setClipPath(tile);

    // The steel plate, seen from a little above.
    const QRectF plate(8, 164, 240, 84);
    QLinearGradient steel(0, plate.top(), 0, plate.bottom());
    steel.setColorAt(0.0, QColor(0xE2, 0xE6, 0xEA));
    steel.setColorAt(0.18, QColor(0xA9, 0xB1, 0xBA));
    steel.setColorAt(1.0, QColor(0x5B, 0x63, 0x6C));
    p.fillRect(plate, steel);

    // The rust ring the drop leaves where its edge meets the air.
    QRadialGradient rust(QPointF(128, 172), 96, QPointF(128, 172));
    rust.setColorAt(0.0, QColor(0x8A, 0x3B, 0x12, 0));
    rust.setColorAt(0.62, QColor(0x8A, 0x3B, 0x12, 0));
    rust.setColorAt(0.78, QColor(0xB5, 0x55, 0x1C, 235));
    rust.setColorAt(0.92, QColor(0x7A, 0x33, 0x10, 200));
    rust.setColorAt(1.0, QColor(0x7A, 0x33, 0x10, 0));
    p.save();
    p.translate(128, 172);
    p.scale(1.0, 0.30);
    p.translate(-128, -172);
    p.setPen(Qt::NoPen);
    p.setBrush(rust);
    p.drawEllipse(QPointF(128, 172), 96, 96);
    p.restore();

    // The drop: round below, pointed above, lit from the top left.
    QPainterPath drop;
    drop.moveTo(128, 34);
    drop.cubicTo(150, 76, 196, 112, 196, 148);
    drop.cubicTo(196, 178, 166, 192, 128, 192);
    drop.cubicTo(90, 192, 60, 178, 60, 148);
    drop.cubicTo(60, 112, 106, 76, 128, 34);
    QRadialGradient water(QPointF(108, 120), 96, QPointF(96, 104));
    water.setColorAt(0.0, QColor(0xDF, 0xF4, 0xFF, 240));
    water.setColorAt(0.45, QColor(0x7F, 0xC8, 0xF0, 225));
    water.setColorAt(1.0, QColor(0x1F, 0x78, 0xB8, 235));
    p.setBrush(water);
    p.setPen(QPen(QColor(0x0F, 0x4A, 0x78), 4));
    p.drawPath(drop);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 190));
    p.drawEllipse(QRectF(86, 100, 22, 40));

    // Ions leaving the metal under the drop: the corrosion the course is about.
    p.setBrush(QColor(0xE0, 0x7A, 0x2E));
    p.setPen(QPen(QColor(0x6B, 0x2E, 0x0C), 3));
    for (const QPointF centre : {QPointF(118, 166), QPointF(146, 154), QPointF(132, 136)})
        p.drawEllipse(centre, 9, 9);
    return icon;
}

} // namespace assetgen

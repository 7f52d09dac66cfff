#include "portrait.h"

#include "soft_shadow.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace assetgen {

namespace {

const QRectF headBox(0.345, 0.17, 0.31, 0.39);

// The figure is laid out in a unit square (x right, y down); `place` scales it into the card before
// the parts are joined, so the joined outline keeps its curves.
QPainterPath bust(const QTransform& place) {
    QPainterPath shoulders;
    shoulders.moveTo(0.07, 1.02);
    shoulders.cubicTo(0.08, 0.82, 0.20, 0.72, 0.40, 0.67);
    shoulders.cubicTo(0.45, 0.655, 0.55, 0.655, 0.60, 0.67);
    shoulders.cubicTo(0.80, 0.72, 0.92, 0.82, 0.93, 1.02);
    shoulders.closeSubpath();
    // The neck reaches well down into the shoulders, so that its rounded lower corners stay inside
    // them and its sides meet the shoulders' line without a notch.
    QPainterPath neck;
    neck.addRoundedRect(QRectF(0.43, 0.48, 0.14, 0.32), 0.05, 0.05);
    QPainterPath head;
    head.addEllipse(headBox);
    return place.map(shoulders).united(place.map(neck)).united(place.map(head));
}

} // namespace

QImage drawPortrait(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);

    // A studio ground: lighter behind the head, darkening toward the edges.
    {
        QPainter p(&image);
        QRadialGradient ground(QPointF(size.width() * 0.5, size.height() * 0.38),
                               std::max(size.width(), size.height()) * 0.75);
        ground.setColorAt(0.0, QColor(0xE4, 0xEA, 0xF0));
        ground.setColorAt(0.6, QColor(0xC3, 0xCD, 0xD8));
        ground.setColorAt(1.0, QColor(0x98, 0xA6, 0xB6));
        p.fillRect(image.rect(), ground);
    }

    // The figure fills the card's height and is centred across it.
    const double side = std::min<double>(size.height(), size.width() * 1.1);
    QTransform place;
    place.translate((size.width() - side) / 2.0, size.height() - side);
    place.scale(side, side);
    const QPainterPath figure = bust(place);

    paintSoftShadow(image, figure, QPointF(side * 0.012, side * 0.012),
                    std::max(2, static_cast<int>(side * 0.02)), QColor(0x30, 0x3A, 0x48, 110));

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Lit from the top left, as every drawing of the course.
    const QRectF box = figure.boundingRect();
    QLinearGradient body(box.topLeft(), box.bottomRight());
    body.setColorAt(0.0, QColor(0x8E, 0x99, 0xA7));
    body.setColorAt(0.55, QColor(0x6C, 0x78, 0x88));
    body.setColorAt(1.0, QColor(0x55, 0x60, 0x6F));
    p.setPen(QPen(QColor(0x45, 0x4F, 0x5C), std::max(1.0, side * 0.004)));
    p.setBrush(body);
    p.drawPath(figure);

    // A soft highlight on the crown of the head.
    const QRectF head = place.mapRect(headBox);
    QRadialGradient shine(head.center() - QPointF(head.width() * 0.18, head.height() * 0.22),
                          head.width() * 0.5);
    shine.setColorAt(0.0, QColor(255, 255, 255, 70));
    shine.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(head);
    p.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace assetgen

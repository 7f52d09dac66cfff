#include "quiz_faces.h"

#include "colour_key.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace assetgen {
namespace {

const QColor kInk{0x3A, 0x22, 0x08};

// A round yellow face lit from the top left, with its eyes; the mouth and brows say the mood. It
// stands on the quiz's blue by itself, with no box round it.
QImage face(QSize size, bool smiling) {
    QImage art = transparentCanvas(size.width(), size.height());
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);

    const double r = std::min(size.width(), size.height()) / 2.0 - 4.0;
    const QPointF c(size.width() / 2.0, size.height() / 2.0);

    // A soft shadow below and to the right sets the face off the ground.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(c + QPointF(2.0, 2.5), r, r);

    QRadialGradient skin(c, r, c - QPointF(r * 0.35, r * 0.4));
    skin.setColorAt(0.0, QColor(0xFF, 0xF6, 0x9E));
    skin.setColorAt(0.6, QColor(0xFF, 0xD8, 0x1E));
    skin.setColorAt(1.0, QColor(0xEC, 0xA4, 0x08));
    p.setPen(QPen(QColor(0xB0, 0x6E, 0x04), 1.6));
    p.setBrush(skin);
    p.drawEllipse(c, r, r);

    // Eyes: upright ovals with a white glint.
    for (const double side : {-1.0, 1.0}) {
        const QPointF eye = c + QPointF(side * r * 0.33, -r * 0.22);
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawEllipse(eye, r * 0.09, r * 0.15);
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawEllipse(eye + QPointF(-r * 0.03, -r * 0.06), r * 0.03, r * 0.04);
    }

    QPainterPath mouth;
    const double half = r * 0.45;
    const double y = c.y() + (smiling ? r * 0.22 : r * 0.42);
    const double bend = smiling ? r * 0.38 : -r * 0.26;
    mouth.moveTo(c.x() - half, y);
    mouth.quadTo(c.x(), y + bend, c.x() + half, y);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, r * 0.08, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(mouth);

    if (!smiling) {
        // Brows raised at the inner ends: sorrow rather than anger.
        for (const double side : {-1.0, 1.0}) {
            const QPointF inner = c + QPointF(side * r * 0.16, -r * 0.50);
            const QPointF outer = c + QPointF(side * r * 0.48, -r * 0.38);
            p.setPen(QPen(kInk, r * 0.06, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(inner, outer);
        }
        // A tear under one eye.
        QPainterPath tear;
        const QPointF top = c + QPointF(r * 0.36, -r * 0.02);
        tear.moveTo(top);
        tear.cubicTo(top + QPointF(r * 0.10, r * 0.14), top + QPointF(r * 0.08, r * 0.24),
                     top + QPointF(0, r * 0.24));
        tear.cubicTo(top + QPointF(-r * 0.08, r * 0.24), top + QPointF(-r * 0.10, r * 0.14), top);
        p.setPen(QPen(QColor(0x1E, 0x6E, 0xC8), 1.0));
        p.setBrush(QColor(0x8C, 0xC8, 0xFF));
        p.drawPath(tear);
    } else {
        // Rosy cheeks at the corners of the smile.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFF, 0x80, 0x40, 70));
        for (const double side : {-1.0, 1.0})
            p.drawEllipse(c + QPointF(side * r * 0.58, r * 0.18), r * 0.14, r * 0.09);
    }
    p.end();
    return flattenOntoKey(art, matte::kDarkBlue);
}

} // namespace

QImage drawSmilingFace() {
    return face({107, 97}, true);
}

QImage drawSadFace() {
    return face({107, 97}, false);
}

} // namespace assetgen

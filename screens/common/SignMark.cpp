/*
 * Paints a label's caption as bars instead of text. paintEvent() first lays the ring's ground if
 * fillRing() gave a radius, then a horizontal bar and, for a plus, an upright one, all round the
 * same centre.
 */
#include "SignMark.h"

#include "ui/Legibility.h"

#include <QPainter>

#include <algorithm>

SignMark::SignMark(QWidget* parent, const QString& name, QRect area, QPointF centre, qreal length,
                   const ui::FontSpec& font)
    : ui::Label(parent, name, area.topLeft(), font), area_(area.size()), centre_(centre), length_(length) {}

void SignMark::fillRing(qreal radius) {
    ringRadius_ = radius;
    update();
}

QColor SignMark::ringGround() {
    return {0x10, 0x22, 0x37}; // the deepest blue of the lessons' background
}

QColor SignMark::redOnRingGround() {
    return ui::legibleOn(QColor(0xFF, 0x00, 0x00), ringGround());
}

void SignMark::paintEvent(QPaintEvent*) {
    // A caption of spaces alone draws nothing, not even the ring; any other text but "+" gives the
    // minus bar.
    const QString sign = caption().trimmed();
    if (sign.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (ringRadius_ > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ringGround());
        painter.drawEllipse(centre_, ringRadius_, ringRadius_);
    }
    // A length of 21 gives a stroke of 3; below 14 the stroke stays at 2.
    const qreal stroke = std::max(2.0, length_ / 7);
    const qreal half = length_ / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(fontColor());
    painter.drawRect(QRectF(centre_.x() - half, centre_.y() - stroke / 2, length_, stroke));
    if (sign == QLatin1String("+"))
        painter.drawRect(QRectF(centre_.x() - stroke / 2, centre_.y() - half, stroke, length_));
}

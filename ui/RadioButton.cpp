#include "RadioButton.h"

#include "Dispatch.h"

#include <QPainter>

namespace ui {

RadioButton::RadioButton(QWidget* parent, const QString& name, QRect place, const QString& caption)
    : ChoiceControl(parent, name, place, caption) {}

void RadioButton::setChecked(bool on) {
    if (!storeChecked(on) || !on)
        return;
    // The group is settled before the handler runs, so the handler sees one checked button.
    if (QWidget* group = parentWidget())
        for (RadioButton* other : group->findChildren<RadioButton*>(QString(), Qt::FindDirectChildrenOnly))
            if (other != this)
                other->setChecked(false);
    dispatch(OnClick);
}

void RadioButton::click() {
    if (clickable())
        setChecked(true);
}

void RadioButton::drawIndicator(QPainter& painter, QRect box) {
    // Half-pixel insets put the one-pixel ring on pixel centres, so it stays inside the box.
    const QRectF ring = QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(indicatorEdge(), 1));
    painter.setBrush(indicatorFace());
    painter.drawEllipse(ring);
    if (!isChecked())
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(indicatorMark());
    painter.drawEllipse(ring.center(), 3.0, 3.0);
}

} // namespace ui

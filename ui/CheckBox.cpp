/*
 * Toggles a box and draws its tick. A click goes through setChecked(), so changes by the student
 * and by the program share one path.
 */
#include "CheckBox.h"

#include "Dispatch.h"

#include <QPainter>
#include <QPainterPath>

namespace ui {

CheckBox::CheckBox(QWidget* parent, const QString& name, QRect place, const QString& caption)
    : ChoiceControl(parent, name, place, caption) {}

void CheckBox::setChecked(bool on) {
    // The new state is stored before the handler runs, so the handler reads it; setting the same
    // state again runs nothing.
    if (storeChecked(on))
        dispatch(OnClick);
}

void CheckBox::click() {
    if (clickable())
        setChecked(!isChecked());
}

void CheckBox::drawIndicator(QPainter& painter, QRect box) {
    painter.fillRect(box, indicatorEdge());
    painter.fillRect(box.adjusted(1, 1, -1, -1), indicatorFace());
    if (!isChecked())
        return;
    // Corners on pixel centres keep the tick sharp at this small size.
    const QPointF origin = QPointF(box.topLeft()) + QPointF(3, 3);
    QPainterPath tick;
    // In a 13-pixel box the tick goes from (3.5, 6) to (5.5, 8) to (9.5, 4).
    tick.moveTo(origin + QPointF(0.5, 3.0));
    tick.lineTo(origin + QPointF(2.5, 5.0));
    tick.lineTo(origin + QPointF(6.5, 1.0));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(indicatorMark(), 1.8, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawPath(tick);
}

} // namespace ui

/*
 * Gives one button two actions, anode and cathode, by mouse and by keyboard. The anode takes the
 * ordinary click path through OnClick, while the cathode is dispatched directly from the right
 * button or its key.
 */
#include "ElementButton.h"

#include "ui/Dispatch.h"

#include <QKeyEvent>
#include <QPainter>

namespace trainer {

ElementButton::ElementButton(QWidget* parent, const QString& symbol, QRect place)
    : ui::SpeedButton(parent, QStringLiteral("Element") + symbol, place, symbol) {
    setFocusPolicy(Qt::StrongFocus);
    OnClick = [this] {
        if (OnAnode)
            OnAnode();
    };
}

void ElementButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        // The right button acts on press and never reaches the base class; as that skips the usual
        // click path, the enabled state is tested here.
        if (isEnabled() && OnCathode)
            ui::dispatch(OnCathode);
        return;
    }
    ui::SpeedButton::mousePressEvent(event);
}

void ElementButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_A:
    case 0x0424: // Ф, where the Russian layout has A
    case Qt::Key_Space:
        click();
        return;
    case Qt::Key_K:
    case 0x041B: // Л, where the Russian layout has K
        if (OnCathode)
            ui::dispatch(OnCathode);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter goes on to the next step, from whichever element the focus is on.
        event->ignore();
        return;
    case Qt::Key_Left:
        // At the end of the row the neighbour is null and the focus stays where it is.
        if (left)
            left->setFocus(Qt::OtherFocusReason);
        return;
    case Qt::Key_Right:
        if (right)
            right->setFocus(Qt::OtherFocusReason);
        return;
    default:
        ui::SpeedButton::keyPressEvent(event);
    }
}

void ElementButton::paintEvent(QPaintEvent* event) {
    ui::SpeedButton::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(QColor(0xE0, 0x90, 0x00), 2, Qt::DashLine));
    // drawRect outlines one pixel beyond the given width, hence −4 against 3: on a 44 pixel button
    // the frame runs from 3 to 40.
    painter.drawRect(rect().adjusted(3, 3, -4, -4));
}

void ElementButton::focusInEvent(QFocusEvent* event) {
    // The dashed frame depends on focus, so gaining or losing it needs a repaint.
    update();
    ui::SpeedButton::focusInEvent(event);
}

void ElementButton::focusOutEvent(QFocusEvent* event) {
    update();
    ui::SpeedButton::focusOutEvent(event);
}

} // namespace trainer

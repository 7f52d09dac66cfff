/*
 * Keeps one choice checked among the radio buttons that share a parent, and draws the round
 * indicator. A click, an arrow key or a call from code ends in setChecked, which clears the
 * siblings and then dispatches OnClick. The group is stored nowhere: it is looked up among the
 * parent's direct children each time.
 */
#include "RadioButton.h"

#include "Dispatch.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace ui {

RadioButton::RadioButton(QWidget* parent, const QString& name, QRect place, const QString& caption)
    : ChoiceControl(parent, name, place, caption) {}

void RadioButton::setChecked(bool on) {
    // Unchecking stops here, so the setChecked(false) calls made on the siblings below go no
    // further and run no handlers.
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

void RadioButton::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool forward = key == Qt::Key_Down || key == Qt::Key_Right;
    const bool backward = key == Qt::Key_Up || key == Qt::Key_Left;
    if ((!forward && !backward) || event->modifiers() != Qt::NoModifier || !parentWidget())
        return ChoiceControl::keyPressEvent(event);
    std::vector<RadioButton*> reachable;
    // This button goes in even when disabled or hidden, so the search below finds it and the
    // modulo never divides by zero.
    for (RadioButton* other :
         parentWidget()->findChildren<RadioButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (other == this || (other->isEnabled() && other->isVisibleTo(window())))
            reachable.push_back(other);
    const auto here = std::find(reachable.begin(), reachable.end(), this);
    const std::ptrdiff_t count = static_cast<std::ptrdiff_t>(reachable.size());
    const std::ptrdiff_t at = here - reachable.begin();
    // Going back adds count - 1 rather than subtracting 1, so the index cannot turn negative: of
    // three buttons, 0 goes back to (0 + 2) % 3 = 2.
    RadioButton* next = reachable[static_cast<std::size_t>((at + (forward ? 1 : count - 1)) % count)];
    if (next == this)
        return;
    next->takeFocusFromKeyboard();
    // The setting of the button being left decides, not that of next.
    if (choosesOnArrows_)
        next->click();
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

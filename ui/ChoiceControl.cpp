#include "ChoiceControl.h"

#include <QAccessible>
#include <QPainter>

namespace ui {

namespace {

constexpr int indicatorSize = 13;
constexpr int captionGap = 4; // between the indicator and the caption

// A disabled caption is its own colour faded into whatever lies below, so it reads as greyed on the
// dark blue screens as well as on the light ones.
QColor captionColour(QColor colour, bool enabled) {
    if (!enabled)
        colour.setAlphaF(0.45f);
    return colour;
}

} // namespace

ChoiceControl::ChoiceControl(QWidget* parent, const QString& name, QRect place, const QString& caption)
    : Control(parent, name, place) {
    setAttribute(Qt::WA_TranslucentBackground);
    setCaption(caption);
    makeKeyboardOperable();
}

void ChoiceControl::setBackground(const QColor& color) {
    background_ = color;
    update();
}

bool ChoiceControl::storeChecked(bool on) {
    if (on == checked_)
        return false;
    checked_ = on;
    update();
    // A screen reader says the new state of the choice it is on.
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
    return true;
}

QColor ChoiceControl::indicatorEdge() const {
    return isEnabled() ? QColor(0x55, 0x55, 0x55) : QColor(0xB4, 0xB4, 0xB4);
}

// Held down with the pointer still over it, a release would click, so the face shows the press.
QColor ChoiceControl::indicatorFace() const {
    const bool down = pressed() && underMouse();
    return !isEnabled() || down ? QColor(0xE6, 0xE6, 0xE6) : QColor(Qt::white);
}

QColor ChoiceControl::indicatorMark() const {
    return isEnabled() ? QColor(0x1E, 0x1E, 0x1E) : QColor(0xA0, 0xA0, 0xA0);
}

void ChoiceControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (background_.isValid())
        painter.fillRect(rect(), background_);

    painter.save();
    drawIndicator(painter, QRect(0, (height() - indicatorSize) / 2, indicatorSize, indicatorSize));
    painter.restore();

    drawFocusFrame(painter, rect());
    if (caption().isEmpty())
        return;
    const QFontMetrics metrics(font());
    painter.setFont(font());
    painter.setPen(captionColour(fontColor(), isEnabled()));
    const int baseline = (height() - metrics.height()) / 2 + metrics.ascent();
    painter.drawText(QPoint(indicatorSize + captionGap, baseline), caption());
}

} // namespace ui

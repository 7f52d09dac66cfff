#include "Control.h"

#include "Dispatch.h"
#include "SpokenCaption.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace ui {

Control::Control(QWidget* parent, const QString& name, QRect place) : QWidget(parent) {
    setObjectName(name);
    setGeometry(place);
    setFont(makeFont(font_));
}

void Control::setCaption(const QString& text) {
    if (text == caption_)
        return;
    const QString before = caption_;
    caption_ = text;
    captionChanged();
    update();
    // A screen reader follows a lesson as it is typed.
    announceCaptionChange(*this, before);
}

void Control::setFontColor(const QColor& color) {
    font_.color = color;
    update();
}

void Control::setFontSpec(const FontSpec& wanted) {
    font_ = wanted;
    setFont(makeFont(wanted));
    captionChanged();
    update();
}

// A student can click only what is there to click: nothing happens on a disabled control or on one
// hidden in its window.
bool Control::clickable() const {
    return isEnabled() && isVisibleTo(window());
}

void Control::click() {
    if (clickable())
        dispatch(OnClick);
}

void Control::makeKeyboardOperable() {
    keyboardOperable_ = true;
    setFocusPolicy(Qt::StrongFocus);
}

void Control::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Space or Enter presses the focused control, as they press a button on every desktop.
    const bool presses = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    if (keyboardOperable_ && presses && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QWidget::keyPressEvent(event); // Escape and the rest go on to the window
}

void Control::focusInEvent(QFocusEvent* event) {
    // The frame shows where Tab has led; a window that gives its first button the focus as it opens
    // looks as designed.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        focusShown_ = true;
    update();
    QWidget::focusInEvent(event);
}

void Control::focusOutEvent(QFocusEvent* event) {
    focusShown_ = false;
    update();
    QWidget::focusOutEvent(event);
}

void Control::takeFocusFromKeyboard() {
    setFocus(Qt::TabFocusReason);
}

void Control::drawFocusFrame(QPainter& painter, const QRect& box) const {
    if (!focusShown_ || !hasFocus())
        return;
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(fontColor(), 1, Qt::DotLine));
    painter.drawRect(box.adjusted(1, 1, -2, -2));
    painter.restore();
}

void Control::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    pressed_ = true;
    update();
}

void Control::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_)
        return QWidget::mouseReleaseEvent(event);
    pressed_ = false;
    update();
    if (rect().contains(event->position().toPoint()))
        click();
}

} // namespace ui

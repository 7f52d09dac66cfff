#include "Control.h"

#include "Dispatch.h"

#include <QAccessible>
#include <QMouseEvent>

namespace ui {

Control::Control(QWidget* parent, const QString& name, QRect place) : QWidget(parent) {
    setObjectName(name);
    setGeometry(place);
    setFont(makeFont(font_));
}

void Control::setCaption(const QString& text) {
    if (text == caption_)
        return;
    caption_ = text;
    captionChanged();
    update();
    // A screen reader follows a lesson as it is typed.
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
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

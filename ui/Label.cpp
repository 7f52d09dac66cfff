#include "Label.h"

#include <QPainter>

namespace ui {

Label::Label(QWidget* parent, const QString& name, QPoint place, const FontSpec& font, const QString& caption)
    : Control(parent, name, QRect(place, QSize(1, 1))) {
    setAttribute(Qt::WA_TranslucentBackground);
    setFontSpec(font);
    setCaption(caption);
    captionChanged();
}

void Label::setBackground(const QColor& color) {
    background_ = color;
    update();
}

QSize Label::sizeHint() const {
    const QFontMetrics metrics(font());
    return {std::max(1, metrics.horizontalAdvance(caption())), metrics.height()};
}

// Measuring text loads fonts, so a label on a window nobody sees yet is measured when it is shown:
// start-up then creates every screen without loading a single font.
void Label::captionChanged() {
    if (caption().isEmpty() && focusPolicy() != Qt::NoFocus) {
        // An emptied text is nothing to read: the keyboard no longer stops at it.
        if (hasFocus())
            clearFocus();
        setFocusPolicy(Qt::NoFocus);
    }
    if (caption().isEmpty()) {
        // Nothing to show and nothing to measure: an empty label loads no font.
        resize(1, 1);
        sizeStale_ = false;
    } else if (isVisible())
        resize(sizeHint());
    else
        sizeStale_ = true;
}

void Label::measure() {
    if (sizeStale_) {
        sizeStale_ = false;
        resize(sizeHint());
    }
}

void Label::showEvent(QShowEvent* event) {
    measure();
    Control::showEvent(event);
}

void Label::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (background_.isValid())
        painter.fillRect(rect(), background_);
    painter.setFont(font());
    painter.setPen(fontColor());
    painter.drawText(QPoint(0, QFontMetrics(font()).ascent()), caption());
    drawFocusFrame(painter, rect());
}

} // namespace ui

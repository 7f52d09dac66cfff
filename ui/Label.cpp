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

void Label::captionChanged() {
    resize(sizeHint());
}

void Label::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (background_.isValid())
        painter.fillRect(rect(), background_);
    painter.setFont(font());
    painter.setPen(fontColor());
    painter.drawText(QPoint(0, QFontMetrics(font()).ascent()), caption());
}

} // namespace ui

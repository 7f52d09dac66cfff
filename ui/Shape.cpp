#include "Shape.h"

#include <QPainter>

#include <algorithm>

namespace ui {

Shape::Shape(QWidget* parent, const QString& name, QRect place) : Control(parent, name, place) {
    setAttribute(Qt::WA_TranslucentBackground);
}

void Shape::setPenColor(const QColor& color) {
    penColor_ = color;
    update();
}

void Shape::setPenWidth(int width) {
    penWidth_ = std::max(0, width);
    update();
}

void Shape::setBrushColor(const QColor& color) {
    brushColor_ = color;
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Whole-pixel bands rather than a stroked path: a 3-pixel bar with a 1-pixel outline must come
    // out as exactly one column of fill between two of outline, with no blending at the edges.
    const int pen = std::min({penWidth_, (width() + 1) / 2, (height() + 1) / 2});
    const QRect inside = rect().adjusted(pen, pen, -pen, -pen);
    if (brushColor_.isValid() && !inside.isEmpty())
        painter.fillRect(inside, brushColor_);
    if (pen == 0)
        return;
    painter.fillRect(QRect(0, 0, width(), pen), penColor_);
    painter.fillRect(QRect(0, height() - pen, width(), pen), penColor_);
    painter.fillRect(QRect(0, pen, pen, height() - 2 * pen), penColor_);
    painter.fillRect(QRect(width() - pen, pen, pen, height() - 2 * pen), penColor_);
}

} // namespace ui

#include "Panel.h"

#include "Colors.h"

#include <QPainter>

namespace ui {

Panel::Panel(QWidget* parent, const QString& name, QRect place, const QString& caption)
    : Control(parent, name, place), background_(clBtnFace) {
    setAttribute(Qt::WA_TranslucentBackground);
    setCaption(caption);
}

void Panel::setBackground(const QColor& color) {
    background_ = color;
    update();
}

void Panel::setBevel(Bevel bevel) {
    bevel_ = bevel;
    update();
}

void Panel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (background_.isValid())
        painter.fillRect(rect(), background_);
    if (bevel_ != Bevel::None) {
        const bool raised = bevel_ == Bevel::Raised;
        const QRect r = rect(); // corners inclusive: the lines lie on the outermost pixels
        painter.setPen(raised ? clWhite : clGray);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(raised ? clGray : clWhite);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    }
    if (caption().isEmpty())
        return;
    painter.setFont(font());
    painter.setPen(isEnabled() ? fontColor() : clGray);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, caption());
}

} // namespace ui

/*
 * Paints a panel from back to front: fill, bevel, then centred caption; the two setters store
 * their value and schedule a repaint.
 */
#include "Panel.h"

#include "FaceDrawing.h"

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
    // An invalid colour skips the fill, and the translucent attribute then lets what lies beneath
    // show through.
    if (background_.isValid())
        painter.fillRect(rect(), background_);
    // Comes after the fill, which would cover it. Lowered swaps Raised's colours: white, gray
    // becomes gray, white.
    if (bevel_ != Bevel::None) {
        const bool raised = bevel_ == Bevel::Raised;
        drawBevel(painter, rect(), raised ? clWhite : clGray, raised ? clGray : clWhite);
    }
    if (caption().isEmpty())
        return;
    painter.setFont(font());
    painter.setPen(isEnabled() ? fontColor() : clGray);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, caption());
}

} // namespace ui

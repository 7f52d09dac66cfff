#include "SpeedButton.h"

#include "Colors.h"
#include "Image.h"

#include <QPainter>

namespace ui {

namespace {

constexpr int glyphSpacing = 4; // between glyph and caption

void drawBevel(QPainter& painter, const QRect& box, bool sunken) {
    const QColor light = sunken ? QColor(0x80, 0x80, 0x80) : clWhite;
    const QColor dark = sunken ? clWhite : QColor(0x80, 0x80, 0x80);
    const QRect& r = box; // its right and bottom edges are its last pixels
    painter.setPen(light);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(dark);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

} // namespace

SpeedButton::SpeedButton(QWidget* parent, const QString& name, QRect place, const QString& caption)
    : Control(parent, name, place) {
    setCaption(caption);
    setAttribute(Qt::WA_Hover);
}

void SpeedButton::setFlat(bool on) {
    flat_ = on;
    update();
}

void SpeedButton::setGlyph(const QImage& glyph) {
    glyph_ = cutOutBottomLeftColour(glyph);
    update();
}

void SpeedButton::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    Control::enterEvent(event);
}

void SpeedButton::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    Control::leaveEvent(event);
}

void SpeedButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool down = pressed() && underMouse();
    if (!flat_) {
        painter.fillRect(rect(), clBtnFace);
        drawBevel(painter, rect(), down);
    } else if (hovered_ || down) {
        drawBevel(painter, rect(), down);
    }

    const QFontMetrics metrics(font());
    const int textWidth = caption().isEmpty() ? 0 : metrics.horizontalAdvance(caption());
    const int glyphWidth = glyph_.isNull() ? 0 : glyph_.width();
    const int gap = glyphWidth > 0 && textWidth > 0 ? glyphSpacing : 0;
    const int shift = down ? 1 : 0;
    int x = (width() - glyphWidth - gap - textWidth) / 2 + shift;
    if (!glyph_.isNull()) {
        painter.drawImage(QPoint(x, (height() - glyph_.height()) / 2 + shift), glyph_);
        x += glyphWidth + gap;
    }
    if (textWidth > 0) {
        painter.setFont(font());
        painter.setPen(isEnabled() ? fontColor() : QColor(0x80, 0x80, 0x80));
        const int baseline = (height() - metrics.height()) / 2 + metrics.ascent() + shift;
        painter.drawText(QPoint(x, baseline), caption());
    }
}

} // namespace ui

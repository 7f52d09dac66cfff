#include "SpeedButton.h"

#include "Colors.h"
#include "FaceDrawing.h"
#include "Image.h"

#include <QPainter>

namespace ui {

namespace {

const QColor shadow{0x80, 0x80, 0x80};

void drawFrame(QPainter& painter, const QRect& box, bool sunken) {
    drawBevel(painter, box, sunken ? shadow : clWhite, sunken ? clWhite : shadow);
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
        drawFrame(painter, rect(), down);
    } else if (hovered_ || down) {
        drawFrame(painter, rect(), down);
    }

    const QFontMetrics metrics(font());
    const FaceLayout face = layOutFace(rect(), glyph_, metrics, caption(), down ? 1 : 0);
    if (!glyph_.isNull())
        painter.drawImage(face.glyphAt, glyph_);
    if (face.hasCaption) {
        painter.setFont(font());
        painter.setPen(isEnabled() ? fontColor() : shadow);
        painter.drawText(face.baselineAt, caption());
    }
}

} // namespace ui

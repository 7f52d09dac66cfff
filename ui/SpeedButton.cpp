/*
 * Paints a button by hand from its flat, hover and press state, with an optional glyph and
 * caption. Setters and pointer events only change state and ask for a repaint; paintEvent reads it
 * all. The glyph image is prepared on first use and cached for one pixel ratio.
 */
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
    makeKeyboardOperable();
}

void SpeedButton::setFlat(bool on) {
    flat_ = on;
    update();
}

void SpeedButton::setGlyph(const Picture& glyph) {
    glyphSource_ = glyph;
    // Emptying the cache and setting a ratio no screen has makes the next glyph() call rebuild the
    // image; with a null picture it stays empty.
    glyph_ = {};
    glyphRatio_ = 0;
    update();
}

const QImage& SpeedButton::glyph() const {
    // Made for the screen the button is on, so a glyph is as sharp at a scale of 2 as at 1.
    const qreal ratio = devicePixelRatioF();
    // Rebuilt only when the ratio differs, as when the window moves from a screen at 1 to one at
    // 2.
    if (!glyphSource_.isNull() && glyphRatio_ != ratio) {
        glyph_ = cutOutBottomLeftColour(glyphSource_.image(ratio));
        glyphRatio_ = ratio;
    }
    return glyph_;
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
    // A button still held after the pointer has left it is drawn raised again.
    const bool down = pressed() && underMouse();
    if (!flat_) {
        painter.fillRect(rect(), clBtnFace);
        drawFrame(painter, rect(), down);
    } else if (hovered_ || down) {
        // Nothing is filled here, so the background stays visible inside a flat button's frame.
        drawFrame(painter, rect(), down);
    }

    const QFontMetrics metrics(font());
    const QImage& shown = glyph();
    const FaceLayout face = layOutFace(rect(), shown, metrics, caption(), down ? 1 : 0);
    if (!shown.isNull())
        painter.drawImage(face.glyphAt, shown);
    if (face.hasCaption) {
        painter.setFont(font());
        painter.setPen(isEnabled() ? fontColor() : shadow);
        painter.drawText(face.baselineAt, caption());
    }
    drawFocusFrame(painter, rect());
}

} // namespace ui

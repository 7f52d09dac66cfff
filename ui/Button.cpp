#include "Button.h"

#include "Colors.h"

#include <QPainter>

namespace ui {

namespace {

constexpr int glyphSpacing = 4; // between glyph and caption

const QColor light3d{0xE3, 0xE3, 0xE3};
const QColor shadow{0xA0, 0xA0, 0xA0};
const QColor darkShadow{0x69, 0x69, 0x69};

// The corners of a QRect are inclusive, so these lines lie on its outermost pixels.
void drawFrame(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
    painter.setPen(topLeft);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

} // namespace

Button::Button(QWidget* parent, const QString& name, QRect place, const QString& caption)
    : Control(parent, name, place) {
    setCaption(caption);
}

const QImage& Button::face() const {
    static const QImage none;
    return none;
}

void Button::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool down = pressed() && underMouse();
    painter.fillRect(rect(), clBtnFace);
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    if (down) {
        drawFrame(painter, rect(), darkShadow, darkShadow);
        drawFrame(painter, inner, shadow, shadow);
    } else {
        drawFrame(painter, rect(), clWhite, darkShadow);
        drawFrame(painter, inner, light3d, shadow);
    }

    const QImage& glyph = face();
    const QFontMetrics metrics(font());
    const int textWidth = caption().isEmpty() ? 0 : metrics.horizontalAdvance(caption());
    const int glyphWidth = glyph.isNull() ? 0 : glyph.width();
    const int gap = glyphWidth > 0 && textWidth > 0 ? glyphSpacing : 0;
    const int shift = down ? 1 : 0;
    painter.setClipRect(rect().adjusted(2, 2, -2, -2));
    int x = (width() - glyphWidth - gap - textWidth) / 2 + shift;
    if (!glyph.isNull()) {
        // A disabled button shows its glyph faded, the way its caption is greyed.
        painter.setOpacity(isEnabled() ? 1.0 : 0.35);
        painter.drawImage(QPoint(x, (height() - glyph.height()) / 2 + shift), glyph);
        painter.setOpacity(1.0);
        x += glyphWidth + gap;
    }
    if (textWidth == 0)
        return;
    painter.setFont(font());
    const int baseline = (height() - metrics.height()) / 2 + metrics.ascent() + shift;
    if (!isEnabled()) {
        // Greyed text engraved into the face, the classic sign of a button that cannot be pressed.
        painter.setPen(clWhite);
        painter.drawText(QPoint(x + 1, baseline + 1), caption());
        painter.setPen(shadow);
    } else {
        painter.setPen(fontColor());
    }
    painter.drawText(QPoint(x, baseline), caption());
}

} // namespace ui

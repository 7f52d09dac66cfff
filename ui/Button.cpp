/*
 * Paints a push button from the press, focus and enabled state that its base classes keep. One
 * paint lays down the face, two bevel rings, the focus frame, the glyph and the caption, in that
 * order, so later parts cover earlier ones. A subclass adds a picture by overriding face().
 */
#include "Button.h"

#include "FaceDrawing.h"

#include "Colors.h"

#include <QPainter>

namespace ui {

namespace {

const QColor light3d{0xE3, 0xE3, 0xE3};
const QColor shadow{0xA0, 0xA0, 0xA0};
const QColor darkShadow{0x69, 0x69, 0x69};

} // namespace

Button::Button(QWidget* parent, const QString& name, QRect place, const QString& caption)
    : Control(parent, name, place) {
    setCaption(caption);
    makeKeyboardOperable();
}

const QImage& Button::face() const {
    // Static because a reference to it is returned and must outlive the call.
    static const QImage none;
    return none;
}

void Button::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Dragging the pointer off a held button raises it again, since a release out there does not
    // click.
    const bool down = pressed() && underMouse();
    painter.fillRect(rect(), clBtnFace);
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    if (down) {
        drawBevel(painter, rect(), darkShadow, darkShadow);
        drawBevel(painter, inner, shadow, shadow);
    } else {
        drawBevel(painter, rect(), clWhite, darkShadow);
        drawBevel(painter, inner, light3d, shadow);
    }

    drawFocusFrame(painter, inner.adjusted(1, 1, -1, -1));
    const QImage& glyph = face();
    const QFontMetrics metrics(font());
    const FaceLayout layout = layOutFace(rect(), glyph, metrics, caption(), down ? 1 : 0);
    // Keeps a long caption or large glyph off the two one-pixel bevel rings.
    painter.setClipRect(rect().adjusted(2, 2, -2, -2));
    if (!glyph.isNull()) {
        // A disabled button shows its glyph faded, the way its caption is greyed.
        painter.setOpacity(isEnabled() ? 1.0 : 0.35);
        painter.drawImage(layout.glyphAt, glyph);
        painter.setOpacity(1.0);
    }
    if (!layout.hasCaption)
        return;
    painter.setFont(font());
    const QPoint at = layout.baselineAt;
    if (!isEnabled()) {
        // Greyed text engraved into the face, the classic sign of a button that cannot be pressed.
        painter.setPen(clWhite);
        // The white copy goes first, one pixel down and right, so the grey text lies over it.
        painter.drawText(at + QPoint(1, 1), caption());
        painter.setPen(shadow);
    } else {
        painter.setPen(fontColor());
    }
    painter.drawText(at, caption());
}

} // namespace ui

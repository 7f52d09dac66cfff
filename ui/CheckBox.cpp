#include "CheckBox.h"

#include "Dispatch.h"

#include <QPainter>
#include <QPainterPath>

namespace ui {

namespace {

constexpr int indicatorSize = 13;
constexpr int captionGap = 4; // between the indicator and the caption

// A disabled caption is its own colour faded into whatever lies below, so it reads as greyed on the
// dark blue screens as well as on the light ones.
QColor captionColour(QColor colour, bool enabled) {
    if (!enabled)
        colour.setAlphaF(0.45f);
    return colour;
}

} // namespace

CheckBox::CheckBox(QWidget* parent, const QString& name, QRect place, const QString& caption)
    : Control(parent, name, place) {
    setAttribute(Qt::WA_TranslucentBackground);
    setCaption(caption);
}

void CheckBox::setChecked(bool on) {
    if (on == checked_)
        return;
    checked_ = on;
    update();
    dispatch(OnClick);
}

void CheckBox::setBackground(const QColor& color) {
    background_ = color;
    update();
}

void CheckBox::click() {
    if (clickable())
        setChecked(!checked_);
}

void CheckBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (background_.isValid())
        painter.fillRect(rect(), background_);

    const QRect box(0, (height() - indicatorSize) / 2, indicatorSize, indicatorSize);
    const bool down = pressed() && underMouse();
    painter.fillRect(box, isEnabled() ? QColor(0x55, 0x55, 0x55) : QColor(0xB4, 0xB4, 0xB4));
    painter.fillRect(box.adjusted(1, 1, -1, -1),
                     !isEnabled() || down ? QColor(0xE6, 0xE6, 0xE6) : QColor(Qt::white));
    if (checked_) {
        // Corners on pixel centres keep the tick sharp at this small size.
        const QPointF origin = QPointF(box.topLeft()) + QPointF(3, 3);
        QPainterPath tick;
        tick.moveTo(origin + QPointF(0.5, 3.0));
        tick.lineTo(origin + QPointF(2.5, 5.0));
        tick.lineTo(origin + QPointF(6.5, 1.0));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(isEnabled() ? QColor(0x1E, 0x1E, 0x1E) : QColor(0xA0, 0xA0, 0xA0), 1.8,
                            Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawPath(tick);
        painter.setRenderHint(QPainter::Antialiasing, false);
    }

    if (caption().isEmpty())
        return;
    const QFontMetrics metrics(font());
    painter.setFont(font());
    painter.setPen(captionColour(fontColor(), isEnabled()));
    const int baseline = (height() - metrics.height()) / 2 + metrics.ascent();
    painter.drawText(QPoint(indicatorSize + captionGap, baseline), caption());
}

} // namespace ui

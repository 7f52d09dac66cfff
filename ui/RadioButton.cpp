#include "RadioButton.h"

#include "Dispatch.h"

#include <QPainter>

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

RadioButton::RadioButton(QWidget* parent, const QString& name, QRect place, const QString& caption)
    : Control(parent, name, place) {
    setAttribute(Qt::WA_TranslucentBackground);
    setCaption(caption);
}

void RadioButton::setChecked(bool on) {
    if (on == checked_)
        return;
    checked_ = on;
    update();
    if (!on)
        return;
    // The group is settled before the handler runs, so the handler sees one checked button.
    if (QWidget* group = parentWidget())
        for (RadioButton* other : group->findChildren<RadioButton*>(QString(), Qt::FindDirectChildrenOnly))
            if (other != this)
                other->setChecked(false);
    dispatch(OnClick);
}

void RadioButton::setBackground(const QColor& color) {
    background_ = color;
    update();
}

void RadioButton::click() {
    if (clickable())
        setChecked(true);
}

void RadioButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (background_.isValid())
        painter.fillRect(rect(), background_);

    const QRectF ring(0.5, (height() - indicatorSize) / 2 + 0.5, indicatorSize - 1, indicatorSize - 1);
    const bool down = pressed() && underMouse();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(isEnabled() ? QColor(0x55, 0x55, 0x55) : QColor(0xB4, 0xB4, 0xB4), 1));
    painter.setBrush(!isEnabled() || down ? QColor(0xE6, 0xE6, 0xE6) : QColor(Qt::white));
    painter.drawEllipse(ring);
    if (checked_) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(isEnabled() ? QColor(0x1E, 0x1E, 0x1E) : QColor(0xA0, 0xA0, 0xA0));
        painter.drawEllipse(ring.center(), 3.0, 3.0);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);

    if (caption().isEmpty())
        return;
    const QFontMetrics metrics(font());
    painter.setFont(font());
    painter.setPen(captionColour(fontColor(), isEnabled()));
    const int baseline = (height() - metrics.height()) / 2 + metrics.ascent();
    painter.drawText(QPoint(indicatorSize + captionGap, baseline), caption());
}

} // namespace ui

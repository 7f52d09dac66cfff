#include "Label.h"

#include "Typography.h"

#include <QPainter>

#include <algorithm>

namespace ui {

Label::Label(QWidget* parent, const QString& name, QPoint place, const FontSpec& font, const QString& caption)
    : Control(parent, name, QRect(place, QSize(1, 1))) {
    setAttribute(Qt::WA_TranslucentBackground);
    setFontSpec(font);
    setCaption(caption);
    captionChanged();
}

void Label::setBackground(const QColor& color) {
    background_ = color;
    update();
}

QSize Label::sizeHint() const {
    if (flow_)
        return flow_->size;
    const QFontMetrics metrics(font());
    return {std::max(1, metrics.horizontalAdvance(typographic(caption()))), metrics.height()};
}

// Measuring text loads fonts, so a label on a window nobody sees yet is measured when it is shown:
// start-up then creates every screen without loading a single font.
void Label::captionChanged() {
    if (caption().isEmpty() && focusPolicy() != Qt::NoFocus) {
        // An emptied text is nothing to read: the keyboard no longer stops at it.
        if (hasFocus())
            clearFocus();
        setFocusPolicy(Qt::NoFocus);
    }
    if (flow_) {
        update();
    } else if (caption().isEmpty()) {
        // Nothing to show and nothing to measure: an empty label loads no font.
        resize(1, 1);
        sizeStale_ = false;
    } else if (isVisible())
        resize(sizeHint());
    else
        sizeStale_ = true;
}

void Label::measure() {
    if (auto set = std::exchange(beforeMeasure_, nullptr))
        set();
    if (sizeStale_) {
        sizeStale_ = false;
        resize(sizeHint());
    }
}

void Label::setFlow(const TextFlow& flow) {
    flow_ = flow;
    sizeStale_ = false;
    resize(flow.size);
    update();
}

QRectF Label::characterBox(int offset) const {
    const QString text = typographic(caption());
    if (offset < 0 || offset >= text.size())
        return {};
    const QFontMetricsF metrics(font());
    QPointF origin(0, metrics.ascent());
    int from = 0;
    if (flow_)
        for (const TextFlow::Piece& piece : flow_->pieces)
            if (offset >= piece.from && offset < piece.to) {
                origin = piece.origin;
                from = piece.from;
            }
    const qreal left = origin.x() + metrics.horizontalAdvance(text.mid(from, offset - from));
    return {left, origin.y() - metrics.ascent(), metrics.horizontalAdvance(text.at(offset)),
            metrics.height()};
}

void Label::showEvent(QShowEvent* event) {
    measure();
    Control::showEvent(event);
}

void Label::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (background_.isValid())
        painter.fillRect(rect(), background_);
    painter.setFont(font());
    painter.setPen(fontColor());
    const QString text =
        flow_ && flow_->text.startsWith(caption()) ? typographic(flow_->text) : typographic(caption());
    if (!flow_) {
        painter.drawText(QPoint(0, QFontMetrics(font()).ascent()), text);
    } else {
        for (const TextFlow::Piece& piece : flow_->pieces) {
            const int to = std::min<int>(piece.to, text.size());
            if (to > piece.from)
                painter.drawText(piece.origin, text.mid(piece.from, to - piece.from));
        }
    }
    drawFocusFrame(painter, rect());
}

} // namespace ui

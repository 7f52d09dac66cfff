#include "Formula.h"

#include "Layout.h"
#include "Parser.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace formula {

SyntaxError::SyntaxError(const QString& text, int position, const QString& why)
    : std::runtime_error(
          QStringLiteral("formula \"%1\", at %2: %3").arg(text).arg(position).arg(why).toStdString()),
      position_(position) {}

namespace {

constexpr int smallestLegiblePixels = 6;

// How many times the laid formula is too large for the box in its tightest direction (1 or less:
// it fits). A formula on a given baseline must fit above it and below it separately.
qreal overflow(const Laid& laid, const QSizeF& box, const Style& style) {
    const qreal across = laid.size.width() / box.width();
    if (!style.baseline)
        return std::max(across, laid.size.height() / box.height());
    // Measured by ink, so that a formula in a line of text needs no more room than its letters.
    const Box& first = laid.lines.front();
    const Box& last = laid.lines.back();
    const qreal above = first.inkAscent + laid.margin;
    const qreal below = laid.size.height() - laid.baselines.front() - (last.descent - last.inkDescent);
    const qreal roomAbove = std::max(*style.baseline, 1e-3);
    const qreal roomBelow = std::max(box.height() - *style.baseline, 1e-3);
    return std::max({across, above / roomAbove, below / roomBelow});
}

int pixelsOf(const QFont& font) {
    return font.pixelSize() > 0 ? font.pixelSize() : qRound(font.pointSizeF() * 4 / 3);
}

// The largest pixel size at which the formula fits the box, down from the style's own.
Laid fitted(const Row& parsed, const Style& style, const QSizeF& box) {
    QFont trial = style.font;
    int pixels = pixelsOf(trial);
    Laid laid = layOut(parsed, trial);
    for (qreal ratio = overflow(laid, box, style); ratio > 1 && pixels > smallestLegiblePixels;
         ratio = overflow(laid, box, style)) {
        // Jump close to the fitting size first, then step down a pixel at a time.
        pixels = std::max(smallestLegiblePixels,
                          std::min(pixels - 1, static_cast<int>(std::floor(pixels / ratio + 0.5))));
        trial.setPixelSize(pixels);
        laid = layOut(parsed, trial);
    }
    return laid;
}

struct Fitted {
    Laid laid;
    Placement placement;
};

Fitted fit(const QString& text, const QSizeF& box, const Style& style) {
    Fitted result{fitted(parse(text), style, box), {}};
    const Laid& laid = result.laid;
    Placement& placement = result.placement;
    placement.pixelSize = laid.pixelSize;
    // Below the smallest legible type a formula is scaled down whole rather than clipped.
    placement.scale = std::min(1.0, 1 / overflow(laid, box, style));
    const QSizeF size = laid.size * placement.scale;
    qreal x = 0;
    qreal y = 0;
    if (style.alignment & Qt::AlignHCenter)
        x = (box.width() - size.width()) / 2;
    else if (style.alignment & Qt::AlignRight)
        x = box.width() - size.width();
    if (style.baseline)
        y = *style.baseline - laid.baselines.front() * placement.scale;
    else if (style.alignment & Qt::AlignVCenter)
        y = (box.height() - size.height()) / 2;
    else if (style.alignment & Qt::AlignBottom)
        y = box.height() - size.height();
    placement.rect = QRectF(QPointF(x, y), size);
    placement.baseline = y + laid.baselines.front() * placement.scale;
    return result;
}

} // namespace

QSize naturalSize(const QString& text, const QFont& font) {
    const Laid laid = layOut(parse(text), font);
    return {static_cast<int>(std::ceil(laid.size.width())), static_cast<int>(std::ceil(laid.size.height()))};
}

Placement place(const QString& text, const QSizeF& box, const Style& style) {
    return fit(text, box, style).placement;
}

void paint(QPainter& painter, const QString& text, const QRectF& box, const Style& style) {
    const Fitted fitted = fit(text, box.size(), style);
    const Placement& placement = fitted.placement;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(box.topLeft() + placement.rect.topLeft());
    painter.scale(placement.scale, placement.scale);
    drawLaid(painter, fitted.laid, QPointF(), style.colour, style.alignment);
    painter.restore();
}

QImage render(const QString& text, QSize box, const Style& style, qreal devicePixelRatio) {
    QImage picture(box * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(style.background);
    QPainter painter(&picture);
    paint(painter, text, QRectF(QPointF(), QSizeF(box)), style);
    return picture;
}

QString plainText(const QString& text) {
    return plain(parse(text));
}

} // namespace formula

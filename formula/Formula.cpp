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

// The largest pixel size at which the formula fits the box, down from the style's own.
Laid fitted(const Row& parsed, const QFont& font, const QSizeF& box) {
    QFont trial = font;
    int pixels = font.pixelSize() > 0 ? font.pixelSize() : qRound(font.pointSizeF() * 4 / 3);
    Laid laid = layOut(parsed, trial);
    while ((laid.size.width() > box.width() || laid.size.height() > box.height()) && pixels > 6) {
        // Jump close to the fitting size first, then step down a pixel at a time.
        const qreal ratio = std::min(box.width() / laid.size.width(), box.height() / laid.size.height());
        pixels = std::max(6, std::min(pixels - 1, static_cast<int>(std::floor(pixels * ratio + 0.5))));
        trial.setPixelSize(pixels);
        laid = layOut(parsed, trial);
    }
    return laid;
}

} // namespace

QSize naturalSize(const QString& text, const QFont& font) {
    const Laid laid = layOut(parse(text), font);
    return {static_cast<int>(std::ceil(laid.size.width())), static_cast<int>(std::ceil(laid.size.height()))};
}

void paint(QPainter& painter, const QString& text, const QRectF& box, const Style& style) {
    const Laid laid = fitted(parse(text), style.font, box.size());
    // Below the smallest legible type a formula is scaled down whole rather than clipped.
    const qreal scale = std::min({1.0, box.width() / laid.size.width(), box.height() / laid.size.height()});
    const QSizeF size = laid.size * scale;
    qreal x = box.left();
    qreal y = box.top();
    if (style.alignment & Qt::AlignHCenter)
        x += (box.width() - size.width()) / 2;
    else if (style.alignment & Qt::AlignRight)
        x += box.width() - size.width();
    if (style.alignment & Qt::AlignVCenter)
        y += (box.height() - size.height()) / 2;
    else if (style.alignment & Qt::AlignBottom)
        y += box.height() - size.height();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(x, y);
    painter.scale(scale, scale);
    drawLaid(painter, laid, QPointF(), style.colour, style.alignment);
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

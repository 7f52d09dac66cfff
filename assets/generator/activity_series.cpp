/*
 * Paints two small pictures with QPainter and returns them opaque. The strip covers its canvas
 * with a gradient, then walks the symbols twice, first to add up their widths and then to place
 * them with the spacing that sum leaves. The arrow leaves its corners empty, so it goes through
 * flattenOntoKey() instead of a plain conversion to RGB32.
 */
#include "activity_series.h"

#include "colour_key.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>

namespace assetgen {

QImage drawActivitySeries() {
    // Positions are worked out from this size and not from the canvas, which has twice the pixels
    // when the drawing runs under atDoubleScale().
    const QSize size(673, 41);
    QImage art = transparentCanvas(size.width(), size.height());
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient ground(0.0, 0.0, 0.0, size.height());
    ground.setColorAt(0.0, QColor(0x1A, 0x2C, 0x7A));
    ground.setColorAt(1.0, QColor(0x0A, 0x14, 0x48));
    p.fillRect(QRectF(QPointF(), QSizeF(size)), ground);
    p.setPen(QPen(QColor(0x6A, 0x80, 0xC8), 1.0));
    p.setBrush(Qt::NoBrush);
    // The half-pixel inset centres the one-pixel pen on the outermost pixels; on whole coordinates
    // it would straddle two rows and blur.
    p.drawRect(QRectF(0.5, 0.5, size.width() - 1.0, size.height() - 1.0));

    static const std::array<const char*, 23> symbols{"K",  "Ca", "Na", "Mg", "Al", "V",  "Mn", "Zn",
                                                     "Cr", "Fe", "Cd", "Tl", "Co", "Ni", "Sn", "Pb",
                                                     "H",  "Sb", "Bi", "Cu", "Ag", "Pt", "Au"};
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(21);
    font.setBold(true);
    p.setFont(font);
    // Equal gaps between the symbols, whatever their widths, as a printed series sets them; the
    // first and the last stand a margin clear of the frame, as text does inside a box.
    const double margin = 8.0;
    const QFontMetricsF metrics(font);
    double inked = 0.0;
    for (const char* symbol : symbols)
        inked += metrics.horizontalAdvance(QString::fromLatin1(symbol));
    // The room left by the margins and the symbols is shared among the gaps, one fewer than the
    // symbols: were the 23 symbols 415 px wide together, (673 - 16 - 415) / 22 would give 11 px.
    const double gap = (size.width() - 2.0 * margin - inked) / static_cast<double>(symbols.size() - 1);
    double x = margin;
    for (const char* symbol : symbols) {
        const QString text = QString::fromLatin1(symbol);
        const double width = metrics.horizontalAdvance(text);
        p.setPen(text == QLatin1String("H") ? QColor(0xFF, 0x30, 0x24) : QColor(0xFF, 0xE8, 0x20));
        p.drawText(QRectF(x, 0.0, width, size.height()), Qt::AlignCenter, text);
        x += width + gap;
    }
    p.end();
    return art.convertToFormat(QImage::Format_RGB32);
}

QImage drawReturnArrow() {
    const int side = 33;
    QImage art = transparentCanvas(side, side);
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    const QPolygonF arrow{{2.5, 16.5},  {15.5, 4.0},  {15.5, 11.0}, {30.0, 11.0},
                          {30.0, 22.0}, {15.5, 22.0}, {15.5, 29.0}};
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x04, 0x20, 0x08, 140));
    // The shadow goes down first, so the arrow painted over it leaves just a rim at the lower
    // right.
    p.drawPolygon(arrow.translated(1.0, 1.3));
    QLinearGradient body(0.0, 4.0, 0.0, 29.0);
    body.setColorAt(0.0, QColor(0xA6, 0xF0, 0x80));
    body.setColorAt(0.5, QColor(0x3E, 0xBE, 0x34));
    body.setColorAt(1.0, QColor(0x1A, 0x80, 0x1E));
    p.setPen(QPen(QColor(0x0C, 0x4A, 0x10), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(body);
    p.drawPolygon(arrow);
    p.end();
    return flattenOntoKey(art, matte::kDarkBlue);
}

} // namespace assetgen

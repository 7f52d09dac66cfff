#include "curly_brace.h"

#include "colour_key.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

namespace assetgen {

namespace {

// The brace as a typeset one is drawn: a centre line whose stroke swells along the arms and
// narrows to fine ends and a sharp point.
QPainterPath braceOutline(double width, double top, double bottom) {
    const double middle = width / 2;
    const double arm = top + (bottom - top) * 0.42; // the height of the two long arms
    const double bend = 24.0;
    QPainterPath path;
    auto half = [&](double end, double sign) {
        // From an end, up round the bend, along the arm, up into the point.
        QPainterPath side;
        side.moveTo(end, bottom);
        side.cubicTo(end, arm + 4, end + sign * 4, arm, end + sign * bend, arm);
        side.lineTo(middle - sign * bend, arm);
        side.cubicTo(middle - sign * 8, arm, middle - sign * 1.5, arm - 6, middle, top);
        return side;
    };
    QPainterPathStroker thick;
    thick.setWidth(4.2);
    thick.setCapStyle(Qt::RoundCap);
    thick.setJoinStyle(Qt::RoundJoin);
    path = thick.createStroke(half(5.0, 1.0)).united(thick.createStroke(half(width - 5.0, -1.0)));
    return path.simplified();
}

} // namespace

QImage drawWideYellowBrace() {
    constexpr int width = 464;
    constexpr int height = 98;
    QImage art = transparentCanvas(width, height);
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    // Only the top 81 rows are seen on the screen: the brace keeps well inside them.
    const QPainterPath brace = braceOutline(width, 4.0, 62.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x06, 0x10, 0x1C, 150));
    p.drawPath(brace.translated(1.4, 1.8)); // a shadow to lift it off the background
    QLinearGradient fill(0, 4, 0, 62);
    fill.setColorAt(0.0, QColor(0xFF, 0xF6, 0x6A));
    fill.setColorAt(1.0, QColor(0xF2, 0xD0, 0x00));
    p.setBrush(fill);
    p.drawPath(brace);
    p.end();
    return flattenOntoKey(art, QColor(0x22, 0x45, 0x69));
}

} // namespace assetgen

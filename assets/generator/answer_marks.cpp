#include "answer_marks.h"

#include "colour_key.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace assetgen {
namespace {

// The blue of the mark columns and the grade screen, toward which the marks' edges are blended.
const QColor kMarkMatte{0x1E, 0x4C, 0xA8};
const QColor kButtonGrey{0xE4, 0xE4, 0xE4};

// A tick drawn as one bold stroke with a short left arm and a long right one, in a w × h box.
QPainterPath tickPath(double w, double h) {
    QPainterPath tick;
    tick.moveTo(0.12 * w, 0.55 * h);
    tick.lineTo(0.40 * w, 0.82 * h);
    tick.lineTo(0.88 * w, 0.14 * h);
    return tick;
}

QImage tick(int w, int h, double stroke, const QColor& matte) {
    QImage art = transparentCanvas(w, h);
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath path = tickPath(w, h);
    // A dark rim first, then the green body inside it: the mark stays crisp on any blue.
    p.strokePath(path,
                 QPen(QColor(0x0B, 0x4A, 0x12), stroke + 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient body(0.0, 0.0, 0.0, h);
    body.setColorAt(0.0, QColor(0x9A, 0xF2, 0x6E));
    body.setColorAt(0.55, QColor(0x3C, 0xC8, 0x2E));
    body.setColorAt(1.0, QColor(0x1E, 0x96, 0x1E));
    p.strokePath(path, QPen(QBrush(body), stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.end();
    return flattenOntoKey(art, matte);
}

} // namespace

QImage drawAnswerTick() {
    return tick(21, 19, 3.6, kMarkMatte);
}

QImage drawAnswerCross() {
    const int w = 17;
    const int h = 18;
    QImage art = transparentCanvas(w, h);
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath cross;
    cross.moveTo(3.0, 3.0);
    cross.lineTo(w - 3.0, h - 3.5);
    cross.moveTo(w - 3.0, 3.0);
    cross.lineTo(3.0, h - 3.5);
    p.strokePath(cross, QPen(QColor(0x6A, 0x08, 0x08), 5.2, Qt::SolidLine, Qt::RoundCap));
    QLinearGradient body(0.0, 0.0, 0.0, h);
    body.setColorAt(0.0, QColor(0xFF, 0x7A, 0x6A));
    body.setColorAt(0.5, QColor(0xE8, 0x1C, 0x14));
    body.setColorAt(1.0, QColor(0xB0, 0x0C, 0x0C));
    p.strokePath(cross, QPen(QBrush(body), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.end();
    return flattenOntoKey(art, kMarkMatte);
}

QImage drawOkGlyph() {
    return tick(16, 14, 2.6, kButtonGrey);
}

} // namespace assetgen

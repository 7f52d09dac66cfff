#pragma once

#include <QColor>
#include <QFontMetrics>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

class QPainter;

namespace ui {

// A one-pixel frame on the outermost pixels of `box` (a QRect's corners are inclusive): the top and
// left edges in one colour, the bottom and right in another, as every raised or sunken face here.
void drawBevel(QPainter& painter, const QRect& box, const QColor& topLeft, const QColor& bottomRight);

// Where a button face draws its glyph and its caption: side by side, 4 pixels apart, centred
// together in `box`, moved by `shift` (1 while pressed).
struct FaceLayout {
    QPoint glyphAt;
    QPoint baselineAt; // the caption's baseline start
    bool hasCaption;
};
FaceLayout layOutFace(const QRect& box, const QImage& glyph, const QFontMetrics& metrics,
                      const QString& caption, int shift);

} // namespace ui

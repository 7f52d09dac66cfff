/*
 * Draws the two-tone frame of a face and works out where its glyph and caption go; layOutFace()
 * only computes positions and paints nothing itself.
 */
#include "FaceDrawing.h"

#include <QPainter>

namespace ui {

namespace {
constexpr int glyphSpacing = 4; // between glyph and caption
} // namespace

void drawBevel(QPainter& painter, const QRect& box, const QColor& topLeft, const QColor& bottomRight) {
    painter.setPen(topLeft);
    painter.drawLine(box.topLeft(), box.topRight());
    painter.drawLine(box.topLeft(), box.bottomLeft());
    // Drawn second, so the bottom-left and top-right corner pixels, which both pairs of lines
    // share, end in this colour.
    painter.setPen(bottomRight);
    painter.drawLine(box.bottomLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomRight());
}

FaceLayout layOutFace(const QRect& box, const QImage& glyph, const QFontMetrics& metrics,
                      const QString& caption, int shift) {
    const int textWidth = caption.isEmpty() ? 0 : metrics.horizontalAdvance(caption);
    const QSize glyphSize = glyph.deviceIndependentSize().toSize();
    const int glyphWidth = glyph.isNull() ? 0 : glyphSize.width();
    const int gap = glyphWidth > 0 && textWidth > 0 ? glyphSpacing : 0;
    // With a box 100 wide from 0, a glyph of 16, a caption of 40 and no shift, left is (100 - 16 -
    // 4 - 40) / 2 = 20 and the caption starts at 40.
    const int left = box.left() + (box.width() - glyphWidth - gap - textWidth) / 2 + shift;
    return {
        QPoint(left, box.top() + (box.height() - glyphSize.height()) / 2 + shift),
        QPoint(left + glyphWidth + gap,
               box.top() + (box.height() - metrics.height()) / 2 + metrics.ascent() + shift),
        textWidth > 0,
    };
}

} // namespace ui

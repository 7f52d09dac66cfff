#pragma once

#include "Parser.h"

#include <QFont>
#include <QPointF>
#include <QSizeF>

#include <vector>

class QPainter;

namespace formula {

// Something to draw, placed relative to its line's baseline at the line's left edge.
struct Piece {
    enum class Kind { Text, Arrow };
    Kind kind = Kind::Text;
    QPointF at;
    QString text;
    QFont font;
    QColor colour; // invalid: the style's colour
    formula::Arrow arrow = Arrow::Right;
    qreal length = 0; // arrows: along their direction
    qreal em = 0;     // arrows: the size of the text they stand in
};

struct Box {
    qreal width = 0;
    qreal ascent = 0;
    qreal descent = 0;
    std::vector<Piece> pieces;
    // How far the drawn ink reaches above and below the baseline: less than the fonts' ascent and
    // descent, which leave room for every letter of the face.
    qreal inkAscent = 0;
    qreal inkDescent = 0;
};

struct Laid {
    QSizeF size;
    std::vector<Box> lines;
    std::vector<qreal> baselines; // from the top of the whole formula
    qreal margin = 0;
    int pixelSize = 0; // of the main line
};

// The font's em in pixels, whether its size is set in pixels or in points.
qreal emOf(const QFont& font);

Laid layOut(const Row& row, const QFont& font);
void drawLaid(QPainter& painter, const Laid& laid, QPointF topLeft, const QColor& colour,
              Qt::Alignment alignment);

} // namespace formula

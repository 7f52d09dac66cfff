#pragma once

#include "ui/Fonts.h"

#include <QRect>
#include <QString>

#include <vector>

class QWidget;

namespace ui {
class Image;
}

namespace theory {

// A reaction picture of a lesson as its design sets it: the typesetter's text in the picture's box.
struct Formula {
    const char* image;
    QRect place;
    QString text;
    ui::FontSpec font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

// The row of `image`; throws std::logic_error where the table has none.
const Formula& formulaOf(const std::vector<Formula>& table, const char* image);

// The picture control for the row, see-through around the ink, at the row's place.
ui::Image* placeFormula(QWidget* parent, const Formula& row);

// The row of `image` in `table`, placed as above.
ui::Image* placeFormula(QWidget* parent, const std::vector<Formula>& table, const char* image);

// The same formula at another place (a second page that repeats a lesson's equations).
ui::Image* placeFormula(QWidget* parent, const Formula& row, const char* name, QPoint topLeft);

// The row of `image` at its place, its baseline on that of the row of `beside` (a coefficient on
// the line of the half-reaction whose box has the same top).
ui::Image* placeFormulaOnLineOf(QWidget* parent, const std::vector<Formula>& table, const char* image,
                                const char* beside);

// The row of `image`, one line of `block` (rows of one font and box alignment): the block's lines
// are set as one, their arrows or equals signs one under another with what comes before each flush
// against them, and the bars of their multipliers in a column too.
ui::Image* placeBlockLine(QWidget* parent, const std::vector<Formula>& table,
                          const std::vector<const char*>& block, const char* image);

// The same line at another place and under another name.
ui::Image* placeBlockLine(QWidget* parent, const std::vector<Formula>& table,
                          const std::vector<const char*>& block, const char* image, const char* name,
                          QPoint topLeft);

} // namespace theory

/*
 * Turns rows of a lesson's formula table into picture controls on a page. The functions take a row
 * or look it up by name, have its text drawn at the size of its box, and put the result in a
 * transparent ui::Image. They differ in what the ink is lined up with: nothing else, one
 * neighbouring row, or a whole block of lines. A name the table lacks throws before any control is
 * made.
 */
#include "ReactionPictures.h"

#include "app/FormulaPicture.h"

#include "ui/Image.h"

#include <QStringList>

#include <stdexcept>

namespace theory {

// Names are compared by content, not by pointer, and the first of two equal rows wins. The result
// refers into `table`, so the table must outlive it.
const Formula& formulaOf(const std::vector<Formula>& table, const char* image) {
    for (const Formula& row : table)
        if (qstrcmp(row.image, image) == 0)
            return row;
    throw std::logic_error(std::string("no formula for ") + image);
}

ui::Image* placeFormula(QWidget* parent, const Formula& row, const char* name, QPoint topLeft) {
    auto* image = new ui::Image(parent, QString::fromLatin1(name), QRect(topLeft, row.place.size()));
    image->setPicture(app::formulaPicture(row.text, row.place.size(), row.font, row.alignment));
    image->setTransparent(true);
    return image;
}

ui::Image* placeFormula(QWidget* parent, const Formula& row) {
    return placeFormula(parent, row, row.image, row.place.topLeft());
}

ui::Image* placeFormula(QWidget* parent, const std::vector<Formula>& table, const char* image) {
    return placeFormula(parent, formulaOf(table, image));
}

ui::Image* placeFormulaOnLineOf(QWidget* parent, const std::vector<Formula>& table, const char* image,
                                const char* beside) {
    // The box stays this row's own; `beside` lends only its text, size, font and alignment, from
    // which the baseline is taken.
    const Formula& row = formulaOf(table, image);
    const Formula& line = formulaOf(table, beside);
    auto* picture = new ui::Image(parent, QString::fromLatin1(image), row.place);
    picture->setPicture(app::formulaPictureOnLineOf(row.text, row.place.size(), row.font, row.alignment,
                                                    line.text, line.place.size(), line.font, line.alignment));
    picture->setTransparent(true);
    return picture;
}

ui::Image* placeBlockLine(QWidget* parent, const std::vector<Formula>& table,
                          const std::vector<const char*>& block, const char* image, const char* name,
                          QPoint topLeft) {
    QStringList lines;
    int line = -1;
    for (const char* each : block) {
        // Tested before the append, so the list's size is the index of this line: Image4 in
        // {Image5, Image4, Image7} gets 1.
        if (qstrcmp(each, image) == 0)
            line = static_cast<int>(lines.size());
        lines << formulaOf(table, each).text;
    }
    if (line < 0)
        throw std::logic_error(std::string(image) + " is no line of its block");
    const Formula& row = formulaOf(table, image);
    auto* picture = new ui::Image(parent, QString::fromLatin1(name), QRect(topLeft, row.place.size()));
    // This row's font and alignment stand for the whole block, which is why its rows must share
    // them.
    picture->setPicture(app::blockFormulaPicture(lines, line, row.place.size(), row.font, row.alignment));
    picture->setTransparent(true);
    return picture;
}

ui::Image* placeBlockLine(QWidget* parent, const std::vector<Formula>& table,
                          const std::vector<const char*>& block, const char* image) {
    return placeBlockLine(parent, table, block, image, image, formulaOf(table, image).place.topLeft());
}

} // namespace theory

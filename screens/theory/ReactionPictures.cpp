#include "ReactionPictures.h"

#include "app/FormulaPicture.h"

#include "ui/Image.h"

#include <stdexcept>

namespace theory {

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

} // namespace theory

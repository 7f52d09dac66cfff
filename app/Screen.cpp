/*
 * Builds a numbered window from its catalogue row, then holds the reveal script that a derived
 * screen sets once its own controls exist.
 */
#include "Screen.h"

#include "Catalogue.h"

#include "engine/RevealScript.h"
#include "ui/Image.h"
#include "ui/Legibility.h"
#include "ui/Picture.h"

namespace app {

Screen::Screen(int number) : ui::Form(QStringLiteral("Form%1").arg(number)), number_(number) {
    const ScreenRow& row = catalogueRow(number);
    setCaption(row.caption);
    if (row.outer)
        setOuterSize(row.size);
    else
        setClientSize(row.size);
    if (row.centred)
        centreOnDesktop();
    else
        setDesignPosition(row.position);
    if (row.ground == ScreenRow::Ground::Colour)
        setColor(row.textsOnIt.empty() ? row.colour : ui::groundFor(row.colour, row.textsOnIt));
    if (row.ground == ScreenRow::Ground::SharedBackground) {
        const ui::Picture picture = ui::Picture::embedded(QStringLiteral("background.bmp"));
        // Made in the base constructor, so controls a derived screen adds later stack above it.
        background_ =
            new ui::Image(client(), QStringLiteral("Image1"), QRect(row.backgroundAt, picture.size()));
        background_->setPicture(picture);
    }
}

} // namespace app

namespace app {

// Defined here because unique_ptr needs the complete RevealScript to delete it, and the header
// only declares that class.
Screen::~Screen() = default;

engine::RevealScript& Screen::setRevealScript(const std::vector<engine::Step>& rows) {
    // A second call destroys the earlier script, so references to it dangle.
    reveal_ = std::make_unique<engine::RevealScript>(*this, rows);
    return *reveal_;
}

} // namespace app

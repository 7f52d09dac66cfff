/*
 * Shows one supervisor's photograph with an Ok button that closes the card, taking the name and
 * the picture from the shared credits.
 */
#include "Unit18.h"

#include "app/Navigation.h"
#include "app/People.h"
#include "app/Photograph.h"

#include "ui/Image.h"
#include "ui/SpeedButton.h"

TForm18::TForm18() : app::Screen(18) {
    const app::Person& supervisor = app::credits().supervisor1;
    setCaption(supervisor.fullName());
    // The photograph fills the top of the client area; the button stands below it.
    Image1 = new ui::Image(client(), "Image1", QRect(QPoint(), designClientSize()));
    // The image box covers the whole client area, but the photograph is asked for at 484 × 355, so
    // it ends above the button at y = 392.
    Image1->setPicture(app::photographOf(supervisor, "portrait_supervisor1.bmp", {484, 355}));
    SpeedButton1 = new ui::SpeedButton(client(), "SpeedButton1", {184, 392, 97, 33}, "Ok");
    SpeedButton1->setFlat(true);
    SpeedButton1->setFontSpec({QStringLiteral("Arial"), 19});
    SpeedButton1->OnClick = [this] { nav::closeSelf(*this); };
}

/*
 * Shows the other supervisor's card, with the person's full name as caption and an Ok button to
 * close it.
 */
#include "Unit19.h"

#include "app/Navigation.h"
#include "app/People.h"
#include "app/Photograph.h"

#include "ui/Image.h"
#include "ui/SpeedButton.h"

TForm19::TForm19() : app::Screen(19) {
    const app::Person& supervisor = app::credits().supervisor2;
    setCaption(supervisor.fullName());
    Image1 = new ui::Image(client(), "Image1", {24, 0, 257, 273});
    Image1->setPicture(app::photographOf(supervisor, "portrait_supervisor2.bmp", {257, 222}));
    // Lies inside the image's box, which reaches y = 273, but below the 222-pixel photograph; made
    // later, it stays on top.
    SpeedButton1 = new ui::SpeedButton(client(), "SpeedButton1", {112, 240, 65, 30}, "Ok");
    SpeedButton1->setFontSpec({QStringLiteral("Arial"), 19});
    SpeedButton1->OnClick = [this] { nav::closeSelf(*this); };
}

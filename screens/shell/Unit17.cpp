#include "Unit17.h"

#include "app/Navigation.h"
#include "app/People.h"
#include "app/Photograph.h"

#include "ui/Colors.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/SpeedButton.h"

namespace {

const ui::FontSpec nameFont{QStringLiteral("Georgia"), 19, true, false, ui::clTeal};

} // namespace

TForm17::TForm17() : app::Screen(17) {
    const app::Credits& credits = app::credits();
    auto photograph = [this](const char* name, QRect place, const app::Person& person, const char* portrait) {
        auto* image = new ui::Image(client(), name, place);
        image->setPicture(app::photographOf(person, portrait, place.size()));
        return image;
    };
    // The second photograph is larger than its box in the design; it is fitted to what the box shows.
    // The two portraits side by side at one height, each name the same few pixels under its own.
    Image2 = photograph("Image2", {48, 8, 321, 376}, credits.programmer1, "portrait_programmer1.bmp");
    Label1 = new ui::Label(client(), "Label1", {64, 392}, nameFont, credits.programmer1.listedName());
    Image1 = photograph("Image1", {424, 8, 337, 376}, credits.programmer2, "portrait_programmer2.bmp");
    Label2 = new ui::Label(client(), "Label2", {432, 392}, nameFont, credits.programmer2.listedName());
    SpeedButton1 = new ui::SpeedButton(client(), "SpeedButton1", {16, 424, 81, 22}, "Ok");
    SpeedButton1->setFlat(true);
    SpeedButton1->setFontSpec({QStringLiteral("Arial"), 21, false, false, ui::clGreen});
    SpeedButton1->OnClick = [this] { nav::closeSelf(*this); };
}

#include "Unit31.h"

#include "screens/theory/ReactionPictures.h"
#include "screens/theory/Unit32.h"

#include "ui/Colors.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Picture.h"

TForm31::TForm31() : app::Screen(31) {
    Image1 = sharedBackground();
    const ui::FontSpec heading{QStringLiteral("MS Sans Serif"), 24, true, false, ui::clWhite};
    const ui::FontSpec headingStressed{QStringLiteral("MS Sans Serif"), 24, true, false, ui::clYellow};
    const ui::FontSpec line{QStringLiteral("Arial"), 19, false, false, ui::clWhite};
    const ui::FontSpec stressed{QStringLiteral("Arial"), 19, false, false, ui::clYellow};
    auto label = [this](const char* name, QPoint place, const ui::FontSpec& font, const char* text) {
        return new ui::Label(client(), name, place, font, QString::fromUtf8(text));
    };
    auto picture = [this](const char* name, QPoint place, const QString& file) {
        const ui::Picture drawn = ui::Picture::embedded(file);
        auto* image = new ui::Image(client(), name, QRect(place, drawn.size()));
        image->setPicture(drawn);
        image->setTransparent(true);
        return image;
    };
    // The oxygen lesson's own equations, placed for this page.
    auto formula = [this](const char* name, const char* lessonImage, QPoint place) {
        return theory::placeFormula(client(), theory::formulaOf(TForm32::formulas(), lessonImage), name,
                                    place);
    };

    Label1 = label("Label1", {16, 8}, heading, "Атмосферная коррозия - ");
    Label2 = label("Label2", {336, 8}, headingStressed, "это электрохимический процесс. ");
    Image2 = new ui::Image(client(), "Image2", {16, 56, 345, 225});
    Image2->setPicture(ui::Picture::embedded(QStringLiteral("rusting_drop.bmp")));
    Label3 = label("Label3", {384, 56}, line, "Ржавление железа есть не что иное, как");
    Label4 = label("Label4", {384, 84}, stressed, "анодная реакция:");
    Image3 = formula("Image3", "Image2", {408, 108});
    Label5 = label("Label5", {384, 164}, stressed, "Катодная реакция -");
    Label6 = label("Label6", {560, 164}, line, "восстановление атмосферного кислорода:  ");
    Image4 = formula("Image4", "Image3", {408, 192});
    Label7 = label("Label7", {384, 244}, line, "Суммарное уравнение процессов:");
    Image5 = picture("Image5", {408, 272}, QStringLiteral("rule_oxygen.bmp"));
    Image6 = formula("Image6", "Image4", {408, 279});
    Label8 = label("Label8", {16, 336}, line,
                   "Образовавшийся гидроксид окисляется кислородом воздуха до гидратированного оксида");
    Label9 = label("Label9", {16, 360}, line, "железа (III)  (ржавчины) :");
    Image7 = formula("Image7", "Image6", {40, 392});
    Image8 = picture("Image8", {256, 422}, QStringLiteral("arrow_to_water.bmp"));
    Image9 = picture("Image9", {312, 422}, QStringLiteral("arrow_to_rust.bmp"));
    Image10 = formula("Image10", "Image10", {216, 454});
    Image11 = formula("Image11", "Image9", {312, 454});
    Label10 = label("Label10", {560, 392}, headingStressed, "Протекторная защита");
    Image12 = new ui::Image(client(), "Image12", {560, 424, 417, 249});
    Image12->setPicture(ui::Picture::embedded(QStringLiteral("protector_protection.bmp")));
}

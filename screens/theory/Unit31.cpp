#include "Unit31.h"

#include "screens/common/DesignControls.h"
#include "screens/common/Paragraph.h"
#include "screens/theory/ReactionPictures.h"
#include "screens/theory/Unit32.h"

#include "ui/Colors.h"
#include "ui/Image.h"
#include "ui/Label.h"

using namespace controls;

TForm31::TForm31() : app::Screen(31) {
    Image1 = sharedBackground();
    QWidget* on = client();
    const ui::FontSpec heading{QStringLiteral("MS Sans Serif"), 24, true, false, ui::clWhite};
    const ui::FontSpec headingStressed{QStringLiteral("MS Sans Serif"), 24, true, false, ui::clYellow};
    const ui::FontSpec line{QStringLiteral("Arial"), 19, false, false, ui::clWhite};
    const ui::FontSpec stressed{QStringLiteral("Arial"), 19, false, false, ui::clYellow};
    // The oxygen lesson's own equations, placed for this page.
    auto formula = [on](const char* name, const char* lessonImage, QPoint place) {
        return theory::placeFormula(on, theory::formulaOf(TForm32::formulas(), lessonImage), name, place);
    };

    Label1 = addLabel(on, "Label1", {16, 8}, heading, QStringLiteral("Атмосферная коррозия - "));
    Label2 =
        addLabel(on, "Label2", {336, 8}, headingStressed, QStringLiteral("это электрохимический процесс. "));
    Image2 = addPicture(on, "Image2", {16, 56, 345, 225}, QStringLiteral("rusting_drop.bmp"), false);
    Label3 =
        addLabel(on, "Label3", {384, 56}, line, QStringLiteral("Ржавление железа есть не что иное, как"));
    Label4 = addLabel(on, "Label4", {384, 84}, stressed, QStringLiteral("анодная реакция:"));
    auto halfReaction = [on](const char* name, const char* lessonImage, QPoint place) {
        return theory::placeBlockLine(on, TForm32::formulas(), TForm32::halfReactions(), lessonImage, name,
                                      place);
    };
    Image3 = halfReaction("Image3", "Image2", {408, 108});
    Label5 = addLabel(on, "Label5", {384, 164}, stressed, QStringLiteral("Катодная реакция -"));
    Label6 =
        addLabel(on, "Label6", {560, 164}, line, QStringLiteral("восстановление атмосферного кислорода:  "));
    Image4 = halfReaction("Image4", "Image3", {408, 192});
    Label7 = addLabel(on, "Label7", {384, 244}, line, QStringLiteral("Суммарное уравнение процессов:"));
    Image5 = addKeyedPicture(on, "Image5", {408, 272}, QStringLiteral("rule_oxygen.bmp"));
    Image6 = formula("Image6", "Image4", {408, 279});
    Label8 = addLabel(
        on, "Label8", {16, 336}, line,
        QStringLiteral("Образовавшийся гидроксид окисляется кислородом воздуха до гидратированного оксида"));
    Label9 = addLabel(on, "Label9", {16, 360}, line, QStringLiteral("железа (III)  (ржавчины) :"));
    Image7 = formula("Image7", "Image6", {40, 392});
    Image8 = addKeyedPicture(on, "Image8", {256, 422}, QStringLiteral("arrow_to_water.bmp"));
    Image9 = addKeyedPicture(on, "Image9", {312, 422}, QStringLiteral("arrow_to_rust.bmp"));
    Image10 = formula("Image10", "Image10", {216, 454});
    Image11 = formula("Image11", "Image9", {312, 454});
    Label10 = addLabel(on, "Label10", {560, 392}, headingStressed, QStringLiteral("Протекторная защита"));
    Image12 =
        addPicture(on, "Image12", {560, 424, 417, 249}, QStringLiteral("protector_protection.bmp"), false);
    // "Катодная реакция — восстановление атмосферного кислорода:" is one line of words.
    controls::setAsParagraph(on, {controls::words(Label5), controls::words(Label6)},
                             {designClientSize().width() - 8, 28});
}

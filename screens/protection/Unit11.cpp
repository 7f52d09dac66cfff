#include "Unit11.h"

#include "screens/common/DesignControls.h"
#include "screens/common/Paragraph.h"

#include "app/Navigation.h"
#include "app/Screens.h"

#include "ui/Colors.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/SpeedButton.h"

#include "screens/protection/Unit30.h"

using namespace controls;

namespace {

using engine::start;

// The heading stays; only the seven lines are typed. Step 6 allows one tick more than its text.
std::vector<engine::Step> lessonScript() {
    // clang-format off
    //  Timer      ms  Target    Text typed                                                          Length Limit Every tick also At end
    return {
        {"Timer1", 40, "Label1", "заключается в том, что защищаемая ",                               34,    34,   {},             {start("Timer2")}},
        {"Timer2", 40, "Label2", "конструкция, находящаяся в среде электролита (например, ",         56,    56,   {},             {start("Timer3")}},
        {"Timer3", 40, "Label4", "в почвенной воде), присоединяется к катоду внешнего источника ",   62,    62,   {},             {start("Timer4")}},
        {"Timer4", 40, "Label5", "тока и выполняет роль катода. Кусок старого металла (рельс, ",     60,    60,   {},             {start("Timer5")}},
        {"Timer5", 40, "Label6", "балка), присоединенный к аноду внешнего источника тока, ",         56,    56,   {},             {start("Timer6")}},
        {"Timer6", 40, "Label7", "погружают в эту же среду. В процессе коррозии этот кусок ",        57,    58,   {},             {start("Timer7")}},
        {"Timer7", 40, "Label8", "металла выполняет роль анода и разрушается. ",                     44,    44,   {},             {}},
    };
    // clang-format on
}

} // namespace

TForm11::TForm11() : app::Screen(11) {
    buildDesign();
    setRevealScript(lessonScript());
    // The name of the method and what it is: one sentence beside the scheme.
    std::vector<controls::Part> sentence;
    for (ui::Label* part : {Label3, Label1, Label2, Label4, Label5, Label6, Label7, Label8})
        sentence.push_back(controls::words(part));
    controls::setAsParagraph(client(), sentence, {Image2->x() - 8, 24, 16});
    SpeedButton4->OnClick = [this] { SpeedButton4Click(); };
    OnShow = [this] { FormShow(); };
}

void TForm11::buildDesign() {
    Image1 = sharedBackground();
    QWidget* on = client();
    const ui::FontSpec line = arial(19, ui::clWhite);
    const ui::FontSpec link{QStringLiteral("MS Sans Serif"), 24, false, false, ui::clNavy};

    // clang-format off
    Label3 = addLabel(on, "Label3", {32, 16}, arial(24, ui::clYellow), QStringLiteral("Катодная защита"));
    Label1 = addLabel(on, "Label1", {232, 16}, line);
    Label2 = addLabel(on, "Label2", {16, 40}, line);
    Label4 = addLabel(on, "Label4", {16, 64}, line);
    Label5 = addLabel(on, "Label5", {16, 88}, line);
    Label6 = addLabel(on, "Label6", {16, 112}, line);
    Label7 = addLabel(on, "Label7", {16, 136}, line);
    Label8 = addLabel(on, "Label8", {16, 160}, line);
    Image2 = addPicture(on, "Image2", {600, 24, 249, 225}, QStringLiteral("cathodic_protection_scheme.bmp"), false); // 250 × 225
    SpeedButton4 = addButton(on, "SpeedButton4", {8, 192, 273, 33}, QStringLiteral("Протекторная защита"), link, false);
    // clang-format on
}

void TForm11::FormShow() {
    reveal().restart();
}

// The protector window covers the lesson, which goes on typing under it.
void TForm11::SpeedButton4Click() {
    nav::openOver(*Form30);
}

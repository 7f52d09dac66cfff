#include "Unit10.h"

#include "screens/common/DesignControls.h"
#include "screens/common/Paragraph.h"

#include "ui/Colors.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Messages.h"

using namespace controls;

namespace {

using engine::show;
using engine::start;

std::vector<engine::Step> lessonScript() {
    // clang-format off
    //  Timer       ms  Target     Text typed                                                     Length Limit Every tick also   At end
    return {
        {"Timer1",  40, "Label1",  "О б р а б о т к а    к о р р о з и о н н о й   с р е д ы ",  57,    57,   {},               {start("Timer2")}},
        {"Timer2",  40, "Label2",  "Деаэрация ",                                                  10,    10,   {show("Image3")}, {start("Timer3")}},
        {"Timer3",  40, "Label3",  "- это удаление кислорода ",                                   25,    25,   {},               {start("Timer4")}},
        {"Timer4",  40, "Label4",  "Применение ингибиторов ",                                     23,    23,   {show("Image2")}, {start("Timer5")}},
        {"Timer5",  40, "Label6",  "например, ",                                                  10,    10,   {},               {start("Timer6")}},
        {"Timer6",  40, "Label7",  ", ",                                                          2,     2,    {show("Image4")}, {start("Timer7")}},
        {"Timer7",  40, "Label8",  ", ",                                                          2,     2,    {show("Image5")}, {start("Timer8")}},
        {"Timer8",  40, "Label9",  "и др. ",                                                      6,     6,    {show("Image6")}, {start("Timer9")}},
        {"Timer9",  40, "Label10", "Ингибиторы адсорбируются на поверхности ",                    40,    40,   {},               {start("Timer10")}},
        {"Timer10", 40, "Label11", "металла, образуя тонкие пленки, при этом они ",               45,    45,   {},               {start("Timer11")}},
        {"Timer11", 40, "Label5",  "препятствуют катодному и анодному процессам. ",               45,    45,   {},               {}},
    };
    // clang-format on
}

} // namespace

TForm10::TForm10() : app::Screen(10) {
    buildDesign();
    setRevealScript(lessonScript());
    // The inhibitors are listed in one sentence, each formula among the words, each comma after it.
    controls::setAsParagraph(client(),
                             {words(Label6), formulaPart(Image4, QStringLiteral("NaNO_2")), words(Label7),
                              formulaPart(Image5, QStringLiteral("K_2CrO_4")), words(Label8),
                              formulaPart(Image6, QStringLiteral("Na_3PO_4")), words(Label9)},
                             {Label2->x() - 16, 48});
    Label4->OnClick = [this] { Label4Click(); };
    OnShow = [this] { FormShow(); };
}

void TForm10::buildDesign() {
    Image1 = sharedBackground();
    QWidget* on = client();
    const ui::FontSpec line = arial(19, ui::clWhite);

    // In design order: a later control lies on top where their boxes meet.
    // clang-format off
    Label1 = addLabel(on, "Label1", {112, 8}, arial(21, ui::clYellow, underlined));
    Image2 = addPicture(on, "Image2", {248, 24, 41, 41}, QStringLiteral("arrow_down_left.bmp"), true);  // 39 × 40
    Image3 = addPicture(on, "Image3", {440, 24, 41, 41}, QStringLiteral("arrow_down_right.bmp"), true); // 50 × 40
    Label4 = addLabel(on, "Label4", {32, 56}, arial(21, ui::clYellow, italic));
    Label2 = addLabel(on, "Label2", {456, 64}, arial(21, ui::clYellow));
    Label3 = addLabel(on, "Label3", {456, 96}, line);
    // "например, NaNO₂, K₂CrO₄," and "Na₃PO₄ и др." are two lines of text: each formula on its line's
    // baseline at the text's size, each comma right after its formula.
    Image5 = addInlineFormula(on, "Image5", {175, 104}, 64, QStringLiteral("K_2CrO_4"), line);
    Image4 = addInlineFormula(on, "Image4", {104, 104}, 60, QStringLiteral("NaNO_2"), line);
    Label6 = addLabel(on, "Label6", {8, 104}, line);
    Label7 = addLabel(on, "Label7", {164, 104}, line);
    Label8 = addLabel(on, "Label8", {239, 104}, line);
    Image6 = addInlineFormula(on, "Image6", {16, 152}, 64, QStringLiteral("Na_3PO_4"), line);
    Label9 = addLabel(on, "Label9", {85, 152}, line);
    Label10 = addLabel(on, "Label10", {24, 192}, line);
    Label11 = addLabel(on, "Label11", {16, 224}, line);
    Label5 = addLabel(on, "Label5", {16, 256}, line);
    // clang-format on
    Label4->setCursor(Qt::PointingHandCursor);
}

void TForm10::FormShow() {
    reveal().restart();
}

// The box is modal, but the lessons go on typing behind it.
void TForm10::Label4Click() {
    ui::showMessage(QStringLiteral("Вещества, замедляющие коррозию"));
}

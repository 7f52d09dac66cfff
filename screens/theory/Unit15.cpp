#include "Unit15.h"

#include "screens/common/DesignControls.h"
#include "screens/common/Paragraph.h"

#include "app/Navigation.h"
#include "app/Screens.h"

#include "ui/Colors.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Picture.h"

#include "screens/theory/Unit13.h"

namespace {

using controls::arial;

using engine::show;
using engine::start;

// The lesson, at 40 ms a character; each bullet comes in with the first character of its line.
std::vector<engine::Step> lessonScript() {
    // clang-format off
    //  Timer       ms  Target     Text typed                                                Length Limit Every tick also   At end
    return {
        {"Timer1",  40, "Label1",  "КОРРОЗИЯ ",                                              9,     9,    {},               {start("Timer2")}},
        {"Timer2",  40, "Label2",  "- это разрушение металлов и сплавов вследствие ",        47,    47,   {},               {start("Timer3")}},
        {"Timer3",  40, "Label3",  "взаимодействия их с окружающей средой ",                 38,    38,   {},               {start("Timer4")}},
        {"Timer4",  40, "Label4",  "Примеры коррозии: ",                                     18,    18,   {},               {start("Timer5")}},
        {"Timer5",  40, "Label5",  "ржавление железа на воздухе ",                           28,    28,   {show("Image2")}, {start("Timer6")}},
        {"Timer6",  40, "Label6",  "образование окалины на железе при высокой температуре ", 54,    54,   {show("Image3")}, {start("Timer7")}},
        {"Timer7",  40, "Label7",  "растворение металлов в кислотах ",                       32,    32,   {show("Image4")}, {start("Timer8")}},
        {"Timer8",  40, "Label8",  "В результате коррозии ухудшаются свойства металлов: ",   52,    52,   {},               {start("Timer9")}},
        {"Timer9",  40, "Label10", "возрастает трение между движущимися деталями машин ",    51,    51,   {show("Image5")}, {start("Timer10")}},
        {"Timer10", 40, "Label9",  "уменьшается прочность и пластичность ",                  37,    37,   {show("Image6")}, {start("Timer11")}},
        {"Timer11", 40, "Label11", "нарушаются размеры деталей ",                            27,    27,   {show("Image7")}, {}},
    };
    // clang-format on
}

} // namespace

TForm15::TForm15() : app::Screen(15) {
    buildDesign();
    setRevealScript(lessonScript());
    // The term and its definition are one sentence, its further line under the definition's start.
    controls::Measure definition{designClientSize().width() - 8, 28};
    definition.hangUnderBody = true;
    controls::setAsParagraph(
        client(), {controls::words(Label1), controls::words(Label2), controls::words(Label3)}, definition);
    Image3->OnClick = [this] { Image3Click(); };
    Image3->setAccessibleName(QStringLiteral("Газовая коррозия")); // the arrow leads to that lesson
    OnShow = [this] { FormShow(); };
}

void TForm15::buildDesign() {
    Image1 = sharedBackground();
    const ui::FontSpec term = arial(24, ui::clYellow);
    const ui::FontSpec definition = arial(21, ui::clWhite);
    const ui::FontSpec heading = arial(19, ui::clYellow);
    const ui::FontSpec line = arial(19, ui::clWhite);
    auto label = [this](const char* name, QPoint place, const ui::FontSpec& font) {
        return controls::addLabel(client(), name, place, font);
    };
    auto bullet = [this](const char* name, QPoint place, const QString& picture) {
        return controls::addKeyedPicture(client(), name, place, picture);
    };
    const QString arrow = QStringLiteral("arrow_red.bmp"); // 41 × 49
    const QString ball = QStringLiteral("ball_red.bmp");   // 17 × 25

    // In design order: a later control lies on top where their boxes meet.
    Label1 = label("Label1", {8, 24}, term);
    Label2 = label("Label2", {164, 24}, definition);
    Label3 = label("Label3", {176, 56}, definition);
    Label4 = label("Label4", {40, 80}, heading);
    Label5 = label("Label5", {64, 120}, line);
    // The three examples on one pitch, each arrow beside its line.
    Label6 = label("Label6", {64, 164}, line);
    Label7 = label("Label7", {64, 208}, line);
    Image2 = bullet("Image2", {16, 104}, arrow);
    Image3 = bullet("Image3", {16, 148}, arrow);
    Image4 = bullet("Image4", {16, 192}, arrow);
    Label8 = label("Label8", {40, 248}, heading);
    Label10 = label("Label10", {120, 288}, line);
    Label9 = label("Label9", {120, 328}, line);
    Label11 = label("Label11", {120, 368}, line);
    Image5 = bullet("Image5", {88, 288}, ball);
    Image6 = bullet("Image6", {88, 328}, ball);
    Image7 = bullet("Image7", {88, 368}, ball);

    // Image2 looks like a link as much as Image3, though only Image3 leads anywhere.
    Image2->setCursor(Qt::PointingHandCursor);
    Image3->setCursor(Qt::PointingHandCursor);
}

void TForm15::FormShow() {
    reveal().restart();
}

void TForm15::Image3Click() {
    nav::openOver(*Form13);
}

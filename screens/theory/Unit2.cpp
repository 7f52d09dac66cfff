#include "Unit2.h"

#include "screens/common/DesignControls.h"

#include "ui/Colors.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Picture.h"

namespace {

using controls::arial;

using engine::show;
using engine::start;

// The lesson, at 40 ms a character; each picture comes in with the first character of its name.
std::vector<engine::Step> lessonScript() {
    // clang-format off
    //  Timer       ms  Target     Text typed                                                        Length Limit Every tick also   At end
    return {
        {"Timer1",  40, "Label5",  "По характеру разрушения поверхности металла коррозия бывает: ", 61,    60,   {},               {start("Timer2")}},
        {"Timer2",  40, "Label7",  "равномерная ",                                                   12,    12,   {show("Image2")}, {start("Timer3")}},
        {"Timer3",  40, "Label18", "(общая) ",                                                       8,     8,    {},               {start("Timer4")}},
        {"Timer4",  40, "Label1",  "распределяется по всей ",                                        23,    23,   {},               {start("Timer5")}},
        {"Timer5",  40, "Label2",  "поверхности металла ",                                           20,    20,   {},               {start("Timer6")}},
        {"Timer6",  40, "Label10", "точечная ",                                                      9,     9,    {show("Image3")}, {start("Timer7")}},
        {"Timer7",  40, "Label8",  "пятна ",                                                         6,     6,    {show("Image4")}, {start("Timer8")}},
        {"Timer8",  40, "Label11", "питтинг ",                                                       8,     8,    {show("Image5")}, {start("Timer9")}},
        {"Timer9",  40, "Label9",  "местная коррозия ",                                              17,    17,   {show("Image6")}, {start("Timer10")}},
        {"Timer10", 40, "Label3",  "сосредоточена на отдельных участках и проявляется ",             50,    50,   {},               {start("Timer11")}},
        {"Timer11", 40, "Label4",  "в виде точек, пятен и язв ",                                     26,    26,   {},               {}},
    };
    // clang-format on
}

} // namespace

TForm2::TForm2() : app::Screen(2) {
    buildDesign();
    setRevealScript(lessonScript());
    FormCreate();
    OnShow = [this] { FormShow(); };
}

void TForm2::buildDesign() {
    Image1 = sharedBackground();
    auto label = [this](const char* name, QPoint place, const ui::FontSpec& font) {
        return controls::addLabel(client(), name, place, font);
    };
    enum Placing { Centred = 1, Transparent = 2 };
    auto picture = [this](const char* name, QRect frame, const char* file, int placing) {
        auto* image = new ui::Image(client(), name, frame);
        image->setPicture(ui::Picture::embedded(QString::fromLatin1(file)));
        image->setCentred(placing & Centred);
        image->setTransparent(placing & Transparent);
        return image;
    };

    // clang-format off
    // In design order: a later control lies on top where their boxes meet.
    Image7  = picture("Image7",  {8, 16, 41, 41},     "arrow_blue.bmp",      Transparent);
    Label5  = label("Label5",    {56, 24},            arial(19, ui::clWhite));
    Image2  = picture("Image2",  {32, 80, 129, 121},  "section_uniform.bmp", Centred);
    Label7  = label("Label7",    {24, 208},           arial(20, ui::clYellow));
    Label18 = label("Label18",   {56, 240},           arial(19, ui::clYellow));
    Label1  = label("Label1",    {16, 280},           arial(19, ui::clWhite));
    Label2  = label("Label2",    {16, 312},           arial(19, ui::clWhite));
    Image3  = picture("Image3",  {272, 72, 137, 129}, "section_points.bmp",  Centred);
    Label10 = label("Label10",   {288, 208},          arial(24, ui::clYellow));
    Image4  = picture("Image4",  {440, 72, 137, 129}, "section_spots.bmp",   Centred);
    Label8  = label("Label8",    {464, 208},          arial(24, ui::clYellow));
    Image5  = picture("Image5",  {608, 72, 137, 129}, "section_pits.bmp",    Centred);
    Label11 = label("Label11",   {624, 208},          arial(24, ui::clYellow));
    Image6  = picture("Image6",  {288, 232, 465, 81}, "brace_yellow.bmp",    Transparent);
    Label9  = label("Label9",    {392, 296},          arial(24, ui::clWhite, controls::bold));
    Label3  = label("Label3",    {296, 336},          arial(19, ui::clWhite));
    Label4  = label("Label4",    {296, 368},          arial(19, ui::clWhite));
    // clang-format on
}

// The lesson is empty and idle from the start, before anything shows it.
void TForm2::FormCreate() {
    reveal().stopAllSteps();
    reveal().emptyLabels();
    reveal().hideRevealed();
    reveal().RevealPos = 0;
}

void TForm2::FormShow() {
    reveal().restart();
}

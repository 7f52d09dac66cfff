/*
 * Fills a help page with a heading and twelve lines of fixed text, all made in the constructor
 * from one table. Each row ties a member pointer to a design name, a place, a font and a caption,
 * so the member and the name in a row must stay in step.
 */
#include "Unit33.h"

#include "LabelTable.h"

#include "ui/Colors.h"

TForm33::TForm33() : app::Screen(33) {
    const ui::FontSpec heading{QStringLiteral("MS Sans Serif"), 24, true, false, ui::clWhite};
    // Long sentences are broken by hand over several labels: the closing one runs through Label11,
    // Label12 and Label13 at tops 264, 288 and 312, 24 pixels apart. Rewording one row may mean
    // moving words to the next.
    const ui::FontSpec line{QStringLiteral("MS Sans Serif"), 16, true, false, ui::clWhite};
    // clang-format off
    shell::makeLabels<TForm33>(*this, {
        {&TForm33::Label1,  "Label1",  {208, 8},   heading, "Как работать с программой"},
        {&TForm33::Label2,  "Label2",  {56, 48},   line,    "1) Выбрать один из пунктов \"Кислородная или водородная деполяризация\""},
        {&TForm33::Label3,  "Label3",  {56, 72},   line,    "2) Выбрать неоходимые элементы: анод и катод. "},
        {&TForm33::Label6,  "Label6",  {88, 96},   line,    "Для выбора:"},
        {&TForm33::Label4,  "Label4",  {200, 112}, line,    "анода-нажать левую кнопку мыши,"},
        {&TForm33::Label5,  "Label5",  {200, 136}, line,    "катода- правую кнопку мыши."},
        {&TForm33::Label7,  "Label7",  {56, 160},  line,    "3) Выбрать правильные реакции, протекающие на аноде и на катоде"},
        {&TForm33::Label8,  "Label8",  {56, 184},  line,    "4) Расставить коэффициенты"},
        {&TForm33::Label9,  "Label9",  {56, 208},  line,    "5) Составить суммарное уравнение"},
        {&TForm33::Label10, "Label10", {56, 232},  line,    "6) Определить продукт коррозии"},
        {&TForm33::Label11, "Label11", {56, 264},  line,    "В результате преподаватель получает объективную оценку знаний,"},
        {&TForm33::Label12, "Label12", {8, 288},   line,    "показанных студентом, и может судить о том, насколько студент"},
        {&TForm33::Label13, "Label13", {8, 312},   line,    "подготовлен по данной теме."},
    });
    // clang-format on
}

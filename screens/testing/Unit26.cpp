#include "Unit26.h"

#include "FinalTest.h"

#include "ui/Colors.h"

namespace {

using namespace assessment;

FinalOption at(int question, int option, const char* radio, int top, bool right = false) {
    return {question, option, radio, QRect(112, top, 17, 17), right};
}

const FinalScreen& design() {
    // clang-format off
    static const FinalScreen screen{
        26,
        {16, 16, 73, 537},
        ui::clActiveCaption,
        {
            markNumber("Label3",  {16, 8},   "1. "),
            markNumber("Label4",  {16, 56},  "2. "),
            markNumber("Label5",  {16, 96},  "3."),
            markNumber("Label6",  {16, 144}, "4."),
            markNumber("Label12", {16, 200}, "5."),
            markNumber("Label13", {16, 256}, "6."),
            markNumber("Label14", {16, 312}, "7."),
            markNumber("Label15", {16, 368}, "8."),
            markNumber("Label20", {16, 424}, "9. "),
            markNumber("Label21", {8, 472},  "10."),
            markNumber("Label22", {8, 512},  "11. "),
        },
        {
            finalQuestion("Label1",  {104, 16},  "5. Продукт коррозии железного изделия покрытого свинцом во влажном "),
            finalQuestion("Label2",  {120, 40},  "воздухе ..."),
            finalQuestion("Label7",  {104, 184}, "6. Тип покрытия железа оловом ..."),
            // 3 px left of the other questions: the longest line keeps 4 px clear of the window's edge.
            finalQuestion("Label11", {101, 288}, "7. Уравнение катодного процесса оцинкованного свинца в кислой среде ..."),
            finalQuestion("Label16", {104, 432}, "8. Металл, на котором выделяется водород, если совместно цинковую"),
            finalQuestion("Label17", {120, 456}, "и серебряную пластинки опустили в раствор кислоты ... "),

            finalFormula("Image2",  {136, 56, 73, 33},   "Fe(OH)_2", 60),
            finalFormula("Image3",  {136, 88, 73, 33},   "Fe(OH)_3", 92),
            finalFormula("Image4",  {136, 120, 33, 25},  "O_2", 124),
            finalFormula("Image5",  {136, 152, 33, 25},  "H_2", 156),
            finalOption("Label8",  {144, 208}, "катодное"),
            finalOption("Label9",  {144, 232}, "анодное"),
            finalOption("Label10", {144, 256}, "протекторное"),
            finalFormula("Image14", {136, 304, 177, 33}, "2H_2O + 2\\e = H_2 + 2OH^-", 312),
            finalFormula("Image15", {136, 336, 121, 33}, "2H^+ + 2\\e = H_2", 336),
            finalFormula("Image16", {136, 352, 177, 33}, "2H_2O + O_2 + 4\\e = 4OH^-", 360),
            finalFormula("Image17", {136, 376, 121, 33}, "Zn − 2\\e = Zn^{2+}", 384),
            finalOption("Label18", {136, 488}, " серебро"),
            finalOption("Label19", {136, 512}, " цинк"),
        },
        {
            {5, "Panel2", {112, 60, 17, 113}},
            {6, "Panel3", {112, 210, 17, 65}},
            {7, "Panel4", {112, 312, 17, 89}},
            {8, "Panel5", {112, 492, 17, 41}},
        },
        {
        //     Q  Opt Radio          Row top  Right
            at(5, 1, "RadioButton1",  60),
            at(5, 2, "RadioButton2",  92,     true),
            at(5, 3, "RadioButton3",  124),
            at(5, 4, "RadioButton4",  156),
            at(6, 1, "RadioButton5",  210,    true),
            at(6, 2, "RadioButton6",  234),
            at(6, 3, "RadioButton7",  258),
            at(7, 1, "RadioButton8",  312),
            at(7, 2, "RadioButton9",  336,    true),
            at(7, 3, "RadioButton10", 360),
            at(7, 4, "RadioButton11", 384),
            at(8, 1, "RadioButton12", 492,    true),
            {8, 2, "RadioButton13", {113, 516, 16, 17}, false},
        },
        {
            {6, {"Label7", "Label8", "Label9", "Label10", "Panel3", "RadioButton5", "RadioButton6", "RadioButton7"}},
            {7, {"Label11", "Image14", "Image15", "Image16", "Image17", "Panel4", "RadioButton8", "RadioButton9", "RadioButton10", "RadioButton11"}},
            {8, {"Label16", "Label17", "Label18", "Label19", "Panel5", "RadioButton12", "RadioButton13"}},
        },
    };
    // clang-format on
    return screen;
}

} // namespace

TForm26::TForm26() : app::Screen(26) {
    buildFinalScreen(*this, design());
}

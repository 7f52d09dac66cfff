#include "Unit26.h"

#include "FinalTest.h"

#include "ui/Colors.h"

namespace {

using namespace assessment;

FinalOption at(int question, int option, const char* radio, int top) {
    return {question, option, radio, QRect(112, top, 17, 17)};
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
            finalQuestion("Label1",  {104, 16},  5, 0),
            finalQuestion("Label2",  {120, 40},  5, 1),
            finalQuestion("Label7",  {104, 184}, 6, 0),
            // 3 px left of the other questions: the longest line keeps 4 px clear of the window's edge.
            finalQuestion("Label11", {101, 288}, 7, 0),
            finalQuestion("Label16", {104, 432}, 8, 0),
            finalQuestion("Label17", {120, 456}, 8, 1),

            finalOptionFormula("Image2",  {136, 56, 73, 33},   5, 1, 60),
            finalOptionFormula("Image3",  {136, 88, 73, 33},   5, 2, 92),
            finalOptionFormula("Image4",  {136, 120, 33, 25},  5, 3, 124),
            finalOptionFormula("Image5",  {136, 152, 33, 25},  5, 4, 156),
            finalOption("Label8",  {144, 208}, 6, 1),
            finalOption("Label9",  {144, 232}, 6, 2),
            finalOption("Label10", {144, 256}, 6, 3),
            finalOptionFormula("Image14", {136, 304, 177, 33}, 7, 1, 312),
            finalOptionFormula("Image15", {136, 336, 121, 33}, 7, 2, 336),
            finalOptionFormula("Image16", {136, 352, 177, 33}, 7, 3, 360),
            finalOptionFormula("Image17", {136, 376, 121, 33}, 7, 4, 384),
            finalOption("Label18", {136, 488}, 8, 1),
            finalOption("Label19", {136, 512}, 8, 2),
        },
        {
            {5, "Panel2", {112, 60, 17, 113}},
            {6, "Panel3", {112, 210, 17, 65}},
            {7, "Panel4", {112, 312, 17, 89}},
            {8, "Panel5", {112, 492, 17, 41}},
        },
        {
        //     Q  Opt Radio          Row top
            at(5, 1, "RadioButton1",  60),
            at(5, 2, "RadioButton2",  92),
            at(5, 3, "RadioButton3",  124),
            at(5, 4, "RadioButton4",  156),
            at(6, 1, "RadioButton5",  210),
            at(6, 2, "RadioButton6",  234),
            at(6, 3, "RadioButton7",  258),
            at(7, 1, "RadioButton8",  312),
            at(7, 2, "RadioButton9",  336),
            at(7, 3, "RadioButton10", 360),
            at(7, 4, "RadioButton11", 384),
            at(8, 1, "RadioButton12", 492),
            {8, 2, "RadioButton13", {113, 516, 16, 17}},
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

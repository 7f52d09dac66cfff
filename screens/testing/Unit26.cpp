/*
 * Builds the middle screen of the final test from a constant table and adds no behaviour of its
 * own. Questions, options, panels and radio buttons in the table are linked by question and option
 * number, while the later lists refer to controls by name.
 */
#include "Unit26.h"

#include "FinalTest.h"

#include "ui/Colors.h"

namespace {

using namespace assessment;

const FinalScreen& design() {
    // clang-format off
    static const FinalScreen screen{
        26,
        {16, 16, 73, 537},
        ui::clActiveCaption,
        // The labels of the numbers 1 to 11.
        {"Label3", "Label4", "Label5", "Label6", "Label12", "Label13", "Label14", "Label15", "Label20", "Label21", "Label22"},
        {
        //                 Name       Line  Q  Part
            finalQuestion("Label1",  16,   5, 0),
            finalQuestion("Label2",  39,   5, 1),
            finalQuestion("Label7",  164,  6, 0),
            finalQuestion("Label11", 266,  7, 0),
            finalQuestion("Label16", 391,  8, 0),
            finalQuestion("Label17", 414,  8, 1),

        //                       Name       Line Picture     Q  Option
            finalOptionFormula("Image2",  63,  {73, 33},  5, 1),
            finalOptionFormula("Image3",  86,  {73, 33},  5, 2),
            finalOptionFormula("Image4",  109, {33, 25},  5, 3),
            finalOptionFormula("Image5",  132, {33, 25},  5, 4),
            finalOption("Label8",  188, 6, 1),
            finalOption("Label9",  211, 6, 2),
            finalOption("Label10", 234, 6, 3),
            finalOptionFormula("Image14", 290, {177, 33}, 7, 1),
            finalOptionFormula("Image15", 313, {121, 33}, 7, 2),
            finalOptionFormula("Image16", 336, {177, 33}, 7, 3),
            finalOptionFormula("Image17", 359, {121, 33}, 7, 4),
            finalOption("Label18", 438, 8, 1),
            finalOption("Label19", 461, 8, 2),
        },
        {{5, "Panel2"}, {6, "Panel3"}, {7, "Panel4"}, {8, "Panel5"}},
        {
        //   Q  Opt Radio           Line
            {5, 1, "RadioButton1",  63},
            {5, 2, "RadioButton2",  86},
            {5, 3, "RadioButton3",  109},
            {5, 4, "RadioButton4",  132},
            {6, 1, "RadioButton5",  188},
            {6, 2, "RadioButton6",  211},
            {6, 3, "RadioButton7",  234},
            {7, 1, "RadioButton8",  290},
            {7, 2, "RadioButton9",  313},
            {7, 3, "RadioButton10", 336},
            {7, 4, "RadioButton11", 359},
            {8, 1, "RadioButton12", 438},
            {8, 2, "RadioButton13", 461},
        },
        {
            {6, {"Label7", "Label8", "Label9", "Label10", "Panel3", "RadioButton5", "RadioButton6", "RadioButton7"}},
            {7, {"Label11", "Image14", "Image15", "Image16", "Image17", "Panel4", "RadioButton8", "RadioButton9", "RadioButton10", "RadioButton11"}},
            {8, {"Label16", "Label17", "Label18", "Label19", "Panel5", "RadioButton12", "RadioButton13"}},
        },
        {{"Label8"}, {"Label9"}, {"Label10"}, {"Label18"}, {"Label19"}},
    };
    // clang-format on
    return screen;
}

} // namespace

// Unlike TForm25, this constructor has no reset of AnswerRecord, which would wipe the answers to
// questions 1 to 4.
TForm26::TForm26() : app::Screen(26) {
    // Question numbers count across the whole test, so this screen's rows run from 5 to 8, while
    // its list of number labels still covers all eleven.
    buildFinalScreen(*this, design());
}

#include "Unit25.h"

#include "FinalTest.h"
#include "FinalTestRecording.h"

#include "ui/Colors.h"

namespace {

using namespace assessment;

FinalOption at(int question, int option, const char* radio, int top) {
    return {question, option, radio, QRect(104, top, 17, 17)};
}

const FinalScreen& design() {
    // clang-format off
    static const FinalScreen screen{
        25,
        {16, 8, 73, 481},
        ui::clActiveCaption,
        {
            markNumber("Label3",  {8, 8},   "1."),
            markNumber("Label4",  {8, 56},  "2."),
            markNumber("Label5",  {8, 104}, "3."),
            markNumber("Label6",  {8, 152}, "4."),
            markNumber("Label17", {8, 200}, "5. "),
            markNumber("Label18", {8, 256}, "6. "),
            markNumber("Label19", {8, 304}, "7. "),
            markNumber("Label20", {8, 352}, "8. "),
            markNumber("Label21", {8, 400}, "9. "),
            markNumber("Label27", {8, 424}, "10."),
            markNumber("Label22", {8, 448}, "11. "),
        },
        {
            // The lines of a question 18 px apart or more, so that 17 px bold lines never touch.
            finalQuestion("Label1",  {96, 8},   1, 0),
            finalQuestion("Label2",  {96, 26},  1, 1),
            finalQuestion("Label7",  {96, 152}, 2, 0),
            finalQuestion("Label10", {96, 256}, 3, 0),
            finalQuestion("Label24", {96, 274}, 3, 1),
            finalQuestion("Label26", {96, 292}, 3, 2),
            finalQuestion("Label13", {96, 368}, 4, 0),

            finalOptionFormula("Image10", {136, 40, 113, 33},  1, 1, 48),
            finalOptionFormula("Image11", {136, 64, 113, 33},  1, 2, 72),
            finalOptionFormula("Image12", {136, 88, 121, 33},  1, 3, 97),
            finalOptionFormula("Image13", {136, 112, 177, 41}, 1, 4, 120),
            finalOption("Label8",  {128, 184}, 2, 1),
            finalOption("Label9",  {128, 208}, 2, 2),
            finalOption("Label23", {128, 232}, 2, 3),
            finalOption("Label11", {128, 320}, 3, 1),
            finalOption("Label12", {128, 344}, 3, 2),
            finalOption("Label15", {128, 400}, 4, 1),
            finalOption("Label14", {128, 424}, 4, 2),
            finalOption("Label16", {128, 448}, 4, 3),
            finalOption("Label25", {128, 472}, 4, 4),
        },
        {
            {1, "Panel2", {104, 48, 17, 89}},
            {2, "Panel3", {104, 184, 17, 65}},
            {3, "Panel4", {104, 320, 17, 41}},
            {4, "Panel5", {104, 400, 17, 89}},
        },
        {
        //     Q  Opt Radio          Row top
            at(1, 1, "RadioButton1",  48),
            at(1, 2, "RadioButton2",  72),
            {1, 3, "RadioButton3", {104, 97, 17, 15}},
            at(1, 4, "RadioButton4",  120),
            at(2, 1, "RadioButton5",  184),
            at(2, 2, "RadioButton6",  208),
            at(2, 3, "RadioButton12", 232),
            at(3, 1, "RadioButton8",  320),
            at(3, 2, "RadioButton7",  344),
            at(4, 1, "RadioButton9",  400),
            at(4, 2, "RadioButton10", 424),
            at(4, 3, "RadioButton11", 448),
            at(4, 4, "RadioButton14", 472),
        },
        {
            {2, {"Label7", "Label8", "Label9", "Label23", "Panel3", "RadioButton5", "RadioButton6", "RadioButton12"}},
            {3, {"Label10", "Label24", "Label26", "Label11", "Label12", "Panel4", "RadioButton7", "RadioButton8"}},
            {4, {"Label13", "Label14", "Label15", "Label16", "Label25", "Panel5", "RadioButton9", "RadioButton10", "RadioButton11", "RadioButton14"}},
        },
    };
    // clang-format on
    return screen;
}

} // namespace

using assessment::FinalTestListener;
using assessment::finalTestListener;

TForm25::TForm25() : app::Screen(25) {
    // The screens are made once per run, and a run's test begins unanswered.
    assessment::AnswerRecord = {};
    buildFinalScreen(*this, design());
    OnShow = [this] {
        if (FinalTestListener* listener = finalTestListener())
            listener->testOpened(*this);
    };
}

/*
 * Starts the final test: clears the stored answers, builds the first screen from a constant table
 * and tells a listener, if there is one, when the screen is shown. The table carries positions,
 * names and question and option numbers, but neither the wording of the questions nor which option
 * is right.
 */
#include "Unit25.h"

#include "FinalTest.h"
#include "FinalTestRecording.h"

#include "ui/Colors.h"

namespace {

using namespace assessment;

const FinalScreen& design() {
    // clang-format off
    static const FinalScreen screen{
        25,
        {16, 8, 73, 481},
        ui::clActiveCaption,
        // The labels of the numbers 1 to 11.
        {"Label3", "Label4", "Label5", "Label6", "Label17", "Label18", "Label19", "Label20", "Label21", "Label27", "Label22"},
        {
        //                 Name       Line  Q  Part
            finalQuestion("Label1",  8,    1, 0),
            finalQuestion("Label2",  31,   1, 1),
            finalQuestion("Label7",  156,  2, 0),
            finalQuestion("Label10", 258,  3, 0),
            finalQuestion("Label24", 281,  3, 1),
            finalQuestion("Label26", 304,  3, 2),
            finalQuestion("Label13", 383,  4, 0),

        //                       Name       Line Picture     Q  Option
            finalOptionFormula("Image10", 55,  {113, 33}, 1, 1),
            finalOptionFormula("Image11", 78,  {113, 33}, 1, 2),
            finalOptionFormula("Image12", 101, {121, 33}, 1, 3),
            finalOptionFormula("Image13", 124, {177, 41}, 1, 4),
            finalOption("Label8",  180, 2, 1),
            finalOption("Label9",  203, 2, 2),
            finalOption("Label23", 226, 2, 3),
            finalOption("Label11", 328, 3, 1),
            finalOption("Label12", 351, 3, 2),
            finalOption("Label15", 407, 4, 1),
            finalOption("Label14", 430, 4, 2),
            finalOption("Label16", 453, 4, 3),
            finalOption("Label25", 476, 4, 4),
        },
        {{1, "Panel2"}, {2, "Panel3"}, {3, "Panel4"}, {4, "Panel5"}},
        {
        //   Q  Opt Radio           Line
            {1, 1, "RadioButton1",  55},
            {1, 2, "RadioButton2",  78},
            {1, 3, "RadioButton3",  101},
            {1, 4, "RadioButton4",  124},
            {2, 1, "RadioButton5",  180},
            {2, 2, "RadioButton6",  203},
            {2, 3, "RadioButton12", 226},
            {3, 1, "RadioButton8",  328},
            {3, 2, "RadioButton7",  351},
            {4, 1, "RadioButton9",  407},
            {4, 2, "RadioButton10", 430},
            {4, 3, "RadioButton11", 453},
            {4, 4, "RadioButton14", 476},
        },
        {
            {2, {"Label7", "Label8", "Label9", "Label23", "Panel3", "RadioButton5", "RadioButton6", "RadioButton12"}},
            {3, {"Label10", "Label24", "Label26", "Label11", "Label12", "Panel4", "RadioButton7", "RadioButton8"}},
            {4, {"Label13", "Label14", "Label15", "Label16", "Label25", "Panel5", "RadioButton9", "RadioButton10", "RadioButton11", "RadioButton14"}},
        },
        {{"Label8"}, {"Label9"}, {"Label23"}, {"Label11"}, {"Label12"}, {"Label15"}, {"Label14"}, {"Label16"}, {"Label25"}},
    };
    // clang-format on
    return screen;
}

} // namespace

using assessment::FinalTestListener;
using assessment::finalTestListener;

// The constructors of TForm26 and TForm27 do not reset AnswerRecord themselves; this one does, so
// making this screen again would drop the answers already given.
TForm25::TForm25() : app::Screen(25) {
    // The screens are made once per run, and a run's test begins unanswered.
    assessment::AnswerRecord = {};
    // The 25 that opens the table repeats the number given to the base class, so keep the two
    // equal.
    buildFinalScreen(*this, design());
    // The listener is looked up when the handler runs, not captured here, so one registered after
    // construction is still found. With none, nothing is reported.
    OnShow = [this] {
        if (FinalTestListener* listener = finalTestListener())
            listener->testOpened(*this);
    };
}

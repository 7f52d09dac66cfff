/*
 * Builds the last screen of the final test and leads on to the grade. The constructor makes the
 * result button first, then has buildFinalScreen lay out the questions from a constant table that
 * also names that button. A click opens Form21 and passes its captions to the listener, if one is
 * set.
 */
#include "Unit27.h"

#include "FinalTest.h"
#include "FinalTestRecording.h"

#include "app/Navigation.h"
#include "app/Screens.h"

#include "ui/Colors.h"
#include "ui/Label.h"
#include "ui/SpeedButton.h"

#include "screens/testing/Unit21.h"

namespace {

using namespace assessment;

const FinalScreen& design() {
    // clang-format off
    static const FinalScreen screen{
        27,
        {16, 8, 73, 473},
        ui::clActiveCaption, // the blue of the other screens' columns
        // The labels of the numbers 1 to 11.
        {"Label18", "Label19", "Label20", "Label21", "Label22", "Label23", "Label24", "Label25", "Label26", "Label27", "Label28"},
        {
        //                 Name       Line  Q   Part
            finalQuestion("Label1",  8,    9,  0),
            finalQuestion("Label2",  31,   9,  1),
            finalQuestion("Label3",  54,   9,  2),
            finalQuestion("Label6",  156,  10, 0),
            // Question 11's formula is a word of its sentence, which takes two lines.
            finalQuestion("Label11", 281,  11, 0),
            finalQuestionFormula("Image8", {questionLeft, 304, 81, 41}, 11, 1),
            finalQuestion("Label13", 304,  11, 2),

            finalOption("Label4",  78,  9,  1),
            finalOption("Label5",  101, 9,  2),
            finalOption("Label12", 124, 9,  3),
            finalOption("Label7",  180, 10, 1),
            finalOption("Label8",  203, 10, 2),
            finalOption("Label9",  226, 10, 3),
            finalOption("Label10", 249, 10, 4),
            finalOption("Label14", 328, 11, 1),
            finalOption("Label15", 351, 11, 2),
            finalOption("Label16", 374, 11, 3),
            finalOption("Label17", 397, 11, 4),
        },
        {{9, "Panel2"}, {10, "Panel3"}, {11, "Panel4"}},
        {
        //   Q   Opt Radio           Line
            {9,  1, "RadioButton1",  78},
            {9,  2, "RadioButton2",  101},
            {9,  3, "RadioButton11", 124},
            {10, 1, "RadioButton3",  180},
            {10, 2, "RadioButton4",  203},
            {10, 3, "RadioButton5",  226},
            {10, 4, "RadioButton6",  249},
            {11, 1, "RadioButton7",  328},
            {11, 2, "RadioButton8",  351},
            {11, 3, "RadioButton9",  374},
            {11, 4, "RadioButton10", 397},
        },
        {
            {10, {"Label6", "Label7", "Label8", "Label9", "Label10", "Panel3", "RadioButton3", "RadioButton4", "RadioButton5", "RadioButton6"}},
            {11, {"Label11", "Image8", "Label13", "Label14", "Label15", "Label16", "Label17", "Panel4", "RadioButton7", "RadioButton8", "RadioButton9", "RadioButton10"}},
            // After the last question, the way to the result.
            {12, {"SpeedButton3"}},
        },
        {{"Label11", "Image8", "Label13"}, {"Label4"}, {"Label5"}, {"Label12"}, {"Label7"}, {"Label8"}, {"Label9"}, {"Label10"},
         {"Label14"}, {"Label15"}, {"Label16"}, {"Label17"}},
    };
    // clang-format on
    return screen;
}

} // namespace

// As in TForm26, AnswerRecord is not reset here, so the earlier screens' answers are kept.
TForm27::TForm27() : app::Screen(27) {
    SpeedButton3 = controls::addButton(client(), "SpeedButton3", {512, 448, 97, 25},
                                       QStringLiteral("   результат     "), arial(16, ui::clNavy), false);
    // The click goes through a lambda that captures this, so the handler itself can stay private.
    SpeedButton3->OnClick = [this] { SpeedButton3Click(); };
    // The table supplies the questions but not the button, which it can only name.
    buildFinalScreen(*this, design());
}

// Form21 must already exist when the button is clicked, as it is dereferenced without a check.
void TForm27::SpeedButton3Click() {
    // The captions are read after openOver returns, so the listener gets what Form21 holds once it
    // has been opened.
    nav::openOver(*Form21);
    if (assessment::FinalTestListener* listener = assessment::finalTestListener())
        listener->gradeShown(*Form21, Form21->Label3->caption(), Form21->Label4->caption());
}

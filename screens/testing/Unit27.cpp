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

FinalOption at(int question, int option, const char* radio, int top) {
    return {question, option, radio, QRect(120, top, 17, 17)};
}

const FinalScreen& design() {
    // clang-format off
    static const FinalScreen screen{
        27,
        {16, 8, 73, 473},
        ui::clMenuHighlight,
        {
            markNumber("Label18", {16, 8},   "1. "),
            markNumber("Label19", {16, 48},  "2. "),
            markNumber("Label20", {16, 88},  "3. "),
            markNumber("Label21", {16, 128}, "4. "),
            markNumber("Label22", {16, 176}, "5. "),
            markNumber("Label23", {16, 216}, "6. "),
            markNumber("Label24", {16, 256}, "7. "),
            markNumber("Label25", {16, 304}, "8. "),
            markNumber("Label26", {16, 344}, "9."),
            markNumber("Label27", {8, 392},  "10."),
            markNumber("Label28", {8, 440},  "11."),
        },
        {
            finalQuestion("Label1",  {104, 8},   9, 0),
            finalQuestion("Label2",  {104, 32},  9, 1),
            finalQuestion("Label3",  {104, 56},  9, 2),
            finalQuestion("Label6",  {112, 152}, 10, 0),
            finalQuestion("Label11", {112, 288}, 11, 0),
            finalQuestionFormula("Image8", {96, 304, 81, 41}, 11, 1),
            text("Label13", {184, 312}, questionPart(11, 2, final_test::Part::Kind::Text), {QStringLiteral("MS Sans Serif"), 19, true, false, ui::clWhite}),

            finalOption("Label4",  {144, 80},  9, 1),
            finalOption("Label5",  {144, 104}, 9, 2),
            finalOption("Label12", {152, 128}, 9, 3),
            finalOption("Label7",  {152, 184}, 10, 1),
            finalOption("Label8",  {152, 208}, 10, 2),
            finalOption("Label9",  {152, 232}, 10, 3),
            finalOption("Label10", {152, 256}, 10, 4),
            finalOption("Label14", {152, 344}, 11, 1),
            finalOption("Label15", {152, 368}, 11, 2),
            finalOption("Label16", {152, 392}, 11, 3),
            finalOption("Label17", {152, 416}, 11, 4),
        },
        {
            {9,  "Panel2", {120, 80, 17, 65}},
            {10, "Panel3", {120, 184, 17, 89}},
            {11, "Panel4", {120, 344, 17, 89}},
        },
        {
        //     Q   Opt Radio          Row top
            at(9,  1, "RadioButton1",  80),
            at(9,  2, "RadioButton2",  104),
            at(9,  3, "RadioButton11", 128),
            at(10, 1, "RadioButton3",  184),
            at(10, 2, "RadioButton4",  208),
            at(10, 3, "RadioButton5",  232),
            at(10, 4, "RadioButton6",  256),
            at(11, 1, "RadioButton7",  344),
            at(11, 2, "RadioButton8",  368),
            at(11, 3, "RadioButton9",  392),
            at(11, 4, "RadioButton10", 416),
        },
        {
            {10, {"Label6", "Label7", "Label8", "Label9", "Label10", "Panel3", "RadioButton3", "RadioButton4", "RadioButton5", "RadioButton6"}},
            {11, {"Label11", "Image8", "Label13", "Label14", "Label15", "Label16", "Label17", "Panel4", "RadioButton7", "RadioButton8", "RadioButton9", "RadioButton10"}},
            // After the last question, the way to the result.
            {12, {"SpeedButton3"}},
        },
    };
    // clang-format on
    return screen;
}

} // namespace

TForm27::TForm27() : app::Screen(27) {
    SpeedButton3 = controls::addButton(client(), "SpeedButton3", {512, 448, 97, 25},
                                       QStringLiteral("   результат     "), arial(16, ui::clNavy), false);
    SpeedButton3->OnClick = [this] { SpeedButton3Click(); };
    buildFinalScreen(*this, design());
}

void TForm27::SpeedButton3Click() {
    nav::openOver(*Form21);
    if (assessment::FinalTestListener* listener = assessment::finalTestListener())
        listener->gradeShown(*Form21, Form21->Label3->caption(), Form21->Label4->caption());
}

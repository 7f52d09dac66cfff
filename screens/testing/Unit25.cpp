#include "Unit25.h"

#include "FinalTest.h"
#include "FinalTestRecording.h"

#include "ui/Colors.h"

namespace {

using namespace assessment;

FinalOption at(int question, int option, const char* radio, int top, bool right = false) {
    return {question, option, radio, QRect(104, top, 17, 17), right};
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
            finalQuestion("Label1",  {96, 8},   "1.Уравнение анодного процесса коррозии железного изделия, покрытого"),
            finalQuestion("Label2",  {96, 26},  "кадмием, при нарушении покрытия во влажном воздухе ... "),
            finalQuestion("Label7",  {96, 152}, "2. Среда, в которой протекает атмосферная коррозия ..."),
            finalQuestion("Label10", {96, 256}, "3. Потенциал металла, выполняющего роль катода должен быть _______"),
            finalQuestion("Label24", {96, 274}, "потенциала металла, выполняющего роль анода при электрохимической "),
            finalQuestion("Label26", {96, 292}, "коррозии."),
            finalQuestion("Label13", {96, 368}, "4. Процесс атмосферной коррозии протекает под воздействием..."),

            finalFormula("Image10", {136, 40, 113, 33},  "Fe − 2\\e = Fe^{2+}", 48),
            finalFormula("Image11", {136, 64, 113, 33},  "Cd − 2\\e = Cd^{2+}", 72),
            finalFormula("Image12", {136, 88, 121, 33},  "2H^+ + 2\\e = H_2", 97),
            finalFormula("Image13", {136, 112, 177, 41}, "2H_2O + O_2 + 4\\e = 4OH^-", 120),
            finalOption("Label8",  {128, 184}, "кислая"),
            finalOption("Label9",  {128, 208}, "нейтральная"),
            finalOption("Label23", {128, 232}, "щелочная"),
            finalOption("Label11", {128, 320}, "больше"),
            finalOption("Label12", {128, 344}, "меньше"),
            finalOption("Label15", {128, 400}, "водорода и молекул воды"),
            finalOption("Label14", {128, 424}, "кислорода воздуха и молекул воды"),
            finalOption("Label16", {128, 448}, "молекул воды"),
            finalOption("Label25", {128, 472}, "кислорода воздуха"),
        },
        {
            {1, "Panel2", {104, 48, 17, 89}},
            {2, "Panel3", {104, 184, 17, 65}},
            {3, "Panel4", {104, 320, 17, 41}},
            {4, "Panel5", {104, 400, 17, 89}},
        },
        {
        //     Q  Opt Radio          Row top  Right
            at(1, 1, "RadioButton1",  48,     true),
            at(1, 2, "RadioButton2",  72),
            {1, 3, "RadioButton3", {104, 97, 17, 15}, false},
            at(1, 4, "RadioButton4",  120),
            at(2, 1, "RadioButton5",  184),
            at(2, 2, "RadioButton6",  208,    true),
            at(2, 3, "RadioButton12", 232),
            at(3, 1, "RadioButton8",  320,    true),
            at(3, 2, "RadioButton7",  344),
            at(4, 1, "RadioButton9",  400),
            at(4, 2, "RadioButton10", 424,    true),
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

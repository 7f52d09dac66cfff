/*
 * Supplies the content of a training screen with four questions on zinc coating and corrosion, and
 * hands it to the shared builder that makes it work. Everything is data: one table of controls,
 * and three more that refer to those controls by name to say what each choice shows and hides,
 * what each right answer brings up, and which labels and formulas read as one sentence. The
 * constructor passes the tables on once, and from then on the builder's answer handler reads them
 * at every choice. A control's name is therefore the key that ties the four tables together.
 */
#include "Unit22.h"

#include "TrainingTest.h"

namespace {

using namespace assessment;

// The top given here places more than the button: the builder moves the verdict that the button's
// answer shows first to this same height. It must also equal the row given to the option beside
// it. For the first option of question 1 that is 40, the row passed for Image2, although that
// formula's own box starts higher, at 24.
Item radioAt(const char* name, int top) {
    // All the buttons share one left edge. At 17 pixels wide they end at 49, which leaves 7 pixels
    // before the options at 56 in questions 1 and 2, and 15 before those at 64 in questions 3 and
    // 4.
    return optionRadio(name, 32, top);
}

// The tables are built on the first call and live until the program ends, which the answer handler
// needs because it keeps a reference to them. In an answer's row the verdict comes first in the
// shown list, since the builder positions that entry. Shown and hidden lists together cover all of
// the question's feedback: the handler hides only what is listed, so an omitted name would stay in
// view after a change of choice. Reveal sets start at question 2, as question 1 is visible from
// the start, and each begins with the question's label, the control passed on for the
// announcement.
const TrainingScreen& design() {
    // clang-format off
    static const TrainingScreen screen{
        {
            question("Label1",  {16, 16},  "1. Катодный процесс оцинкованного железа при нарушении покрытия в кислой среде ..."),
            question("Label2",  {16, 144}, "2. Вещества, замедляющие процесс коррозии металлов в кислой среде, называются ..."),
            question("Label12", {16, 296}, "3. Металл, используемый в качестве катодного покрытия железа ... "),
            question("Label18", {16, 448}, "4. Продукт атмосферной коррозии оцинкованного железа при нарушении  покрытия ..."),

            optionFormula("Image2",  {56, 24, 153, 41},  "2H^+ + 2\\e = H_2", 40),
            optionFormula("Image3",  {56, 56, 177, 33},  "2H_2O + O_2 + 4\\e = 4OH^-", 64),
            optionFormula("Image4",  {56, 80, 121, 33},  "Zn − 2\\e = Zn^{2+}", 88),
            optionFormula("Image5",  {56, 104, 113, 33}, "Fe − 2\\e = Fe^{2+}", 112),
            option("Label8",  {56, 192}, "протекторы"),
            option("Label9",  {56, 216}, "промоторы"),
            option("Label10", {56, 240}, "катализаторы"),
            option("Label11", {56, 264}, "ингибиторы"),
            option("Label14", {64, 344}, "Mn"),
            option("Label15", {64, 368}, "Zn"),
            option("Label16", {64, 392}, "Cr"),
            option("Label17", {64, 416}, "Ni"),
            optionFormula("Image6", {64, 496, 65, 25}, "Fe(OH)_2", 496),
            optionFormula("Image7", {64, 520, 73, 25}, "Fe(OH)_3", 520),
            optionFormula("Image8", {64, 544, 33, 25}, "H_2", 544),
            optionFormula("Image9", {64, 568, 73, 25}, "Zn(OH)_2", 568),

            radioAt("RadioButton1", 40),   radioAt("RadioButton2", 64),
            radioAt("RadioButton3", 88),   radioAt("RadioButton4", 112),
            radioAt("RadioButton5", 192),  radioAt("RadioButton6", 216),
            radioAt("RadioButton7", 240),  radioAt("RadioButton8", 264),
            radioAt("RadioButton9", 344),  radioAt("RadioButton10", 368),
            radioAt("RadioButton11", 392), radioAt("RadioButton12", 416),
            radioAt("RadioButton13", 496), radioAt("RadioButton14", 520),
            radioAt("RadioButton15", 544), radioAt("RadioButton16", 568),

            rightVerdict("Label4", {272, 40}),
            wrongVerdict("Label5", {272, 64}, "Вы не правы!"),
            explanation("Label20", {400, 64}, "Среда кислая."),
            wrongVerdict("Label6", {272, 88}, "Вы не правы"),
            explanation("Label21", {400, 88}, "Это анодный процесс."),
            wrongVerdict("Label7", {272, 112}, "Вы не правы!"),
            // Question 2's verdicts 4 px left of the design's, so the longest keeps clear of the edge.
            wrongVerdict("Label22", {172, 192}, "Вы не правы! Протектор защищает металл от коррозии."),
            wrongVerdict("Label23", {172, 216}, "Вы не правы!Это вещества, усиливающие действия катализаторов."),
            wrongVerdict("Label24", {172, 240}, "Вы не правы!Катализатор усиливает скорость химической реакции."),
            rightVerdict("Label25", {172, 264}),
            wrongVerdict("Label29", {144, 344}, "Вы не правы!"),
            explanation("Label34", {272, 344}, "Этот металл - анодное покрытие железа."),
            wrongVerdict("Label27", {144, 368}, "Вы не правы! "),
            explanation("Label30", {272, 368}, "Потенциал пары "),
            explanationFormula("Image10", {432, 368}, 68, "Zn/Zn^{2+}"),
            explanation("Label31", {512, 368}, "меньше "),
            explanationFormula("Image11", {608, 368}, 81, "Fe/Fe^{2+}"),
            explanation("Label32", {264, 392}, " следовательно,"),
            explanation("Label33", {416, 392}, "этот металл - анодное покрытие."),
            wrongVerdict("Label28", {144, 392}, "Вы не правы!"),
            rightVerdict("Label26", {144, 416}),
            wrongVerdict("Label35", {176, 496}, "Вы не правы!"),
            explanation("Label39", {328, 496}, "В паре Zn-Fe, роль анода выполняет Zn, "),
            explanation("Label41", {328, 520}, "следовательно продукт коррозии "),
            explanationFormula("Image12", {624, 520}, 81, "Zn(OH)_2"),
            wrongVerdict("Label36", {176, 520}, "Вы не правы!"),
            wrongVerdict("Label37", {176, 544}, "Вы не правы!"),
            rightVerdict("Label38", {176, 568}),
        },
        {
        //   Q  Radio            Right  Shows                                                      Hides
            {1, "RadioButton1",  true,  {"Label4"},                                                {"Label5", "Label6", "Label7", "Label20", "Label21"}},
            {1, "RadioButton2",  false, {"Label5", "Label20"},                                     {"Label4", "Label6", "Label7", "Label21"}},
            {1, "RadioButton3",  false, {"Label6", "Label21"},                                     {"Label4", "Label5", "Label7", "Label20"}},
            {1, "RadioButton4",  false, {"Label7"},                                                {"Label4", "Label5", "Label6", "Label20", "Label21"}},
            {2, "RadioButton5",  false, {"Label22"},                                               {"Label23", "Label24", "Label25"}},
            {2, "RadioButton6",  false, {"Label23"},                                               {"Label22", "Label24", "Label25"}},
            {2, "RadioButton7",  false, {"Label24"},                                               {"Label22", "Label23", "Label25"}},
            {2, "RadioButton8",  true,  {"Label25"},                                               {"Label22", "Label23", "Label24"}},
            {3, "RadioButton9",  false, {"Label29", "Label34"},                                    {"Label26", "Label27", "Label28", "Label30", "Label31", "Label32", "Label33", "Image10", "Image11"}},
            {3, "RadioButton10", false, {"Label27", "Label30", "Label31", "Label32", "Label33", "Image10", "Image11"}, {"Label26", "Label28", "Label29", "Label34"}},
            {3, "RadioButton11", false, {"Label28"},                                               {"Label26", "Label27", "Label29", "Label30", "Label31", "Label32", "Label33", "Label34", "Image10", "Image11"}},
            {3, "RadioButton12", true,  {"Label26"},                                               {"Label27", "Label28", "Label29", "Label30", "Label31", "Label32", "Label33", "Label34", "Image10", "Image11"}},
            {4, "RadioButton13", false, {"Label35", "Label39", "Label41", "Image12"},              {"Label36", "Label37", "Label38"}},
            {4, "RadioButton14", false, {"Label36", "Label39", "Label41", "Image12"},              {"Label35", "Label37", "Label38"}},
            {4, "RadioButton15", false, {"Label37", "Label39", "Label41", "Image12"},              {"Label35", "Label36", "Label38"}},
            {4, "RadioButton16", true,  {"Label38"},                                               {"Label35", "Label36", "Label37", "Label39", "Label41", "Image12"}},
        },
        {
            {2, {"Label2", "Label8", "Label9", "Label10", "Label11", "RadioButton5", "RadioButton6", "RadioButton7", "RadioButton8"}},
            {3, {"Label12", "Label14", "Label15", "Label16", "Label17", "RadioButton9", "RadioButton10", "RadioButton11", "RadioButton12"}},
            {4, {"Label18", "Image6", "Image7", "Image8", "Image9", "RadioButton13", "RadioButton14", "RadioButton15", "RadioButton16"}},
        },
        {
        //   Verdicts                          Explanation, in reading order
            {{"Label5"},                       {"Label20"}},
            {{"Label6"},                       {"Label21"}},
            {{"Label22"}},
            {{"Label23"}},
            {{"Label24"}},
            {{"Label29"},                      {"Label34"}},
            {{"Label27"},                      {"Label30", "Image10", "Label31", "Image11", "Label32", "Label33"}},
            {{"Label35", "Label36", "Label37"}, {"Label39", "Label41", "Image12"}},
        },
    };
    // clang-format on
    return screen;
}

} // namespace

// The base screen is complete before the body runs, so the builder can already use its client area
// and design size. The tables are shared by every instance, while the controls made from them
// belong to the particular screen.
TForm22::TForm22() : app::Screen(22) {
    // For example, choosing RadioButton10 hides Label26, Label28, Label29 and Label34, then shows
    // Label27 with its explanation; being wrong, it brings up nothing further. RadioButton12 is
    // right, so the handler looks for the reveal set of question 3 + 1 = 4 and shows Label18 with
    // its options. After RadioButton16 it looks for question 5, finds no set and stops there. A
    // question once brought up stays in view even if the earlier answer is then changed to a wrong
    // one, because the hidden lists name feedback only.
    buildTrainingScreen(*this, design());
}

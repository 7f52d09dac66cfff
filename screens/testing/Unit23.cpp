/*
 * Lays out one screen of training questions entirely from a constant table, which the constructor
 * passes to buildTrainingScreen. The first part of the table places texts, formulas, radio buttons
 * and verdicts. The later parts refer to those items by name: what an answer shows and hides,
 * which controls belong to questions 6 to 8, and in what order a verdict and its explanation are
 * read. The names are plain strings, so a renamed item must be changed in each part that mentions
 * it, and the compiler will not catch a miss.
 */
#include "Unit23.h"

#include "TrainingTest.h"

namespace {

using namespace assessment;

// Keeps the radio buttons in one column at x 32, 24 pixels left of the options at x 56, so the
// rows below give only a name and a top. The top has to agree with the option beside it: the label
// "Cu" and RadioButton2 are both at 72. A formula picture may start higher than its row, and there
// the last argument of optionFormula equals the button's top: Image2 has its picture at 200 but
// ends in 208, where RadioButton5 stands. Moving an option therefore means changing both entries.
Item radioAt(const char* name, int top) {
    return optionRadio(name, 32, top);
}

// Three options leave part of another option's explanation on screen: "Cu" keeps the shared
// "Это катодное покрытие железа." of "Ag" and "Sn", "SnO" keeps the end of the Fe(OH)₂
// explanation, and "протекторным" keeps the explanation of "анодным"; what is left stands after
// the verdict in view.
const TrainingScreen& design() {
    // clang-format off
    static const TrainingScreen screen{
        {
            question("Label1",  {16, 16},  "5. Металл, используемый для анодного покрытия железа от коррозии  ... "),
            question("Label6",  {16, 160}, "6. Катодный процесс атмосферной коррозии сплава Al - Cu  ..."),
            question("Label12", {16, 320}, "7. Продукт атмосферной коррозии луженого железа ..."),
            question("Label17", {16, 448}, "8. Покрытие железа  висмутом,  является __________ покрытием. "),

            option("Label2", {56, 48},  " Zn"),
            option("Label3", {56, 72},  " Cu"),
            option("Label4", {56, 96},  " Ag"),
            option("Label5", {56, 120}, " Sn"),
            optionFormula("Image2", {56, 200, 105, 25}, "Al − 3\\e = Al^{3+}", 208),
            optionFormula("Image3", {56, 224, 121, 33}, "Cu − 2\\e = Cu^{2+}", 232),
            optionFormula("Image4", {56, 248, 177, 41}, "2H_2O + O_2 + 4\\e = 4OH^-", 256),
            optionFormula("Image5", {56, 272, 193, 41}, "2H_2O + 2\\e = H_2 + 2OH^-", 280),
            optionFormula("Image6", {56, 344, 73, 25},  "Fe(OH)_2", 344),
            text("Label8", {56, 368}, "SnO", {QStringLiteral("Times New Roman"), 16, false, false, Qt::white}),
            optionFormula("Image7", {56, 392, 65, 25},  "Fe(OH)_3", 392), // clear of its radio button
            optionFormula("Image8", {56, 416, 65, 33},  "Sn(OH)_2", 416),
            option("Label18", {56, 480}, "катодным"),
            option("Label19", {56, 504}, "анодным"),
            option("Label20", {56, 528}, "протекторным"),

            radioAt("RadioButton1", 48),   radioAt("RadioButton2", 72),
            radioAt("RadioButton3", 96),   radioAt("RadioButton4", 120),
            radioAt("RadioButton5", 208),  radioAt("RadioButton6", 232),
            radioAt("RadioButton7", 256),  radioAt("RadioButton8", 280),
            radioAt("RadioButton9", 344),  radioAt("RadioButton10", 368),
            radioAt("RadioButton11", 392), radioAt("RadioButton12", 416),
            radioAt("RadioButton13", 480), radioAt("RadioButton14", 504),
            radioAt("RadioButton15", 528),

            rightVerdict("Label9", {88, 48}),
            wrongVerdict("Label10", {88, 72}, "Вы не правы!"),
            // A word space after the verdict; the comparison of the two couples takes a second line,
            // under the end of the first, as the window is too narrow for the whole sentence.
            explanation("Label14", {212, 72}, "Это катодное покрытие, т.к. потенциал "),
            explanationFormula("Image9", {544, 96}, 73, "Cu/Cu^{2+}"),
            explanation("Label15", {617, 96}, ">"),
            explanationFormula("Image10", {633, 96}, 64, "Fe/Fe^{2+}"),
            wrongVerdict("Label11", {88, 96}, "Вы не правы!"),
            explanation("Label35", {212, 104}, "Это катодное покрытие железа."),
            wrongVerdict("Label32", {88, 120}, "Вы не правы!"),
            wrongVerdict("Label26", {280, 200}, "Вы не правы!"),
            explanation("Label16", {416, 200}, "Это анодный процесс."),
            wrongVerdict("Label24", {192, 232}, "Вы не правы! На катоде восстанавливается кислород."),
            rightVerdict("Label23", {280, 256}),
            wrongVerdict("Label25", {280, 280}, "Вы не правы! Окислитель- кислород воздуха."),
            wrongVerdict("Label29", {144, 344}, "Вы не правы!"),
            explanation("Label21", {280, 352}, "Образовавшийся гидроксид сразу "),
            explanation("Label22", {296, 376}, "окисляется до "),
            explanationFormula("Image11", {440, 376}, 73, "Fe(OH)_3"),
            wrongVerdict("Label28", {144, 368}, "Вы не правы!"),
            rightVerdict("Label27", {144, 392}),
            wrongVerdict("Label13", {144, 416}, "Вы не правы!"),
            rightVerdict("Label31", {200, 480}),
            wrongVerdict("Label34", {200, 504}, "Вы не правы!"),
            explanation("Label36", {336, 480}, "Потенциал анодного покрытия меньше"),
            explanation("Label37", {344, 504}, "потенциала защищаемого металла."),
            wrongVerdict("Label33", {200, 528}, "Вы не правы!"),
        },
        {
        //   Q  Radio            Right  Shows                                                 Hides
            {5, "RadioButton1",  true,  {"Label9"},                                           {"Label10", "Label11", "Label32", "Label35", "Label14", "Label15", "Image9", "Image10"}},
            {5, "RadioButton2",  false, {"Label10", "Label14", "Label15", "Image9", "Image10"}, {"Label9", "Label11", "Label32"}},
            {5, "RadioButton3",  false, {"Label11", "Label35"},                               {"Label9", "Label10", "Label32", "Label14", "Label15", "Image9", "Image10"}},
            {5, "RadioButton4",  false, {"Label32", "Label35"},                               {"Label9", "Label10", "Label11", "Label14", "Label15", "Image9", "Image10"}},
            {6, "RadioButton5",  false, {"Label26", "Label16"},                               {"Label23", "Label24", "Label25"}},
            {6, "RadioButton6",  false, {"Label24"},                                          {"Label26", "Label16", "Label23", "Label25"}},
            {6, "RadioButton7",  true,  {"Label23"},                                          {"Label26", "Label16", "Label24", "Label25"}},
            {6, "RadioButton8",  false, {"Label25"},                                          {"Label26", "Label16", "Label24", "Label23"}},
            {7, "RadioButton9",  false, {"Label29", "Label21", "Label22", "Image11"},         {"Label27", "Label28", "Label13"}},
            {7, "RadioButton10", false, {"Label28"},                                          {"Label29", "Label27", "Label13", "Label21"}},
            {7, "RadioButton11", true,  {"Label27"},                                          {"Label28", "Label29", "Label13", "Label21", "Label22", "Image11"}},
            {7, "RadioButton12", false, {"Label13"},                                          {"Label27", "Label28", "Label29", "Label21", "Label22", "Image11"}},
            {8, "RadioButton13", true,  {"Label31"},                                          {"Label33", "Label34", "Label36", "Label37"}},
            {8, "RadioButton14", false, {"Label34", "Label36", "Label37"},                    {"Label31", "Label33"}},
            {8, "RadioButton15", false, {"Label33"},                                          {"Label31", "Label34"}},
        },
        {
            {6, {"Label6", "Image2", "Image3", "Image4", "Image5", "RadioButton5", "RadioButton6", "RadioButton7", "RadioButton8"}},
            {7, {"Label12", "Label8", "Image6", "Image7", "Image8", "RadioButton9", "RadioButton10", "RadioButton11", "RadioButton12"}},
            {8, {"Label17", "Label18", "Label19", "Label20", "RadioButton13", "RadioButton14", "RadioButton15"}},
        },
        {
        //   Verdicts                Explanation, in reading order; what another option leaves in
        //                           view follows the verdict in view
            {{"Label10"},            {"Label14", "Image9", "Label15", "Image10", "Label35"}},
            {{"Label11", "Label32"}, {"Label35"}},
            {{"Label26"},            {"Label16"}},
            {{"Label24"}},
            {{"Label25"}},
            {{"Label29"},            {"Label21", "Label22", "Image11"}},
            {{"Label28"},            {"Label22", "Image11"}},
            {{"Label34"},            {"Label36", "Label37"}},
            {{"Label33"},            {"Label36", "Label37"}, Sentence::Lines::Flush},
        },
    };
    // clang-format on
    return screen;
}

} // namespace

// The table is a function-local static, built on the first call of design() and kept until the
// program ends, so references into it stay valid after this constructor returns. It has fifteen
// answer rows, one for each radio button, and exactly one right row per question: RadioButton1,
// RadioButton7, RadioButton11 and RadioButton13. Question 5 has no row in the list of controls by
// question, as it is the first on the screen.
TForm23::TForm23() : app::Screen(23) {
    // An answer row has to hide whatever the question's other options may have left in view, apart
    // from the remainders described above. Choosing "Fe(OH)_2" shows Label29, Label21, Label22 and
    // Image11. Moving on to "SnO" shows Label28 and hides Label29 and Label21, so Label22 and
    // Image11 stay, and the reading row of Label28 lists just those two after it. Choosing
    // "Fe(OH)_3" then clears them all. A change to a list of hidden items may thus need the
    // matching reading row changed too.
    buildTrainingScreen(*this, design());
}

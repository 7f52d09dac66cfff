/*
 * Shows two training questions with a verdict for each option, described by a constant table that
 * the constructor hands to buildTrainingScreen. The answer rows, the controls of question 10 and
 * the reading order all point back to the placed items by name, so the strings have to match
 * exactly. Question 9 gives its reasons inside the verdict texts, while question 10 adds separate
 * explanation labels to two of its wrong answers.
 */
#include "Unit24.h"

#include "TrainingTest.h"

namespace {

using namespace assessment;

// Keeps the radio buttons in one column at x 24; the options start at x 56 for question 9 and at x
// 48 for question 10. Each top matches its option's row, which for a formula is the last argument:
// Image3 starts at 256 but ends in 264, where RadioButton7 stands.
Item radioAt(const char* name, int top) {
    return optionRadio(name, 24, top);
}

// "Ва" is written with the Cyrillic В and а, and " AI" with a capital I, as the design has them.
const TrainingScreen& design() {
    // clang-format off
    static const TrainingScreen screen{
        {
            question("Label1", {16, 8},  "9. Металл, в присутствии которого коррозия цинка  интенсивнее ..."),
            question("Label9", {8, 208}, "10. Уравнение анодного процесса коррозии сплава Fe - Cu во влажном воздухе ..."),

            option("Label5", {56, 48},  "Ва"),
            option("Label6", {56, 72},  " AI"),
            option("Label7", {56, 96},  "Cu"),
            option("Label8", {56, 120}, " Fe"),
            text("Label2", {56, 144}, "Ag", {QStringLiteral("MS Sans Serif"), 16, false, false, Qt::white}),
            optionFormula("Image2", {48, 232, 113, 33}, "Fe − 2\\e = Fe^{2+}", 240),
            optionFormula("Image3", {48, 256, 121, 33}, "Cu − 2\\e = Cu^{2+}", 264),
            optionFormula("Image4", {48, 280, 177, 33}, "2H_2O + O_2 + 4\\e = 4OH^-", 288),
            optionFormula("Image5", {48, 312, 121, 25}, "2H^+ + 2\\e = H_2", 312),

            radioAt("RadioButton1", 48),  radioAt("RadioButton2", 72),
            radioAt("RadioButton3", 96),  radioAt("RadioButton4", 120),
            radioAt("RadioButton9", 144),
            radioAt("RadioButton5", 240), radioAt("RadioButton7", 264),
            radioAt("RadioButton6", 288), radioAt("RadioButton8", 312),

            wrongVerdict("Label11", {104, 48},  "Вы не правы! Растворяется более активный металл- Ва."),
            wrongVerdict("Label13", {104, 72},  "Вы не правы! Растворяется более активный металл- AI."),
            wrongVerdict("Label14", {104, 96},  "Вы не правы! ЭДС  пары Zn-Ag больше, чем пары Zn-Cu. "),
            wrongVerdict("Label3",  {104, 120}, "Вы не правы! ЭДС пары Zn-Ag  больше, чем пары  Zn-Fe.     "),
            rightVerdict("Label12", {104, 144}),
            rightVerdict("Label17", {264, 240}),
            wrongVerdict("Label16", {264, 264}, "Вы не правы!"),
            wrongVerdict("Label15", {264, 288}, "Вы не правы!"),
            explanation("Label18",  {388, 288}, "Это катодный процесс."), // a word space after the verdict
            wrongVerdict("Label4",  {264, 312}, "Вы не правы!"),
            explanation("Label19",  {388, 312}, "Это катодный процесс в кислой среде."),
        },
        {
        //   Q   Radio           Right  Shows                   Hides
            {9,  "RadioButton1", false, {"Label11"},            {"Label12", "Label13", "Label14", "Label3"}},
            {9,  "RadioButton2", false, {"Label13"},            {"Label11", "Label12", "Label14", "Label3"}},
            {9,  "RadioButton3", false, {"Label14"},            {"Label11", "Label12", "Label13", "Label3"}},
            {9,  "RadioButton4", false, {"Label3"},             {"Label11", "Label12", "Label13", "Label14"}},
            {9,  "RadioButton9", true,  {"Label12"},            {"Label11", "Label13", "Label14", "Label3"}},
            {10, "RadioButton5", true,  {"Label17"},            {"Label15", "Label16", "Label18", "Label4", "Label19"}},
            {10, "RadioButton7", false, {"Label16"},            {"Label15", "Label17", "Label18", "Label4", "Label19"}},
            {10, "RadioButton6", false, {"Label15", "Label18"}, {"Label16", "Label17", "Label4", "Label19"}},
            {10, "RadioButton8", false, {"Label4", "Label19"},  {"Label15", "Label16", "Label17", "Label18"}},
        },
        {
            {10, {"Label9", "Image2", "Image3", "Image4", "Image5", "RadioButton5", "RadioButton6", "RadioButton7", "RadioButton8"}},
        },
        {
        //   Verdicts     Explanation
            {{"Label11"}},
            {{"Label13"}},
            {{"Label14"}},
            {{"Label3"}},
            {{"Label15"}, {"Label18"}},
            {{"Label4"},  {"Label19"}},
        },
    };
    // clang-format on
    return screen;
}

} // namespace

// The button numbers do not follow the order on screen: RadioButton9 is the fifth option of
// question 9, and RadioButton7 stands above RadioButton6 in question 10. Match buttons to options
// by their tops, not by their numbers.
TForm24::TForm24() : app::Screen(24) {
    // Each answer row hides every other verdict and explanation of its question, so nothing of an
    // earlier choice remains. Going from RadioButton6 to RadioButton8, for example, shows Label4
    // and Label19 and hides Label15 and Label18. A verdict added to a question has to join the
    // hide lists of its other options.
    buildTrainingScreen(*this, design());
}

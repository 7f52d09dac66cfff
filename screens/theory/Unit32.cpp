#include "Unit32.h"

#include <tuple>

#include "screens/common/DesignControls.h"
#include "screens/common/Paragraph.h"

#include "app/FormulaPicture.h"

#include "ui/Colors.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Legibility.h"

using namespace controls;
using theory::placeFormula;

namespace {

using engine::setCaption;
using engine::show;
using engine::start;

// The lesson, at 40 ms a tick. The drop picture comes in with the heading's last line, the
// half-reactions with the end of the processes, the rust scheme with the last line.
std::vector<engine::Step> lessonScript() {
    // clang-format off
    //  Timer       ms  Target     Text typed                                                                              Length Limit Every tick also                                   At end
    return {
        {"Timer1",  40, "Label1",  "Коррозия металлов с кислородной деполяризацией ",                                    47,    48,   {},                                               {start("Timer2")}},
        {"Timer2",  40, "Label2",  "(Атмосферная коррозия) ",                                                            23,    23,   {},                                               {start("Timer3")}},
        {"Timer3",  40, "Label3",  "Коррозия металла с участием раcтворенного кислорода в воде. ",                       60,    59,   {show("Image1")},                                 {start("Timer4")}},
        {"Timer4",  40, "Label4",  "Ржавление железа во влажном воздухе состоит из двух",                                51,    51,   {},                                               {start("Timer5")}},
        {"Timer5",  40, "Label5",  "процессов:",                                                                         10,    10,   {},                                               {start("Timer6")}},
        {"Timer6",  40, "Label6",  "анодный (- )",                                                                       12,    12,   {},                                               {start("Timer7")}},
        {"Timer7",  40, "Label7",  " -окисление металла",                                                                19,    19,   {},                                               {start("Timer8")}},
        {"Timer8",  40, "Label8",  "катодный (+ )",                                                                      13,    13,   {},                                               {start("Timer9")}},
        {"Timer9",  40, "Label9",  " -восстановление растворенного в воде",                                              37,    38,   {},                                               {start("Timer10")}},
        {"Timer10", 40, "Label10", "кислорода",                                                                          9,     9,    {show("Image2"), show("Image3"), show("Image5"), show("Image4"),
                                                                                                                                       show("Image11"), show("Image12"),
                                                                                                                                       setCaption("Label13", "(   )"), setCaption("Label14", "(   )")},
                                                                                                                                                                                        {start("Timer11")}},
        {"Timer11", 40, "Label11", "Образовавшийся гидроксид окисляется кислородом воздуха до гидратированного оксида",  81,    81,   {},                                               {start("Timer12")}},
        {"Timer12", 40, "Label12", "железа (III)  (ржавчины) :",                                                         26,    26,   {show("Image6"), show("Image7"), show("Image8"), show("Image10"),
                                                                                                                                       show("Image9")},                                 {}},
    };
    // clang-format on
}

} // namespace

const std::vector<theory::Formula>& TForm32::formulas() {
    const ui::FontSpec white = app::formulaFont(21, ui::clWhite);
    const ui::FontSpec small = app::formulaFont(20, ui::clWhite);
    // The half-reactions carry the coefficients that make the overall equation and their standard
    // potentials; in neutral water oxygen is reduced to hydroxide at +0,40 V. The two lines are set
    // as one block (their equals signs and bars in columns) and their potentials start at one tab stop.
    // clang-format off
    static const std::vector<theory::Formula> rows{
        {"Image2",  {432, 256, 521, 49}, QStringLiteral("Fe(тв) − 2e^- = Fe^{2+} | 2 \\tab{13.5}\\color{clYellow}{E^0_{Fe^{2+}/Fe} = −0,44 В}"), small},
        {"Image3",  {432, 296, 521, 41}, QStringLiteral("O_2 + 2H_2O + 4e^- = 4OH^- | 1 \\tab{13.5}\\color{clYellow}{E^0_{2H_2O,O_2/4OH^-} = +0,40 В}"), small},
        {"Image4",  {440, 344, 273, 41}, QStringLiteral("2Fe + O_2 + 2H_2O = 2Fe(OH)_2"), white},
        {"Image6",  {328, 450, 321, 41}, QStringLiteral("4Fe(OH)_2 + O_2 + 2H_2O = 4Fe(OH)_3"), white},
        {"Image10", {504, 512, 65, 33},  QStringLiteral("2H_2O"), white},
        {"Image9",  {600, 512, 161, 33}, QStringLiteral("Fe_2O_3 · nH_2O"), white},
    };
    // clang-format on
    return rows;
}

const std::vector<const char*>& TForm32::halfReactions() {
    static const std::vector<const char*> rows{"Image2", "Image3"};
    return rows;
}

TForm32::TForm32() : app::Screen(32) {
    buildDesign();
    setRevealScript(lessonScript());
    OnShow = [this] { FormShow(); };
    // Each electrode's sign in its parentheses on the line of its half-reaction.
    for (const auto& [parentheses, sign, halfReaction] :
         {std::tuple{Label13, Image11, "Image2"}, std::tuple{Label14, Image12, "Image3"}}) {
        const theory::Formula& line = theory::formulaOf(formulas(), halfReaction);
        controls::standOnFormulaLine(parentheses, findChild<ui::Image*>(QString::fromLatin1(halfReaction)),
                                     line.text, line.font, line.alignment, sign);
    }
    // What each process is: the dash a word space from the words after it.
    controls::setAsParagraph(client(), {controls::words(Label7)}, {designClientSize().width() - 8, 32});
    controls::setAsParagraph(client(), {controls::words(Label9), controls::words(Label10)},
                             {designClientSize().width() - 8, 24, Label10->x()});
}

void TForm32::buildDesign() {
    QWidget* on = client();
    const ui::FontSpec heading{QStringLiteral("MS Sans Serif"), 24, true, false, ui::clWhite};
    const ui::FontSpec subject{QStringLiteral("MS Sans Serif"), 19, true, false, ui::clYellow};
    const ui::FontSpec lead{QStringLiteral("Arial"), 19, false, false, ui::clWhite};
    const ui::FontSpec line{QStringLiteral("@Arial Unicode MS"), 19, false, false, ui::clWhite};
    const ui::FontSpec process{QStringLiteral("@Arial Unicode MS"), 19, false, false, ui::clYellow};
    // The parentheses round the signs in the red that reads on the lesson's blue.
    const ui::FontSpec sign{QStringLiteral("MS Sans Serif"), 21, false, false,
                            ui::legibleOn(ui::clRed, color())};

    // In design order: a later control lies on top where their boxes meet.
    Label1 = addLabel(on, "Label1", {160, 8}, heading);
    Label2 = addLabel(on, "Label2", {344, 40}, heading);
    Label3 = addLabel(on, "Label3", {40, 80}, subject);
    Image1 = addPicture(on, "Image1", {8, 112, 345, 225}, QStringLiteral("rusting_drop.bmp"), false);
    Label4 = addLabel(on, "Label4", {424, 112}, lead);
    Label5 = addLabel(on, "Label5", {392, 136}, line);
    Label6 = addLabel(on, "Label6", {440, 168}, process);
    Label7 = addLabel(on, "Label7", {576, 168}, line);
    Label8 = addLabel(on, "Label8", {440, 200}, process);
    Label9 = addLabel(on, "Label9", {576, 200}, line);
    Label10 = addLabel(on, "Label10", {584, 224}, line);
    Image11 = addKeyedPicture(on, "Image11", {376, 256}, QStringLiteral("sign_minus_red.bmp"));
    Label13 = addLabel(on, "Label13", {384, 264}, sign);
    Image2 = theory::placeBlockLine(on, formulas(), halfReactions(), "Image2");
    Image12 = addKeyedPicture(on, "Image12", {376, 304}, QStringLiteral("sign_plus_red.bmp"));
    Label14 = addLabel(on, "Label14", {384, 312}, sign);
    Image3 = theory::placeBlockLine(on, formulas(), halfReactions(), "Image3");
    Image5 = addKeyedPicture(on, "Image5", {440, 337}, QStringLiteral("rule_oxygen.bmp"));
    Image4 = placeFormula(on, formulas(), "Image4");
    Label11 = addLabel(on, "Label11", {80, 408}, line);
    Label12 = addLabel(on, "Label12", {40, 432}, line);
    Image6 = placeFormula(on, formulas(), "Image6");
    Image7 = addKeyedPicture(on, "Image7", {544, 480}, QStringLiteral("arrow_to_water.bmp"));
    Image8 = addKeyedPicture(on, "Image8", {600, 480}, QStringLiteral("arrow_to_rust.bmp"));
    Image10 = placeFormula(on, formulas(), "Image10");
    Image9 = placeFormula(on, formulas(), "Image9");
}

void TForm32::FormShow() {
    reveal().restart();
}

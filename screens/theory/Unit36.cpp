/*
 * Builds a lesson page on corrosion in acid and has its text typed out step by step. The
 * constructor lays out the controls, hands over a script of eight timer steps and ties showing the
 * screen to a restart of that script. Each step types one label and, except for the last, starts
 * the next; the fourth also brings in the cell's pictures and fills its signs. Script, formula
 * table and layout meet through control names written as strings, so a renamed control must be
 * changed in each of them.
 */
#include "Unit36.h"

#include "screens/common/DesignControls.h"
#include "screens/common/SignMark.h"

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

// The lesson, at 40 ms a tick. The whole cell, with its signs and equations, comes in with the
// line that announces it.
std::vector<engine::Step> lessonScript() {
    // clang-format off
    //  Timer      ms  Target     Text typed                                                                          Length Limit Every tick also                                                       At end
    return {
        {"Timer1", 40, "Label9",  "Коррозия с водородной деполяризацией",                                             36,    36,   {},                                                                   {start("Timer2")}},
        {"Timer2", 40, "Label1",  "Коррозия металла в кислых средах сопровождается выделением водорода",              67,    67,   {},                                                                   {start("Timer3")}},
        {"Timer3", 40, "Label2",  "на катоде. Например, при контакте Sn и Fe пластинок, опущенных в раствор серной",  79,    79,   {},                                                                   {start("Timer4")}},
        {"Timer4", 40, "Label3",  "кислоты возникает гальванический элемент:",                                        41,    41,   {show("Image15"), show("Image16"), show("Image3"), show("Image4"),
                                                                                                                                    show("Image13"), show("Image14"), show("Image9"), show("Image5"),
                                                                                                                                    show("Image8"), show("Image11"), show("Image10"), show("Image12"),
                                                                                                                                    show("Image2"),
                                                                                                                                    setCaption("Label4", "-"), setCaption("Label5", "+"),
                                                                                                                                    setCaption("Label7", "анод"), setCaption("Label8", "катод"),
                                                                                                                                    setCaption("Label15", "<"), setCaption("Label11", "-"),
                                                                                                                                    setCaption("Label13", "(   )"), setCaption("Label12", "+"),
                                                                                                                                    setCaption("Label14", "(   )")},    {start("Timer5")}},
        {"Timer5", 40, "Label6",  "В результате",                                                                     12,    12,   {},                                                                   {start("Timer6")}},
        {"Timer6", 40, "Label10", "разрушается железная пластинка, выполняющая роль анода.",                          55,    55,   {},                                                                   {start("Timer7")}},
        {"Timer7", 40, "Label16", "Водород",                                                                          7,     7,    {},                                                                   {start("Timer8")}},
        {"Timer8", 40, "Label17", "выделяется на оловянной пластинке, выполняющей роль катода.",                      59,    59,   {},                                                                   {}},
    };
    // clang-format on
}

} // namespace

// The table is built on the first call and kept for the life of the program, so the returned
// reference stays valid and later calls give the same rows.
const std::vector<theory::Formula>& TForm36::formulas() {
    const ui::FontSpec white = app::formulaFont(24, ui::clWhite);
    const ui::FontSpec potential = app::formulaFont(20, ui::clWhite);
    const ui::FontSpec coefficient = app::formulaFont(24, ui::clYellow);
    // clang-format off
    static const std::vector<theory::Formula> rows{
        {"Image5",  {472, 88, 257, 65},  QStringLiteral("Fe/Fe^{2+}//2H^+/H_2, Sn"), white},
        {"Image15", {384, 168, 193, 41}, QStringLiteral("E^0_{Fe^{2+}/Fe} = −0,44 В"), potential},
        {"Image16", {608, 168, 185, 41}, QStringLiteral("E^0_{Sn^{2+}/Sn} = −0,14 В"), potential},
        // The two half-reactions, set as one block; the electron is written e⁻ in both, as in the
        // cell's own labels.
        {"Image3",  {488, 216, 217, 57}, QStringLiteral("Fe^0 - 2e^- -> Fe^{2+}"), white},
        {"Image4",  {488, 272, 217, 57}, QStringLiteral("2H^+ + 2e^- -> H_2\\up"), white},
        {"Image13", {712, 216, 41, 57},  QStringLiteral("1"), coefficient, Qt::AlignRight | Qt::AlignVCenter},
        {"Image14", {712, 272, 41, 57},  QStringLiteral("1"), coefficient, Qt::AlignRight | Qt::AlignVCenter},
        {"Image12", {464, 336, 281, 57}, QStringLiteral("Fe + 2H^+ -> Fe^{2+} + H_2\\up"), white},
    };
    // clang-format on
    return rows;
}

TForm36::TForm36() : app::Screen(36) {
    // The controls come before the script, whose steps name them, and the show handler, which
    // restarts that script, comes last.
    buildDesign();
    setRevealScript(lessonScript());
    OnShow = [this] { FormShow(); };
}

// No label gets a caption here: the script supplies the typed lines, the signs and the electrode
// names.
void TForm36::buildDesign() {
    QWidget* on = client();
    Image1 = sharedBackground();
    const ui::FontSpec line = arial(19, ui::clWhite);
    const ui::FontSpec stressed = arial(19, ui::clYellow);
    // A sign in its circle stands on the circle's dark inside in a vivid red; a sign between
    // parentheses is in the lighter red that reads on the lessons' blue.
    const ui::FontSpec ringSign = arial(32, SignMark::redOnRingGround());
    const QColor lightRed = ui::lessonRed();
    const ui::FontSpec bigSign = arial(32, lightRed);
    const ui::FontSpec brackets{QStringLiteral("MS Sans Serif"), 21, false, false, lightRed};
    // The signs are centred marks: in the middle of their circles, and between the parentheses of
    // "(   )" at the height of their middle, short enough to leave them room.
    const QPointF circleCentre(30.5, 34.5);
    // Measured inside the mark's own box, like circleCentre: in the box at 448, 232 the sign is
    // centred at 448 + 15.5 = 463.5 and 232 + 13.5 = 245.5.
    const QPointF betweenParentheses(15.5, 13.5);

    // In design order: a later control lies on top where their boxes meet.
    Label9 = addLabel(on, "Label9", {184, 8}, arial(19, ui::clWhite, bold));
    Label1 = addLabel(on, "Label1", {64, 40}, line);
    Label2 = addLabel(on, "Label2", {8, 64}, line);
    Label3 = addLabel(on, "Label3", {8, 88}, line);
    Image2 = addPicture(on, "Image2", {16, 120, 354, 233}, QStringLiteral("tin_iron_couple.bmp"), false);
    // The ring is made before its sign and at the same corner, so the sign lies on top.
    Image10 = addKeyedPicture(on, "Image10", {408, 80}, QStringLiteral("circle_red.bmp"));
    Label4 = new SignMark(on, "Label4", {408, 80, 64, 64}, circleCentre, 20, ringSign);
    // Label4 is declared as a plain ui::Label pointer, hence the cast. It is unchecked and holds
    // only because the line before creates a SignMark; any other kind of label there would make
    // this undefined behaviour.
    static_cast<SignMark*>(Label4)->fillRing(18.5);
    Image5 = placeFormula(on, formulas(), "Image5");
    // This corner falls inside the box of Image5, which runs from 472 to 472 + 257 = 729, so the
    // ring has to come after the formula to lie above it.
    Image11 = addKeyedPicture(on, "Image11", {696, 88}, QStringLiteral("circle_red.bmp"));
    Label5 = new SignMark(on, "Label5", {696, 88, 64, 64}, circleCentre, 20, ringSign);
    static_cast<SignMark*>(Label5)->fillRing(18.5);
    Label7 = addLabel(on, "Label7", {480, 152}, stressed);
    Label8 = addLabel(on, "Label8", {608, 152}, stressed);
    Image15 = placeFormula(on, formulas(), "Image15");
    // Stands in the gap between the potentials, where the first box ends at 384 + 193 = 577 and
    // the second begins at 608. The three read −0,44 В < −0,14 В: iron is the more negative, which
    // makes it the anode.
    Label15 = addLabel(on, "Label15", {584, 176},
                       {QStringLiteral("MS Sans Serif"), 24, false, false, ui::clYellow});
    Image16 = placeFormula(on, formulas(), "Image16");
    // The sign and its brackets are two labels at one corner, with the spaces in "(   )" left open
    // for the sign. Moving one means moving the other.
    Label11 = new SignMark(on, "Label11", {448, 232, 32, 24}, betweenParentheses, 9, bigSign);
    Label13 = addLabel(on, "Label13", {448, 232}, brackets);
    // The list names the whole block and the last argument the line to place. Image4 passes the
    // same pair, so both half-reactions are set as one block; a change to the list belongs in both
    // calls.
    Image3 = theory::placeBlockLine(on, formulas(), {"Image3", "Image4"}, "Image3");
    Label12 = new SignMark(on, "Label12", {448, 288, 32, 24}, betweenParentheses, 9, bigSign);
    Label14 = addLabel(on, "Label14", {448, 288}, brackets);
    Image4 = theory::placeBlockLine(on, formulas(), {"Image3", "Image4"}, "Image4");
    // Shares its corner with the box of the first coefficient, so it is created before the
    // coefficients and lies beneath them.
    Image9 = addKeyedPicture(on, "Image9", {712, 216}, QStringLiteral("rule_coefficients.bmp"));
    // Each coefficient on the line of its half-reaction, whose box has the same top.
    Image13 = theory::placeFormulaOnLineOf(on, formulas(), "Image13", "Image3");
    Image14 = theory::placeFormulaOnLineOf(on, formulas(), "Image14", "Image4");
    Image8 = addKeyedPicture(on, "Image8", {432, 328}, QStringLiteral("rule_hydrogen.bmp"));
    Image12 = placeFormula(on, formulas(), "Image12");
    // Each closing sentence is split over two labels on one line because its halves differ in
    // colour, white then yellow. The script types the halves in turn. The second label's left edge
    // is fixed, so longer text or a larger font in the first could run into it.
    Label6 = addLabel(on, "Label6", {16, 400}, line);
    Label10 = addLabel(on, "Label10", {144, 400}, stressed);
    Label16 = addLabel(on, "Label16", {16, 424}, line);
    Label17 = addLabel(on, "Label17", {104, 424}, stressed);
}

// Runs through OnShow, so a student who comes back sees the lesson typed again from its beginning.
void TForm36::FormShow() {
    reveal().restart();
}

/*
 * Plays a worked example of a galvanic cell: zinc coating on iron, damaged so that the zinc is
 * eaten away. buildDesign places the drawing, the formulas, the ringed signs and the empty labels;
 * a chain of twenty steps then types the explanation, writes the signs and shows the formulas, and
 * ends with the conclusion. Ten steps type text and the other ten act without typing. Each showing
 * of the screen restarts the chain.
 */
#include "Unit7.h"

#include "CoatingExample.h"
#include "screens/common/DesignControls.h"
#include "screens/common/Paragraph.h"
#include "screens/common/SignMark.h"

#include "app/FormulaPicture.h"

#include "ui/Colors.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Shape.h"

using namespace controls;
using namespace protection;

namespace {

using engine::setCaption;
using engine::show;
using engine::start;

// Most steps write nothing: they bring in a picture or write one sign, once.
std::vector<engine::Step> exampleScript() {
    // clang-format off
    //  Timer       ms  Target     Text typed                                                                  Length Limit Every tick also                                                                          At end
    return {
        {"Timer1",  40, {},        {},                                                                         0,     0,    {show("Image2")},                                                                        {start("Timer2")}},
        {"Timer2",  40, "Label1",  "При нарушении покрытия оцинкованного железа образуется гальванический ",   70,    70,   {},                                                                                      {start("Timer3")}},
        {"Timer3",  40, "Label2",  "элемент, в котором ",                                                      19,    19,   {},                                                                                      {start("Timer4")}},
        {"Timer4",  40, "Label3",  "покрытие Zn ",                                                             12,    12,   {},                                                                                      {start("Timer5")}},
        {"Timer5",  40, "Label4",  "является ",                                                                9,     9,    {},                                                                                      {start("Timer6")}},
        {"Timer6",  40, "Label8",  "анодом (-), а защищаемый ",                                                25,    25,   {},                                                                                      {start("Timer7")}},
        {"Timer7",  40, "Label5",  "металл Fe - катодом (+). ",                                                25,    25,   {},                                                                                      {start("Timer8")}},
        {"Timer8",  40, {},        {},                                                                         0,     0,    {setCaption("Label11", "-"), show("Image12")},                                            {start("Timer9")}},
        {"Timer9",  40, {},        {},                                                                         0,     0,    {show("Image3")},                                                                        {start("Timer10")}},
        {"Timer10", 40, {},        {},                                                                         0,     0,    {setCaption("Label13", "+"), show("Image13")},                                            {start("Timer11")}},
        {"Timer11", 40, {},        {},                                                                         0,     0,    {show("Image4"), show("Shape1"), show("Shape2"), setCaption("Label15", "1"), setCaption("Label16", "1")}, {start("Timer12")}},
        {"Timer12", 40, {},        {},                                                                         0,     0,    {show("Image8"), show("Image5")},                                                        {start("Timer13")}},
        {"Timer13", 40, {},        {},                                                                         0,     0,    {setCaption("Label12", "-"), show("Image14")},                                            {start("Timer14")}},
        {"Timer14", 40, {},        {},                                                                         0,     0,    {setCaption("Label14", "+"), show("Image15")},                                            {start("Timer15")}},
        {"Timer15", 40, {},        {},                                                                         0,     0,    {show("Image6")},                                                                        {start("Timer16")}},
        {"Timer16", 40, "Label9",  "анод ",                                                                    5,     5,    {},                                                                                      {start("Timer17")}},
        {"Timer17", 40, {},        {},                                                                         0,     0,    {show("Image7")},                                                                        {start("Timer18")}},
        {"Timer18", 40, "Label10", "катод ",                                                                   6,     6,    {},                                                                                      {start("Timer19")}},
        {"Timer19", 40, "Label6",  "В результате ",                                                            13,    13,   {},                                                                                      {start("Timer20")}},
        {"Timer20", 40, "Label7",  "покрытие Zn разрушается. ",                                                25,    25,   {},                                                                                      {}},
    };
    // clang-format on
}

} // namespace

// The controls are built before the script and the sentences are set, because setSentences is
// handed label pointers that buildDesign fills.
TForm7::TForm7() : app::Screen(7) {
    buildDesign();
    setRevealScript(exampleScript());
    // Label8 comes before Label5 because the order is that of the typing, Timer2 to Timer7, not
    // that of the numbers. Label6 and Label7 make up the separate conclusion. Label9 and Label10
    // are left out, as they are captions tied to the braces.
    protection::setSentences(*this, {Label1, Label2, Label3, Label4, Label8, Label5}, 40, {Label6, Label7});
    OnShow = [this] { FormShow(); };
}

void TForm7::buildDesign() {
    Image1 = sharedBackground();
    QWidget* on = client();
    const ui::FontSpec text = arial(19, ui::clWhite);
    const ui::FontSpec term = arial(19, ui::clYellow);
    // The larger font goes to the two marks that the script sets to "-", Label11 and Label12; the
    // 32 px one goes to the "+" marks, Label13 and Label14.
    const ui::FontSpec bigSign = arial(48, SignMark::redOnRingGround());
    const ui::FontSpec sign = arial(32, SignMark::redOnRingGround());
    const ui::FontSpec coefficient = arial(27, ui::clWhite);
    const QString ring = QStringLiteral("ring_red.bmp");  // 60 × 60
    const QString brace = QStringLiteral("brace_up.bmp"); // 154 × 72
    // Each sign a centred mark in its ring, the label's box the ring's picture.
    const QPointF ringCentre(29.5, 29.0);
    // Taken as a radius about the centre (29.5, 29), this spans 6 to 53 across and 5.5 to 52.5
    // down, inside the 60 × 60 picture.
    constexpr qreal ringInside = 23.5; // within the ring's stroke
    // Centred on the same point, a mark of this length reaches 12 px to either side, well short of
    // the 23.5 above, so it does not touch the ring.
    constexpr qreal signLength = 24;

    // In design order: a later control lies on top where their boxes meet.
    // clang-format off
    Label1 = addLabel(on, "Label1", {24, 16}, text);
    Label2 = addLabel(on, "Label2", {40, 48}, text);
    // The sentence is cut into labels where its colour changes, since a label is given a single
    // font: yellow for the coating, the metal and their roles, white for the words between.
    Label3 = addLabel(on, "Label3", {224, 48}, term);
    Label4 = addLabel(on, "Label4", {352, 48}, text);
    Label8 = addLabel(on, "Label8", {448, 48}, term);
    Label5 = addLabel(on, "Label5", {48, 80}, term);
    Image2 = addPicture(on, "Image2", {8, 112, 273, 217}, QStringLiteral("scratched_zinc_on_iron.bmp"), false); // 300 × 231
    // The ring is added before its sign so that the sign lies over it. Both start at the same top
    // left corner, so they have to be moved together.
    Image12 = addPicture(on, "Image12", {344, 120, 65, 65}, ring, true);
    // The name matters: Timer8 writes the "-" through setCaption("Label11", "-"), and no caption
    // is given here.
    Label11 = new SignMark(on, "Label11", {344, 120, 60, 60}, ringCentre, signLength, bigSign);
    // fillRing is reached through a cast from the label pointer. The cast holds only because the
    // object made just above is a SignMark; a plain label here would make it undefined behaviour.
    static_cast<SignMark*>(Label11)->fillRing(ringInside);
    // The half-reactions are wide enough to be set whole, the anode's 4 px right of the cathode's
    // so that their arrows stand one under the other; the bracket and coefficients make room.
    Image3 = addFormula(on, "Image3", {420, 112, 210, 65}, {210, 64}, QStringLiteral("Zn^0 - 2\\e -> Zn^{2+}"), 26, halfReactionColour);
    // The picture box is 73 × 65 here and differs from ring to ring, but each sign keeps a 60 × 60
    // box, the size of the ring bitmap, so one centre serves all four.
    Image13 = addPicture(on, "Image13", {344, 192, 73, 65}, ring, true);
    Label13 = new SignMark(on, "Label13", {344, 192, 60, 60}, ringCentre, signLength, sign);
    static_cast<SignMark*>(Label13)->fillRing(ringInside);
    Image4 = addFormula(on, "Image4", {416, 192, 210, 57}, {210, 58}, QStringLiteral("2H^+ + 2\\e -> H_2\\up"), 26, halfReactionColour);
    // Stands just right of both half-reactions, whose boxes end at x 630 and 626, and parts them
    // from the coefficients at x 651.
    Shape1 = addBracketBar(on, "Shape1", {636, 120, 3, 153});
    // Runs from x 376 to 636, where the upright bar begins, and so closes the corner. It separates
    // the half-reactions from their sum, placed below it at y 272.
    Shape2 = addBracketBar(on, "Shape2", {376, 264, 260, 3});
    // Both coefficients stay empty until Timer11 writes "1" in each. Zinc gives up two electrons
    // and two hydrogen ions take up two, so neither half-reaction needs multiplying.
    Label15 = addLabel(on, "Label15", {651, 136}, coefficient);
    Label16 = addLabel(on, "Label16", {651, 208}, coefficient);
    // Each coefficient on the line of its half-reaction.
    standOnFormulaLine(Label15, Image3, QStringLiteral("Zn^0 - 2\\e -> Zn^{2+}"), app::formulaFont(26, halfReactionColour));
    // Both calls repeat the formula text, the 26 px size and the colour used to draw the picture.
    // A change to Image3 or Image4 has to be made here as well, or the coefficient is lined up
    // with a formula other than the one shown.
    standOnFormulaLine(Label16, Image4, QStringLiteral("2H^+ + 2\\e -> H_2\\up"), app::formulaFont(26, halfReactionColour));
    // The sum of the two half-reactions with factors 1 and 1: the two electrons on each side
    // cancel, which leaves Zn + 2H^+ on the left.
    Image8 = addFormula(on, "Image8", {392, 272, 273, 41}, {268, 49}, QStringLiteral("Zn + 2H^+ -> Zn^{2+} + H_2\\up"), 24, ui::clYellow);
    // The cell is written with the zinc side on the left and the hydrogen and iron side on the
    // right. The signs and braces below follow that order: "-" and the anode to the left, "+" and
    // the cathode to the right.
    Image5 = addFormula(on, "Image5", {376, 312, 273, 57}, {284, 76}, QStringLiteral("Zn/Zn^{2+}//2H^+/H_2, Fe"), 24, halfReactionColour, Qt::AlignLeft | Qt::AlignTop);
    Image14 = addPicture(on, "Image14", {288, 312, 73, 73}, ring, true);
    Label12 = new SignMark(on, "Label12", {288, 312, 60, 60}, ringCentre, signLength, bigSign);
    static_cast<SignMark*>(Label12)->fillRing(ringInside);
    Image15 = addPicture(on, "Image15", {648, 312, 65, 57}, ring, true);
    Label14 = new SignMark(on, "Label14", {648, 312, 60, 60}, ringCentre, signLength, sign);
    static_cast<SignMark*>(Label14)->fillRing(ringInside);
    // The two brace boxes overlap, this one ending at x 497 and the next starting at 466, so the
    // cathode's brace lies on top there.
    Image6 = addPicture(on, "Image6", {352, 336, 145, 49}, brace, true);
    // Each caption starts 56 px right of its brace: 408 - 352 here and 522 - 466 for the cathode.
    // Moving a brace means moving its caption by the same amount.
    Label9 = addLabel(on, "Label9", {408, 384}, term);
    Image7 = addPicture(on, "Image7", {466, 336, 145, 57}, brace, true);
    Label10 = addLabel(on, "Label10", {522, 384}, term);
    Label6 = addLabel(on, "Label6", {16, 408}, text);
    // Yellow like the earlier key terms, so that the outcome, the zinc being destroyed, stands out
    // from the white lead-in typed just before it.
    Label7 = addLabel(on, "Label7", {136, 408}, term);
    // clang-format on
    for (QWidget* revealed :
         std::initializer_list<QWidget*>{Image2, Image3, Image4, Image5, Image6, Image7, Image8})
        revealed->setVisible(false);
}

// Starts from the drawing each time. The opening sentence, Timer2 to Timer7, has 160 characters,
// so at 40 ms each about 6.4 s pass before the first sign is written.
void TForm7::FormShow() {
    reveal().restart();
}

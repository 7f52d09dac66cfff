/*
 * Builds the worked example of a scratched tin coating and plays it as a chain of nineteen timed
 * steps, in which the end of one step starts the next. The constructor places the controls with
 * the pictures still to come hidden, hands over the steps, then groups the typed labels into
 * sentences. The steps find their controls by the text names given in buildDesign, so a renamed
 * control must be renamed in both places. Showing the screen restarts the chain.
 */
#include "Unit8.h"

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

// Like the anodic example, except that the illustration comes in with the first line, the "+" of
// the cathode reaction stands alone one step before its ring, and the overall reaction comes with
// the cathode reaction.
std::vector<engine::Step> exampleScript() {
    // clang-format off
    //  Timer       ms  Target     Text typed                                                             Length Limit Every tick also                                                           At end
    return {
        {"Timer1",  40, "Label1",  "При нарушении покрытия луженого железа образуется гальванический ",   65,    65,   {show("Image2")},                                                         {start("Timer2")}},
        {"Timer2",  40, "Label2",  "элемент, в котором ",                                                 19,    19,   {},                                                                       {start("Timer3")}},
        {"Timer3",  40, "Label3",  "покрытие Sn ",                                                        12,    12,   {},                                                                       {start("Timer4")}},
        {"Timer4",  40, "Label4",  "является ",                                                           9,     9,    {},                                                                       {start("Timer5")}},
        {"Timer5",  40, "Label9",  "катодом (+), а защищаемый ",                                          26,    26,   {},                                                                       {start("Timer6")}},
        {"Timer6",  40, "Label5",  "металл Fe - анодом (-). ",                                            24,    24,   {},                                                                       {start("Timer7")}},
        {"Timer7",  40, {},        {},                                                                    0,     0,    {setCaption("Label11", "-"), show("Image8")},                             {start("Timer8")}},
        {"Timer8",  40, {},        {},                                                                    0,     0,    {show("Image3"), setCaption("Label12", "+")},                             {start("Timer9")}},
        {"Timer9",  40, {},        {},                                                                    0,     0,    {show("Image9")},                                                         {start("Timer10")}},
        {"Timer10", 40, {},        {},                                                                    0,     0,    {show("Image4"), show("Image12"), show("Shape1"), show("Shape2")},        {start("Timer11")}},
        {"Timer11", 40, {},        {},                                                                    0,     0,    {setCaption("Label15", "1"), setCaption("Label16", "1"), show("Image5")}, {start("Timer12")}},
        {"Timer12", 40, {},        {},                                                                    0,     0,    {setCaption("Label13", "-"), show("Image10")},                            {start("Timer13")}},
        {"Timer13", 40, {},        {},                                                                    0,     0,    {setCaption("Label14", "+"), show("Image11")},                            {start("Timer14")}},
        {"Timer14", 40, {},        {},                                                                    0,     0,    {show("Image6")},                                                         {start("Timer15")}},
        {"Timer15", 40, "Label7",  "анод ",                                                               5,     5,    {},                                                                       {start("Timer16")}},
        {"Timer16", 40, {},        {},                                                                    0,     0,    {show("Image7")},                                                         {start("Timer17")}},
        {"Timer17", 40, "Label8",  "катод ",                                                              6,     6,    {},                                                                       {start("Timer18")}},
        {"Timer18", 40, "Label6",  "В результате ",                                                       13,    13,   {},                                                                       {start("Timer19")}},
        {"Timer19", 40, "Label10", "разрушается основной металл. ",                                       29,    29,   {},                                                                       {}},
    };
    // clang-format on
}

} // namespace

TForm8::TForm8() : app::Screen(8) {
    buildDesign();
    setRevealScript(exampleScript());
    // Reads the label members, so buildDesign must have run. The first list is in reading order,
    // not number order: Label9 is typed between Label4 and Label5, as in the script. Label6 and
    // Label10 form the separate closing sentence.
    protection::setSentences(*this, {Label1, Label2, Label3, Label4, Label9, Label5}, 8, {Label6, Label10});
    OnShow = [this] { FormShow(); };
}

// The sign marks are made after their ring pictures and so lie over them. The closing loop hides
// the pictures that the script shows later; an image added for a new step belongs in that list
// too, or it may stand there before its turn.
void TForm8::buildDesign() {
    // The background is fetched, not made here, and stays out of the list of hidden pictures.
    Image1 = sharedBackground();
    QWidget* on = client();
    const ui::FontSpec text = arial(19, ui::clWhite);
    const ui::FontSpec term = arial(19, ui::clYellow);
    const ui::FontSpec sign = arial(32, SignMark::redOnRingGround());
    const ui::FontSpec coefficient = arial(27, ui::clWhite);
    const QString ring = QStringLiteral("ring_red.bmp");  // 60 × 60
    const QString brace = QStringLiteral("brace_up.bmp"); // 154 × 72
    // Each sign a centred mark in its ring, the label's box the ring's picture.
    const QPointF ringCentre(29.5, 29.0);
    // The centre, the filled inside and the sign's length are measured in the ring picture's own
    // 60 × 60 pixels, so another ring bitmap needs new values for all three.
    constexpr qreal ringInside = 23.5; // within the ring's stroke
    constexpr qreal signLength = 24;

    // In design order: a later control lies on top where their boxes meet.
    // clang-format off
    Label1 = addLabel(on, "Label1", {40, 16}, text);
    // One sentence is split over six labels because addLabel takes one font: running text is
    // white, the terms yellow. The row at 48 holds four of them, at x = 8, 192, 320 and 408, and
    // the last goes on in the row at 80.
    Label2 = addLabel(on, "Label2", {8, 48}, text);
    Label3 = addLabel(on, "Label3", {192, 48}, term);
    Label4 = addLabel(on, "Label4", {320, 48}, text);
    Label9 = addLabel(on, "Label9", {408, 48}, term);
    Label5 = addLabel(on, "Label5", {8, 80}, term);
    Image2 = addPicture(on, "Image2", {8, 120, 297, 217}, QStringLiteral("scratched_tin_on_iron.bmp"), false); // 300 × 234
    // The design box is 73 × 65, larger than the ring. The sign therefore shares the box's corner
    // but takes the ring's 60 × 60; centred in the whole box it would miss the middle of the ring.
    Image8 = addPicture(on, "Image8", {309, 136, 73, 65}, ring, true); // clear of the figure
    Label11 = new SignMark(on, "Label11", {309, 136, 60, 60}, ringCentre, signLength, sign);
    // The member is a plain ui::Label pointer, so the cast is needed to reach fillRing. It is
    // valid because the line above has just made a SignMark; the other three signs follow the same
    // pattern.
    static_cast<SignMark*>(Label11)->fillRing(ringInside);
    // The half-reactions are set whole, the anode's 7 px right of the cathode's so that their arrows
    // stand one under the other; the bracket and the coefficients make room.
    Image3 = addFormula(on, "Image3", {381, 120, 210, 57}, {210, 60}, QStringLiteral("Fe^0 - 2\\e -> Fe^{2+}"), 26, halfReactionColour);
    // The box above ends at 136 + 65 = 201, one row inside this one, but its 60-pixel ring ends at
    // 196, so the rings themselves do not touch.
    Image9 = addPicture(on, "Image9", {309, 200, 73, 57}, ring, true); // under the ring above
    Label12 = new SignMark(on, "Label12", {309, 200, 60, 60}, ringCentre, signLength, sign);
    static_cast<SignMark*>(Label12)->fillRing(ringInside);
    Image4 = addFormula(on, "Image4", {374, 192, 217, 57}, {217, 58}, QStringLiteral("2H^+ + 2\\e -> H_2\\up"), 26, halfReactionColour);
    // The two bars meet in a corner at the lower right: this one spans y = 120 to 257 and x = 590
    // to 593, the other starts at y = 256 and ends at x = 360 + 233 = 593. Move or resize them
    // together.
    Shape1 = addBracketBar(on, "Shape1", {590, 120, 3, 137});
    Shape2 = addBracketBar(on, "Shape2", {360, 256, 233, 3});
    // At x = 600 the coefficients stand clear of the upright bar, which ends at 593. The heights
    // given here are provisional, as standOnFormulaLine places the labels afterwards.
    Label15 = addLabel(on, "Label15", {600, 136}, coefficient);
    Label16 = addLabel(on, "Label16", {600, 208}, coefficient);
    // Each coefficient on the line of its half-reaction.
    standOnFormulaLine(Label15, Image3, QStringLiteral("Fe^0 - 2\\e -> Fe^{2+}"), app::formulaFont(26, halfReactionColour));
    // The formula and its 26-pixel font repeat what Image4 was built with. Change them in both
    // calls, or the coefficient is aligned to a line that is not the one drawn.
    standOnFormulaLine(Label16, Image4, QStringLiteral("2H^+ + 2\\e -> H_2\\up"), app::formulaFont(26, halfReactionColour));
    // Both half-reactions exchange two electrons, so with the coefficients 1 and 1 they add up
    // directly: the two electrons given up by Fe are taken by 2H+, and they cancel out of the sum.
    Image12 = addFormula(on, "Image12", {336, 272, 281, 57}, {273, 63}, QStringLiteral("Fe + 2H^+ -> Fe^{2+} + H_2\\up"), 24, ui::clYellow);
    // The scheme has the anode on the left and the cathode on the right, the order kept by the
    // signs beside it and the braces below. Tin stands at the cathode end as the surface where
    // hydrogen is released; it takes no part in the reaction.
    Image5 = addFormula(on, "Image5", {352, 336, 265, 65}, {242, 58}, QStringLiteral("Fe/Fe^{2+}//2H^+/H_2, Sn"), 24, halfReactionColour, Qt::AlignHCenter | Qt::AlignTop);
    Image10 = addPicture(on, "Image10", {292, 336, 65, 57}, ring, true);
    Label13 = new SignMark(on, "Label13", {292, 336, 60, 60}, ringCentre, signLength, sign);
    static_cast<SignMark*>(Label13)->fillRing(ringInside);
    // The scheme's box runs to 352 + 265 = 617, past this ring's left edge at 592, so the ring has
    // to be made after the scheme to lie on top.
    Image11 = addPicture(on, "Image11", {592, 336, 65, 65}, ring, true);
    Label14 = new SignMark(on, "Label14", {592, 336, 60, 60}, ringCentre, signLength, sign);
    static_cast<SignMark*>(Label14)->fillRing(ringInside);
    // The braces under the couple and its point: each centred under its half, clear of the rings.
    Image6 = addPicture(on, "Image6", {346, 360, 145, 57}, brace, true);
    Label7 = addLabel(on, "Label7", {388, 408}, term);
    // This box starts at 460 while the first brace's ends at 346 + 145 = 491, so they share 31
    // pixels and the order of the two decides which is on top.
    Image7 = addPicture(on, "Image7", {460, 360, 145, 49}, brace, true);
    Label8 = addLabel(on, "Label8", {498, 408}, term);
    Label6 = addLabel(on, "Label6", {16, 440}, text);
    Label10 = addLabel(on, "Label10", {144, 440}, term);
    // clang-format on
    for (QWidget* revealed : std::initializer_list<QWidget*>{Image2, Image8, Image3, Image9, Image4, Image5,
                                                             Image10, Image11, Image12, Image6, Image7})
        revealed->setVisible(false);
}

// Called through OnShow, so coming back to the screen plays the example again instead of leaving
// the finished picture.
void TForm8::FormShow() {
    reveal().restart();
}

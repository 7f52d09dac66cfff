/*
 * Builds and plays the lesson on electrochemical corrosion. The constructor makes the controls,
 * hands over the typing script, joins the labels into paragraphs and connects the handlers. When
 * the screen is shown, the typed labels are emptied, the pictures hidden and the first step
 * started; the steps then type labels and show controls, one starting the next. The script refers
 * to controls by name, so its strings and the names given in buildDesign must agree. Three buttons
 * open further screens, two of them stopping the script first.
 */
#include "Unit14.h"

#include "screens/common/DesignControls.h"
#include "screens/common/Paragraph.h"
#include "screens/theory/ReactionPictures.h"

#include "app/FormulaPicture.h"
#include "app/Navigation.h"
#include "app/Screens.h"

#include "ui/BitBtn.h"
#include "ui/Colors.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/SpeedButton.h"

#include <QFontMetrics>

#include <algorithm>

#include "screens/theory/Unit32.h"
#include "screens/theory/Unit36.h"
#include "screens/theory/Unit37.h"

using namespace controls;
using theory::placeFormula;

namespace {

using engine::show;
using engine::start;

// Only Image7's equation takes this colour, which sets it apart from the two yellow ones in the
// same block.
const QColor yellowGreen{0xAD, 0xFF, 0x2F};

// Label12's line, which Label13 continues.
QString depolarizersLeadIn() {
    // Timer13's row states the length of this text by hand, 50 with the trailing space, so a
    // change of wording here needs a new number there.
    return QStringLiteral("В обычных условиях деполяризаторами могут служить ");
}

// The lesson, at 40 ms a tick. It opens with a pause that leaves the heading's text in RevealText
// (the heading itself stands from the start); each reaction comes in with its bullet, and the two
// depolarizers that have lessons of their own bring their buttons.
std::vector<engine::Step> lessonScript() {
    // The steps below are chained by name through their last column: Timer3 starts Timer5, as
    // there is no Timer4, and Timer17 starts nothing, which ends the lesson. A step that is added,
    // removed or renamed needs the start() of the step before it changed too, or the lesson stops
    // there.
    const QString heading = QStringLiteral("Электрохимическая коррозия - ");
    // clang-format off
    //  Timer       ms  Target     Text typed                                                                Length Limit Every tick also                                                             At end
    return {
        {"Timer1",  40, {},        heading,                                                                  29,    0,    {},                                                                         {start("Timer2")}},
        {"Timer2",  40, "Label3",  "это разрушение металла за счет электрохимических ",                      49,    50,   {},                                                                         {start("Timer3")}},
        {"Timer3",  40, "Label4",  "реакций, протекающих на поверхности металла в растворе электролита. ",   68,    69,   {},                                                                         {start("Timer5")}},
        {"Timer5",  40, "Label5",  "При электрохимической коррозии протекают самостоятельные процессы: ",    67,    67,   {},                                                                         {start("Timer6")}},
        {"Timer6",  40, "Label6",  "Анодный процесс ",                                                       16,    16,   {show("Image2")},                                                           {start("Timer7")}},
        {"Timer7",  40, "Label7",  "- это растворение металла: ",                                            27,    27,   {show("Image2")},                                                           {start("Timer8")}},
        {"Timer8",  40, {},        {},                                                                       0,     0,    {show("Image6")},                                                           {start("Timer9")}},
        {"Timer9",  40, "Label8",  "Катодный процесс ",                                                      17,    17,   {show("Image3")},                                                           {start("Timer10")}},
        {"Timer10", 40, "Label9",  "- это связывание избыточных электронов, образующихся в ",                55,    55,   {},                                                                         {start("Timer11")}},
        {"Timer11", 40, "Label10", "анодном процессе каким-либо веществом,именуемым ",                       48,    48,   {},                                                                         {start("Timer12")}},
        {"Timer12", 40, "Label11", "деполяризатором. ",                                                      17,    17,   {},                                                                         {start("Timer13")}},
        {"Timer13", 40, "Label12", depolarizersLeadIn(),                                                     50,    50,   {},                                                                         {start("Timer14")}},
        {"Timer14", 40, "Label13", "молекулы воды, кислорода и др.: ",                                       32,    32,   {},                                                                         {start("Timer15")}},
        {"Timer15", 40, {},        {},                                                                       0,     0,    {show("Image8"), show("Image5"), show("SpeedButton4")},                      {start("Timer16")}},
        {"Timer16", 40, {},        {},                                                                       0,     0,    {show("Image9"), show("Image4")},                                           {start("Timer17")}},
        {"Timer17", 40, {},        {},                                                                       0,     0,    {show("Image10"), show("Image7"), show("Image9"), show("Image4"),
                                                                                                                           show("SpeedButton5")},                                                     {}},
    };
    // clang-format on
}

} // namespace

// The rows are built on the first call and kept, so references that formulaOf returns into them
// stay valid. The boxes of the block overlap: Image5 ends at 296 + 65 = 361 while Image4 begins at
// 352, and Image4 ends at 425 while Image7 begins at 416. The pictures have to be transparent for
// one not to cover its neighbour's ink. Rows that give no alignment take the struct's default,
// left and vertically centred.
const std::vector<theory::Formula>& TForm14::formulas() {
    const ui::FontSpec yellow = app::formulaFont(23, ui::clYellow);
    // clang-format off
    static const std::vector<theory::Formula> rows{
        {"Image6", {256, 144, 201, 65}, QStringLiteral("Me − ne^- -> Me^{n+}"),              yellow},
        // The three depolarizers' equations as one block, placed at one x.
        {"Image5", {184, 296, 334, 65}, QStringLiteral("H_2O + ½O_2 + 2e^- -> 2OH^-"),       yellow},
        {"Image4", {184, 352, 334, 73}, QStringLiteral("2H_2O + 2e^- -> H_2 + 2OH^-"),       yellow},
        {"Image7", {184, 416, 334, 57}, QStringLiteral("2H^+ + 2e^- -> H_2\\up"),            app::formulaFont(23, yellowGreen)},
    };
    // clang-format on
    return rows;
}

TForm14::TForm14() : app::Screen(14) {
    // Has to come first: it sets the label and button pointers that the rest of the constructor
    // uses.
    buildDesign();
    setRevealScript(lessonScript());
    // The heading with its definition, and each process with what it is, are sentences.
    using controls::words;
    // Lines end 8 pixels short of the client area's right side.
    const int right = designClientSize().width() - 8;
    // The measure is right edge, line pitch and left edge. The first line starts at Label1's x of
    // 32 and the following ones at 24; the pitch of 32 is also the step from Label3's top at 16 to
    // Label4's at 48. Label1 is never typed but belongs in the list, because the typed words carry
    // on its line. The paragraphs below leave the left edge to the default.
    controls::setAsParagraph(client(), {words(Label1), words(Label3), words(Label4)}, {right, 32, 24});
    controls::setAsParagraph(client(), {words(Label6), words(Label7)}, {right, 32});
    controls::setAsParagraph(client(), {words(Label8), words(Label9), words(Label10), words(Label11)},
                             {right, 32});
    controls::setAsParagraph(client(), {words(Label12), words(Label13)}, {right, 32});
    SpeedButton4->OnClick = [this] { SpeedButton4Click(); };
    SpeedButton5->OnClick = [this] { SpeedButton5Click(); };
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
    OnShow = [this] { FormShow(); };
}

// Labels made without a caption start empty and are filled by the script; Label1 alone has its
// text from the start. The formula pictures take their places from formulas(), so they are moved
// there and not here.
void TForm14::buildDesign() {
    Image1 = sharedBackground();
    QWidget* on = client();
    const ui::FontSpec yellow = arial(19, ui::clYellow);
    const ui::FontSpec white = arial(19, ui::clWhite);
    const ui::FontSpec depolarizerFont{QStringLiteral("MS Sans Serif"), 16, true, false, ui::clBlue};
    const QString arrow = QStringLiteral("arrow_blue.bmp");     // 41 × 41
    const QString spiral = QStringLiteral("square_spiral.bmp"); // 49 × 49

    // In design order: a later control lies on top where their boxes meet.
    Label1 = addLabel(on, "Label1", {32, 16}, yellow, QStringLiteral("Электрохимическая коррозия - "));
    Label3 = addLabel(on, "Label3", {312, 16}, white);
    Label4 = addLabel(on, "Label4", {24, 48}, white);
    Label5 = addLabel(on, "Label5", {8, 96}, white);
    Image2 = addKeyedPicture(on, "Image2", {16, 120}, arrow);
    Label6 = addLabel(on, "Label6", {64, 128}, yellow); // the processes start at one x
    Label7 = addLabel(on, "Label7", {232, 128}, white);
    Image6 = placeFormula(on, formulas(), "Image6");
    Image3 = addKeyedPicture(on, "Image3", {16, 200}, arrow);
    Label8 = addLabel(on, "Label8", {64, 208}, yellow);
    Label9 = addLabel(on, "Label9", {240, 208}, white);
    Label10 = addLabel(on, "Label10", {64, 240}, white);
    Label11 = addLabel(on, "Label11", {560, 240}, yellow);
    Label12 = addLabel(on, "Label12", {8, 272}, white);
    Label13 = addLabel(on, "Label13", {496, 272}, yellow);
    Image8 = addKeyedPicture(on, "Image8", {128, 312}, spiral);
    Image9 = addKeyedPicture(on, "Image9", {128, 368}, spiral);
    Image10 = addKeyedPicture(on, "Image10", {128, 416}, spiral);
    const std::vector<const char*> depolarizers{"Image5", "Image4", "Image7"};
    Image5 = theory::placeBlockLine(on, formulas(), depolarizers, "Image5");
    Image4 = theory::placeBlockLine(on, formulas(), depolarizers, "Image4");
    Image7 = theory::placeBlockLine(on, formulas(), depolarizers, "Image7");
    SpeedButton4 = addButton(on, "SpeedButton4", {520, 360, 257, 33},
                             QStringLiteral("Кислородная деполяризация"), depolarizerFont, false);
    SpeedButton5 = addButton(on, "SpeedButton5", {520, 432, 257, 33},
                             QStringLiteral("Водородная деполяризация"), depolarizerFont, false);
    // The depolarizers that have lessons of their own come in with their reactions.
    SpeedButton4->setShown(false);
    // Only the buttons are hidden here; the pictures the script brings in are hidden by FormShow
    // before each run.
    SpeedButton5->setShown(false);
    // No step shows this button, so it can be clicked from the start, even while the text is still
    // being typed.
    BitBtn1 = new ui::BitBtn(on, "BitBtn1", {112, 496, 193, 33}, QStringLiteral("Деполяризация"));
    BitBtn1->setFontSpec({QStringLiteral("MS Sans Serif"), 19, true, false, ui::clNavy});

    // Two of the bullets look like links, though none leads anywhere.
    Image8->setCursor(Qt::PointingHandCursor);
    Image10->setCursor(Qt::PointingHandCursor);
}

// The depolarization buttons are left as they are: once a run has shown them they stay for good.
void TForm14::FormShow() {
    // The reset is done by hand, control by control, so that it touches just what is listed here
    // and leaves the two buttons out.
    engine::RevealScript& script = reveal();
    // Stopped before anything is cleared, as a step left over from an earlier showing could
    // otherwise type into a label just emptied or show a picture just hidden.
    script.stopAllSteps();
    // Label1 is not in the list: no step types it, so once emptied it would stay empty.
    for (ui::Label* typed :
         {Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10, Label11, Label12, Label13})
        typed->setCaption({});
    // Image1, the background, is left out for the same reason: no step would show it again.
    for (ui::Image* revealed : {Image2, Image3, Image4, Image5, Image6, Image7, Image8, Image9, Image10})
        revealed->setShown(false);
    script.startFromFirstStep();
}

// On a first run the button appears at Timer15, so a click can come before Timer16 and Timer17
// have shown the other reactions. Nothing in this class resumes a stopped script; the next
// FormShow plays it again from Timer1.
void TForm14::SpeedButton4Click() {
    reveal().stopAllSteps();
    // Form32 is dereferenced at the click, so it must exist by then but need not when this screen
    // is constructed.
    nav::openOver(*Form32);
}

// On a first run this button comes in with Timer17, the last step, when little is left to stop. On
// later runs it is there from the beginning, and a click can cut the typing off at any point.
void TForm14::SpeedButton5Click() {
    reveal().stopAllSteps();
    nav::openOver(*Form36);
}

// Unlike the two handlers above, this one does not stop the script before opening the other
// screen.
void TForm14::BitBtn1Click() {
    nav::openOver(*Form37);
}

/*
 * Types out a branching lesson piece by piece. buildDesign makes the labels without text and hides
 * the pictures and example buttons; a chain of sixteen steps then fills and shows them, each step
 * starting the next when it ends. Every showing of the screen restarts the chain. The two example
 * buttons halt it before opening a window on top, while the quiz button leaves the screen without
 * halting it.
 */
#include "Unit6.h"

#include "screens/common/DesignControls.h"
#include "screens/common/Paragraph.h"

#include "app/Navigation.h"
#include "app/Screens.h"

#include "ui/Colors.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/SpeedButton.h"

#include "screens/protection/Unit7.h"
#include "screens/protection/Unit8.h"
#include "screens/testing/Unit29.h"

using namespace controls;

namespace {

using engine::show;
using engine::start;

// The lesson, at 40 ms a character; steps 11 and 16 bring in the two "Пример" buttons.
std::vector<engine::Step> lessonScript() {
    // clang-format off
    //  Timer       ms  Target     Text typed                                   Length Limit Every tick also         At end
    return {
        {"Timer1",  40, "Label1",  "П о к р ы т и я : ",                        18,    18,   {},                     {start("Timer2")}},
        {"Timer2",  40, "Label3",  "Неметаллические: ",                         17,    17,   {show("Image3")},       {start("Timer3")}},
        {"Timer3",  40, "Label4",  "лаки, краски, резина, пластмассы, ",        34,    34,   {},                     {start("Timer4")}},
        {"Timer4",  40, "Label5",  "фосфатные пленки и др. ",                   23,    23,   {},                     {start("Timer5")}},
        {"Timer5",  40, "Label2",  "Металлические: ",                           15,    15,   {show("Image2")},       {start("Timer6")}},
        {"Timer6",  40, "Label6",  "Анодные ",                                  8,     8,    {show("Image4")},       {start("Timer7")}},
        {"Timer7",  40, "Label8",  "- это покрытия более активным металлом, ",  40,    40,   {},                     {start("Timer8")}},
        {"Timer8",  40, "Label9",  "чем защищаемый. Покрытие разрушается, ",    38,    38,   {},                     {start("Timer9")}},
        {"Timer9",  40, "Label14", "защищая при этом от коррозии основной ",    38,    38,   {},                     {start("Timer10")}},
        {"Timer10", 40, "Label15", "металл. ",                                  8,     8,    {},                     {start("Timer11")}},
        {"Timer11", 40, {},        {},                                          0,     0,    {show("SpeedButton1")}, {start("Timer12")}},
        {"Timer12", 40, "Label7",  "Катодные ",                                 9,     9,    {show("Image5")},       {start("Timer13")}},
        {"Timer13", 40, "Label11", "- это покрытия менее активным металлом, ",  40,    40,   {},                     {start("Timer14")}},
        {"Timer14", 40, "Label12", "чем защищаемый. Разрушается основной ",     37,    37,   {},                     {start("Timer15")}},
        {"Timer15", 40, "Label16", "металл, а покрытие усиливает его коррозию. ", 43,  43,   {},                     {start("Timer16")}},
        {"Timer16", 40, {},        {},                                          0,     0,    {show("SpeedButton2")}, {}},
    };
    // clang-format on
}

} // namespace

// buildDesign must run first: the paragraph calls and the click handlers below use the control
// pointers it fills.
TForm6::TForm6() : app::Screen(6) {
    buildDesign();
    // Steps refer to controls by string, such as "Label8" or "Image3". These must match the names
    // passed to addLabel, addPicture and addButton, so a control is renamed in both places or in
    // neither.
    setRevealScript(lessonScript());
    // Each kind of coating and what it is: a sentence, the anodic one in the left column.
    using controls::words;
    // The labels are listed in the order in which Timer7 to Timer10 type them, which is also the
    // reading order. The right limit is 472 - 8 = 464, which keeps this paragraph clear of the
    // non-metallic column that starts at Label4.
    controls::setAsParagraph(client(), {words(Label8), words(Label9), words(Label14), words(Label15)},
                             {Label4->x() - 8, 32, 16});
    // The cathodic definition sits below both columns, so it may run to 8 px from the right edge
    // of the client area instead of stopping at Label4.
    controls::setAsParagraph(client(), {words(Label11), words(Label12), words(Label16)},
                             {designClientSize().width() - 8, 32});
    SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
    SpeedButton2->OnClick = [this] { SpeedButton2Click(); };
    SpeedButton7->OnClick = [this] { SpeedButton7Click(); };
    OnShow = [this] { FormShow(); };
}

void TForm6::buildDesign() {
    Image1 = sharedBackground();
    QWidget* on = client();
    const ui::FontSpec line = arial(19, ui::clWhite);
    const ui::FontSpec kind = arial(19, ui::clYellow, italic);
    const ui::FontSpec subkind = arial(21, ui::clWhite, underlined);
    const ui::FontSpec example = arial(21, ui::clWhite);
    const ui::FontSpec quiz{QStringLiteral("MS Sans Serif"), 19, true, false, ui::clBlack};

    // In design order: a later control lies on top where their boxes meet.
    // clang-format off
    Label1 = addLabel(on, "Label1", {320, 8}, arial(19, ui::clWhite, boldUnderlined));
    // Image2 belongs to the metallic branch on the left and Image3 to the non-metallic one on the
    // right. The right arrow comes in first, with Timer2; the left one waits for Timer5.
    Image2 = addPicture(on, "Image2", {296, 26, 41, 41}, QStringLiteral("arrow_down_left.bmp"), true);   // 39 × 40
    Image3 = addPicture(on, "Image3", {440, 26, 41, 41}, QStringLiteral("arrow_down_right.bmp"), true);  // 50 × 40
    Label2 = addLabel(on, "Label2", {136, 56}, kind);
    Label3 = addLabel(on, "Label3", {456, 56}, kind);
    Image4 = addPicture(on, "Image4", {8, 80, 33, 33}, QStringLiteral("numeral_one.bmp"), true);        // 28 × 35
    Label6 = addLabel(on, "Label6", {40, 88}, subkind);
    Label4 = addLabel(on, "Label4", {472, 88}, line);
    Label8 = addLabel(on, "Label8", {8, 120}, line);
    Label5 = addLabel(on, "Label5", {480, 120}, line);
    Label9 = addLabel(on, "Label9", {16, 152}, line);
    Label14 = addLabel(on, "Label14", {16, 184}, line);
    Label15 = addLabel(on, "Label15", {8, 216}, line);
    // Comes in with Timer11, once the anodic definition is complete. The ten text steps before it
    // hold 239 characters, so at 40 ms each that is about 9.6 s after the start.
    SpeedButton1 = addButton(on, "SpeedButton1", {264, 224, 105, 30}, QStringLiteral("Пример"), example, true);
    Image5 = addPicture(on, "Image5", {8, 272, 33, 41}, QStringLiteral("numeral_two.bmp"), true);       // 28 × 29
    Label7 = addLabel(on, "Label7", {56, 280}, subkind);
    Label11 = addLabel(on, "Label11", {16, 320}, line);
    Label12 = addLabel(on, "Label12", {400, 320}, line);
    Label16 = addLabel(on, "Label16", {16, 352}, line);
    SpeedButton2 = addButton(on, "SpeedButton2", {264, 432, 113, 30}, QStringLiteral("Пример"), example, true);
    // No step shows this button, so it is kept out of the hiding loop below; once hidden there,
    // nothing in the script would bring it back.
    SpeedButton7 = addButton(on, "SpeedButton7", {40, 536, 201, 33}, QStringLiteral("Тестик"), quiz, false);
    // clang-format on
    for (QWidget* revealed :
         std::initializer_list<QWidget*>{Image2, Image3, Image4, Image5, SpeedButton1, SpeedButton2})
        revealed->setVisible(false);
}

// Returning from the quiz also comes through here, so the lesson begins again from its first step,
// not from where the reader left it.
void TForm6::FormShow() {
    reveal().restart();
}

// The lesson stops where it stands and stays shown under its example.
void TForm6::SpeedButton1Click() {
    // This button appears at Timer11, with the cathodic half still to come. A click before Timer16
    // therefore also holds back the second example button until the script is restarted.
    reveal().stopAllSteps();
    nav::openOver(*Form7);
}

// On a first run this button appears with Timer16, the last step, so no text is left to be cut
// short by the stop.
void TForm6::SpeedButton2Click() {
    reveal().stopAllSteps();
    nav::openOver(*Form8);
}

// The lesson goes on typing unseen; its next showing starts it again.
void TForm6::SpeedButton7Click() {
    nav::goTo(*this, *Form29);
}

/*
 * Serves as a menu leading to four further screens. The constructor builds the controls and then
 * ties each button to its own handler. Three handlers leave this screen through nav::goTo, while
 * the alloying one opens its window over it. Nothing is timed: the text is given in full when the
 * labels are made.
 */
#include "Unit5.h"

#include "screens/common/DesignControls.h"

#include "app/Navigation.h"
#include "app/Screens.h"

#include "ui/Colors.h"
#include "ui/SpeedButton.h"

#include "screens/protection/Unit10.h"
#include "screens/protection/Unit11.h"
#include "screens/protection/Unit6.h"
#include "screens/protection/Unit9.h"

using namespace controls;

namespace {

ui::FontSpec georgia(int pixels) {
    return {QStringLiteral("Georgia"), pixels, false, false, ui::clWhite};
}

} // namespace

TForm5::TForm5() : app::Screen(5) {
    // The lines below dereference the SpeedButton pointers, which buildDesign fills, so it has to
    // come first.
    buildDesign();
    SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
    SpeedButton2->OnClick = [this] { SpeedButton2Click(); };
    SpeedButton3->OnClick = [this] { SpeedButton3Click(); };
    SpeedButton4->OnClick = [this] { SpeedButton4Click(); };
}

void TForm5::buildDesign() {
    Image1 = sharedBackground();
    QWidget* on = client();
    const ui::FontSpec intro = arial(21, ui::clWhite);
    const QString spiral = QStringLiteral("spiral_yellow.bmp"); // 29 × 30

    // clang-format off
    Label1 = addLabel(on, "Label1", {16, 16}, intro, QStringLiteral("Ввиду больших потерь металла вследствие коррозии и порчи"));
    Label2 = addLabel(on, "Label2", {96, 48}, intro, QStringLiteral("металлических изделий применяются следующие меры:"));
    // A spiral and its button are placed separately, so moving a row means changing both, here y
    // 112 and the 104 of SpeedButton1.
    Image2 = addPicture(on, "Image2", {24, 112, 33, 33}, spiral, true);
    Image3 = addPicture(on, "Image3", {24, 176, 33, 33}, spiral, true);
    Image4 = addPicture(on, "Image4", {24, 248, 33, 33}, spiral, true);
    Image5 = addPicture(on, "Image5", {24, 328, 33, 33}, spiral, true);
    SpeedButton1 = addButton(on, "SpeedButton1", {80, 104, 537, 41}, QStringLiteral("Защита поверхности металла покрытиями"), georgia(21), true);
    // Set at 20 px against 21 for the other buttons: this is the longest of the four captions, and
    // its box is no wider than theirs.
    SpeedButton2 = addButton(on, "SpeedButton2", {80, 176, 537, 41}, QStringLiteral("Антикоррозионное и жаростойкое легирование металла"), georgia(20), true);
    SpeedButton3 = addButton(on, "SpeedButton3", {80, 248, 537, 41}, QStringLiteral("Обработка коррозионной среды "), georgia(21), true);
    SpeedButton4 = addButton(on, "SpeedButton4", {80, 320, 537, 41}, QStringLiteral(" Электрохимическая защита"), georgia(21), true);
    // clang-format on
}

void TForm5::SpeedButton1Click() {
    nav::goTo(*this, *Form6);
}

// The small alloying window opens above the index, which stays shown.
void TForm5::SpeedButton2Click() {
    nav::openOver(*Form9);
}

void TForm5::SpeedButton3Click() {
    nav::goTo(*this, *Form10);
}

void TForm5::SpeedButton4Click() {
    nav::goTo(*this, *Form11);
}

/*
 * Lays out a one-sentence definition over two lines, with the defined term in yellow, and a button
 * that hides the window.
 */
#include "Unit37.h"

#include "screens/common/DesignControls.h"

#include "app/Navigation.h"

#include "ui/BitBtn.h"
#include "ui/Colors.h"
#include "ui/Label.h"

using namespace controls;

TForm37::TForm37() : app::Screen(37) {
    const ui::FontSpec line{QStringLiteral("@Arial Unicode MS"), 19, false, false, ui::clWhite};
    ui::FontSpec term = line;
    term.color = ui::clYellow;
    QWidget* on = client();
    Label2 = addLabel(on, "Label2", {72, 9}, line,
                      QStringLiteral("Процесс отвода электронов с катодных участков при"));
    Label14 =
        addLabel(on, "Label14", {16, 38}, line, QStringLiteral("электрохимичеcкой коррозии, называется "));
    // Ends the sentence begun in Label14, as a separate label only for its colour; its left edge,
    // 405, has to follow the width of that text.
    Label15 = addLabel(on, "Label15", {405, 38}, term, QStringLiteral("деполяризацией."));
    BitBtn1 = new ui::BitBtn(on, "BitBtn1", {240, 76, 137, 25}, QStringLiteral("ОК")); // clear of the edge
    BitBtn1->setFontSpec({QStringLiteral("MS Serif"), 19, true, false, ui::clGreen});
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
}

// Hides the window without destroying it, so its controls remain for the next showing.
void TForm37::BitBtn1Click() {
    Hide();
}

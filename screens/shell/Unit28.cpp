/*
 * Lays out one question page entirely in its constructor: the shared background, a question split
 * over two labels, four numbered option lines with a check box before each, and a panel to their
 * left. The places are fixed pixels, and no click handler is set here.
 */
#include "Unit28.h"

#include "LabelTable.h"

#include "ui/CheckBox.h"
#include "ui/Colors.h"
#include "ui/Image.h"
#include "ui/Panel.h"

TForm28::TForm28() : app::Screen(28) {
    Image1 = sharedBackground();
    const ui::FontSpec text{QStringLiteral("Arial"), 17, true, false, ui::clWhite};
    // clang-format off
    shell::makeLabels<TForm28>(*this, {
        {&TForm28::Label1, "Label1", {144, 24},  text, "10. Электрохимическая схема атмосферной коррозии железа,  "},
        {&TForm28::Label2, "Label2", {168, 48},  text, "покрытого слоем никеля имеет вид "},
        {&TForm28::Label3, "Label3", {176, 80},  text, "1. "},
        {&TForm28::Label4, "Label4", {176, 104}, text, "2. "},
        {&TForm28::Label5, "Label5", {176, 128}, text, "3. "},
        {&TForm28::Label6, "Label6", {176, 152}, text, "4. "},
    });
    // clang-format on
    // Boxes without captions before the options; they can be ticked and do nothing else.
    auto box = [this](const char* name, int top) {
        // Only the top varies, so the boxes form one column: 17 pixels from x 152 end short of the
        // option texts at 176.
        return new ui::CheckBox(client(), name, {152, top, 17, 17});
    };
    // The tops 80, 104, 128 and 152 are those of Label3 to Label6, so a box and its option line
    // must be moved together.
    CheckBox1 = box("CheckBox1", 80);
    CheckBox2 = box("CheckBox2", 104);
    CheckBox3 = box("CheckBox3", 128);
    CheckBox4 = box("CheckBox4", 152);
    Panel1 = new ui::Panel(client(), "Panel1", {24, 16, 89, 441});
    Panel1->setBackground(ui::clBtnFace);
}

/*
 * Types a short definition line by line, one step starting the next, under an underlined heading.
 * The constructor makes the labels, sets the steps, then joins the three body labels into one
 * paragraph; showing the screen restarts the typing.
 */
#include "Unit9.h"

#include "screens/common/DesignControls.h"
#include "screens/common/Paragraph.h"

#include "ui/Colors.h"
#include "ui/Label.h"

using namespace controls;

namespace {

using engine::start;

// Step 3 allows one tick more than its text: that tick appends nothing.
std::vector<engine::Step> lessonScript() {
    // clang-format off
    //  Timer      ms  Target    Text typed                                                   Length Limit Every tick also At end
    return {
        {"Timer1", 40, "Label1", "Антикоррозионное и жаростойкое легирование металла ",      51,    51,   {},             {start("Timer2")}},
        {"Timer2", 40, "Label2", "- это введение в состав сплавов компонентов повышающих ",  55,    55,   {},             {start("Timer3")}},
        {"Timer3", 40, "Label3", "устойчивость к коррозии и жаростойкость например,хрома, ", 56,    57,   {},             {start("Timer4")}},
        {"Timer4", 40, "Label4", "вольфрама и других элементов. ",                           30,    30,   {},             {}},
    };
    // clang-format on
}

} // namespace

TForm9::TForm9() : app::Screen(9) {
    buildDesign();
    setRevealScript(lessonScript());
    // The heading Label1 stays out, so just the body is set as a paragraph. The labels must exist
    // before their words are taken. The 32 equals the distance between the design rows at 56, 88
    // and 120, and 16 is the left edge of Label3 and Label4.
    controls::setAsParagraph(client(),
                             {controls::words(Label2), controls::words(Label3), controls::words(Label4)},
                             {designClientSize().width() - 8, 32, 16});
    OnShow = [this] { FormShow(); };
}

void TForm9::buildDesign() {
    Image1 = sharedBackground();
    QWidget* on = client();
    const ui::FontSpec line = arial(19, ui::clWhite);
    Label1 = addLabel(on, "Label1", {24, 16}, arial(19, ui::clYellow, underlined));
    Label2 = addLabel(on, "Label2", {8, 56}, line);
    Label3 = addLabel(on, "Label3", {16, 88}, line);
    Label4 = addLabel(on, "Label4", {16, 120}, line);
}

// Reached through OnShow, so the definition is typed afresh when the screen is shown again.
void TForm9::FormShow() {
    reveal().restart();
}

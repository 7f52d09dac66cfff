#include "Unit12.h"

#include "screens/common/DesignControls.h"
#include "screens/common/Paragraph.h"

#include "app/Navigation.h"
#include "app/Screens.h"

#include "ui/Colors.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Picture.h"

#include "screens/theory/Unit13.h"

namespace {

using controls::arial;

using engine::show;
using engine::start;

// The lesson, at 40 ms a character; each arrow comes in with the first character of its kind.
std::vector<engine::Step> lessonScript() {
    // clang-format off
    //  Timer      ms  Target    Text typed                                                           Length Limit Every tick also   At end
    return {
        {"Timer1", 40, "Label9", "- это разрушение металлов путем их ",                               35,    35,   {},               {start("Timer2")}},
        {"Timer2", 40, "Label2", "окисления в средах, не проводящих ток. При химической коррозии ",   63,    63,   {},               {start("Timer3")}},
        {"Timer3", 40, "Label3", "происходит прямое гетерогенное взаимодействие металла с ",          56,    56,   {},               {start("Timer4")}},
        {"Timer4", 40, "Label4", "окислителем окружающей среды. ",                                    30,    30,   {},               {start("Timer5")}},
        {"Timer5", 40, "Label6", "По условиям протекания окислительно-восстановительного процесса ",  64,    64,   {},               {start("Timer6")}},
        {"Timer6", 40, "Label5", "различают: ",                                                       11,    11,   {},               {start("Timer7")}},
        {"Timer7", 40, "Label7", "газовую коррозию ",                                                 17,    17,   {show("Image2")}, {start("Timer8")}},
        {"Timer8", 40, "Label8", "коррозию в растворах неэлектролитов ",                              36,    36,   {show("Image3")}, {}},
    };
    // clang-format on
}

} // namespace

TForm12::TForm12() : app::Screen(12) {
    buildDesign();
    setRevealScript(lessonScript());
    // The title and the definition it begins are one sentence.
    controls::setAsParagraph(client(),
                             {controls::words(Label1), controls::words(Label9), controls::words(Label2),
                              controls::words(Label3), controls::words(Label4)},
                             {designClientSize().width() - 8, 32, 24});
    Label7->OnClick = [this] { Label7Click(); };
    Image2->OnClick = [this] { Image2Click(); };
    Image2->setAccessibleName(QStringLiteral("Газовая коррозия")); // the arrow leads to that lesson
    OnShow = [this] { FormShow(); };
}

void TForm12::buildDesign() {
    Image1 = sharedBackground();
    const ui::FontSpec line = arial(19, ui::clWhite);
    const ui::FontSpec leadIn = arial(19, ui::clYellow);
    auto label = [this](const char* name, QPoint place, const ui::FontSpec& font,
                        const QString& caption = {}) {
        return controls::addLabel(client(), name, place, font, caption);
    };
    auto arrow = [this](const char* name, QPoint place) {
        return controls::addKeyedPicture(client(), name, place, QStringLiteral("arrow_red.bmp")); // 41 × 49
    };

    // clang-format off
    // In design order: a later control lies on top where their boxes meet.
    Label1 = label("Label1", {40, 24},   arial(23, ui::clYellow), QStringLiteral("Химическая коррозия  "));
    Label9 = label("Label9", {280, 24},  line);
    Label2 = label("Label2", {24, 56},   line);
    Label3 = label("Label3", {24, 88},   line);
    Label4 = label("Label4", {24, 120},  line);
    Label6 = label("Label6", {16, 168},  leadIn);
    Label5 = label("Label5", {16, 200},  leadIn);
    Image2 = arrow("Image2", {112, 232});
    Label7 = label("Label7", {168, 248}, line);
    Image3 = arrow("Image3", {112, 288});
    Label8 = label("Label8", {168, 304}, line);
    // clang-format on

    Image2->setCursor(Qt::PointingHandCursor);
}

void TForm12::FormShow() {
    reveal().restart();
}

// Both lead on to the gas corrosion lesson; this lesson, hidden, types on to its end unseen.
void TForm12::Label7Click() {
    nav::goTo(*this, *Form13);
}

void TForm12::Image2Click() {
    nav::goTo(*this, *Form13);
}

#include "Unit3.h"

#include "screens/common/DesignControls.h"
#include "screens/common/Paragraph.h"

#include "ui/Colors.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Picture.h"

namespace {

using controls::arial;

using engine::start;

// The definitions, at 40 ms a character. The first one belongs to the heading at the top
// (intercrystalline corrosion), the next three lines to the one below it (stress corrosion
// cracking), the sixth to selective corrosion.
std::vector<engine::Step> lessonScript() {
    // clang-format off
    //  Timer       ms  Target     Text typed                                                           Length Limit Every tick also At end
    return {
        {"Timer1",  40, "Label5",  "Особые виды коррозии: ",                                            22,    22,   {},             {start("Timer2")}},
        {"Timer2",  40, "Label1",  "- это коррозия по границам зерен. ",                                34,    33,   {},             {start("Timer3")}},
        {"Timer3",  40, "Label2",  "- это коррозия при одновременном воздействии ",                     45,    45,   {},             {start("Timer4")}},
        {"Timer4",  40, "Label4",  "химических реагентов и высоких механических ",                      44,    44,   {},             {start("Timer5")}},
        {"Timer5",  40, "Label8",  "напряжений. ",                                                      12,    12,   {},             {start("Timer6")}},
        {"Timer6",  40, "Label10", "- это растворение одного из элементов сплава. ",                    46,    46,   {},             {start("Timer7")}},
        {"Timer7",  40, "Label11", "Из всех видов коррозионных разрушений наиболее опасным является ", 64,    64,   {},             {start("Timer8")}},
        {"Timer8",  40, "Label12", "межкристаллитное, ",                                                18,    19,   {},             {start("Timer9")}},
        {"Timer9",  40, "Label13", "при котором ослабевают связи между зернами структуры ",            53,    53,   {},             {start("Timer10")}},
        {"Timer10", 40, "Label14", "сплава. ",                                                          8,     8,    {},             {}},
    };
    // clang-format on
}

} // namespace

TForm3::TForm3() : app::Screen(3) {
    buildDesign();
    setRevealScript(lessonScript());
    // The closing sentence, its emphasised word among the others.
    controls::setAsParagraph(client(),
                             {controls::words(Label11), controls::words(Label12), controls::words(Label13),
                              controls::words(Label14)},
                             {designClientSize().width() - 8, 32, 16});
    OnShow = [this] { FormShow(); };
}

void TForm3::buildDesign() {
    Image1 = sharedBackground();
    auto label = [this](const char* name, QPoint place, const ui::FontSpec& font,
                        const QString& caption = {}) {
        return controls::addLabel(client(), name, place, font, caption);
    };
    auto picture = [this](const char* name, QRect frame, const char* file, bool centred) {
        auto* image = new ui::Image(client(), name, frame);
        image->setPicture(ui::Picture::embedded(QString::fromLatin1(file)));
        image->setCentred(centred);
        image->setTransparent(!centred);
        return image;
    };
    const ui::FontSpec heading = arial(24, ui::clYellow);
    const ui::FontSpec definition = arial(20, ui::clWhite);
    const ui::FontSpec closing = arial(19, ui::clWhite);

    // clang-format off
    // In design order: a later control lies on top where their boxes meet. The top heading and
    // picture are intercrystalline corrosion and the middle ones stress corrosion cracking, so
    // that each definition typed below a heading is that heading's own.
    Image6  = picture("Image6",  {8, 4, 41, 41},     "arrow_blue.bmp",            false); // clear of the edge
    Image2  = picture("Image2",  {40, 56, 161, 137}, "section_intergranular.bmp", true);
    Label6  = label("Label6",    {288, 72},          heading, QStringLiteral("межкристаллитная коррозия"));
    Image3  = picture("Image3",  {40, 208, 161, 137}, "section_cracks.bmp",       true);
    Label3  = label("Label3",    {304, 216},         heading, QStringLiteral("коррозионное растрескивание"));
    Image4  = picture("Image4",  {40, 360, 161, 137}, "section_selective.bmp",    true);
    Label7  = label("Label7",    {304, 384},         heading, QStringLiteral("избирательная (селективная)"));
    Label9  = label("Label9",    {392, 416},         heading, QStringLiteral("коррозия"));
    Label5  = label("Label5",    {56, 8},            arial(21, ui::clWhite));
    Label1  = label("Label1",    {296, 112},         definition);
    Label2  = label("Label2",    {264, 256},         definition);
    Label4  = label("Label4",    {272, 288},         definition);
    Label8  = label("Label8",    {272, 320},         definition);
    Label10 = label("Label10",   {280, 456},         definition);
    Label11 = label("Label11",   {104, 512},         closing);
    Label12 = label("Label12",   {16, 544},          arial(21, ui::clWhite, controls::italic));
    Label13 = label("Label13",   {232, 544},         closing);
    Label14 = label("Label14",   {16, 576},          closing);
    // clang-format on
}

void TForm3::FormShow() {
    reveal().restart();
}

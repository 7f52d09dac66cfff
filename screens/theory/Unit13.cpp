#include "Unit13.h"

#include "screens/common/DesignControls.h"
#include "screens/common/Paragraph.h"

#include "app/FormulaPicture.h"

#include "ui/Colors.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace {

using controls::arial;

using engine::show;
using engine::start;

// The lesson, at 35 ms a character; each gas's formula comes in as the next words are typed, the
// reaction on a tick of its own at the end.
std::vector<engine::Step> lessonScript() {
    // clang-format off
    //  Timer       ms  Target     Text typed                                                                  Length Limit Every tick also   At end
    return {
        {"Timer1",  35, "Label1",  "Процесс происходит в газах и парах без конденсации влаги на поверхности ", 72,    72,   {},               {start("Timer2")}},
        {"Timer2",  35, "Label2",  "металла, обычно при высоких температурах. ",                               42,    42,   {},               {start("Timer3")}},
        {"Timer3",  35, "Label3",  "Наиболее опасными ",                                                       18,    18,   {},               {start("Timer4")}},
        {"Timer4",  35, "Label4",  "для металлов компонентами газовой среды являются ",                        49,    49,   {},               {start("Timer5")}},
        {"Timer5",  35, "Label5",  "кислород, пары воды, оксид углерода ",                                     36,    36,   {},               {start("Timer6")}},
        {"Timer6",  35, "Label6",  ", оксид серы ",                                                            13,    13,   {show("Image2")}, {start("Timer7")}},
        {"Timer7",  35, "Label7",  "Пример: ",                                                                 8,     8,    {show("Image3")}, {start("Timer8")}},
        {"Timer8",  35, "Label8",  "Окисление металла кислородом воздуха при высоких температурах. ",          63,    63,   {},               {start("Timer9")}},
        {"Timer9",  35, "Label9",  "Образование ",                                                             12,    12,   {},               {start("Timer10")}},
        {"Timer10", 35, "Label10", "окалины на железе ",                                                       18,    18,   {},               {start("Timer11")}},
        {"Timer11", 35, "Label11", "при высокой температуре обусловлено ",                                     36,    36,   {},               {start("Timer12")}},
        {"Timer12", 35, "Label12", "протеканием реакции: ",                                                    21,    21,   {},               {start("Timer13")}},
        {"Timer13", 35, "",        "",                                                                         0,     0,    {show("Image4")}, {}},
    };
    // clang-format on
}

// The formulas as the lesson sets them, in yellow like its highlighted words. A gas's formula
// continues a line of text, so its picture is drawn taller than its frame: centred in it, the
// formula stands on that line's baseline, and only empty rows below are clipped.
struct Formula {
    const char* image;
    QRect place;
    const char* text;
    int pixels;
    int pictureHeight;
    Qt::Alignment alignment;
};
// clang-format off
const Formula formulas[] = {
    {"Image2", {344, 88, 65, 57},   "CO_2",                   22, 64, Qt::AlignCenter},
    {"Image3", {520, 96, 57, 41},   "SO_2",                   22, 48, Qt::AlignCenter},
    {"Image4", {208, 304, 281, 65}, "4Fe + 3O_2 -> 2Fe_2O_3", 22, 65, Qt::AlignLeft | Qt::AlignVCenter},
};
// clang-format on

// The page's grid: one left edge, a paragraph's first line indented from it, one pitch.
constexpr int leftEdge = 8;
constexpr int indented = 32;
constexpr int linePitch = 32;

} // namespace

TForm13::TForm13() : app::Screen(13) {
    buildDesign();
    setRevealScript(lessonScript());
    // The text reads as a page of a book: one line pitch throughout, every line on one left edge
    // but a paragraph's first, which is indented.
    using controls::words;
    const controls::Measure page{designClientSize().width() - 8, linePitch, leftEdge};
    controls::setAsParagraph(client(), {words(Label1), words(Label2)}, page);
    // The dangerous gases are named in one sentence, their formulas among its words.
    controls::setAsParagraph(client(),
                             {words(Label3), words(Label4), words(Label5),
                              controls::formulaPart(Image2, "CO_2", ui::clYellow), words(Label6),
                              controls::formulaPart(Image3, "SO_2", ui::clYellow)},
                             page);
    // So is the example, the scale's forming with its words in yellow among the others.
    controls::setAsParagraph(
        client(), {words(Label8), words(Label9), words(Label10), words(Label11), words(Label12)}, page);
    OnShow = [this] { FormShow(); };
}

void TForm13::buildDesign() {
    Image1 = sharedBackground();
    const ui::FontSpec line = arial(19, ui::clWhite);
    const ui::FontSpec marked = arial(19, ui::clYellow);
    auto label = [this](const char* name, QPoint place, const ui::FontSpec& font) {
        return controls::addLabel(client(), name, place, font);
    };
    auto formula = [this](int row) {
        const Formula& f = formulas[row];
        auto* image = new ui::Image(client(), f.image, f.place);
        image->setPicture(app::formulaPicture(QString::fromUtf8(f.text),
                                              QSize(f.place.width(), f.pictureHeight),
                                              app::formulaFont(f.pixels, ui::clYellow), f.alignment));
        image->setTransparent(true);
        return image;
    };

    // clang-format off
    // In design order: a later control lies on top where their boxes meet. The lines stand on one
    // pitch; the heading of the example a line clear of the text above it.
    Label1  = label("Label1",  {indented, 16},  line);
    Label2  = label("Label2",  {leftEdge, 48},  line);
    Label3  = label("Label3",  {indented, 80},  marked);
    Label4  = label("Label4",  {224, 80},       line);
    Label5  = label("Label5",  {leftEdge, 112}, line);
    Image2  = formula(0);
    Label6  = label("Label6",  {408, 112},      line);
    Image3  = formula(1);
    Label7  = label("Label7",  {indented, 176}, arial(19, ui::clYellow, controls::underlined));
    Label8  = label("Label8",  {indented, 208}, line);
    Label9  = label("Label9",  {leftEdge, 240}, line);
    Label10 = label("Label10", {152, 240},      marked);
    Label11 = label("Label11", {336, 240},      line);
    Label12 = label("Label12", {216, 272},      line);
    Image4  = formula(2);
    // clang-format on
}

void TForm13::FormShow() {
    reveal().restart();
}

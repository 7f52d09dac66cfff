/*
 * Builds the help page on the program in two passes. The first makes the heading and text lines
 * from a table; the second makes three pictures of navigation glyphs and ties each to the label
 * that names its button. The labels must come first, because the second pass uses the pointers
 * that the table has filled in.
 */
#include "Unit34.h"

#include "LabelTable.h"

#include "screens/common/Paragraph.h"

#include "ui/Colors.h"
#include "ui/Image.h"
#include "ui/Picture.h"

TForm34::TForm34() : app::Screen(34) {
    const ui::FontSpec heading{QStringLiteral("@Arial Unicode MS"), 24, true, false, ui::clYellow};
    // The table's numbers do not run in order, since rows follow the reading order down the page:
    // Label11 at top 96 comes before Label7 at 128. Go by the places, not the numbers, when
    // inserting a line.
    const ui::FontSpec line{QStringLiteral("@Arial Unicode MS"), 19, false, false, ui::clWhite};
    // clang-format off
    shell::makeLabels<TForm34>(*this, {
        {&TForm34::Label1,  "Label1",  {168, 8},   heading, "Как работать с программой"},
        {&TForm34::Label2,  "Label2",  {48, 40},   line,    "Программа состоит из разделов Теория, Тренажер и Контроль,"},
        {&TForm34::Label3,  "Label3",  {16, 64},   line,    "которые расположены в главном меню."},
        {&TForm34::Label11, "Label11", {48, 96},   line,    "Раздел Теория содержит краткий теоретический материал."},
        {&TForm34::Label7,  "Label7",  {48, 128},  line,    "Раздел Тренажер учит составлять уравнения процессов"},
        {&TForm34::Label8,  "Label8",  {112, 152}, line,    "контактной коррозии."},
        {&TForm34::Label12, "Label12", {48, 176},  line,    "В разделе Контроль есть два вида тестов:"},
        {&TForm34::Label13, "Label13", {456, 200}, line,    "- обучающий"},
        {&TForm34::Label14, "Label14", {456, 232}, line,    "- контролирующий"},
        {&TForm34::Label4,  "Label4",  {40, 264},  line,    "Перемещение внутри каждого раздела осуществляется"},
        {&TForm34::Label5,  "Label5",  {56, 296},  line,    "нажатием кнопок \"вперед\" - "},
        {&TForm34::Label9,  "Label9",  {208, 336}, line,    " \"назад\" - "},
        {&TForm34::Label10, "Label10", {208, 376}, line,    " \"возврат в главное меню\"-"},
        {&TForm34::Label15, "Label15", {40, 416},  line,    "С клавиатуры: Tab - переход к следующей кнопке,"},
        {&TForm34::Label16, "Label16", {56, 440},  line,    "пробел или Enter - нажатие кнопки, F10 - меню,"},
        {&TForm34::Label17, "Label17", {56, 464},  line,    "Alt+Стрелка вправо - \"вперед\", Alt+Стрелка влево - \"назад\","},
        {&TForm34::Label18, "Label18", {56, 488},  line,    "Alt+Home - \"возврат в главное меню\", Escape - закрыть окно."},
    });
    // clang-format on
    // The buttons' own glyphs, each after the words that name it.
    auto glyph = [this](const char* name, QPoint place, const char* picture) {
        // The picture is loaded before its control is made, because the control takes its size
        // from it; a glyph of another size needs no change here.
        const ui::Picture drawn = ui::Picture::embedded(QString::fromLatin1(picture));
        auto* image = new ui::Image(client(), name, QRect(place, drawn.size()));
        image->setPicture(drawn);
        image->setTransparent(true);
        return image;
    };
    // Each glyph starts on the top of its label's row: 296 for Label5, 336 for Label9 and 376 for
    // Label10.
    Image1 = glyph("Image1", {304, 296}, "glyph_next.bmp");
    Image2 = glyph("Image2", {304, 336}, "glyph_back.bmp");
    Image3 = glyph("Image3", {456, 376}, "glyph_home.bmp");
    // The pairs must match the captions: next with Label5, back with Label9, home with Label10. A
    // swapped pair would put a glyph after the wrong words.
    controls::placeAfter(Image1, Label5);
    controls::placeAfter(Image2, Label9);
    controls::placeAfter(Image3, Label10);
}

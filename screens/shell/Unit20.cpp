/*
 * Lays out the information screen about the program: a full-size background, a table of static
 * captions over it and an Ok button. The labels are made in one call from rows that pair a member
 * with its name, place, font and text; the institute, the university and the closing line come
 * from the shared credits.
 */
#include "Unit20.h"

#include "LabelTable.h"

#include "app/People.h"

#include "ui/Colors.h"
#include "ui/Image.h"
#include "ui/Picture.h"
#include "ui/SpeedButton.h"

namespace {

ui::FontSpec arial(int pixels, const QColor& colour) {
    return {QStringLiteral("Arial"), pixels, false, false, colour};
}
// Drawn upright in a face that covers Cyrillic, as every label of the course.
ui::FontSpec unicodeArial(int pixels, const QColor& colour) {
    return {QStringLiteral("@Arial Unicode MS"), pixels, false, false, colour};
}

} // namespace

// The background is made first, so the labels and the button lie over it.
TForm20::TForm20() : app::Screen(20) {
    Image1 = new ui::Image(client(), "Image1", QRect(QPoint(), designClientSize()));
    Image1->setPicture(ui::Picture::embedded(QStringLiteral("about.jpg")));

    const app::Credits& credits = app::credits();
    // The rows hold references to their fonts, not copies, so these four are named locals that
    // last through the makeLabels call.
    const ui::FontSpec title = arial(19, ui::clYellow);
    const ui::FontSpec line = arial(19, ui::clWhite);
    const ui::FontSpec purpose = unicodeArial(19, ui::clWhite);
    // The smaller size is for the institute and the university, whose text comes from the credits.
    const ui::FontSpec place = arial(16, ui::clWhite);
    // clang-format off
    shell::makeLabels<TForm20>(*this, {
        {&TForm20::Label1,  "Label1",  {176, 104}, title,   "Автоматизированная обучающая  программа  "}, // clear of the gear
        {&TForm20::Label7,  "Label7",  {240, 128}, title,   "\"Тавролин вернидал\""},
        {&TForm20::Label2,  "Label2",  {144, 152}, line,    "Программа создана с помощью библиотеки Qt 6"},
        {&TForm20::Label8,  "Label8",  {80, 176},  line,    "(графический интерфейс Qt Widgets, система сборки CMake)"},
        {&TForm20::Label3,  "Label3",  {232, 208}, line,    "на языке программирования C++."},
        {&TForm20::Label11, "Label11", {42, 240},  purpose, "Программа предназначена для студентов, изучающих дисциплину"},
        {&TForm20::Label10, "Label10", {16, 272},  purpose, "\"Неорганическая химия\". "},
        {&TForm20::Label12, "Label12", {48, 304},  purpose, "Она помогает понять процессы, протекающие"},
        {&TForm20::Label13, "Label13", {32, 336},  purpose, "при электрохимической коррозии металлов."},
        {&TForm20::Label5,  "Label5",  {192, 376}, place,   credits.institute},
        {&TForm20::Label9,  "Label9",  {192, 400}, place,   credits.university},
        {&TForm20::Label6,  "Label6",  {248, 424}, line,    credits.cityAndYear()},
    });
    // clang-format on
    SpeedButton1 = new ui::SpeedButton(client(), "SpeedButton1", {584, 408, 81, 33}, "Ok");
    SpeedButton1->setFlat(true);
    SpeedButton1->setFontSpec(arial(19, ui::clWhite));
    // Hides the screen directly, where the supervisors' cards go through nav::closeSelf.
    SpeedButton1->OnClick = [this] { Hide(); };
}

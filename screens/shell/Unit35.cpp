/*
 * Sets out a short note on the two kinds of test as a heading and seven text lines, all made in
 * the constructor. One colour, adjusted for contrast with the lesson blue, goes into both fonts,
 * so it has to be worked out before them.
 */
#include "Unit35.h"

#include "LabelTable.h"

#include "ui/Colors.h"
#include "ui/Legibility.h"

TForm35::TForm35() : app::Screen(35) {
    // The design's silver, light enough to read on the blue.
    const QColor silver = ui::legibleOn(ui::clSilver, ui::lessonBlue);
    const ui::FontSpec heading{QStringLiteral("@Arial Unicode MS"), 24, true, false, silver};
    // The last sentence is broken by hand over Label5 to Label8, at tops 128 to 200 in steps of
    // 24, so rewording one row can affect the next.
    const ui::FontSpec line{QStringLiteral("@Arial Unicode MS"), 19, false, false, silver};
    // clang-format off
    shell::makeLabels<TForm35>(*this, {
        {&TForm35::Label1, "Label1", {256, 4},   heading, "Контроль"}, // clear of the edge
        {&TForm35::Label2, "Label2", {72, 48},   line,    "В данном разделе имеется два вида тестов:"},
        {&TForm35::Label3, "Label3", {128, 80},  line,    "- обучающий тест"},
        {&TForm35::Label4, "Label4", {128, 104}, line,    "- итоговый тест"},
        {&TForm35::Label5, "Label5", {72, 128},  line,    "Обучающий тест дает общую подготовку по теме"},
        {&TForm35::Label6, "Label6", {8, 152},   line,    "\"Тавролин вернидал\", а итоговый тест дает оценку, по которой"},
        {&TForm35::Label7, "Label7", {8, 176},   line,    "преподаватель может судить о подготовке студента"},
        {&TForm35::Label8, "Label8", {16, 200},  line,    "по данной теме."},
    });
    // clang-format on
}

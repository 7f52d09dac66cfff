#include "Unit21.h"

#include "AnswerTable.h"
#include "FinalTest.h"

#include "final_test/Catalogue.h"

#include "app/Navigation.h"

#include "ui/Announcements.h"
#include "ui/Colors.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Legibility.h"
#include "ui/Picture.h"
#include "ui/SpeedButton.h"

#include <QLabel>

namespace {

using namespace assessment;

struct QuestionSlot {
    int question;
    const char* tick;
    const char* cross;
    QPoint place;
};

// Each mark a word space after the dash that follows its number, the marks of a column one under
// the other.
// clang-format off
const std::vector<QuestionSlot> gradeSlots{
    {1,  "Image3",  "Image2",  {72, 16}},
    {2,  "Image4",  "Image5",  {72, 56}},
    {3,  "Image6",  "Image7",  {72, 96}},
    {4,  "Image8",  "Image9",  {72, 136}},
    {5,  "Image10", "Image11", {72, 176}},
    {6,  "Image12", "Image13", {72, 216}},
    {7,  "Image14", "Image15", {208, 16}},
    {8,  "Image16", "Image17", {208, 56}},
    {9,  "Image18", "Image19", {208, 96}},
    {10, "Image20", "Image21", {208, 136}},
    {11, "Image22", "Image23", {208, 176}},
};
// clang-format on

ui::Image* markSlot(QWidget* parent, const char* name, QPoint place, const ui::Picture& mark) {
    auto* image = new ui::Image(parent, QString::fromUtf8(name), QRect(place, QSize(25, 25)));
    image->setPicture(mark);
    image->setTransparent(true);
    image->Hide();
    return image;
}

} // namespace

TForm21::TForm21() : app::Screen(21) {
    const ui::FontSpec white = arial(19, ui::clWhite);
    // clang-format off
    make(client(), {
        text("Label5",  {16, 16},   "1. - ", white),
        text("Label6",  {16, 56},   "2. - ", white),
        text("Label7",  {16, 96},   "3. - ", white),
        text("Label8",  {16, 136},  "4. - ", white),
        text("Label9",  {16, 176},  "5. - ", white),
        text("Label10", {16, 216},  "6. - ", white),
        text("Label11", {152, 16},  "7. - ", white),
        text("Label12", {152, 56},  "8. - ", white),
        text("Label13", {152, 96},  "9. - ", white),
        text("Label14", {144, 136}, "10. - ", white),
        text("Label15", {144, 176}, "11. -  ", white),
        text("Label1",  {16, 256},  "Количество правильных ответов: ", white),
        text("Label3",  {320, 256}, "", arial(19, ui::clYellow)),
        text("Label2",  {16, 296},  "Ваша оценка: ", white),
        text("Label4",  {152, 296}, "", arial(19, ui::lessonRed())),
    });
    // clang-format on
    Label3 = &static_cast<ui::Label&>(control(*this, QStringLiteral("Label3")));
    Label4 = &static_cast<ui::Label&>(control(*this, QStringLiteral("Label4")));
    for (const QuestionSlot& slot : gradeSlots) {
        markSlot(client(), slot.tick, slot.place, tickPicture());
        markSlot(client(), slot.cross, slot.place, crossPicture());
    }

    // The green tick beside the letters OK, on the grey face of a push button.
    SpeedButton1 =
        controls::addButton(client(), "SpeedButton1", {312, 312, 57, 22}, QStringLiteral("OK"),
                            {QStringLiteral("MS Sans Serif"), 13, true, false, ui::clBlack}, false);
    SpeedButton1->setGlyph(ui::Picture::embedded(QStringLiteral("glyph_ok.bmp")));
    SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
    OnActivate = [this] { FormActivate(); };
    // Showing the window activates it, but a window manager may hold activation back from a
    // window that opens beside the one in use; the result must be there all the same.
    OnShow = [this] { FormActivate(); };
}

// Reads the answers themselves, never the marks shown on the test screens.
void TForm21::FormActivate() {
    rightCount_ = 0;
    for (const QuestionSlot& slot : gradeSlots) {
        const bool right = AnswerRecord.isRight(slot.question);
        if (right)
            ++rightCount_;
        control(*this, QString::fromUtf8(slot.tick)).setShown(right);
        control(*this, QString::fromUtf8(slot.cross)).setShown(!right);
    }
    Label3->setCaption(QString::number(rightCount_));
    Label4->setCaption(QString::number(final_test::markFor(rightCount_)));
    // What a screen reader says of the window as it opens: the result, then what the lines under it
    // say of it where the school records the test (the journal's own lines, added to the design).
    std::vector<QWidget*> said{&control(*this, QStringLiteral("Label1")), Label3,
                               &control(*this, QStringLiteral("Label2")), Label4};
    for (QLabel* line : client()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        said.push_back(line);
    setAccessibleDescription(ui::spokenTextOf(said));
}

void TForm21::SpeedButton1Click() {
    nav::closeSelf(*this);
}

#pragma once

#include "screens/common/DesignControls.h"
#include "screens/common/Paragraph.h"

#include "ui/Fonts.h"
#include "ui/RadioButton.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace ui {
class Control;
class Form;
class Image;
class Label;
class Panel;
} // namespace ui

// What the training test, the final test and the quiz share: their controls are made from rows that
// read like their designs, and each radio button's answer is one row of an answer table, handled by
// one rule per kind of test.
namespace assessment {

// A control of a test screen: a label, a formula set by the typesetter, or a radio button.
struct Item {
    enum class Kind { Text, Formula, Radio };
    Kind kind;
    const char* name;
    QRect place; // a label's size comes from its text
    QString content;
    ui::FontSpec font;
    QColor background = {};                                     // a radio button's; invalid: see-through
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter; // a formula's, in its box
    std::optional<int> lineTop = std::nullopt; // a formula set in a line of text in `font`: that
                                               // line's top, from the picture's top
    // A label whose text starts with blanks stands with its words, not its blanks, at `place`: moved
    // left by the blanks' width when it is first measured, so that no font is read before its
    // screen is shown.
    bool wordsAtPlace = false;
};

Item text(const char* name, QPoint place, const QString& content, const ui::FontSpec& font);
// `content` in the typesetter's text form; the picture is exactly `place`'s size.
Item formula(const char* name, QRect place, const QString& content, const ui::FontSpec& font);
// A formula in a line of text whose label stands at `lineStart`: set at that text's size and on its
// baseline, in a picture `width` wide that reaches above and below the line far enough for charges
// and indices.
Item inlineFormula(const char* name, QPoint lineStart, int width, const QString& content,
                   const ui::FontSpec& lineFont);
// An option's formula, on the baseline of an option label of `lineFont` at the row's top, in its
// design box made tall enough for that.
Item formulaOnRow(const char* name, QRect place, const QString& content, const ui::FontSpec& lineFont,
                  int rowTop);
Item radio(const char* name, QRect place, const QColor& background);

// The face the tests are set in, as on every other screen.
using controls::arial;
using controls::bold;
// The face of the formulas among the options: at the options' own size, so that a formula reads as
// one of them.
ui::FontSpec optionFormulaFont(const QColor& colour);

// Makes each item on `parent`, in order, so a later one lies on top of an earlier one.
void make(QWidget* parent, const std::vector<Item>& items);
// The parts of a sentence made from `items`, by name, on `parent`.
std::vector<controls::Part> sentenceParts(QWidget& parent, const std::vector<Item>& items,
                                          const std::vector<const char*>& names);
// A borderless panel that holds one question's radio buttons, so that they are a group of their own.
ui::Panel* makeRadioPanel(QWidget* parent, const char* name, QRect place, const QColor& colour);
// An embedded picture at its own size, see-through where it has its bottom-left pixel's colour
// unless it is `opaque`.
enum class Ground { SeeThrough, Opaque };
ui::Image* makePicture(QWidget* parent, const char* name, QPoint place, const QString& file,
                       Ground ground = Ground::SeeThrough);

// The control with that design name on the screen; a name the screen lacks is a fault of its design
// tables, so it throws rather than letting an answer go unseen.
ui::Control& control(const ui::Form& screen, const QString& name);
void setShown(const ui::Form& screen, const std::vector<const char*>& names, bool shown);

ui::RadioButton& radioButton(const ui::Form& screen, const QString& name);

// For a screen reader: each radio button of the screen is named by the option that stands on its
// row to its right, and each question is read as one group named by its text, the lines above its
// options. `questions` lists, per question, the design names of its controls (its text, options,
// their panel and radio buttons, its verdicts).
void makeQuestionsReadable(const ui::Form& screen, const std::vector<Item>& items,
                           const std::vector<std::vector<const char*>>& questions);
// What a screen reader is told after an answer: what the answer brought up, in reading order (its
// verdict, its explanation, its mark), then the question that came up with it, if one did.
void announceAnswer(ui::Form& screen, const std::vector<const char*>& shown,
                    const char* nextQuestion = nullptr);
// The design names of a screen's items that none of `claimed` names: what belongs to the question
// that is in view from the start.
std::vector<const char*> unclaimed(const std::vector<Item>& items,
                                   const std::vector<std::vector<const char*>>& claimed);

// Runs `answer` with the row of the radio button that the student has just checked (each row names
// its radio button in `radio`); the rows must live as long as the screen.
template <typename Row>
void onAnswers(const ui::Form& screen, const std::vector<Row>& rows, std::function<void(const Row&)> answer) {
    for (const Row& row : rows)
        radioButton(screen, QString::fromUtf8(row.radio)).OnClick = [answer, &row] { answer(row); };
}

} // namespace assessment

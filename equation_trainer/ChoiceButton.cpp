/*
 * Draws one numbered answer as a custom button and lets a list of such buttons be filled and
 * marked together. The verdict is the state everything turns on: it picks the colours in
 * paintEvent and decides whether Enter chooses the answer or is passed on. fillChoices gives the
 * buttons fresh answers, which drops old verdicts, and markChoice then records the outcome of a
 * choice.
 */
#include "ChoiceButton.h"

#include "formula/Formula.h"
#include "formula/Spoken.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace trainer {

ChoiceButton::ChoiceButton(QWidget* parent, const QString& name, QRect place, const ui::FontSpec& font)
    : QAbstractButton(parent), font_(font) {
    setObjectName(name);
    setGeometry(place);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    // Makes Qt repaint the button when the pointer enters or leaves, which the underMouse() fill
    // in paintEvent depends on.
    setAttribute(Qt::WA_Hover);
}

void ChoiceButton::setAnswer(int number, const QString& formula) {
    number_ = number;
    formula_ = formula;
    // Buttons are reused from one exercise to the next, so a verdict left here would colour the
    // new answer and could make Enter skip it.
    verdict_ = Verdict::None;
    setAccessibleName(QStringLiteral("%1. %2").arg(number).arg(formula::spokenForm(formula)));
    setAccessibleDescription({});
    update();
}

void ChoiceButton::setVerdict(Verdict verdict) {
    verdict_ = verdict;
    if (verdict == Verdict::None)
        setAccessibleDescription({}); // the verdict it was described by no longer holds
    update();
}

void ChoiceButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter on the answer already found goes on to the next step, as it does elsewhere.
        if (verdict_ == Verdict::Right) {
            // An ignored key event travels on to the parent widget, so the step change can be
            // handled there.
            event->ignore();
            return;
        }
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void ChoiceButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset leaves room for the 2.5 pixel focus pen, half of which falls outside the path.
    const QRectF box = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    QColor fill(255, 255, 255, underMouse() ? 60 : 34);
    QColor edge(255, 255, 255, 110);
    if (verdict_ == Verdict::Right) {
        fill = QColor(0x2E, 0x9E, 0x4F, 150);
        edge = QColor(0x7C, 0xF0, 0x9A);
    } else if (verdict_ == Verdict::Wrong) {
        fill = QColor(0xB0, 0x30, 0x30, 140);
        edge = QColor(0xFF, 0x8A, 0x80);
    }
    if (isDown())
        fill = fill.darker(130);
    QPainterPath path;
    path.addRoundedRect(box, 6, 6);
    painter.fillPath(path, fill);
    painter.setPen(QPen(hasFocus() ? QColor(0xFF, 0xE0, 0x40) : edge, hasFocus() ? 2.5 : 1.2));
    painter.drawPath(path);

    // The number reads as the first word of its answer: at the formula's size, on its baseline.
    const formula::Style style{ui::makeFont(font_), font_.color, Qt::AlignLeft | Qt::AlignVCenter};
    const QRectF formulaBox = box.adjusted(44, 2, -8, -2);
    // The typesetter may shrink a long formula to fit its box, so the size and baseline it settled
    // on are asked for here and reused for the number. The size is kept at 1 or more, since a
    // font's pixel size must be positive.
    const formula::Placement set = formula::place(formula_, formulaBox.size(), style);
    formula::paint(painter, formula_, formulaBox, style);
    formula::Style numberStyle = style;
    numberStyle.font.setPixelSize(std::max(1, static_cast<int>(std::lround(set.pixelSize * set.scale))));
    const QRectF numberBox(box.left() + 10, box.top(), 32, box.height());
    // Converts the baseline from the formula's box to the number's, which starts 2 pixels higher:
    // a baseline of 30 becomes 32.
    numberStyle.baseline = formulaBox.top() + set.baseline - numberBox.top();
    formula::paint(painter, QStringLiteral("%1.").arg(number_), numberBox, numberStyle);
}

void fillChoices(const std::vector<ChoiceButton*>& buttons, const std::vector<chem::Choice>& choices) {
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->setVisible(i < choices.size());
        if (i < choices.size())
            buttons[i]->setAnswer(static_cast<int>(i) + 1, choices[i].formula);
    }
}

void markChoice(const std::vector<ChoiceButton*>& buttons, int index, bool right) {
    // Only a right mark is cleared, and only by a wrong choice; earlier wrong marks stay, so the
    // student sees what was already tried.
    for (ChoiceButton* b : buttons)
        if (b->verdict() == ChoiceButton::Verdict::Right && !right)
            b->setVerdict(ChoiceButton::Verdict::None);
    // The index is not checked, so it must be that of an existing button.
    buttons[static_cast<size_t>(index)]->setVerdict(right ? ChoiceButton::Verdict::Right
                                                          : ChoiceButton::Verdict::Wrong);
}

} // namespace trainer

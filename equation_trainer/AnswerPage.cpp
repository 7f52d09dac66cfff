/*
 * Lays out one titled column of answer buttons and reports a click as the button's zero-based
 * index through OnChoose, leaving the judging to whoever set that callback.
 */
#include "AnswerPage.h"

#include "TrainerLook.h"

#include "ui/Label.h"

namespace trainer {

using namespace look;

AnswerPage::AnswerPage(QWidget* parent, const QString& name, const QString& title, int count)
    : QWidget(parent) {
    placePage(this, name + QStringLiteral("Page"));
    new ui::Label(this, name + QStringLiteral("Title"), {16, 0}, arial(17, ui::clYellow), title);
    // Rows are 44 pixels apart and 40 high: index 2 sits at top 114 and is named with a 3.
    for (int i = 0; i < count; ++i) {
        buttons_.push_back(new ChoiceButton(this, name + QString::number(i + 1), {16, 26 + 44 * i, 470, 40},
                                            formulaFace(20)));
        connect(buttons_.back(), &QAbstractButton::clicked, this, [this, i] {
            if (OnChoose)
                OnChoose(i);
        });
    }
}

void AnswerPage::setUp(const std::vector<chem::Choice>& choices) {
    fillChoices(buttons_, choices);
    // front() needs at least one button, so the page must be built with a count above zero.
    buttons_.front()->setFocus();
}

} // namespace trainer

/*
 * Shows the two half-reactions, each beside a spin box for its multiplier, and passes a press of
 * the check button to OnCheck. The page does no checking itself: the handler reads both values
 * through the getters, where 0 means nothing was chosen. setUp must run for each exercise, as it
 * both replaces the formulas and blanks the boxes.
 */
#include "CoefficientsPage.h"

#include "FormulaView.h"
#include "TrainerLook.h"

#include "formula/Alignment.h"

#include "ui/Label.h"
#include "ui/SpeedButton.h"

#include <QSpinBox>

namespace trainer {

using namespace look;

namespace {
constexpr int kNotChosen = 0;
} // namespace

CoefficientsPage::CoefficientsPage(QWidget* parent) : QWidget(parent) {
    placePage(this, QStringLiteral("CoefficientsPage"));
    new ui::Label(this, QStringLiteral("CoefficientsTitle"), {16, 0}, arial(17, ui::clYellow),
                  QStringLiteral("Множители для реакций:"));
    auto spin = [this](const QString& name, int top) {
        auto* box = new QSpinBox(this);
        box->setObjectName(name);
        // The boxes start empty: the smallest value stands for "not chosen", shown blank, so an
        // untouched step is never taken for the answer 1 and 1.
        box->setRange(kNotChosen, 12);
        // Qt shows this text in place of the minimum value; it is a space because an empty string
        // would switch the feature off and show 0.
        box->setSpecialValueText(QStringLiteral(" "));
        box->setGeometry(16, top, 70, 40);
        box->setFont(ui::makeFont(arial(20, ui::clBlack)));
        return box;
    };
    anode_ = spin(QStringLiteral("AnodeCoefficient"), 36);
    anodeHalf_ = new FormulaView(this, QStringLiteral("AnodeHalf"), {100, 40}, formulaFace(22), 390);
    cathode_ = spin(QStringLiteral("CathodeCoefficient"), 96);
    cathodeHalf_ = new FormulaView(this, QStringLiteral("CathodeHalf"), {100, 100}, formulaFace(22), 390);
    check_ = button(this, QStringLiteral("CheckButton"), {16, 166, 160, 38}, QStringLiteral("Проверить"));
    check_->OnClick = [this] {
        if (OnCheck)
            OnCheck();
    };
}

void CoefficientsPage::setUp(const chem::Exercise& e) {
    // The two half-reactions one under the other, their arrows at one x.
    const QStringList halves =
        formula::alignedOnArrows({e.anodeReaction, e.cathodeReaction}, ui::makeFont(formulaFace(22)));
    // The halves were aligned with the same face and size the views draw with; change one without
    // the other and the arrows no longer line up.
    anodeHalf_->setFormula(halves.at(0));
    cathodeHalf_->setFormula(halves.at(1));
    // Read only after setFormula, because spokenText() is derived from the text the view holds at
    // that moment.
    anode_->setAccessibleName(QStringLiteral("Множитель реакции на аноде: ") + anodeHalf_->spokenText());
    cathode_->setAccessibleName(QStringLiteral("Множитель реакции на катоде: ") + cathodeHalf_->spokenText());
    anode_->setValue(kNotChosen);
    cathode_->setValue(kNotChosen);
    anode_->setFocus();
    // With the content selected, the first digit typed replaces the blank instead of being added
    // to it.
    anode_->selectAll();
}

int CoefficientsPage::anodeCoefficient() const {
    return anode_->value();
}

int CoefficientsPage::cathodeCoefficient() const {
    return cathode_->value();
}

} // namespace trainer

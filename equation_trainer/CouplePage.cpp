/*
 * Builds the row of element buttons with a potential under each, and shows the couple picked so
 * far. A pick travels from an element's OnAnode or OnCathode to OnPick with the symbol and the
 * chosen role; the page keeps no choice of its own, and the captions change only when showChosen
 * is called.
 */
#include "CouplePage.h"

#include "ElementButton.h"
#include "TrainerLook.h"

#include "chemistry/Formulas.h"
#include "chemistry/Metals.h"
#include "formula/Spoken.h"

#include "ui/Label.h"

namespace trainer {

using namespace look;

namespace {

// The activity row as the course's table of potentials orders it, hydrogen in its place.
QStringList rowWithHydrogen() {
    QStringList row;
    // Hydrogen goes in just before the first metal with a higher potential, so the metals must
    // come in rising order. With hydrogen at 0, neighbours at −0.13 and 0.34 get H between them;
    // the contains() test keeps later metals from adding it again.
    for (const chem::Metal& metal : chem::activityRow()) {
        if (metal.potential > chem::kHydrogenPotential && !row.contains(QStringLiteral("H")))
            row << QStringLiteral("H");
        row << metal.symbol;
    }
    return row;
}

} // namespace

CouplePage::CouplePage(QWidget* parent) : QWidget(parent) {
    placePage(this, QStringLiteral("CouplePage"));
    new ui::Label(this, QStringLiteral("RowTitle"), {16, 0}, arial(17, ui::clWhite),
                  QStringLiteral("Ряд активности металлов (под символом — стандартный потенциал, В):"));
    const QStringList row = rowWithHydrogen();
    for (int i = 0; i < row.size(); ++i) {
        const QString& symbol = row[i];
        auto* element = new ElementButton(this, symbol, {18 + 47 * i, 28, 44, 44});
        element->setFontSpec({QStringLiteral("Times New Roman"), 21, true, false,
                              symbol == QLatin1String("H") ? ui::clRed : ui::clNavy});
        // The symbol is captured by value, since the row it refers to is a local that ends with
        // the constructor.
        element->OnAnode = [this, symbol] {
            if (OnPick)
                OnPick(symbol, true);
        };
        element->OnCathode = [this, symbol] {
            if (OnPick)
                OnPick(symbol, false);
        };
        // Links each button with the one before it in both directions, for the arrow keys; the
        // outer ends stay null.
        if (!elements_.empty()) {
            elements_.back()->right = element;
            element->left = elements_.back();
        }
        elements_.push_back(element);
        const chem::Metal* metal = chem::findMetal(symbol);
        // A symbol not found among the metals, as hydrogen is expected to be, takes hydrogen's
        // potential.
        const QString volts = chem::volts(metal ? metal->potential : chem::kHydrogenPotential);
        element->setAccessibleName(
            QStringLiteral("%1, %2").arg(formula::spokenForm(symbol), formula::spokenForm(volts)));
        const QString potential = volts.chopped(2); // without " В"
        auto* label = new ui::Label(this, QStringLiteral("Potential") + symbol, {0, 76},
                                    arial(12, ui::clWhite), potential);
        label->measure();
        // Centres the label under its 44 pixel button, so measure() has to fit the width first: a
        // 30 pixel label under the first button lands at 18 + 7 = 25.
        label->move(18 + 47 * i + (44 - label->width()) / 2, 76);
    }
    new ui::Label(this, QStringLiteral("AnodeLabel"), {16, 120}, arial(21, ui::clWhite),
                  QStringLiteral("Анод (−):"));
    anodeChosen_ =
        new ui::Label(this, QStringLiteral("AnodeChosen"), {124, 120}, arial(21, ui::clYellow, true));
    new ui::Label(this, QStringLiteral("CathodeLabel"), {300, 120}, arial(21, ui::clWhite),
                  QStringLiteral("Катод (+):"));
    cathodeChosen_ =
        new ui::Label(this, QStringLiteral("CathodeChosen"), {416, 120}, arial(21, ui::clYellow, true));
}

void CouplePage::showChosen(const QString& anode, const QString& cathode) {
    // What was said of an earlier pick no longer holds: only the latest pick is described by it.
    for (ElementButton* element : elements_)
        element->setAccessibleDescription({});
    anodeChosen_->setCaption(anode);
    cathodeChosen_->setCaption(cathode);
    // An empty choice gets an empty name, so no spoken form is asked of a missing symbol.
    anodeChosen_->setAccessibleName(anode.isEmpty() ? QString() : formula::spokenForm(anode));
    cathodeChosen_->setAccessibleName(cathode.isEmpty() ? QString() : formula::spokenForm(cathode));
}

void CouplePage::focusRow() {
    elements_.front()->setFocus();
}

} // namespace trainer

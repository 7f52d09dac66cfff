/*
 * Derives the complete worked answer for a metal couple in one medium and judges the coefficients
 * a student enters. deriveExercise first has the couple judged, then settles the charge of the
 * anode's ion; the anode reaction, balance, overall equation and product all follow from that
 * charge. The answer lists are built last, because their builders read the fields filled before
 * them. allExercises runs the same derivation over the pairs of the activity row, and
 * judgeCoefficients compares a student's numbers with the balance stored in the Exercise.
 */
#include "Exercise.h"

#include "Couple.h"
#include "Formulas.h"

#include <numeric>

namespace chem {

namespace {

struct Balance {
    int anode;
    int cathode;
    int electrons;
};

// The electrons exchanged are the least common multiple of what one atom gives and one unit of
// oxidant takes. Aluminium with oxygen: lcm(3, 4) = 12, so 4 atoms against 3 O₂. The charge must
// not be 0, since it is a divisor.
Balance electronBalance(int charge, Medium medium) {
    const int electrons = std::lcm(charge, cathodeElectrons(medium));
    return {electrons / charge, electrons / cathodeElectrons(medium), electrons};
}

QString productNote(const Metal& anode, Medium medium) {
    if (medium == Medium::Oxygen && anode.symbol == QLatin1String("Fe"))
        return QStringLiteral("Fe(OH)_2 окисляется дальше до Fe(OH)_3 (ржавчина):\\\\"
                              "4Fe(OH)_2 + O_2 + 2H_2O -> 4Fe(OH)_3");
    if (medium == Medium::Oxygen && anode.symbol == QLatin1String("Ag"))
        return QStringLiteral("AgOH неустойчив и теряет воду:\\\\2AgOH -> Ag_2O + H_2O");
    if (medium == Medium::Hydrogen && anode.symbol == QLatin1String("Pb"))
        return QStringLiteral("PbSO_4 малорастворим: его плёнка покрывает свинец\\\\и тормозит коррозию.");
    return {};
}

} // namespace

// Zinc, with an acidCharge of 0, gives 2 in both media; titanium gives 2 with oxygen but 3 in
// acid.
int ionCharge(const Metal& metal, Medium medium) {
    return medium == Medium::Hydrogen && metal.acidCharge ? metal.acidCharge : metal.charge;
}

QString productOf(const QString& metal, int charge, Medium medium) {
    return medium == Medium::Oxygen ? hydroxide(metal, charge) : sulphate(metal, charge);
}

QString overallEquation(const QString& metal, int charge, Medium medium) {
    if (medium == Medium::Oxygen) {
        // a M + b O₂ + 2b H₂O -> a M(OH)ₙ with a·n = 4b electrons.
        const Balance b = electronBalance(charge, medium);
        return QStringLiteral("%1 + %2 + %3 -> %4")
            .arg(withCoefficient(b.anode, metal), withCoefficient(b.cathode, QStringLiteral("O_2")),
                 withCoefficient(2 * b.cathode, QStringLiteral("H_2O")),
                 withCoefficient(b.anode, hydroxide(metal, charge)));
    }
    // x M + y H₂SO₄ -> Mₓ(SO₄)ᵧ + y H₂: one formula unit of the salt.
    const Composition salt = sulphateComposition(charge);
    return QStringLiteral("%1 + %2 -> %3 + %4")
        .arg(withCoefficient(salt.metal, metal), withCoefficient(salt.group, QStringLiteral("H_2SO_4")),
             sulphate(metal, charge), withCoefficient(salt.group, QStringLiteral("H_2\\up")));
}

std::optional<Exercise> deriveExercise(const Metal& anode, const Metal& cathode, Medium medium) {
    if (!judgeCouple(anode, cathode, medium).right())
        return std::nullopt;
    Exercise e;
    e.anode = anode;
    e.cathode = cathode;
    e.medium = medium;
    e.anodeCharge = ionCharge(anode, medium);
    e.anodeReaction = oxidation(anode.symbol, e.anodeCharge, e.anodeCharge);
    e.cathodeReaction = chem::cathodeReaction(medium);
    const Balance balance = electronBalance(e.anodeCharge, medium);
    e.anodeCoefficient = balance.anode;
    e.cathodeCoefficient = balance.cathode;
    e.electronsExchanged = balance.electrons;
    e.overallEquation = overallEquation(anode.symbol, e.anodeCharge, medium);
    e.product = productOf(anode.symbol, e.anodeCharge, medium);
    e.productNote = productNote(anode, medium);
    e.anodeChoices = anodeChoices(e);
    e.cathodeChoices = cathodeChoices(e);
    e.overallChoices = overallChoices(e);
    e.productChoices = productChoices(e);
    return e;
}

std::vector<Exercise> allExercises() {
    std::vector<Exercise> all;
    // The loops also pair each metal with itself; deriveExercise alone decides which pairs stay.
    for (const Medium medium : {Medium::Oxygen, Medium::Hydrogen})
        for (const Metal& anode : activityRow())
            for (const Metal& cathode : activityRow())
                if (auto exercise = deriveExercise(anode, cathode, medium))
                    all.push_back(std::move(*exercise));
    return all;
}

CoefficientVerdict judgeCoefficients(const Exercise& e, int anodeCoefficient, int cathodeCoefficient) {
    if (anodeCoefficient == e.anodeCoefficient && cathodeCoefficient == e.cathodeCoefficient)
        return {true, {}};
    // Checked before the balance: 0 and 0 would give 0 = 0 electrons and pass for a balanced pair
    // that merely needs reducing.
    if (anodeCoefficient < 1 || cathodeCoefficient < 1)
        return {false, QStringLiteral("Коэффициенты — целые числа не меньше 1.")};
    const int given = anodeCoefficient * e.anodeCharge;
    const int taken = cathodeCoefficient * cathodeElectrons(e.medium);
    const QString counts = QStringLiteral("%1: %2 · %3 = %4, %5: %6 · %7 = %8")
                               .arg(e.anode.symbol)
                               .arg(anodeCoefficient)
                               .arg(electrons(e.anodeCharge))
                               .arg(electrons(given))
                               .arg(oxidant(e.medium))
                               .arg(cathodeCoefficient)
                               .arg(electrons(cathodeElectrons(e.medium)))
                               .arg(electrons(taken));
    if (given != taken)
        return {
            false,
            QStringLiteral("Число отданных электронов должно равняться числу принятых:\\\\%1.").arg(counts)};
    // Positive coefficients that balance but differ from the stored pair can only be a multiple of
    // it. Zinc with oxygen needs 2 and 1: an answer of 4 and 2 gives 8 = 8 and ends here, while 1
    // and 1 gives 2 against 4 and stops above.
    return {false,
            QStringLiteral("Электроны уравнены (%1),\\\\но коэффициенты можно сократить: нужны наименьшие.")
                .arg(counts)};
}

} // namespace chem

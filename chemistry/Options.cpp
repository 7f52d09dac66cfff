// The answers offered at each step: the right one and the slips students make, each with the
// reason it is wrong, all built by the same rules as the right answer.
#include "Exercise.h"
#include "Formulas.h"

#include <algorithm>

namespace chem {

namespace {

// An electron count that does not match the charge.
int otherElectronCount(int charge) {
    // Charge 1 cannot use charge - 1, which would be no electrons at all, so it gets 2; charge 2
    // gives 1 and charge 3 gives 2.
    return charge == 1 ? 2 : charge - 1;
}

// Drops answers that read like the right one or an earlier answer, so a list never offers the
// same formula twice.
std::vector<Choice> distinct(std::vector<Choice> choices) {
    // The first copy of a formula wins, so each builder puts the right answer first: a slip that
    // happens to spell the same equation disappears, never the right answer. The order of the rest
    // is kept.
    std::vector<Choice> kept;
    for (Choice& choice : choices)
        if (std::none_of(kept.begin(), kept.end(),
                         [&](const Choice& k) { return k.formula == choice.formula; }))
            kept.push_back(std::move(choice));
    return kept;
}

// The wrong charge of the anode's ion is offered only where every handbook rules it out.
bool offersWrongCharge(const Exercise& e) {
    // A wrongCharge of 0, as chromium has, means there is none to offer. The second test matters
    // for titanium, whose wrong charge 2 is the real one with oxygen and a slip only in acid,
    // where the ion has charge 3.
    return e.anode.wrongCharge != 0 && e.anode.wrongCharge != e.anodeCharge;
}

// Why the anode's ion has its charge and not the wrong one.
QString whyItsCharge(const Exercise& e) {
    const Metal& a = e.anode;
    // Uses wrongCharge without testing it, so call this only after offersWrongCharge has said yes.
    QString why = QStringLiteral("%1 переходит в раствор в виде ионов %2, а не %3.")
                      .arg(a.symbol, ion(a.symbol, e.anodeCharge), ion(a.symbol, a.wrongCharge));
    // In the activity row this holds for titanium alone: charge and wrongCharge are both 2, while
    // in acid its ion has 3.
    if (a.wrongCharge == a.charge) // the table's electrode, whose ion is not what the metal gives
        why += QStringLiteral("\\\\Ионы %1 в воде неустойчивы: они восстанавливают воду до водорода.")
                   .arg(ion(a.symbol, a.charge));
    return why;
}

} // namespace

std::vector<Choice> anodeChoices(const Exercise& e) {
    const Metal& anode = e.anode;
    const Metal& cathode = e.cathode;
    const int charge = e.anodeCharge;
    const int wrongCount = otherElectronCount(charge);
    // The cathode's metal gets the charge it would have as an anode in this medium, so the only
    // mistake in its answer is the choice of metal.
    const int cathodeCharge = ionCharge(cathode, e.medium);
    std::vector<Choice> choices{{oxidation(anode.symbol, charge, charge), Slip::None, {}}};
    // Electrons and ion share the wrong charge, so the line balances in itself, as Zn -> Zn^{3+} +
    // 3\e, and only the ion is at fault.
    if (offersWrongCharge(e))
        choices.push_back({oxidation(anode.symbol, anode.wrongCharge, anode.wrongCharge), Slip::WrongCharge,
                           whyItsCharge(e)});
    // Here the ion is right and the count is not: for zinc, Zn -> Zn^{2+} + \e. The explanation
    // shows the ion that such a count would leave, Zn^+.
    choices.push_back(
        {oxidation(anode.symbol, charge, wrongCount), Slip::WrongElectrons,
         QStringLiteral(
             "Заряд не сохраняется: атом, отдав %1, становится ионом %2,\\\\а у иона %3 заряд +%4.")
             .arg(electrons(wrongCount), ion(anode.symbol, wrongCount), ion(anode.symbol, charge))
             .arg(charge)});
    choices.push_back({reduction(anode.symbol, charge), Slip::Reversed,
                       QStringLiteral("Это восстановление. На аноде металл окисляется — отдаёт электроны.")});
    choices.push_back(
        {oxidation(cathode.symbol, cathodeCharge, cathodeCharge), Slip::CathodeMetal,
         QStringLiteral("%1 — катод, он не разрушается. Окисляется анод, более активный металл — %2.")
             .arg(cathode.symbol, anode.symbol)});
    return distinct(std::move(choices));
}

std::vector<Choice> cathodeChoices(const Exercise& e) {
    const Medium medium = e.medium;
    // The text describes the answer borrowed from the other medium, then says what happens in this
    // one; so Oxygen as the other medium means that the exercise is in acid.
    const QString other =
        otherMedium(medium) == Medium::Oxygen
            ? QStringLiteral("Это кислородная деполяризация: в растворе кислоты на катоде\\\\"
                             "восстанавливаются ионы водорода.")
            : QStringLiteral("Это водородная деполяризация: в нейтральной среде на катоде\\\\"
                             "восстанавливается растворённый кислород.");
    // Half of cathodeElectrons, 2 in place of 4 or 1 in place of 2, with the species left as they
    // are.
    const QString shortElectrons = medium == Medium::Oxygen ? QStringLiteral("O_2 + 2H_2O + 2\\e -> 4OH^-")
                                                            : QStringLiteral("2H^+ + \\e -> H_2\\up");
    const int cathodeCharge = ionCharge(e.cathode, medium);
    return distinct({
        {cathodeReaction(medium), Slip::None, {}},
        {cathodeReaction(otherMedium(medium)), Slip::OtherMedium, other},
        {shortElectrons, Slip::WrongElectrons,
         QStringLiteral("Заряд слева и справа не равен: %1 принимает %2.")
             .arg(oxidant(medium), electrons(cathodeElectrons(medium)))},
        {reduction(e.cathode.symbol, cathodeCharge), Slip::CathodeMetal,
         QStringLiteral("Ионов %1 в растворе нет: катод лишь передаёт электроны окислителю среды.")
             .arg(ion(e.cathode.symbol, cathodeCharge))},
    });
}

std::vector<Choice> overallChoices(const Exercise& e) {
    const Metal& a = e.anode;
    std::vector<Choice> choices{{e.overallEquation, Slip::None, {}}};
    if (e.medium == Medium::Oxygen) {
        // Cannot match the right equation for the row's charges 1 to 3, as the anode coefficient
        // is then 4 or 2.
        choices.push_back(
            {QStringLiteral("%1 + O_2 + 2H_2O -> %2").arg(a.symbol, hydroxide(a.symbol, e.anodeCharge)),
             Slip::Unbalanced,
             QStringLiteral("Уравнение не уравнено: умножьте реакции на аноде и катоде\\\\"
                            "на найденные коэффициенты и сложите их.")});
        // Keeps the right coefficients and drops only the water: 2Zn + O_2 -> 2Zn(OH)_2.
        choices.push_back({QStringLiteral("%1 + %2 -> %3")
                               .arg(withCoefficient(e.anodeCoefficient, a.symbol),
                                    withCoefficient(e.cathodeCoefficient, QStringLiteral("O_2")),
                                    withCoefficient(e.anodeCoefficient, e.product)),
                           Slip::WaterForgotten,
                           QStringLiteral("Забыта вода: кислород восстанавливается вместе с H_2O,\\\\"
                                          "водород гидроксида берётся из неё.")});
    } else {
        choices.push_back({QStringLiteral("%1 + H_2SO_4 -> %2 + H_2\\up").arg(a.symbol, e.product),
                           Slip::Unbalanced,
                           QStringLiteral("Уравнение не уравнено: число атомов %1 и групп SO_4\\\\"
                                          "слева и справа должно совпадать.")
                               .arg(a.symbol)});
        if (offersWrongCharge(e))
            choices.push_back({overallEquation(a.symbol, a.wrongCharge, e.medium), Slip::WrongCharge,
                               QStringLiteral("%1 образует ионы %2: формула соли — %3.")
                                   .arg(a.symbol, ion(a.symbol, e.anodeCharge), e.product)});
    }
    choices.push_back(
        {overallEquation(a.symbol, e.anodeCharge, otherMedium(e.medium)), Slip::OtherMedium,
         e.medium == Medium::Oxygen
             ? QStringLiteral("Кислоты в нейтральной среде нет: окислитель здесь — O_2.")
             : QStringLiteral("В кислоте окислитель — ионы H^+, а продукт — соль, а не гидроксид.")});
    choices.push_back({overallEquation(e.cathode.symbol, ionCharge(e.cathode, e.medium), e.medium),
                       Slip::CathodeMetal,
                       QStringLiteral("Разрушается анод (%1), а катод (%2) остаётся целым.")
                           .arg(a.symbol, e.cathode.symbol)});
    return distinct(std::move(choices));
}

std::vector<Choice> productChoices(const Exercise& e) {
    const Metal& a = e.anode;
    std::vector<Choice> choices{{e.product, Slip::None, {}}};
    if (offersWrongCharge(e)) {
        const QString wrong = productOf(a.symbol, a.wrongCharge, e.medium);
        // A higher hydroxide that air makes later (Fe(OH)₃, rust) is real, but the corrosion itself
        // gives the lower one.
        const bool later = e.medium == Medium::Oxygen && a.hydroxideOxidisedByAir;
        // The slip is WrongCharge either way; only the reason changes. For iron with oxygen the
        // answer is Fe(OH)_3 and the text explains that Fe(OH)_2 comes first; in acid Fe_2(SO_4)_3
        // gets the plain reason.
        choices.push_back(
            {wrong, Slip::WrongCharge,
             later
                 ? QStringLiteral("%1 образуется позже, когда кислород окисляет %2.\\\\"
                                  "Сама коррозия даёт ионы %3 и гидроксид %2.")
                       .arg(wrong, e.product, ion(a.symbol, e.anodeCharge))
                 : QStringLiteral("В продукте металл — в виде ионов %1.").arg(ion(a.symbol, e.anodeCharge))});
    }
    choices.push_back(
        {productOf(a.symbol, e.anodeCharge, otherMedium(e.medium)), Slip::OtherMedium,
         e.medium == Medium::Oxygen
             ? QStringLiteral("Сульфат образуется в кислоте; здесь ионы металла встречают OH^-.")
             : QStringLiteral("В кислоте гидроксид не образуется: ионы металла дают соль.")});
    choices.push_back(
        {productOf(e.cathode.symbol, ionCharge(e.cathode, e.medium), e.medium), Slip::CathodeMetal,
         QStringLiteral("Катод (%1) не разрушается: продукт даёт металл анода.").arg(e.cathode.symbol)});
    return distinct(std::move(choices));
}

} // namespace chem

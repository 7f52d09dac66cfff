// The answers offered at each step: the right one and the slips students make, each with the
// reason it is wrong, all built by the same rules as the right answer.
#include "Exercise.h"
#include "Formulas.h"

#include <algorithm>

namespace chem {

namespace {

// A charge the metal does not take, and an electron count that does not match its charge.
int otherCharge(int charge) {
    return charge == 2 ? 3 : 2;
}
int otherElectronCount(int charge) {
    return charge == 1 ? 2 : charge - 1;
}

// Drops answers that read like the right one or an earlier answer, so a list never offers the
// same formula twice.
std::vector<Choice> distinct(std::vector<Choice> choices) {
    std::vector<Choice> kept;
    for (Choice& choice : choices)
        if (std::none_of(kept.begin(), kept.end(),
                         [&](const Choice& k) { return k.formula == choice.formula; }))
            kept.push_back(std::move(choice));
    return kept;
}

QString ionOf(const Metal& metal) {
    return ion(metal.symbol, metal.charge);
}

} // namespace

std::vector<Choice> anodeChoices(const Metal& anode, const Metal& cathode) {
    const int wrongCharge = otherCharge(anode.charge);
    const int wrongCount = otherElectronCount(anode.charge);
    return distinct({
        {oxidation(anode.symbol, anode.charge, anode.charge), Slip::None, {}},
        {oxidation(anode.symbol, wrongCharge, wrongCharge), Slip::WrongCharge,
         QStringLiteral("%1 переходит в раствор в виде ионов %2, а не %3.")
             .arg(anode.symbol, ionOf(anode), ion(anode.symbol, wrongCharge))},
        {oxidation(anode.symbol, anode.charge, wrongCount), Slip::WrongElectrons,
         QStringLiteral(
             "Заряд не сохраняется: атом, отдав %1, становится ионом %2,\\\\а у иона %3 заряд +%4.")
             .arg(electrons(wrongCount), ion(anode.symbol, wrongCount), ionOf(anode))
             .arg(anode.charge)},
        {reduction(anode.symbol, anode.charge), Slip::Reversed,
         QStringLiteral("Это восстановление. На аноде металл окисляется — отдаёт электроны.")},
        {oxidation(cathode.symbol, cathode.charge, cathode.charge), Slip::CathodeMetal,
         QStringLiteral("%1 — катод, он не разрушается. Окисляется анод, более активный металл — %2.")
             .arg(cathode.symbol, anode.symbol)},
    });
}

std::vector<Choice> cathodeChoices(const Metal& cathode, Medium medium) {
    const QString other =
        otherMedium(medium) == Medium::Oxygen
            ? QStringLiteral("Это кислородная деполяризация: в растворе кислоты на катоде\\\\"
                             "восстанавливаются ионы водорода.")
            : QStringLiteral("Это водородная деполяризация: в нейтральной среде на катоде\\\\"
                             "восстанавливается растворённый кислород.");
    const QString shortElectrons = medium == Medium::Oxygen ? QStringLiteral("O_2 + 2H_2O + 2\\e -> 4OH^-")
                                                            : QStringLiteral("2H^+ + \\e -> H_2\\up");
    return distinct({
        {cathodeReaction(medium), Slip::None, {}},
        {cathodeReaction(otherMedium(medium)), Slip::OtherMedium, other},
        {shortElectrons, Slip::WrongElectrons,
         QStringLiteral("Заряд слева и справа не равен: %1 принимает %2.")
             .arg(oxidant(medium), electrons(cathodeElectrons(medium)))},
        {reduction(cathode.symbol, cathode.charge), Slip::CathodeMetal,
         QStringLiteral("Ионов %1 в растворе нет: катод лишь передаёт электроны окислителю среды.")
             .arg(ionOf(cathode))},
    });
}

std::vector<Choice> overallChoices(const Exercise& e) {
    const Metal& a = e.anode;
    std::vector<Choice> choices{{e.overallEquation, Slip::None, {}}};
    if (e.medium == Medium::Oxygen) {
        choices.push_back(
            {QStringLiteral("%1 + O_2 + 2H_2O -> %2").arg(a.symbol, hydroxide(a.symbol, a.charge)),
             Slip::Unbalanced,
             QStringLiteral("Уравнение не уравнено: умножьте реакции на аноде и катоде\\\\"
                            "на найденные коэффициенты и сложите их.")});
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
        choices.push_back(
            {overallEquation(a.symbol, otherCharge(a.charge), e.medium), Slip::WrongCharge,
             QStringLiteral("%1 образует ионы %2: формула соли — %3.").arg(a.symbol, ionOf(a), e.product)});
    }
    choices.push_back(
        {overallEquation(a.symbol, a.charge, otherMedium(e.medium)), Slip::OtherMedium,
         e.medium == Medium::Oxygen
             ? QStringLiteral("Кислоты в нейтральной среде нет: окислитель здесь — O_2.")
             : QStringLiteral("В кислоте окислитель — ионы H^+, а продукт — соль, а не гидроксид.")});
    choices.push_back({overallEquation(e.cathode.symbol, e.cathode.charge, e.medium), Slip::CathodeMetal,
                       QStringLiteral("Разрушается анод (%1), а катод (%2) остаётся целым.")
                           .arg(a.symbol, e.cathode.symbol)});
    return distinct(std::move(choices));
}

std::vector<Choice> productChoices(const Exercise& e) {
    const Metal& a = e.anode;
    // Rust, Fe(OH)₃, is real, but it comes later: the corrosion itself gives Fe(OH)₂.
    const bool laterRust = e.medium == Medium::Oxygen && a.symbol == QLatin1String("Fe");
    std::vector<Choice> choices{
        {e.product, Slip::None, {}},
        {productOf(a.symbol, otherCharge(a.charge), e.medium), Slip::WrongCharge,
         laterRust ? QStringLiteral("Fe(OH)_3 образуется позже, когда кислород окисляет Fe(OH)_2.\\\\"
                                    "Сама коррозия даёт ионы Fe^{2+} и гидроксид Fe(OH)_2.")
                   : QStringLiteral("В продукте металл — в виде ионов %1.").arg(ionOf(a))},
        {productOf(a.symbol, a.charge, otherMedium(e.medium)), Slip::OtherMedium,
         e.medium == Medium::Oxygen
             ? QStringLiteral("Сульфат образуется в кислоте; здесь ионы металла встречают OH^-.")
             : QStringLiteral("В кислоте гидроксид не образуется: ионы металла дают соль.")},
        {productOf(e.cathode.symbol, e.cathode.charge, e.medium), Slip::CathodeMetal,
         QStringLiteral("Катод (%1) не разрушается: продукт даёт металл анода.").arg(e.cathode.symbol)},
    };
    return distinct(std::move(choices));
}

} // namespace chem

/*
 * Decides whether two metals can corrode as a galvanic couple in the chosen medium, and words the
 * answer in Russian for the student. The checks run from the pair itself to the medium, and the
 * first that fails returns a fault with its explanation. A pair that passes them gets a verdict
 * without a fault, with a note added if the driving potential is small. Nothing is kept between
 * calls.
 */
#include "Couple.h"

#include "Formulas.h"

namespace chem {

namespace {

// A difference of potentials below this drives the corrosion so weakly that the student is told.
constexpr double kSmallMargin = 0.1;

CoupleVerdict refused(CoupleFault fault, const QString& why) {
    CoupleVerdict verdict;
    verdict.fault = fault;
    verdict.why = why;
    return verdict;
}

QString capitalised(const QString& text) {
    return text.left(1).toUpper() + text.mid(1);
}

} // namespace

CoupleVerdict judgeCouple(const Metal& anode, const Metal& cathode, Medium medium) {
    // Comes before the comparison of activity, whose message names the cathode as the more active
    // metal and would make no sense for one metal used twice.
    if (anode.symbol == cathode.symbol)
        return refused(CoupleFault::SameMetal,
                       QStringLiteral("Анод и катод из одного металла не образуют гальванической пары: "
                                      "между ними нет разности потенциалов."));
    if (!moreActive(anode, cathode))
        return refused(CoupleFault::AnodeNotMoreActive,
                       QStringLiteral("Потенциал анода должен быть меньше потенциала катода:\\\\"
                                      "%1 = %2, %3 = %4.\\\\Анодом служит более активный металл — %5.")
                           .arg(electrode(anode), volts(anode.potential), electrode(cathode),
                                volts(cathode.potential), cathode.name));
    // Being more active than the cathode is not enough in acid: copper against silver passes the
    // check above, yet copper does not displace hydrogen.
    if (medium == Medium::Hydrogen && anode.potential >= kHydrogenPotential)
        return refused(CoupleFault::AnodeAfterHydrogen,
                       QStringLiteral("%1 стоит в ряду после водорода (%2 = %3 > 0):\\\\"
                                      "он не вытесняет водород из кислоты, поэтому пара %1/%4\\\\"
                                      "не может корродировать с выделением водорода.")
                           .arg(anode.symbol, electrode(anode), volts(anode.potential), cathode.symbol));
    // Checked apart from the potentials, because a metal under such an oxide can lie far below the
    // oxygen electrode and would pass on numbers alone.
    if (medium == Medium::Oxygen && !anode.protectiveOxide.isEmpty())
        return refused(
            CoupleFault::AnodePassive,
            QStringLiteral("%1 покрыт прочной защитной плёнкой оксида %2: в нейтральной среде\\\\"
                           "с кислородом он пассивен и не корродирует, поэтому анодом пары %3/%4\\\\"
                           "быть не может. Корродирует он в растворе кислоты.")
                .arg(capitalised(anode.name), anode.protectiveOxide, anode.symbol, cathode.symbol));
    if (medium == Medium::Oxygen && anode.potential >= cathodePotential(Medium::Oxygen))
        return refused(
            CoupleFault::AnodeAboveOxygen,
            QStringLiteral("%1 = %2 выше потенциала кислородного электрода (%3 при pH 7):\\\\"
                           "растворённый кислород не окисляет этот металл, коррозии нет.")
                .arg(electrode(anode), volts(anode.potential), volts(cathodePotential(Medium::Oxygen))));
    CoupleVerdict right;
    // Measured against the medium's electrode, not the cathode metal. An anode 0.04 V below it
    // gets the note, one 0.2 V below does not; either way the couple is accepted.
    const double margin = cathodePotential(medium) - anode.potential;
    if (margin < kSmallMargin)
        right.note =
            QStringLiteral("Запас мал: %1 = %2 лишь на %3 ниже потенциала %4,\\\\"
                           "поэтому %5 корродирует очень медленно.")
                .arg(electrode(anode), volts(anode.potential), volts(margin).remove(QLatin1Char('+')),
                     medium == Medium::Oxygen
                         ? QStringLiteral("кислородного электрода (%1 при pH 7)")
                               .arg(volts(cathodePotential(medium)))
                         : QStringLiteral("водородного электрода (%1)").arg(volts(cathodePotential(medium))),
                     anode.name);
    return right;
}

} // namespace chem

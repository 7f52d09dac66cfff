#include "Couple.h"

#include "Formulas.h"

namespace chem {

CoupleVerdict judgeCouple(const Metal& anode, const Metal& cathode, Medium medium) {
    if (anode.symbol == cathode.symbol)
        return {CoupleFault::SameMetal,
                QStringLiteral("Анод и катод из одного металла не образуют гальванической пары: "
                               "между ними нет разности потенциалов.")};
    if (!moreActive(anode, cathode))
        return {CoupleFault::AnodeNotMoreActive,
                QStringLiteral("Потенциал анода должен быть меньше потенциала катода:\\\\"
                               "%1 = %2, %3 = %4.\\\\Анодом служит более активный металл — %5.")
                    .arg(electrode(anode), volts(anode.potential), electrode(cathode),
                         volts(cathode.potential), cathode.name)};
    if (medium == Medium::Hydrogen && anode.potential >= kHydrogenPotential)
        return {CoupleFault::AnodeAfterHydrogen,
                QStringLiteral("%1 стоит в ряду после водорода (%2 = %3 > 0):\\\\"
                               "он не вытесняет водород из кислоты, поэтому пара %1/%4\\\\"
                               "не может корродировать с выделением водорода.")
                    .arg(anode.symbol, electrode(anode), volts(anode.potential), cathode.symbol)};
    if (medium == Medium::Oxygen && anode.potential >= cathodePotential(Medium::Oxygen))
        return {CoupleFault::AnodeAboveOxygen,
                QStringLiteral("%1 = %2 выше потенциала кислородного электрода (%3 при pH 7):\\\\"
                               "растворённый кислород не окисляет этот металл, коррозии нет.")
                    .arg(electrode(anode), volts(anode.potential), volts(cathodePotential(Medium::Oxygen)))};
    return {};
}

} // namespace chem

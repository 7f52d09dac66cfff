/*
 * Turns a medium into its texts and numbers by testing for Oxygen alone, so a third enumerator
 * would be treated as Hydrogen wherever a Medium is read.
 */
#include "Media.h"

namespace chem {

QString mediumName(Medium medium) {
    return medium == Medium::Oxygen ? QStringLiteral("Кислородная деполяризация")
                                    : QStringLiteral("Водородная деполяризация");
}

QString mediumKey(Medium medium) {
    return medium == Medium::Oxygen ? QStringLiteral("oxygen") : QStringLiteral("hydrogen");
}

// Matches the exact, case-sensitive key; any other text returns false and leaves medium as it was.
bool mediumFromKey(const QString& key, Medium& medium) {
    if (key == QLatin1String("oxygen"))
        medium = Medium::Oxygen;
    else if (key == QLatin1String("hydrogen"))
        medium = Medium::Hydrogen;
    else
        return false;
    return true;
}

Medium otherMedium(Medium medium) {
    return medium == Medium::Oxygen ? Medium::Hydrogen : Medium::Oxygen;
}

QString cathodeReaction(Medium medium) {
    return medium == Medium::Oxygen ? QStringLiteral("O_2 + 2H_2O + 4\\e -> 4OH^-")
                                    : QStringLiteral("2H^+ + 2\\e -> H_2\\up");
}

QString oxidant(Medium medium) {
    return medium == Medium::Oxygen ? QStringLiteral("O_2") : QStringLiteral("2H^+");
}

// Must agree with the electrons written in cathodeReaction, because the coefficients of the
// balance are computed from this number.
int cathodeElectrons(Medium medium) {
    return medium == Medium::Oxygen ? 4 : 2;
}

double cathodePotential(Medium medium) {
    return medium == Medium::Oxygen ? 0.81 : 0.0;
}

} // namespace chem

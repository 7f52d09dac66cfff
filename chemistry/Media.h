#pragma once

#include <QString>

namespace chem {

// The medium the couple corrodes in, named by what takes the electrons at the cathode.
enum class Medium {
    Oxygen,   // a neutral or alkaline medium with dissolved oxygen: O₂ + 2H₂O + 4e⁻ → 4OH⁻
    Hydrogen, // dilute sulphuric acid: 2H⁺ + 2e⁻ → H₂↑
};

QString mediumName(Medium medium); // "Кислородная деполяризация"
QString mediumKey(Medium medium);  // "oxygen", "hydrogen": how the journal stores it
bool mediumFromKey(const QString& key, Medium& medium);
Medium otherMedium(Medium medium);

// The cathode reaction of the medium, in the typesetter's text form, and the electrons one
// formula unit of its oxidant takes.
QString cathodeReaction(Medium medium);
QString oxidant(Medium medium); // "O_2", "2H^+"
int cathodeElectrons(Medium medium);

// The potential of the cathode reaction in the medium (the oxygen electrode at pH 7), in volts:
// only a metal below it can give its electrons to that oxidant.
double cathodePotential(Medium medium);

} // namespace chem

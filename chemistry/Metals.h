#pragma once

#include <QString>

#include <vector>

namespace chem {

// A metal of the activity row: its symbol, the charge of the ion of the electrode the table of
// potentials gives, and that electrode's standard potential; then what a handbook adds about how
// the metal corrodes.
struct Metal {
    QString symbol;
    int charge = 0;
    double potential = 0; // volts, against the hydrogen electrode
    QString name;         // in Russian, as a sentence names it ("цинк")
    // The charge of the ion the metal goes into dilute acid as, where that is not the table's ion
    // (titanium gives Ti³⁺: Ti²⁺ reduces water); 0: the table's ion.
    int acidCharge = 0;
    // The oxide whose film keeps the metal from corroding in a neutral medium with oxygen; empty
    // when there is none.
    QString protectiveOxide;
    // The charge a wrong answer gives the metal's ion: a real ion of the metal where it has one that
    // every handbook rules out as the corrosion's; 0 where each other charge is contested
    // (chromium dissolves as Cr²⁺ in acid without air), so no answer rests on one.
    int wrongCharge = 0;
    // Whether air oxidises the metal's hydroxide further (Fe(OH)₂ to Fe(OH)₃): the hydroxide of the
    // wrong charge is then a later product rather than a slip of the charge.
    bool hydroxideOxidisedByAir = false;
};

// The potential of the hydrogen electrode, the zero of the series.
inline constexpr double kHydrogenPotential = 0.0;

// The metals a couple is built from, the most active first (the order of their potentials).
const std::vector<Metal>& activityRow();

// The metal with this symbol, or nullptr.
const Metal* findMetal(const QString& symbol);

// Whether `a` stands before `b` in the series: the more active metal, the anode of their couple.
bool moreActive(const Metal& a, const Metal& b);

} // namespace chem

#pragma once

#include <QString>

#include <vector>

namespace chem {

// A metal of the activity row: its symbol, the charge of the ion it goes into solution as, and
// the standard potential of that electrode.
struct Metal {
    QString symbol;
    int charge = 0;
    double potential = 0; // volts, against the hydrogen electrode
    QString name;         // in Russian, as a sentence names it ("цинк")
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

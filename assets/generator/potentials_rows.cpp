/*
 * Supplies the fixed data behind the table of potentials, one ready-to-print entry per element.
 * The rows are drawn in the order given here; the table drawing neither sorts them nor reads the
 * potentials as numbers. It divides the body's height by their count, so an added row makes every
 * row shorter.
 */
#include "potentials.h"

namespace assetgen {

// Built on the first call and shared by later ones, so callers may hold the reference. Each
// half-reaction needs its <=>, because the table measures the text before it to line up the
// arrows. A new row goes in by hand between its neighbours, as Co at −0,28 stands before Ni at
// −0,25.
const std::vector<PotentialRow>& potentialRows() {
    // clang-format off
    static const std::vector<PotentialRow> rows{
        {"Li", "Li^+ + e^- <=> Li",          "\u22123,02"},
        {"K",  "K^+ + e^- <=> K",            "\u22122,92"},
        {"Ba", "Ba^{2+} + 2e^- <=> Ba",      "\u22122,90"},
        {"Ca", "Ca^{2+} + 2e^- <=> Ca",      "\u22122,87"},
        {"Na", "Na^+ + e^- <=> Na",          "\u22122,71"},
        {"Mg", "Mg^{2+} + 2e^- <=> Mg",      "\u22122,34"},
        {"Al", "Al^{3+} + 3e^- <=> Al",      "\u22121,67"},
        {"Ti", "Ti^{2+} + 2e^- <=> Ti",      "\u22121,63"},
        {"V",  "V^{2+} + 2e^- <=> V",        "\u22121,20"},
        {"Mn", "Mn^{2+} + 2e^- <=> Mn",      "\u22121,05"},
        {"Zn", "Zn^{2+} + 2e^- <=> Zn",      "\u22120,76"},
        {"Cr", "Cr^{3+} + 3e^- <=> Cr",      "\u22120,71"},
        {"Fe", "Fe^{2+} + 2e^- <=> Fe",      "\u22120,44"},
        {"Cd", "Cd^{2+} + 2e^- <=> Cd",      "\u22120,40"},
        {"Tl", "Tl^+ + e^- <=> Tl",          "\u22120,34"},
        {"Co", "Co^{2+} + 2e^- <=> Co",      "\u22120,28"},
        {"Ni", "Ni^{2+} + 2e^- <=> Ni",      "\u22120,25"},
        {"Sn", "Sn^{2+} + 2e^- <=> Sn",      "\u22120,14"},
        {"Pb", "Pb^{2+} + 2e^- <=> Pb",      "\u22120,13"},
        // Hydrogen is given off as molecules: two ions take two electrons to make one H₂.
        {"H",  "2H^+ + 2e^- <=> H_2",        "0,00", true},
        {"Sb", "Sb^{3+} + 3e^- <=> Sb",      "+0,20"},
        {"Bi", "Bi^{3+} + 3e^- <=> Bi",      "+0,23"},
        {"Cu", "Cu^{2+} + 2e^- <=> Cu",      "+0,34"},
        {"Ag", "Ag^+ + e^- <=> Ag",          "+0,80"},
        {"Rh", "Rh^{3+} + 3e^- <=> Rh",      "+0,80"},
        {"Pd", "Pd^{2+} + 2e^- <=> Pd",      "+0,83"},
        {"Hg", "Hg^{2+} + 2e^- <=> Hg",      "+0,85"},
        {"Au", "Au^{3+} + 3e^- <=> Au",      "+1,42"},
    };
    // clang-format on
    return rows;
}

} // namespace assetgen

#include "Metals.h"

#include <algorithm>

namespace chem {

const std::vector<Metal>& activityRow() {
    // The potentials of the course's table; platinum, which the table does not list, at its
    // textbook value for Pt²⁺/Pt. The charges in acid, the protective films, the ions of the wrong
    // answers and the hydroxides that air oxidises are a handbook's.
    static const std::vector<Metal> row{
        // symbol, charge, potential, name, in acid, protective oxide, wrong charge, oxidised by air
        {QStringLiteral("Al"), 3, -1.67, QStringLiteral("алюминий"), 0, {}, 2, false},
        {QStringLiteral("Ti"), 2, -1.63, QStringLiteral("титан"), 3, QStringLiteral("TiO_2"), 2, false},
        {QStringLiteral("Mn"), 2, -1.05, QStringLiteral("марганец"), 0, {}, 3, true},
        {QStringLiteral("Zn"), 2, -0.76, QStringLiteral("цинк"), 0, {}, 3, false},
        {QStringLiteral("Cr"), 3, -0.71, QStringLiteral("хром"), 0, {}, 0, false},
        {QStringLiteral("Fe"), 2, -0.44, QStringLiteral("железо"), 0, {}, 3, true},
        {QStringLiteral("Co"), 2, -0.28, QStringLiteral("кобальт"), 0, {}, 3, true},
        {QStringLiteral("Ni"), 2, -0.25, QStringLiteral("никель"), 0, {}, 3, false},
        {QStringLiteral("Sn"), 2, -0.14, QStringLiteral("олово"), 0, {}, 4, true},
        {QStringLiteral("Pb"), 2, -0.13, QStringLiteral("свинец"), 0, {}, 4, false},
        {QStringLiteral("Bi"), 3, +0.23, QStringLiteral("висмут"), 0, {}, 2, false},
        {QStringLiteral("Cu"), 2, +0.34, QStringLiteral("медь"), 0, {}, 3, false},
        {QStringLiteral("Ag"), 1, +0.80, QStringLiteral("серебро"), 0, {}, 2, false},
        {QStringLiteral("Pt"), 2, +1.19, QStringLiteral("платина"), 0, {}, 4, false},
        {QStringLiteral("Au"), 3, +1.42, QStringLiteral("золото"), 0, {}, 1, false},
    };
    return row;
}

const Metal* findMetal(const QString& symbol) {
    const auto& row = activityRow();
    const auto found =
        std::find_if(row.begin(), row.end(), [&](const Metal& m) { return m.symbol == symbol; });
    return found == row.end() ? nullptr : &*found;
}

bool moreActive(const Metal& a, const Metal& b) {
    return a.potential < b.potential;
}

} // namespace chem

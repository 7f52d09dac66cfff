#include "Metals.h"

#include <algorithm>

namespace chem {

const std::vector<Metal>& activityRow() {
    // The potentials of the course's table; platinum, which the table does not list, at its
    // textbook value for Pt²⁺/Pt.
    static const std::vector<Metal> row{
        {QStringLiteral("Al"), 3, -1.67, QStringLiteral("алюминий")},
        {QStringLiteral("Ti"), 2, -1.63, QStringLiteral("титан")},
        {QStringLiteral("Mn"), 2, -1.05, QStringLiteral("марганец")},
        {QStringLiteral("Zn"), 2, -0.76, QStringLiteral("цинк")},
        {QStringLiteral("Cr"), 3, -0.71, QStringLiteral("хром")},
        {QStringLiteral("Fe"), 2, -0.44, QStringLiteral("железо")},
        {QStringLiteral("Co"), 2, -0.28, QStringLiteral("кобальт")},
        {QStringLiteral("Ni"), 2, -0.25, QStringLiteral("никель")},
        {QStringLiteral("Sn"), 2, -0.14, QStringLiteral("олово")},
        {QStringLiteral("Pb"), 2, -0.13, QStringLiteral("свинец")},
        {QStringLiteral("Bi"), 3, +0.23, QStringLiteral("висмут")},
        {QStringLiteral("Cu"), 2, +0.34, QStringLiteral("медь")},
        {QStringLiteral("Ag"), 1, +0.80, QStringLiteral("серебро")},
        {QStringLiteral("Pt"), 2, +1.19, QStringLiteral("платина")},
        {QStringLiteral("Au"), 3, +1.42, QStringLiteral("золото")},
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

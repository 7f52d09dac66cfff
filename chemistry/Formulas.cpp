/*
 * Builds formula strings out of a symbol and small positive whole numbers, leaving a 1 unwritten
 * as chemistry does. Salts and bases first become a Composition, whose counts turn into
 * subscripts; half-reactions are joined from ion and electrons.
 */
#include "Formulas.h"

#include <cmath>
#include <numeric>

namespace chem {

namespace {

QString subscript(int count) {
    return count == 1 ? QString() : QStringLiteral("_%1").arg(count);
}

QString group(const QString& name, int count) {
    if (count == 1)
        return name;
    return QStringLiteral("(%1)_%2").arg(name).arg(count);
}

} // namespace

QString withCoefficient(int coefficient, const QString& species) {
    return coefficient == 1 ? species : QString::number(coefficient) + species;
}

QString electrons(int count) {
    return withCoefficient(count, QStringLiteral("\\e"));
}

QString ion(const QString& symbol, int charge) {
    if (charge == 1)
        return symbol + QStringLiteral("^+");
    return QStringLiteral("%1^{%2+}").arg(symbol).arg(charge);
}

Composition hydroxideComposition(int charge) {
    return {1, charge};
}

Composition sulphateComposition(int charge) {
    // Mₓ(SO₄)ᵧ with x·charge = 2y, in the smallest whole numbers.
    const int common = std::gcd(charge, 2);
    // Charge 3 has gcd 1, giving {2, 3} and Al_2(SO_4)_3; charge 2 has gcd 2, giving {1, 1} and
    // ZnSO_4.
    return {2 / common, charge / common};
}

QString hydroxide(const QString& symbol, int charge) {
    const Composition c = hydroxideComposition(charge);
    return symbol + subscript(c.metal) + group(QStringLiteral("OH"), c.group);
}

QString sulphate(const QString& symbol, int charge) {
    const Composition c = sulphateComposition(charge);
    return symbol + subscript(c.metal) + group(QStringLiteral("SO_4"), c.group);
}

// The electron count is separate from the charge so that a wrong answer can break their balance.
QString oxidation(const QString& symbol, int charge, int electronCount) {
    return QStringLiteral("%1 -> %2 + %3").arg(symbol, ion(symbol, charge), electrons(electronCount));
}

QString reduction(const QString& symbol, int charge) {
    return QStringLiteral("%1 + %2 -> %3").arg(ion(symbol, charge), electrons(charge), symbol);
}

// The sign is written apart from the digits, so that a negative value gets a true minus and not a
// hyphen; 0 has no sign.
QString volts(double potential) {
    const QString digits =
        QString::number(std::abs(potential), 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
    if (potential == 0)
        return digits + QStringLiteral(" В");
    return (potential < 0 ? QStringLiteral("−") : QStringLiteral("+")) + digits + QStringLiteral(" В");
}

// Names the table's ion even where acid gives another: titanium stays Ti^{2+}.
QString electrode(const Metal& metal) {
    return QStringLiteral("E(%1/%2)").arg(ion(metal.symbol, metal.charge), metal.symbol);
}

} // namespace chem

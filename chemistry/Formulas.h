#pragma once

#include "Metals.h"

#include <QString>

// Chemical formulas written in the typesetter's text form (see formula/Formula.h), built from a
// metal's symbol and charge so that no formula of the trainer is typed out by hand.
namespace chem {

QString withCoefficient(int coefficient, const QString& species); // 2, "Zn" -> "2Zn"; 1 drops
QString electrons(int count);                                     // "\e", "2\e"
QString ion(const QString& symbol, int charge);                   // "Zn^{2+}", "Ag^+"
QString hydroxide(const QString& symbol, int charge);             // "Zn(OH)_2", "AgOH"
QString sulphate(const QString& symbol, int charge);              // "ZnSO_4", "Al_2(SO_4)_3"
// The metal going into solution: "Zn -> Zn^{2+} + 2\e".
QString oxidation(const QString& symbol, int charge, int electronCount);
// Its ion taking the electrons back: "Cu^{2+} + 2\e -> Cu".
QString reduction(const QString& symbol, int charge);

// A potential as a Russian textbook writes it: "−0,76 В", "+0,34 В".
QString volts(double potential);
// The electrode as the table of potentials names it: "E(Zn^{2+}/Zn)".
QString electrode(const Metal& metal);

// How the salt or base of a metal of this charge is made up: how many metal atoms and how many
// of the other group (OH or SO₄) one formula unit holds.
struct Composition {
    int metal = 1;
    int group = 1;
};
Composition hydroxideComposition(int charge);
Composition sulphateComposition(int charge);

} // namespace chem

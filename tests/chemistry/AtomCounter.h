#pragma once

#include <QString>

#include <map>

// Counts atoms, charge and electrons in an equation written in the typesetter's text form, with
// no knowledge of how the trainer built it: the tests' own check that an equation is balanced.
namespace atoms {

struct Species {
    std::map<QString, int> atoms; // element -> number in one formula unit
    int charge = 0;
    bool electron = false;
};

struct Term {
    int coefficient = 1;
    QString formula; // as written, without coefficient and without ↑/↓
    Species species;
};

struct Side {
    std::map<QString, int> atoms; // summed over the side's terms, coefficients applied
    int charge = 0;               // electrons included, each -1
    int electrons = 0;
    std::vector<Term> terms;
};

struct Equation {
    Side left;
    Side right;
    bool balanced() const { return left.atoms == right.atoms && left.charge == right.charge; }
};

// Throws std::invalid_argument on anything it cannot read.
Species parseSpecies(const QString& formula);
Equation parseEquation(const QString& text);

} // namespace atoms

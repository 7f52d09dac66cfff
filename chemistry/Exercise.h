#pragma once

#include "Media.h"
#include "Metals.h"

#include <QString>

#include <optional>
#include <vector>

namespace chem {

// Why an answer offered to the student is what it is: the right one, or the slip it stands for.
enum class Slip {
    None,           // the right answer
    WrongCharge,    // the metal's ion given another charge
    WrongElectrons, // a number of electrons that does not balance the charge
    Reversed,       // a reduction where an oxidation belongs
    CathodeMetal,   // the cathode's metal taking part, as if it corroded or were reduced
    OtherMedium,    // the other medium's reaction or product
    Unbalanced,     // the half-reactions added without their coefficients
    WaterForgotten, // oxygen depolarization without the water it uses
};

// One answer of a list: the formula in the typesetter's text form and, for a wrong one, what is
// wrong with it.
struct Choice {
    QString formula;
    Slip slip = Slip::None;
    QString why; // empty on the right answer
    bool right() const { return slip == Slip::None; }
};

// Everything the student writes for one couple in one medium, derived from the two metals'
// charges and the medium's cathode reaction.
struct Exercise {
    Metal anode;
    Metal cathode;
    Medium medium = Medium::Oxygen;
    int anodeCharge = 0; // of the ion the anode goes into solution as in this medium

    QString anodeReaction;   // Zn -> Zn^{2+} + 2\e
    QString cathodeReaction; // O_2 + 2H_2O + 4\e -> 4OH^-
    // The smallest coefficients that make the electrons given equal the electrons taken.
    int anodeCoefficient = 0;
    int cathodeCoefficient = 0;
    int electronsExchanged = 0;
    QString overallEquation; // 2Zn + O_2 + 2H_2O -> 2Zn(OH)_2
    QString product;         // Zn(OH)_2
    // What becomes of the product next, where that is worth knowing (Fe(OH)₂ going on to Fe(OH)₃).
    QString productNote;

    std::vector<Choice> anodeChoices;
    std::vector<Choice> cathodeChoices;
    std::vector<Choice> overallChoices;
    std::vector<Choice> productChoices;
};

// The charge of the ion a metal goes into solution as in the medium.
int ionCharge(const Metal& metal, Medium medium);

// The exercise for a couple that can corrode in the medium; nothing for one that cannot (see
// judgeCouple for why).
std::optional<Exercise> deriveExercise(const Metal& anode, const Metal& cathode, Medium medium);

// Every exercise the activity row allows, in both media.
std::vector<Exercise> allExercises();

// The student's coefficients for the electron balance, judged.
struct CoefficientVerdict {
    bool right = false;
    QString why; // in the typesetter's text form; empty when right
};
CoefficientVerdict judgeCoefficients(const Exercise& exercise, int anodeCoefficient, int cathodeCoefficient);

// The wrong answers of each list, with their explanations (Options.cpp).
std::vector<Choice> anodeChoices(const Exercise& exercise);
std::vector<Choice> cathodeChoices(const Exercise& exercise);
std::vector<Choice> overallChoices(const Exercise& exercise);
std::vector<Choice> productChoices(const Exercise& exercise);

// The overall equation of a couple, written with any charge for the anode's metal (so that the
// wrong answers are built by the same rule as the right one).
QString overallEquation(const QString& metal, int charge, Medium medium);
QString productOf(const QString& metal, int charge, Medium medium);

} // namespace chem

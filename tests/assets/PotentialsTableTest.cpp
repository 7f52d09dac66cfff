#include "support/Printing.h"

#include "assets/generator/potentials.h"
#include "chemistry/AtomCounter.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <map>

namespace {

// The standard electrode potentials as a chemistry handbook gives them, from the most active metal
// to the noblest, with the charge of each metal's usual ion.
struct Reference {
    const char* metal;
    int ionCharge;
    const char* potential;
};
const std::vector<Reference> handbook{
    {"Li", 1, "−3,02"}, {"K", 1, "−2,92"},  {"Ba", 2, "−2,90"}, {"Ca", 2, "−2,87"}, {"Na", 1, "−2,71"},
    {"Mg", 2, "−2,34"}, {"Al", 3, "−1,67"}, {"Ti", 2, "−1,63"}, {"V", 2, "−1,20"},  {"Mn", 2, "−1,05"},
    {"Zn", 2, "−0,76"}, {"Cr", 3, "−0,71"}, {"Fe", 2, "−0,44"}, {"Cd", 2, "−0,40"}, {"Tl", 1, "−0,34"},
    {"Co", 2, "−0,28"}, {"Ni", 2, "−0,25"}, {"Sn", 2, "−0,14"}, {"Pb", 2, "−0,13"}, {"H", 1, "0,00"},
    {"Sb", 3, "+0,20"}, {"Bi", 3, "+0,23"}, {"Cu", 2, "+0,34"}, {"Ag", 1, "+0,80"}, {"Rh", 3, "+0,80"},
    {"Pd", 2, "+0,83"}, {"Hg", 2, "+0,85"}, {"Au", 3, "+1,42"},
};

// A half-reaction as the tests' own atom counter reads equations: one arrow, the electron as \e.
atoms::Equation read(const QString& halfReaction) {
    QString equation = halfReaction;
    return atoms::parseEquation(equation.replace(QStringLiteral("<=>"), QStringLiteral("->"))
                                    .replace(QStringLiteral("e^-"), QStringLiteral("\\e")));
}

TEST(PotentialsTable, HoldsTheHandbooksMetalsInOrderWithTheirPotentials) {
    const auto& rows = assetgen::potentialRows();
    ASSERT_EQ(rows.size(), handbook.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].metal, handbook[i].metal) << "row " << i + 1;
        EXPECT_EQ(rows[i].potential, handbook[i].potential) << rows[i].metal.toStdString();
        EXPECT_EQ(rows[i].hydrogen, QString(handbook[i].metal) == "H") << rows[i].metal.toStdString();
    }
}

TEST(PotentialsTable, EveryHalfReactionBalancesItsAtomsAndChargesAndReducesTheMetalsIon) {
    for (std::size_t i = 0; i < assetgen::potentialRows().size(); ++i) {
        const assetgen::PotentialRow& row = assetgen::potentialRows()[i];
        SCOPED_TRACE(row.halfReaction.toStdString());
        ASSERT_EQ(row.halfReaction.count(QStringLiteral(" <=> ")), 1)
            << "an equilibrium arrow between two sides";
        const atoms::Equation equation = read(row.halfReaction);
        EXPECT_TRUE(equation.balanced());
        EXPECT_EQ(equation.right.charge, 0) << "the metal itself on the right";
        EXPECT_EQ(equation.right.electrons, 0);
        ASSERT_EQ(equation.left.terms.size(), 2u) << "the ion and the electrons";
        const atoms::Species& ion = equation.left.terms.front().species;
        EXPECT_EQ(ion.charge, handbook[i].ionCharge) << "the metal's usual ion";
        EXPECT_EQ(ion.atoms, (std::map<QString, int>{{row.metal, 1}}));
        EXPECT_EQ(equation.left.electrons, equation.left.terms.front().coefficient * ion.charge);
    }
}

// The hydrogen electrode gives off molecules: with an atom on the right the reaction does not balance.
TEST(PotentialsTable, AHalfReactionThatLosesAtomsIsSeen) {
    EXPECT_FALSE(read(QStringLiteral("2H^+ + 2e^- <=> H")).balanced());
    EXPECT_TRUE(read(QStringLiteral("2H^+ + 2e^- <=> H_2")).balanced());
}

} // namespace

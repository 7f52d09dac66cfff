// The chemistry of the equation trainer, checked against the tests' own atom counter and their
// own table of the metals, never against the trainer's tables.
#include "AtomCounter.h"

#include "chemistry/Couple.h"
#include "chemistry/Exercise.h"
#include "formula/Formula.h"

#include <gtest/gtest.h>

#include <optional>

using chem::Medium;

namespace {

// What a chemistry textbook gives for the metals of the activity row: the charge of the ion the
// metal dissolves as and its standard potential in volts.
struct Known {
    const char* symbol;
    int charge;
    double potential;
};
const Known kTextbook[] = {
    {"Al", 3, -1.66}, {"Ti", 2, -1.63}, {"Mn", 2, -1.18}, {"Zn", 2, -0.76}, {"Cr", 3, -0.74},
    {"Fe", 2, -0.44}, {"Co", 2, -0.28}, {"Ni", 2, -0.25}, {"Sn", 2, -0.14}, {"Pb", 2, -0.13},
    {"Bi", 3, +0.31}, {"Cu", 2, +0.34}, {"Ag", 1, +0.80}, {"Pt", 2, +1.19}, {"Au", 3, +1.50},
};
// Oxygen reduced in a neutral medium (pH 7); the hydrogen electrode is the zero.
constexpr double kOxygenNeutral = 0.815;

const Known& known(const QString& symbol) {
    for (const Known& k : kTextbook)
        if (symbol == QLatin1String(k.symbol))
            return k;
    throw std::logic_error("unknown metal " + symbol.toStdString());
}

const chem::Metal& metal(const char* symbol) {
    const chem::Metal* found = chem::findMetal(QString::fromLatin1(symbol));
    if (!found)
        throw std::logic_error(std::string("the row has no ") + symbol);
    return *found;
}

QString name(const chem::Exercise& e) {
    return QStringLiteral("%1/%2 %3").arg(e.anode.symbol, e.cathode.symbol, chem::mediumKey(e.medium));
}

// The electrically neutral compound of one metal with OH⁻ or SO₄²⁻, and nothing else.
bool isCompoundOf(const QString& formula, const QString& symbol, Medium medium) {
    const atoms::Species s = atoms::parseSpecies(formula);
    if (s.charge != 0 || !s.atoms.count(symbol))
        return false;
    const int metalAtoms = s.atoms.at(symbol);
    const int metalCharge = metalAtoms * known(symbol).charge;
    if (medium == Medium::Oxygen) {
        const std::map<QString, int> want{{symbol, metalAtoms}, {"O", metalCharge}, {"H", metalCharge}};
        return s.atoms == want;
    }
    if (metalCharge % 2 != 0)
        return false;
    const std::map<QString, int> want{{symbol, metalAtoms}, {"S", metalCharge / 2}, {"O", 2 * metalCharge}};
    return s.atoms == want;
}

// Species of a side with their coefficients, electrons as "e".
std::map<QString, int> species(const atoms::Side& side) {
    std::map<QString, int> found;
    for (const atoms::Term& t : side.terms)
        found[t.species.electron ? QStringLiteral("e") : t.formula] += t.coefficient;
    return found;
}

// The anode metal going into solution as its own ion.
bool isRightAnodeReaction(const QString& text, const QString& symbol) {
    const atoms::Equation eq = atoms::parseEquation(text);
    const int n = known(symbol).charge;
    const QString ion = n == 1 ? symbol + "^+" : QStringLiteral("%1^{%2+}").arg(symbol).arg(n);
    return eq.balanced() && species(eq.left) == std::map<QString, int>{{symbol, 1}} &&
           species(eq.right) == std::map<QString, int>{{ion, 1}, {"e", n}};
}

// Oxygen taking electrons with water to hydroxide ions; hydrogen ions taking them to hydrogen.
bool isRightCathodeReaction(const QString& text, Medium medium) {
    const atoms::Equation eq = atoms::parseEquation(text);
    if (!eq.balanced() || eq.left.electrons == 0)
        return false;
    if (medium == Medium::Oxygen)
        return species(eq.left).count("O_2") && species(eq.right) == std::map<QString, int>{{"OH^-", 4}};
    return species(eq.left).count("H^+") && species(eq.right) == std::map<QString, int>{{"H_2", 1}};
}

// Balanced, the anode metal and the medium's oxidant on the left, its compound on the right, and
// nothing of the cathode's metal.
bool isRightOverall(const QString& text, const chem::Exercise& e) {
    const atoms::Equation eq = atoms::parseEquation(text);
    if (!eq.balanced() || eq.left.electrons || eq.right.electrons || eq.left.atoms.count(e.cathode.symbol))
        return false;
    const auto left = species(eq.left);
    if (!left.count(e.anode.symbol) || !left.count(e.medium == Medium::Oxygen ? "O_2" : "H_2SO_4"))
        return false;
    if (e.medium == Medium::Hydrogen && !species(eq.right).count("H_2"))
        return false;
    for (const atoms::Term& t : eq.right.terms)
        if (t.species.atoms.count(e.anode.symbol) && !isCompoundOf(t.formula, e.anode.symbol, e.medium))
            return false;
    return true;
}

} // namespace

TEST(CorrosionChemistry, TheRowHoldsTheMetalsOfTheTrainerInTheOrderOfTheirPotentials) {
    std::vector<QString> row;
    for (const chem::Metal& m : chem::activityRow()) {
        row.push_back(m.symbol);
        EXPECT_EQ(m.charge, known(m.symbol).charge) << m.symbol.toStdString();
        EXPECT_NEAR(m.potential, known(m.symbol).potential, 0.2) << m.symbol.toStdString();
    }
    const std::vector<QString> byPotential{"Al", "Ti", "Mn", "Zn", "Cr", "Fe", "Co", "Ni",
                                           "Sn", "Pb", "Bi", "Cu", "Ag", "Pt", "Au"};
    EXPECT_EQ(row, byPotential);
}

TEST(CorrosionChemistry, ACoupleCorrodesExactlyWhenItsAnodeCanGiveElectronsToTheMedium) {
    for (const Medium medium : {Medium::Oxygen, Medium::Hydrogen})
        for (const Known& a : kTextbook)
            for (const Known& c : kTextbook) {
                const bool cellExists = a.potential < c.potential;
                const bool mediumTakes =
                    medium == Medium::Oxygen ? a.potential < kOxygenNeutral : a.potential < 0;
                const auto exercise = chem::deriveExercise(metal(a.symbol), metal(c.symbol), medium);
                const auto verdict = chem::judgeCouple(metal(a.symbol), metal(c.symbol), medium);
                const std::string couple =
                    std::string(a.symbol) + "/" + c.symbol + " " + chem::mediumKey(medium).toStdString();
                EXPECT_EQ(exercise.has_value(), cellExists && mediumTakes) << couple;
                EXPECT_EQ(verdict.right(), cellExists && mediumTakes) << couple;
                EXPECT_EQ(verdict.why.isEmpty(), verdict.right()) << couple;
            }
}

TEST(CorrosionChemistry, EachWrongCoupleIsExplainedByItsOwnReason) {
    struct Case {
        const char* anode;
        const char* cathode;
        Medium medium;
        chem::CoupleFault fault;
        const char* inWhy;
    };
    const Case cases[] = {
        {"Zn", "Cu", Medium::Oxygen, chem::CoupleFault::None, ""},
        {"Zn", "Cu", Medium::Hydrogen, chem::CoupleFault::None, ""},
        {"Ti", "Mn", Medium::Oxygen, chem::CoupleFault::None, ""},
        {"Cu", "Ag", Medium::Oxygen, chem::CoupleFault::None, ""},
        {"Cu", "Ag", Medium::Hydrogen, chem::CoupleFault::AnodeAfterHydrogen, "после водорода"},
        {"Bi", "Au", Medium::Hydrogen, chem::CoupleFault::AnodeAfterHydrogen, "выделением водорода"},
        {"Cu", "Zn", Medium::Oxygen, chem::CoupleFault::AnodeNotMoreActive,
         "Потенциал анода должен быть меньше"},
        {"Mn", "Ti", Medium::Hydrogen, chem::CoupleFault::AnodeNotMoreActive, "титан"},
        {"Fe", "Fe", Medium::Oxygen, chem::CoupleFault::SameMetal, "одного металла"},
        {"Pt", "Au", Medium::Oxygen, chem::CoupleFault::AnodeAboveOxygen, "кислород"},
    };
    for (const Case& c : cases) {
        const auto verdict = chem::judgeCouple(metal(c.anode), metal(c.cathode), c.medium);
        EXPECT_EQ(verdict.fault, c.fault) << c.anode << "/" << c.cathode;
        EXPECT_TRUE(verdict.why.contains(QString::fromUtf8(c.inWhy))) << verdict.why.toStdString();
    }
}

TEST(CorrosionChemistry, EveryGeneratedEquationIsBalancedInAtomsAndCharge) {
    const auto all = chem::allExercises();
    ASSERT_FALSE(all.empty());
    for (const chem::Exercise& e : all) {
        const std::string couple = name(e).toStdString();
        EXPECT_TRUE(isRightAnodeReaction(e.anodeReaction, e.anode.symbol))
            << couple << " " << e.anodeReaction.toStdString();
        EXPECT_TRUE(isRightCathodeReaction(e.cathodeReaction, e.medium)) << couple;
        EXPECT_TRUE(isRightOverall(e.overallEquation, e)) << couple << " " << e.overallEquation.toStdString();
        EXPECT_TRUE(isCompoundOf(e.product, e.anode.symbol, e.medium))
            << couple << " " << e.product.toStdString();

        // The coefficients balance the electrons and are the smallest that do.
        const auto anode = atoms::parseEquation(e.anodeReaction);
        const auto cathode = atoms::parseEquation(e.cathodeReaction);
        const int given = e.anodeCoefficient * anode.right.electrons;
        EXPECT_EQ(given, e.cathodeCoefficient * cathode.left.electrons) << couple;
        for (int smaller = 1; smaller < e.anodeCoefficient; ++smaller)
            EXPECT_NE((smaller * anode.right.electrons) % cathode.left.electrons, 0) << couple;

        // The overall equation uses the metal and the oxidant in that ratio, and yields the product.
        const auto overall = atoms::parseEquation(e.overallEquation);
        EXPECT_EQ(overall.left.atoms.at(e.anode.symbol), e.anodeCoefficient) << couple;
        if (e.medium == Medium::Oxygen)
            EXPECT_EQ(species(overall.left)["O_2"], e.cathodeCoefficient) << couple;
        else
            EXPECT_EQ(species(overall.right)["H_2"], e.cathodeCoefficient) << couple;
        EXPECT_TRUE(species(overall.right).count(e.product)) << couple;

        // What becomes of the product next is an equation too.
        for (const QString& line : e.productNote.split(QStringLiteral("\\\\"))) {
            if (line.contains(QStringLiteral("->"))) {
                EXPECT_TRUE(atoms::parseEquation(line).balanced()) << couple << " " << line.toStdString();
            }
        }
    }
}

TEST(CorrosionChemistry, TheExamplesOfTheHelpPageComeOutAsATextbookWritesThem) {
    struct Case {
        const char* anode;
        const char* cathode;
        Medium medium;
        int anodeCoefficient;
        int cathodeCoefficient;
        const char* overall;
        const char* product;
    };
    const Case cases[] = {
        {"Zn", "Cu", Medium::Oxygen, 2, 1, "2Zn + O_2 + 2H_2O -> 2Zn(OH)_2", "Zn(OH)_2"},
        {"Al", "Cu", Medium::Oxygen, 4, 3, "4Al + 3O_2 + 6H_2O -> 4Al(OH)_3", "Al(OH)_3"},
        {"Fe", "Cu", Medium::Oxygen, 2, 1, "2Fe + O_2 + 2H_2O -> 2Fe(OH)_2", "Fe(OH)_2"},
        {"Zn", "Cu", Medium::Hydrogen, 1, 1, "Zn + H_2SO_4 -> ZnSO_4 + H_2", "ZnSO_4"},
        {"Al", "Fe", Medium::Hydrogen, 2, 3, "2Al + 3H_2SO_4 -> Al_2(SO_4)_3 + 3H_2", "Al_2(SO_4)_3"},
        {"Cu", "Ag", Medium::Oxygen, 2, 1, "2Cu + O_2 + 2H_2O -> 2Cu(OH)_2", "Cu(OH)_2"},
        {"Ag", "Pt", Medium::Oxygen, 4, 1, "4Ag + O_2 + 2H_2O -> 4AgOH", "AgOH"},
    };
    for (const Case& c : cases) {
        const auto e = chem::deriveExercise(metal(c.anode), metal(c.cathode), c.medium);
        ASSERT_TRUE(e) << c.anode << "/" << c.cathode;
        EXPECT_EQ(e->anodeCoefficient, c.anodeCoefficient) << c.anode;
        EXPECT_EQ(e->cathodeCoefficient, c.cathodeCoefficient) << c.anode;
        const auto got = atoms::parseEquation(e->overallEquation);
        const auto want = atoms::parseEquation(QString::fromLatin1(c.overall));
        EXPECT_EQ(species(got.left), species(want.left)) << e->overallEquation.toStdString();
        EXPECT_EQ(species(got.right), species(want.right)) << e->overallEquation.toStdString();
        EXPECT_EQ(e->product, QString::fromLatin1(c.product));
    }
    const auto iron = chem::deriveExercise(metal("Fe"), metal("Cu"), Medium::Oxygen);
    EXPECT_TRUE(iron->productNote.contains(QStringLiteral("Fe(OH)_3")));
    // Rust is the product's next stage, and the list says so rather than calling it a wrong charge.
    const auto rust =
        std::find_if(iron->productChoices.begin(), iron->productChoices.end(),
                     [](const chem::Choice& c) { return c.formula == QLatin1String("Fe(OH)_3"); });
    ASSERT_NE(rust, iron->productChoices.end());
    EXPECT_TRUE(rust->why.contains(QStringLiteral("позже"))) << rust->why.toStdString();
    EXPECT_TRUE(chem::deriveExercise(metal("Zn"), metal("Cu"), Medium::Hydrogen)
                    ->overallEquation.contains("H_2\\up"));
}

TEST(CorrosionChemistry, EveryListOffersOneRightAnswerAndWrongOnesThatAreReallyWrong) {
    for (const chem::Exercise& e : chem::allExercises()) {
        const std::string couple = name(e).toStdString();
        struct List {
            const char* step;
            const std::vector<chem::Choice>& choices;
            std::function<bool(const QString&)> reallyRight;
            QString answer;
        };
        const List lists[] = {
            {"anode", e.anodeChoices,
             [&](const QString& f) { return isRightAnodeReaction(f, e.anode.symbol); }, e.anodeReaction},
            {"cathode", e.cathodeChoices,
             [&](const QString& f) { return isRightCathodeReaction(f, e.medium); }, e.cathodeReaction},
            {"overall", e.overallChoices, [&](const QString& f) { return isRightOverall(f, e); },
             e.overallEquation},
            {"product", e.productChoices,
             [&](const QString& f) { return isCompoundOf(f, e.anode.symbol, e.medium); }, e.product},
        };
        for (const List& list : lists) {
            EXPECT_GE(list.choices.size(), 3u) << couple << " " << list.step;
            int right = 0;
            for (const chem::Choice& c : list.choices) {
                const std::string what = couple + " " + list.step + ": " + c.formula.toStdString();
                EXPECT_EQ(c.right(), list.reallyRight(c.formula)) << what;
                EXPECT_EQ(c.why.isEmpty(), c.right()) << what;
                if (c.right()) {
                    ++right;
                    EXPECT_EQ(c.formula, list.answer) << what;
                }
            }
            EXPECT_EQ(right, 1) << couple << " " << list.step;
        }
        const auto slipOf = [](const std::vector<chem::Choice>& choices, chem::Slip slip) {
            return std::any_of(choices.begin(), choices.end(),
                               [&](const chem::Choice& c) { return c.slip == slip; });
        };
        EXPECT_TRUE(slipOf(e.anodeChoices, chem::Slip::WrongCharge)) << couple;
        EXPECT_TRUE(slipOf(e.anodeChoices, chem::Slip::WrongElectrons)) << couple;
        EXPECT_TRUE(slipOf(e.cathodeChoices, chem::Slip::OtherMedium)) << couple;
        EXPECT_TRUE(slipOf(e.cathodeChoices, chem::Slip::WrongElectrons)) << couple;
    }
}

TEST(CorrosionChemistry, TheTypesetterReadsEveryFormulaAndExplanation) {
    for (const chem::Exercise& e : chem::allExercises()) {
        std::vector<QString> texts{e.anodeReaction, e.cathodeReaction, e.overallEquation, e.product,
                                   e.productNote};
        for (const auto* list : {&e.anodeChoices, &e.cathodeChoices, &e.overallChoices, &e.productChoices})
            for (const chem::Choice& c : *list) {
                texts.push_back(c.formula);
                texts.push_back(c.why);
            }
        for (const QString& text : texts)
            EXPECT_NO_THROW(formula::plainText(text)) << text.toStdString();
    }
    for (const Known& a : kTextbook)
        for (const Known& c : kTextbook)
            EXPECT_NO_THROW(formula::plainText(
                chem::judgeCouple(metal(a.symbol), metal(c.symbol), Medium::Hydrogen).why));
}

TEST(CorrosionChemistry, CoefficientsAreJudgedByTheElectronsTheyBalance) {
    struct Case {
        const char* anode;
        Medium medium;
        int anodeCoefficient;
        int cathodeCoefficient;
        bool right;
        const char* inWhy;
    };
    const Case cases[] = {
        {"Zn", Medium::Oxygen, 2, 1, true, ""},
        {"Zn", Medium::Oxygen, 4, 2, false, "сократить"},
        {"Zn", Medium::Oxygen, 1, 1, false, "отданных электронов"},
        {"Zn", Medium::Oxygen, 1, 2, false, "отданных электронов"},
        {"Al", Medium::Oxygen, 4, 3, true, ""},
        {"Al", Medium::Oxygen, 3, 4, false, "= 9\\e, O_2: 4 · 4\\e = 16\\e"},
        {"Al", Medium::Hydrogen, 2, 3, true, ""},
        {"Al", Medium::Hydrogen, 0, 3, false, "не меньше 1"},
        {"Zn", Medium::Hydrogen, 1, 1, true, ""},
    };
    for (const Case& c : cases) {
        const auto e = chem::deriveExercise(metal(c.anode), metal("Cu"), c.medium);
        ASSERT_TRUE(e);
        const auto verdict = chem::judgeCoefficients(*e, c.anodeCoefficient, c.cathodeCoefficient);
        EXPECT_EQ(verdict.right, c.right)
            << c.anode << " " << c.anodeCoefficient << "," << c.cathodeCoefficient;
        EXPECT_TRUE(verdict.why.contains(QString::fromUtf8(c.inWhy))) << verdict.why.toStdString();
    }
}

TEST(AtomCounter, CountsGroupsChargesAndElectrons) {
    const auto eq = atoms::parseEquation("2Al + 3H_2SO_4 -> Al_2(SO_4)_3 + 3H_2\\up");
    EXPECT_TRUE(eq.balanced());
    EXPECT_EQ(eq.right.atoms.at("O"), 12);
    EXPECT_FALSE(atoms::parseEquation("Zn -> Zn^{2+} + \\e").balanced());
    EXPECT_TRUE(atoms::parseEquation("O_2 + 2H_2O + 4\\e -> 4OH^-").balanced());
    EXPECT_FALSE(atoms::parseEquation("2Zn + O_2 -> 2Zn(OH)_2").balanced());
    EXPECT_THROW(atoms::parseEquation("Zn + -> Zn"), std::invalid_argument);
}

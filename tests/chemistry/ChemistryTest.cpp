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

// What the handbooks give for the metals of the activity row. The potential is the standard one
// of the electrode the course's table lists (the CRC Handbook's electrochemical series). The
// charges are those of the ion the metal corrodes as in each medium (Greenwood and Earnshaw,
// Chemistry of the Elements): titanium dissolves in dilute acid as Ti³⁺ (Ti²⁺ reduces water) and
// is passive under its oxide film in neutral aerated water (0: it does not corrode there). A
// contested charge is one a handbook also gives for the medium, so no wrong answer may rest on it:
// chromium dissolves in air-free dilute acid as Cr²⁺, and in air goes on to Cr³⁺.
struct Known {
    // One row of the reference table. Symbols are matched as text, so they must be spelt as the
    // trainer spells them.
    const char* symbol;
    double potential;
    // For metals with a potential above 0 this charge meets no exercise, because they do not give
    // electrons to hydrogen ions.
    int inAcid;
    int withOxygen;
    // 0 stands for no contested charge, and the tests use the field as a condition.
    int contested = 0;
};
const Known kTextbook[] = {
    {"Al", -1.66, 3, 3},    {"Ti", -1.63, 3, 0}, {"Mn", -1.18, 2, 2}, {"Zn", -0.76, 2, 2},
    {"Cr", -0.74, 3, 3, 2}, {"Fe", -0.45, 2, 2}, {"Co", -0.28, 2, 2}, {"Ni", -0.26, 2, 2},
    {"Sn", -0.14, 2, 2},    {"Pb", -0.13, 2, 2}, {"Bi", +0.31, 3, 3}, {"Cu", +0.34, 2, 2},
    {"Ag", +0.80, 1, 1},    {"Pt", +1.18, 2, 2}, {"Au", +1.50, 3, 3},
};
// Oxygen reduced in a neutral medium (pH 7: 1,229 − 0,059 · 7); the hydrogen electrode is the zero.
constexpr double kOxygenNeutral = 0.815;

// Throws on an unknown symbol, so that a metal missing from the table stops the test by name and
// is not judged by some default charge. The reference points into the static table and stays
// valid.
const Known& known(const QString& symbol) {
    for (const Known& k : kTextbook)
        if (symbol == QLatin1String(k.symbol))
            return k;
    throw std::logic_error("unknown metal " + symbol.toStdString());
}

// Titanium with oxygen gives 0 here, which means that it forms no ion and not that the charge is
// unknown.
int chargeIn(const QString& symbol, Medium medium) {
    return medium == Medium::Hydrogen ? known(symbol).inAcid : known(symbol).withOxygen;
}

// The ions are later compared as text, so the spelling matters: a single charge is written Ag^+
// without a number or braces, a larger one Zn^{2+}.
QString ionOf(const QString& symbol, int n) {
    return n == 1 ? symbol + "^+" : QStringLiteral("%1^{%2+}").arg(symbol).arg(n);
}

// Turns a null result into an exception that names the metal, so callers may use the reference
// without a check.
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
bool isCompoundOf(const QString& formula, const QString& symbol, Medium medium, int charge) {
    const atoms::Species s = atoms::parseSpecies(formula);
    if (s.charge != 0 || !s.atoms.count(symbol))
        return false;
    // The formula may hold several metal atoms, so the anions are reckoned from their total
    // charge. Atoms are compared and not spelling, so a multiple such as Al_2(OH)_6 would pass as
    // well.
    const int metalAtoms = s.atoms.at(symbol);
    const int metalCharge = metalAtoms * charge;
    if (medium == Medium::Oxygen) {
        // Each OH⁻ balances one charge: one Al at 3+ wants 3 O and 3 H, as in Al(OH)_3.
        const std::map<QString, int> want{{symbol, metalAtoms}, {"O", metalCharge}, {"H", metalCharge}};
        return s.atoms == want;
    }
    // A sulphate ion takes two charges, so an odd total cannot be neutral. One Al at 3+ is refused
    // here, while two give 6 and go on.
    if (metalCharge % 2 != 0)
        return false;
    // One S for two charges and four O for each S: a total of 6 wants S 3 and O 12, as in
    // Al_2(SO_4)_3.
    const std::map<QString, int> want{{symbol, metalAtoms}, {"S", metalCharge / 2}, {"O", 2 * metalCharge}};
    return s.atoms == want;
}

// Judges by the table's own charge for the medium. The longer form is called directly when another
// charge has to be tried, such as a contested one.
bool isCompoundOf(const QString& formula, const QString& symbol, Medium medium) {
    return isCompoundOf(formula, symbol, medium, chargeIn(symbol, medium));
}

// Species of a side with their coefficients, electrons as "e".
std::map<QString, int> species(const atoms::Side& side) {
    std::map<QString, int> found;
    for (const atoms::Term& t : side.terms)
        found[t.species.electron ? QStringLiteral("e") : t.formula] += t.coefficient;
    return found;
}

// Every substance an answer names: the terms of both sides of an equation, or the one formula.
std::vector<QString> formulasIn(const QString& answer) {
    // Choices of the product list are bare formulas, and parseEquation() would throw on them for
    // want of an arrow.
    if (!answer.contains(QStringLiteral("->")))
        return {answer};
    const atoms::Equation eq = atoms::parseEquation(answer);
    std::vector<QString> found;
    for (const atoms::Side* side : {&eq.left, &eq.right})
        for (const atoms::Term& t : side->terms)
            if (!t.species.electron)
                found.push_back(t.formula);
    return found;
}

// The anode metal going into solution as the ion of the charge.
bool isAnodeReaction(const QString& text, const QString& symbol, int n) {
    const atoms::Equation eq = atoms::parseEquation(text);
    // Balance alone would accept a multiple of the reaction, so both sides are compared exactly:
    // 2Zn -> 2Zn^{2+} + 4\e is balanced and still refused, because one atom must stand on the
    // left.
    return eq.balanced() && species(eq.left) == std::map<QString, int>{{symbol, 1}} &&
           species(eq.right) == std::map<QString, int>{{ionOf(symbol, n), 1}, {"e", n}};
}
bool isRightAnodeReaction(const QString& text, const QString& symbol, Medium medium) {
    return isAnodeReaction(text, symbol, chargeIn(symbol, medium));
}

// Oxygen taking electrons with water to hydroxide ions; hydrogen ions taking them to hydrogen.
bool isRightCathodeReaction(const QString& text, Medium medium) {
    const atoms::Equation eq = atoms::parseEquation(text);
    // Electrons must be taken in, so a reaction that has them on the right, or an overall equation
    // without them, fails here.
    if (!eq.balanced() || eq.left.electrons == 0)
        return false;
    // The products are fixed exactly and the balance then binds the left side: 4OH^- holds 4 O, 4
    // H and a charge of −4, which O_2 + 2H_2O + 4\e meets. A doubled reaction fails on its 8OH^-.
    if (medium == Medium::Oxygen)
        return species(eq.left).count("O_2") && species(eq.right) == std::map<QString, int>{{"OH^-", 4}};
    return species(eq.left).count("H^+") && species(eq.right) == std::map<QString, int>{{"H_2", 1}};
}

// Balanced, the anode metal and the medium's oxidant on the left, its compound on the right, and
// nothing of the cathode's metal.
bool isRightOverall(const QString& text, const chem::Exercise& e) {
    const atoms::Equation eq = atoms::parseEquation(text);
    // Electrons must have cancelled out between the two half-reactions. The cathode's metal is
    // looked for on the left only, since in a balanced equation it would have to stand there too.
    if (!eq.balanced() || eq.left.electrons || eq.right.electrons || eq.left.atoms.count(e.cathode.symbol))
        return false;
    const auto left = species(eq.left);
    if (!left.count(e.anode.symbol) || !left.count(e.medium == Medium::Oxygen ? "O_2" : "H_2SO_4"))
        return false;
    if (e.medium == Medium::Hydrogen && !species(eq.right).count("H_2"))
        return false;
    // The anode metal is on the left, so by the balance it is on the right too and the loop meets
    // at least one term with it. Metal left over as an element or an ion is no compound and fails.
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
        // The tolerance leaves room for sources that differ. It is wider than the gap between some
        // neighbours, such as Sn at −0.14 and Pb at −0.13, so the order needs the comparison
        // below.
        EXPECT_NEAR(m.potential, known(m.symbol).potential, 0.2) << m.symbol.toStdString();
    }
    const std::vector<QString> byPotential{"Al", "Ti", "Mn", "Zn", "Cr", "Fe", "Co", "Ni",
                                           "Sn", "Pb", "Bi", "Cu", "Ag", "Pt", "Au"};
    // Comparing whole lists also catches a metal that is missing, added or repeated.
    EXPECT_EQ(row, byPotential);
}

TEST(CorrosionChemistry, ACoupleCorrodesExactlyWhenItsAnodeCanGiveElectronsToTheMedium) {
    for (const Medium medium : {Medium::Oxygen, Medium::Hydrogen})
        for (const Known& a : kTextbook)
            for (const Known& c : kTextbook) {
                // Strictly less, so a metal paired with itself makes no cell. The loops cover all
                // 15 · 15 pairs in both media, these included.
                const bool cellExists = a.potential < c.potential;
                // With oxygen, silver at 0.80 still passes under 0.815 and platinum at 1.18 does
                // not; titanium fails by its charge of 0 whatever its potential. In acid the limit
                // is the hydrogen electrode, so Pb passes and Bi does not.
                const bool mediumTakes = medium == Medium::Oxygen
                                             ? a.potential < kOxygenNeutral && a.withOxygen != 0
                                             : a.potential < 0;
                const auto exercise = chem::deriveExercise(metal(a.symbol), metal(c.symbol), medium);
                const auto verdict = chem::judgeCouple(metal(a.symbol), metal(c.symbol), medium);
                const std::string couple =
                    std::string(a.symbol) + "/" + c.symbol + " " + chem::mediumKey(medium).toStdString();
                // deriveExercise() and judgeCouple() answer the same question by separate calls
                // and are held to the same expectation, so a couple cannot be accepted by one and
                // refused by the other.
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
    // Some couples fail for more than one reason, and the table fixes which one is reported. Fe/Fe
    // has no difference of potentials either, yet must be called the same metal. Ti/Mn is a fault
    // with oxygen and none in acid, so the medium decides.
    const Case cases[] = {
        {"Zn", "Cu", Medium::Oxygen, chem::CoupleFault::None, ""},
        {"Zn", "Cu", Medium::Hydrogen, chem::CoupleFault::None, ""},
        {"Ti", "Mn", Medium::Hydrogen, chem::CoupleFault::None, ""},
        {"Ti", "Mn", Medium::Oxygen, chem::CoupleFault::AnodePassive, "защитной плёнкой оксида TiO_2"},
        {"Al", "Ti", Medium::Oxygen, chem::CoupleFault::None, ""},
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
        // The explanations are in Russian, so the expected fragment is decoded as UTF-8. Only a
        // fragment is compared, which leaves the rest of the wording free to change.
        EXPECT_TRUE(verdict.why.contains(QString::fromUtf8(c.inWhy))) << verdict.why.toStdString();
    }
}

TEST(CorrosionChemistry, EveryGeneratedEquationIsBalancedInAtomsAndCharge) {
    const auto all = chem::allExercises();
    // With an empty list the loop below would check nothing and the test would pass.
    ASSERT_FALSE(all.empty());
    for (const chem::Exercise& e : all) {
        const std::string couple = name(e).toStdString();
        EXPECT_TRUE(isRightAnodeReaction(e.anodeReaction, e.anode.symbol, e.medium))
            << couple << " " << e.anodeReaction.toStdString();
        EXPECT_TRUE(isRightCathodeReaction(e.cathodeReaction, e.medium)) << couple;
        EXPECT_TRUE(isRightOverall(e.overallEquation, e)) << couple << " " << e.overallEquation.toStdString();
        EXPECT_TRUE(isCompoundOf(e.product, e.anode.symbol, e.medium))
            << couple << " " << e.product.toStdString();

        // The coefficients balance the electrons and are the smallest that do.
        const auto anode = atoms::parseEquation(e.anodeReaction);
        const auto cathode = atoms::parseEquation(e.cathodeReaction);
        // Electrons given by the metal must equal those taken by the oxidant. Aluminium with
        // oxygen: 4 · 3 = 12 = 3 · 4.
        const int given = e.anodeCoefficient * anode.right.electrons;
        EXPECT_EQ(given, e.cathodeCoefficient * cathode.left.electrons) << couple;
        // If a smaller number of metal atoms gave a whole multiple of the oxidant's electrons, the
        // pair could be reduced. For aluminium with oxygen 3, 6 and 9 leave 3, 2 and 1 when
        // divided by 4, so 4 is the smallest.
        for (int smaller = 1; smaller < e.anodeCoefficient; ++smaller)
            EXPECT_NE((smaller * anode.right.electrons) % cathode.left.electrons, 0) << couple;

        // The overall equation uses the metal and the oxidant in that ratio, and yields the product.
        const auto overall = atoms::parseEquation(e.overallEquation);
        EXPECT_EQ(overall.left.atoms.at(e.anode.symbol), e.anodeCoefficient) << couple;
        // One cathode reaction uses one O_2 or yields one H_2, so the coefficient is read off the
        // oxidant on the left in one medium and off the gas on the right in the other. A missing
        // species reads as 0 and fails the comparison.
        if (e.medium == Medium::Oxygen)
            EXPECT_EQ(species(overall.left)["O_2"], e.cathodeCoefficient) << couple;
        else
            EXPECT_EQ(species(overall.right)["H_2"], e.cathodeCoefficient) << couple;
        EXPECT_TRUE(species(overall.right).count(e.product)) << couple;

        // What becomes of the product next is an equation too.
        for (const QString& line : e.productNote.split(QStringLiteral("\\\\"))) {
            // The note mixes prose with equations, one to a line. Prose has no arrow and
            // parseEquation() would throw on it, so those lines are passed over.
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
        // Must stop the test, because the optional is dereferenced on the next lines.
        ASSERT_TRUE(e) << c.anode << "/" << c.cathode;
        EXPECT_EQ(e->anodeCoefficient, c.anodeCoefficient) << c.anode;
        EXPECT_EQ(e->cathodeCoefficient, c.cathodeCoefficient) << c.anode;
        // Both equations are parsed before they are compared, so neither the order of the terms
        // nor a gas mark makes a difference. The product below is compared as text and must match
        // exactly.
        const auto got = atoms::parseEquation(e->overallEquation);
        const auto want = atoms::parseEquation(QString::fromLatin1(c.overall));
        EXPECT_EQ(species(got.left), species(want.left)) << e->overallEquation.toStdString();
        EXPECT_EQ(species(got.right), species(want.right)) << e->overallEquation.toStdString();
        EXPECT_EQ(e->product, QString::fromLatin1(c.product));
    }
    // The same couple is in the table above, where a missing exercise would already have ended the
    // test, so the value can be used unchecked.
    const auto iron = chem::deriveExercise(metal("Fe"), metal("Cu"), Medium::Oxygen);
    EXPECT_TRUE(iron->productNote.contains(QStringLiteral("Fe(OH)_3")));
    // Rust is the product's next stage, and the list says so rather than calling it a wrong charge.
    const auto rust =
        std::find_if(iron->productChoices.begin(), iron->productChoices.end(),
                     [](const chem::Choice& c) { return c.formula == QLatin1String("Fe(OH)_3"); });
    ASSERT_NE(rust, iron->productChoices.end());
    EXPECT_TRUE(rust->why.contains(QStringLiteral("позже"))) << rust->why.toStdString();
    // Looks at the raw text, because the parser strips the gas mark and a parsed equation could
    // not show whether it was there.
    EXPECT_TRUE(chem::deriveExercise(metal("Zn"), metal("Cu"), Medium::Hydrogen)
                    ->overallEquation.contains("H_2\\up"));
}

TEST(CorrosionChemistry, EveryListOffersOneRightAnswerAndWrongOnesThatAreReallyWrong) {
    for (const chem::Exercise& e : chem::allExercises()) {
        const std::string couple = name(e).toStdString();
        // Ties one list of choices to the test's own judge for that step. The choices are held by
        // reference and the judges capture the exercise by reference, so a List must not outlive
        // its turn of the loop.
        struct List {
            const char* step;
            const std::vector<chem::Choice>& choices;
            std::function<bool(const QString&)> reallyRight;
            QString answer;
        };
        const List lists[] = {
            {"anode", e.anodeChoices,
             [&](const QString& f) { return isRightAnodeReaction(f, e.anode.symbol, e.medium); },
             e.anodeReaction},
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
                // Checked in both directions: the choice marked right must satisfy the judge, and
                // a choice marked wrong must fail it. A distractor that happens to be true
                // chemistry is caught here.
                EXPECT_EQ(c.right(), list.reallyRight(c.formula)) << what;
                EXPECT_EQ(c.why.isEmpty(), c.right()) << what;
                if (c.right()) {
                    ++right;
                    EXPECT_EQ(c.formula, list.answer) << what;
                }
            }
            // Also catches a right answer that is offered twice.
            EXPECT_EQ(right, 1) << couple << " " << list.step;
        }
        const auto slipOf = [](const std::vector<chem::Choice>& choices, chem::Slip slip) {
            return std::any_of(choices.begin(), choices.end(),
                               [&](const chem::Choice& c) { return c.slip == slip; });
        };
        EXPECT_TRUE(slipOf(e.anodeChoices, chem::Slip::WrongElectrons)) << couple;
        // Where the anode has a charge a handbook also gives, no list offers it as a wrong answer.
        if (const int contested = known(e.anode.symbol).contested) {
            // Chromium is the one metal with such a charge. Its list must go without a
            // wrong-charge slip altogether, while the other metals must have one.
            EXPECT_FALSE(slipOf(e.anodeChoices, chem::Slip::WrongCharge)) << couple;
            for (const auto* list : {&e.anodeChoices, &e.overallChoices, &e.productChoices})
                for (const chem::Choice& c : *list) {
                    // Only the anode list holds half-reactions of the metal. The product list has
                    // no arrows, and isAnodeReaction() would throw on it.
                    if (list == &e.anodeChoices) {
                        EXPECT_FALSE(isAnodeReaction(c.formula, e.anode.symbol, contested)) << couple;
                    }
                    // For chromium this bars Cr(OH)_2 with oxygen and CrSO_4 in acid, whether
                    // offered as a product or as a term of an overall equation.
                    for (const QString& f : formulasIn(c.formula))
                        EXPECT_FALSE(isCompoundOf(f, e.anode.symbol, e.medium, contested))
                            << couple << " " << c.formula.toStdString();
                }
        } else {
            EXPECT_TRUE(slipOf(e.anodeChoices, chem::Slip::WrongCharge)) << couple;
        }
        // The cathode list must offer the reaction of the other medium, the mix-up the judge above
        // tells apart by the medium alone.
        EXPECT_TRUE(slipOf(e.cathodeChoices, chem::Slip::OtherMedium)) << couple;
        EXPECT_TRUE(slipOf(e.cathodeChoices, chem::Slip::WrongElectrons)) << couple;
    }
}

TEST(CorrosionChemistry, TheTypesetterReadsEveryFormulaAndExplanation) {
    for (const chem::Exercise& e : chem::allExercises()) {
        std::vector<QString> texts{e.anodeReaction, e.cathodeReaction, e.overallEquation, e.product,
                                   e.productNote};
        // Explanations are read as well as formulas, since they carry markup of their own, such as
        // TiO_2 or \e.
        for (const auto* list : {&e.anodeChoices, &e.cathodeChoices, &e.overallChoices, &e.productChoices})
            for (const chem::Choice& c : *list) {
                texts.push_back(c.formula);
                texts.push_back(c.why);
            }
        for (const QString& text : texts)
            EXPECT_NO_THROW(formula::plainText(text)) << text.toStdString();
    }
    for (const Medium medium : {Medium::Oxygen, Medium::Hydrogen})
        for (const Known& a : kTextbook)
            for (const Known& c : kTextbook) {
                // Refused couples yield no exercise, so their explanations are not among the texts
                // gathered above and are read here, for all pairs of metals.
                const auto verdict = chem::judgeCouple(metal(a.symbol), metal(c.symbol), medium);
                EXPECT_NO_THROW(formula::plainText(verdict.why));
                EXPECT_NO_THROW(formula::plainText(verdict.note));
            }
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
    // Zn with 4 and 2 balances, 8 electrons against 8, and is wrong only because it can be halved.
    // Al with 3 and 4 does not balance: 3 · 3 = 9 against 4 · 4 = 16, and the explanation must
    // show those numbers. A coefficient of 0 has a reason of its own.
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
        // Copper serves as the cathode throughout, because zinc and aluminium both lie before it
        // and before hydrogen, so each corrodes in either medium.
        const auto e = chem::deriveExercise(metal(c.anode), metal("Cu"), c.medium);
        ASSERT_TRUE(e);
        const auto verdict = chem::judgeCoefficients(*e, c.anodeCoefficient, c.cathodeCoefficient);
        EXPECT_EQ(verdict.right, c.right)
            << c.anode << " " << c.anodeCoefficient << "," << c.cathodeCoefficient;
        EXPECT_TRUE(verdict.why.contains(QString::fromUtf8(c.inWhy))) << verdict.why.toStdString();
    }
}

TEST(CorrosionChemistry, TitaniumChromiumAndSilverAreTaughtAsAHandbookHasThem) {
    // Titanium in acid: Ti³⁺ and its sulphate; Ti²⁺ offered as the slip, with why it is one.
    const auto titanium = chem::deriveExercise(metal("Ti"), metal("Cu"), Medium::Hydrogen);
    ASSERT_TRUE(titanium);
    EXPECT_TRUE(isAnodeReaction(titanium->anodeReaction, "Ti", 3)) << titanium->anodeReaction.toStdString();
    EXPECT_EQ(titanium->product, QStringLiteral("Ti_2(SO_4)_3"));
    // Two atoms give 2 · 3 = 6 electrons, which three pairs of hydrogen ions take, hence 2 Ti to 3
    // H_2SO_4. At a charge of 2 the ratio would be 1 to 1.
    EXPECT_EQ(species(atoms::parseEquation(titanium->overallEquation).left),
              (std::map<QString, int>{{"Ti", 2}, {"H_2SO_4", 3}}));
    EXPECT_EQ(titanium->anodeCoefficient, 2);
    EXPECT_EQ(titanium->cathodeCoefficient, 3);
    // Found by its chemistry and not by its slip or its place, so the list may be reordered
    // freely.
    const auto twoPlus =
        std::find_if(titanium->anodeChoices.begin(), titanium->anodeChoices.end(),
                     [](const chem::Choice& c) { return isAnodeReaction(c.formula, "Ti", 2); });
    ASSERT_NE(twoPlus, titanium->anodeChoices.end());
    EXPECT_FALSE(twoPlus->right());
    EXPECT_TRUE(twoPlus->why.contains(QStringLiteral("восстанавливают воду"))) << twoPlus->why.toStdString();

    // With oxygen, titanium is refused as an anode for its oxide film, and makes a fine cathode.
    EXPECT_FALSE(chem::deriveExercise(metal("Ti"), metal("Cu"), Medium::Oxygen));
    EXPECT_TRUE(
        chem::judgeCouple(metal("Ti"), metal("Cu"), Medium::Oxygen).why.contains(QStringLiteral("TiO_2")));
    // Titanium is refused as an anode only. Aluminium lies before it, so the pair still corrodes
    // with titanium as the cathode.
    EXPECT_TRUE(chem::deriveExercise(metal("Al"), metal("Ti"), Medium::Oxygen));

    // Silver under oxygen depolarization corrodes on a margin of 0,01 В, and is told so.
    const auto silver = chem::judgeCouple(metal("Ag"), metal("Pt"), Medium::Oxygen);
    // The couple is right, so its why is empty and the remark on the narrow margin has to come in
    // the note.
    EXPECT_TRUE(silver.right());
    EXPECT_TRUE(silver.note.contains(QStringLiteral("0,01 В"))) << silver.note.toStdString();
    // Copper at +0.34 is far below the oxygen electrode and must get no such remark.
    EXPECT_TRUE(chem::judgeCouple(metal("Cu"), metal("Ag"), Medium::Oxygen).note.isEmpty());
    EXPECT_NO_THROW(formula::plainText(silver.note));
}

TEST(CorrosionChemistry, AWrongChargeIsARealIonOfTheMetalWhereItHasOne) {
    // The table has 2 for these three metals in both media, so 4 and 3 are wrong answers here
    // though the ions exist.
    const std::pair<const char*, int> realIons[] = {{"Sn", 4}, {"Pb", 4}, {"Fe", 3}};
    for (const auto& [symbol, charge] : realIons)
        for (const Medium medium : {Medium::Hydrogen, Medium::Oxygen}) {
            const auto e = chem::deriveExercise(metal(symbol), metal("Cu"), medium);
            ASSERT_TRUE(e) << symbol;
            // Takes the first choice marked as a wrong charge; the real ion must therefore come
            // first if there are several.
            const auto slip =
                std::find_if(e->anodeChoices.begin(), e->anodeChoices.end(),
                             [](const chem::Choice& c) { return c.slip == chem::Slip::WrongCharge; });
            ASSERT_NE(slip, e->anodeChoices.end()) << symbol;
            EXPECT_TRUE(isAnodeReaction(slip->formula, symbol, charge)) << slip->formula.toStdString();
        }
}

TEST(AtomCounter, CountsGroupsChargesAndElectrons) {
    const auto eq = atoms::parseEquation("2Al + 3H_2SO_4 -> Al_2(SO_4)_3 + 3H_2\\up");
    EXPECT_TRUE(eq.balanced());
    // The bracket's 4 O times 3 make 12; the hydrogen beside it adds none.
    EXPECT_EQ(eq.right.atoms.at("O"), 12);
    // The atoms agree here and only the charge tells: 0 on the left against 2 − 1 = +1 on the
    // right.
    EXPECT_FALSE(atoms::parseEquation("Zn -> Zn^{2+} + \\e").balanced());
    // Electrons count towards the charge, −4 on the left against four OH⁻ on the right.
    EXPECT_TRUE(atoms::parseEquation("O_2 + 2H_2O + 4\\e -> 4OH^-").balanced());
    // Here the atoms differ: 2 O and no H on the left against 4 of each on the right.
    EXPECT_FALSE(atoms::parseEquation("2Zn + O_2 -> 2Zn(OH)_2").balanced());
    // The left side ends in a separator with nothing after it, which leaves an empty second term.
    EXPECT_THROW(atoms::parseEquation("Zn + -> Zn"), std::invalid_argument);
}

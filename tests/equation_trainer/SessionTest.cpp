// The six steps judged as a table: each row is what a student does and what the program must say,
// and the first-try results and mark the attempt ends with.
#include "equation_trainer/Session.h"

#include <QStringList>

#include <gtest/gtest.h>

using chem::Medium;
using chem::Slip;
using trainer::Session;
using trainer::Stage;

namespace {

// The answer of a list that stands for the slip (None: the right one), wherever shuffling put it.
int indexOf(const std::vector<chem::Choice>& choices, Slip slip) {
    for (size_t i = 0; i < choices.size(); ++i)
        if (choices[i].slip == slip)
            return static_cast<int>(i);
    // Throwing makes a wrong row of a table fail at once; an invented index would be judged as an
    // answer.
    throw std::logic_error("no such answer in the list");
}

Slip slipNamed(const QString& name) {
    static const std::map<QString, Slip> slips{{"right", Slip::None},
                                               {"charge", Slip::WrongCharge},
                                               {"electrons", Slip::WrongElectrons},
                                               {"reversed", Slip::Reversed},
                                               {"cathode", Slip::CathodeMetal},
                                               {"medium", Slip::OtherMedium},
                                               {"unbalanced", Slip::Unbalanced},
                                               {"water", Slip::WaterForgotten}};
    // An unknown name throws here instead of passing for another slip.
    return slips.at(name);
}

// One action: "anode Zn", "cathode Cu", "anodeReaction charge", "cathodeReaction right",
// "coefficients 4 2", "overall water", "product right", "next"; then what the program says:
// "right", "wrong" or "silent" (nothing to judge yet), and a phrase the explanation holds.
struct Action {
    const char* what;
    // Only "silent" and "right" are compared for; any other word counts as wrong.
    const char* says;
    const char* phrase = "";
};

// Feedback is empty when there was nothing to judge: after one metal of a couple, and after
// "next". The place of an answer is looked up at the moment of the action, because the lists
// depend on the couple and are shuffled.
std::optional<trainer::Feedback> act(Session& s, const QString& what) {
    const QStringList w = what.split(QLatin1Char(' '));
    const QString& verb = w[0];
    if (verb == "anode")
        return s.pickAnode(w[1]);
    if (verb == "cathode")
        return s.pickCathode(w[1]);
    if (verb == "anodeReaction")
        return s.chooseAnodeReaction(indexOf(s.anodeChoices(), slipNamed(w[1])));
    if (verb == "cathodeReaction")
        return s.chooseCathodeReaction(indexOf(s.cathodeChoices(), slipNamed(w[1])));
    if (verb == "coefficients")
        return s.submitCoefficients(w[1].toInt(), w[2].toInt());
    if (verb == "overall")
        return s.chooseOverall(indexOf(s.overallChoices(), slipNamed(w[1])));
    if (verb == "product")
        return s.chooseProduct(indexOf(s.productChoices(), slipNamed(w[1])));
    if (verb == "next") {
        s.next();
        return std::nullopt;
    }
    // A misspelled action must stop the test, or its row would check nothing.
    throw std::logic_error("unknown action " + what.toStdString());
}

// A row of the table, not the journal's record of the same name. The five results stand for the
// couple, the two electrode reactions together, the coefficients, the overall equation and the
// product.
struct Attempt {
    const char* title;
    Medium medium;
    std::vector<Action> actions;
    std::array<bool, journal::kJudgedSteps> firstTries;
    int mark;
};

// The first metal alone is silent because a couple is judged once both are chosen. The
// coefficients balance the electrons: zinc gives 2 and oxygen takes 4, so 2 and 1 make four on
// each side.
const std::vector<Action> kRightZincCopper{
    {"anode Zn", "silent"},
    {"cathode Cu", "right"},
    {"next", "silent"},
    {"anodeReaction right", "right"},
    {"cathodeReaction right", "right"},
    {"next", "silent"},
    {"coefficients 2 1", "right"},
    {"next", "silent"},
    {"overall right", "right"},
    {"next", "silent"},
    {"product right", "right"},
    {"next", "silent"},
};

} // namespace

// Plays each row through a new session and checks the answer to each action, then the record made
// at the end. A wrong answer does not block the step: it can be corrected, but the first result
// stays.
TEST(EquationTrainerSteps, EachStepIsJudgedAtOnceAndOnlyItsFirstAnswerCounts) {
    // Some rows press "next" on an unsolved step, which must neither move on nor say anything. In
    // the second row the new anode Zn meets the cathode Zn still chosen, hence the remark about
    // one metal. In the third, the right anode reaction is kept while the cathode's is corrected.
    // In hydrogen the coefficients are 1 and 1, since zinc gives 2 electrons and two hydrogen ions
    // take 2.
    const Attempt attempts[] = {
        {"all right, oxygen", Medium::Oxygen, kRightZincCopper, {true, true, true, true, true}, 5},
        {"a reversed couple first",
         Medium::Oxygen,
         {{"anode Cu", "silent"},
          {"cathode Zn", "wrong", "Потенциал анода должен быть меньше"},
          {"next", "silent"},
          {"anode Zn", "wrong", "одного металла"},
          {"cathode Cu", "right"},
          {"next", "silent"},
          {"cathodeReaction right", "right"},
          {"anodeReaction right", "right"},
          {"next", "silent"},
          {"coefficients 2 1", "right"},
          {"next", "silent"},
          {"overall right", "right"},
          {"next", "silent"},
          {"product right", "right"},
          {"next", "silent"}},
         {false, true, true, true, true},
         4},
        {"the other medium's cathode reaction, then slips in the later steps",
         Medium::Oxygen,
         {{"anode Zn", "silent"},
          {"cathode Cu", "right"},
          {"next", "silent"},
          {"anodeReaction right", "right"},
          {"cathodeReaction medium", "wrong", "водородная деполяризация"},
          {"next", "silent"},
          {"cathodeReaction right", "right"},
          {"next", "silent"},
          {"coefficients 4 2", "wrong", "сократить"},
          {"coefficients 2 1", "right"},
          {"next", "silent"},
          {"overall water", "wrong", "Забыта вода"},
          {"overall right", "right"},
          {"next", "silent"},
          {"product cathode", "wrong", "Катод (Cu)"},
          {"product right", "right"},
          {"next", "silent"}},
         {true, false, false, false, false},
         2},
        {"a wrong anode reaction only",
         Medium::Oxygen,
         {{"anode Zn", "silent"},
          {"cathode Cu", "right"},
          {"next", "silent"},
          {"anodeReaction charge", "wrong", "Zn^{2+}"},
          {"anodeReaction electrons", "wrong", "Заряд не сохраняется"},
          {"anodeReaction reversed", "wrong", "восстановление"},
          {"anodeReaction right", "right"},
          {"cathodeReaction right", "right"},
          {"next", "silent"},
          {"coefficients 2 1", "right"},
          {"next", "silent"},
          {"overall right", "right"},
          {"next", "silent"},
          {"product right", "right"},
          {"next", "silent"}},
         {true, false, true, true, true},
         4},
        {"hydrogen depolarization: a couple after hydrogen first",
         Medium::Hydrogen,
         {{"cathode Ag", "silent"},
          {"anode H", "wrong", "Водород — не металл пары"},
          {"anode Cu", "wrong", "после водорода"},
          {"anode Zn", "right"},
          {"next", "silent"},
          {"anodeReaction right", "right"},
          {"cathodeReaction medium", "wrong", "кислородная деполяризация"},
          {"cathodeReaction right", "right"},
          {"next", "silent"},
          {"coefficients 1 1", "right"},
          {"next", "silent"},
          {"overall charge", "wrong", "ZnSO_4"},
          {"overall right", "right"},
          {"next", "silent"},
          {"product medium", "wrong", "В кислоте"},
          {"product right", "right"},
          {"next", "silent"}},
         {false, false, true, false, false},
         2},
    };
    for (const Attempt& a : attempts) {
        SCOPED_TRACE(a.title);
        Session session;
        // The extra blanks must be gone from the name the session keeps. The seed fixes the
        // shuffling, and the rows do not depend on it because answers are found by their slip.
        session.begin(QStringLiteral("  Иванова   Мария "), a.medium, 7);
        EXPECT_EQ(session.student(), QStringLiteral("Иванова Мария"));
        for (const Action& action : a.actions) {
            SCOPED_TRACE(action.what);
            // Stage and solved state are read before the action, since "next" may change both.
            const Stage before = session.stage();
            const bool wasSolved = session.solved();
            const auto said = act(session, QString::fromLatin1(action.what));
            const std::string says = action.says;
            if (says == "silent") {
                EXPECT_FALSE(said.has_value());
            } else {
                // Has to be fatal, because the lines below read the feedback.
                ASSERT_TRUE(said.has_value());
                EXPECT_EQ(said->right, says == "right") << said->text.toStdString();
                EXPECT_TRUE(said->text.contains(QString::fromUtf8(action.phrase)))
                    << said->text.toStdString();
            }
            if (QString::fromLatin1(action.what) == QLatin1String("next")) {
                // The comparison works both ways: a solved step must be left, and an unsolved one
                // must stay.
                EXPECT_EQ(session.stage() != before, wasSolved) << "a step is left only once it is solved";
            }
        }
        EXPECT_EQ(session.stage(), Stage::Done);
        const journal::Attempt record = session.attempt(QDateTime(QDate(2026, 12, 21), QTime(10, 0)));
        EXPECT_EQ(record.rightFirstTime, a.firstTries);
        EXPECT_EQ(record.mark, a.mark);
        EXPECT_EQ(record.student, QStringLiteral("Иванова Мария"));
        // The record holds the medium as a text key, not as the enum.
        EXPECT_EQ(record.medium, chem::mediumKey(a.medium));
    }
}

TEST(EquationTrainerSteps, TheMarkRuleIsTheOneTheScreenStates) {
    // The index is the number of steps right at the first try: 0, 1 and 2 all give 2, and from 3
    // on the mark equals the number.
    const int marks[] = {2, 2, 2, 3, 4, 5};
    for (int right = 0; right <= 5; ++right)
        EXPECT_EQ(trainer::markFor(right), marks[right]) << right;
    // The rule shown to the student is a separate text, so it is checked beside the function to
    // keep the two from drifting apart.
    EXPECT_TRUE(trainer::markRule().contains(QStringLiteral("5 шагов — «5», 4 шага — «4», 3 шага — «3»")));
}

TEST(EquationTrainerSteps, TheAnswersAreShuffledByTheSeedSoTheirPlaceTeachesNothing) {
    std::set<int> placesOfTheRightAnswer;
    // The seeds are fixed, so the outcome does not change from run to run.
    for (unsigned seed = 0; seed < 20; ++seed) {
        Session s;
        s.begin(QStringLiteral("Ученик"), Medium::Oxygen, seed);
        s.pickAnode(QStringLiteral("Zn"));
        s.pickCathode(QStringLiteral("Cu"));
        // The list is there as soon as the couple is right, without a call of next.
        placesOfTheRightAnswer.insert(indexOf(s.anodeChoices(), Slip::None));
    }
    // The right answer must turn up in at least three different places over the twenty seeds.
    EXPECT_GT(placesOfTheRightAnswer.size(), 2u);
}

TEST(EquationTrainerSteps, AProductsNoteComesOnlyWithTheRightProduct) {
    struct Case {
        const char* anode;
        Medium medium;
        const char* note; // what the note says, which a wrong answer must not give away
    };
    const Case cases[] = {
        {"Pb", Medium::Hydrogen, "PbSO_4 малорастворим"},
        {"Fe", Medium::Oxygen, "4Fe(OH)_2 + O_2 + 2H_2O -> 4Fe(OH)_3"},
        {"Ag", Medium::Oxygen, "2AgOH -> Ag_2O + H_2O"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anode);
        Session s;
        s.begin(QStringLiteral("Ученик"), c.medium, 3);
        s.pickAnode(QString::fromLatin1(c.anode));
        // The result is also the check that platinum makes a valid couple with each of the three
        // anodes.
        ASSERT_TRUE(s.pickCathode(QStringLiteral("Pt"))->right);
        s.next();
        s.chooseAnodeReaction(indexOf(s.anodeChoices(), Slip::None));
        s.chooseCathodeReaction(indexOf(s.cathodeChoices(), Slip::None));
        s.next();
        // The exercise supplies its own coefficients, so one path serves all three metals.
        s.submitCoefficients(s.exercise().anodeCoefficient, s.exercise().cathodeCoefficient);
        s.next();
        s.chooseOverall(indexOf(s.overallChoices(), Slip::None));
        s.next();
        // next does not leave an unsolved step, so arriving here proves that the steps before were
        // answered rightly.
        ASSERT_EQ(s.stage(), Stage::Product);
        const QString note = QString::fromUtf8(c.note);
        // The wrong products are all tried first, so the note is seen to be held back until the
        // right answer, which is still accepted after them.
        for (int i = 0; i < static_cast<int>(s.productChoices().size()); ++i) {
            if (s.productChoices()[static_cast<size_t>(i)].right())
                continue;
            const trainer::Feedback wrong = s.chooseProduct(i);
            EXPECT_FALSE(wrong.right);
            EXPECT_FALSE(wrong.text.contains(note)) << wrong.text.toStdString();
        }
        const trainer::Feedback right = s.chooseProduct(indexOf(s.productChoices(), Slip::None));
        EXPECT_TRUE(right.right);
        EXPECT_TRUE(right.text.contains(note)) << right.text.toStdString();
    }
}

TEST(EquationTrainerSteps, CoefficientsNotChosenAreNotJudged) {
    Session s;
    s.begin(QStringLiteral("Ученик"), Medium::Hydrogen, 5);
    s.pickAnode(QStringLiteral("Zn"));
    s.pickCathode(QStringLiteral("Cu"));
    s.next();
    s.chooseAnodeReaction(indexOf(s.anodeChoices(), Slip::None));
    s.chooseCathodeReaction(indexOf(s.cathodeChoices(), Slip::None));
    s.next();
    ASSERT_EQ(s.stage(), Stage::Coefficients);
    // Zero stands for a coefficient not chosen yet. A pair with one zero is as unfinished as one
    // with two: the reply is not right, but the first try stays open.
    for (const auto& [anode, cathode] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}}) {
        const trainer::Feedback said = s.submitCoefficients(anode, cathode);
        EXPECT_FALSE(said.right);
        EXPECT_FALSE(s.solved());
        EXPECT_FALSE(s.firstTries()[journal::Coefficients].has_value()) << anode << "," << cathode;
    }
    EXPECT_TRUE(s.submitCoefficients(1, 1).right); // Zn + H₂SO₄: one and one
    // The three unfinished tries did not use up the first answer, so this one counts as it.
    EXPECT_EQ(s.firstTries()[journal::Coefficients], std::optional<bool>(true));
}

// The session knows three states of a step, right, wrong and still open, while the record knows
// two. A step still open is recorded as not right.
TEST(EquationTrainerSteps, AStepIsDecidedByItsFirstAnswerAndOneNotReachedIsNeverRight) {
    using Decided = std::array<std::optional<bool>, journal::kJudgedSteps>;
    struct Case {
        const char* title;
        std::vector<const char*> actions;
        Decided decided;
        std::array<bool, journal::kJudgedSteps> recorded;
    };
    const std::optional<bool> open;
    // One wrong reaction decides the second step even before the other reaction is chosen, and
    // correcting it changes nothing. In the last row the anode's first answer was right, so trying
    // a wrong one afterwards does no harm, and the step becomes right with the cathode's first
    // answer.
    const Case cases[] = {
        {"stopped before the reactions",
         {"anode Zn", "cathode Cu", "next"},
         {true, open, open, open, open},
         {true, false, false, false, false}},
        {"a wrong anode reaction corrected, the cathode's not chosen yet",
         {"anode Zn", "cathode Cu", "next", "anodeReaction charge", "anodeReaction right"},
         {true, false, open, open, open},
         {true, false, false, false, false}},
        {"a wrong cathode reaction corrected before the anode's is chosen",
         {"anode Zn", "cathode Cu", "next", "cathodeReaction medium", "cathodeReaction right",
          "anodeReaction right", "next"},
         {true, false, open, open, open},
         {true, false, false, false, false}},
        {"the right anode reaction first, a wrong one tried after it",
         {"anode Zn", "cathode Cu", "next", "anodeReaction right", "anodeReaction charge",
          "anodeReaction right", "cathodeReaction right", "next"},
         {true, true, open, open, open},
         {true, true, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Session session;
        session.begin(QStringLiteral("Иванова Мария"), Medium::Oxygen, 7);
        // The replies are ignored here; what counts is the state that the actions leave behind.
        for (const char* action : c.actions)
            act(session, QString::fromLatin1(action));
        EXPECT_EQ(session.firstTries(), c.decided);
        // A record can be made from a session stopped halfway.
        const journal::Attempt record = session.attempt(QDateTime(QDate(2026, 12, 21), QTime(10, 0)));
        EXPECT_EQ(record.rightFirstTime, c.recorded);
        // The rows end with one or two steps right, and both numbers give the lowest mark.
        EXPECT_EQ(record.mark, 2);
    }
}

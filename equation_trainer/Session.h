#pragma once

#include "journal/Journal.h"

#include "chemistry/Exercise.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace trainer {

// Where the student is: the six steps, then the result.
enum class Stage { Start, Couple, Reactions, Coefficients, Overall, Product, Done };

// What the program says to an answer: right or not, and why, in the typesetter's text form.
struct Feedback {
    bool right = false;
    QString text;
};

// The marks by the number of judged steps done right at the first try: the fewest such steps for
// each mark above "2", the lowest first (the journal's server marks by the same table).
struct MarkThreshold {
    int stepsRight;
    int mark;
};
const std::vector<MarkThreshold>& markThresholds();
constexpr int kFailingMark = 2;
int markFor(int stepsRightFirstTime);
// The rule as the result screen states it.
QString markRule();

// One attempt at the six steps, without any window: the screens show what it holds and pass on
// what the student does. Each step is judged at once; a wrong answer is explained and may be
// corrected, and only the first answer of each step counts.
class Session {
public:
    // Step 1: the name and the medium. The answers of each list are shuffled by `seed`.
    void begin(const QString& student, chem::Medium medium, unsigned seed);

    Stage stage() const { return stage_; }
    const QString& student() const { return student_; }
    chem::Medium medium() const { return medium_; }
    // Whether the current step is answered right, so the student may go on.
    bool solved() const { return solved_; }
    // On to the next step once this one is solved.
    void next();

    // Step 2: left button the anode, right button the cathode. The couple is judged as soon as
    // both are chosen, and again at every change.
    std::optional<Feedback> pickAnode(const QString& symbol);
    std::optional<Feedback> pickCathode(const QString& symbol);
    const QString& anode() const { return anode_; }
    const QString& cathode() const { return cathode_; }
    // The couple's exercise; only from step 3 on.
    const chem::Exercise& exercise() const { return *exercise_; }

    // Step 3: a reaction at each electrode, chosen from its list.
    const std::vector<chem::Choice>& anodeChoices() const { return anodeChoices_; }
    const std::vector<chem::Choice>& cathodeChoices() const { return cathodeChoices_; }
    Feedback chooseAnodeReaction(int index);
    Feedback chooseCathodeReaction(int index);
    bool anodeReactionFound() const { return anodeFound_; }
    bool cathodeReactionFound() const { return cathodeFound_; }

    // Step 4: the coefficients that balance the electrons.
    Feedback submitCoefficients(int anodeCoefficient, int cathodeCoefficient);

    // Steps 5 and 6.
    const std::vector<chem::Choice>& overallChoices() const { return overallChoices_; }
    Feedback chooseOverall(int index);
    const std::vector<chem::Choice>& productChoices() const { return productChoices_; }
    Feedback chooseProduct(int index);

    // The judged steps (2 to 6) and whether each was right at the first try; decided once its
    // first answer is given.
    const std::array<std::optional<bool>, journal::kJudgedSteps>& firstTries() const { return firstTry_; }
    int stepsRightFirstTime() const;
    int mark() const { return markFor(stepsRightFirstTime()); }
    journal::Attempt attempt(const QDateTime& finished) const;

private:
    std::optional<Feedback> judgeCouple();
    Feedback chooseReaction(bool atAnode, int index);
    Feedback judgeChoice(const std::vector<chem::Choice>& choices, int index, journal::Step step);
    void record(journal::Step step, bool right);

    Stage stage_ = Stage::Start;
    QString student_;
    chem::Medium medium_ = chem::Medium::Oxygen;
    unsigned seed_ = 0;
    bool solved_ = false;
    QString anode_;
    QString cathode_;
    std::optional<chem::Exercise> exercise_;
    std::vector<chem::Choice> anodeChoices_, cathodeChoices_, overallChoices_, productChoices_;
    bool anodeFound_ = false;
    bool cathodeFound_ = false;
    std::optional<bool> firstAnode_; // the first reaction chosen at each electrode
    std::optional<bool> firstCathode_;
    std::array<std::optional<bool>, journal::kJudgedSteps> firstTry_{};
};

} // namespace trainer

/*
 * Runs one attempt as a sequence of stages. begin() clears everything and enters the couple stage;
 * the pick, choose and submit methods judge answers in their own stage only and set solved_, which
 * next() requires before moving on. A right couple derives the exercise and its shuffled lists,
 * and the later steps are judged against these. record() keeps the first verdict of each step,
 * from which the mark and the journal entry are made.
 */
#include "Session.h"

#include "chemistry/Couple.h"
#include "chemistry/Formulas.h"

#include <algorithm>
#include <random>

namespace trainer {

namespace {

// Works on its own copy, so the exercise keeps its order; the same seed gives the same order
// again.
std::vector<chem::Choice> shuffled(std::vector<chem::Choice> choices, unsigned seed) {
    std::mt19937 random(seed);
    std::shuffle(choices.begin(), choices.end(), random);
    return choices;
}

// Hydrogen stands in the row as the zero of the potentials; it is not a metal a couple is made of.
Feedback hydrogenRefused() {
    return {false, QStringLiteral("Водород — не металл пары: анод и катод выбирают из металлов,\\\\"
                                  "а водородный электрод служит в ряду началом отсчёта потенциалов.")};
}

// A right choice gets plain praise; a wrong one is answered with its own explanation.
Feedback verdictOf(const chem::Choice& choice) {
    return {choice.right(), choice.right() ? QStringLiteral("Верно!") : choice.why};
}

} // namespace

const std::vector<MarkThreshold>& markThresholds() {
    static const std::vector<MarkThreshold> thresholds{{3, 3}, {4, 4}, {5, 5}};
    return thresholds;
}

// Relies on the thresholds rising, as the last one reached wins: 4 steps pass 3 and 4 but not 5
// and give "4", while 2 steps pass none and keep kFailingMark.
int markFor(int stepsRightFirstTime) {
    int mark = kFailingMark;
    for (const MarkThreshold& threshold : markThresholds())
        if (stepsRightFirstTime >= threshold.stepsRight)
            mark = threshold.mark;
    return mark;
}

// The numbers are written out by hand, so they must change together with markThresholds(). The
// pages split the text at its one newline.
QString markRule() {
    return QStringLiteral("Оценка — по числу шагов 2–6, выполненных верно с первой попытки:\n"
                          "5 шагов — «5», 4 шага — «4», 3 шага — «3», меньше трёх — «2».");
}

// Assigning a fresh Session drops the verdicts, picks and lists of the previous attempt. This
// happens before the name is read, so `student` must not refer to this session's own name.
void Session::begin(const QString& student, chem::Medium medium, unsigned seed) {
    *this = Session();
    // Trims the ends and reduces inner runs of spaces to one, so the same name typed loosely is
    // journalled alike.
    student_ = student.simplified();
    medium_ = medium;
    seed_ = seed;
    stage_ = Stage::Couple;
}

void Session::next() {
    if (!solved_ || stage_ == Stage::Done || stage_ == Stage::Start)
        return;
    // Adds one to the enumerator, so Stage must list the steps in the order they are taken.
    stage_ = static_cast<Stage>(static_cast<int>(stage_) + 1);
    solved_ = false;
}

// Later answers leave the entry alone: wrong and then right stays false.
void Session::record(journal::Step step, bool right) {
    if (!firstTry_[step])
        firstTry_[step] = right;
}

std::optional<Feedback> Session::pickAnode(const QString& symbol) {
    if (stage_ != Stage::Couple)
        return std::nullopt;
    // A symbol that is not a known metal is taken for hydrogen and refused before anything is
    // stored, so it does not use up the first try.
    if (!chem::findMetal(symbol))
        return hydrogenRefused();
    anode_ = symbol;
    return judgeCouple();
}

std::optional<Feedback> Session::pickCathode(const QString& symbol) {
    if (stage_ != Stage::Couple)
        return std::nullopt;
    if (!chem::findMetal(symbol))
        return hydrogenRefused();
    cathode_ = symbol;
    return judgeCouple();
}

std::optional<Feedback> Session::judgeCouple() {
    // Until both electrodes are picked there is nothing to judge, and the first try stays open.
    if (anode_.isEmpty() || cathode_.isEmpty())
        return std::nullopt;
    // Dereferencing is sound because the picks store only symbols that findMetal() has found.
    const chem::Metal& anode = *chem::findMetal(anode_);
    const chem::Metal& cathode = *chem::findMetal(cathode_);
    const chem::CoupleVerdict verdict = chem::judgeCouple(anode, cathode, medium_);
    record(journal::Couple, verdict.right());
    solved_ = verdict.right();
    if (!verdict.right()) {
        // The couple can still be changed after a right answer, so the exercise of the earlier
        // couple must not outlive a wrong one.
        exercise_.reset();
        return Feedback{false, verdict.why};
    }
    exercise_ = chem::deriveExercise(anode, cathode, medium_);
    // Each list has its own seed, from seed_ to seed_ + 3, so that lists of equal length are not
    // all shuffled the same way. Picking the same couple again brings back the same order.
    anodeChoices_ = shuffled(exercise_->anodeChoices, seed_);
    cathodeChoices_ = shuffled(exercise_->cathodeChoices, seed_ + 1);
    overallChoices_ = shuffled(exercise_->overallChoices, seed_ + 2);
    productChoices_ = shuffled(exercise_->productChoices, seed_ + 3);
    QString praise = QStringLiteral("Верно! Пара %1/%2: анод — %3, катод — %4.")
                         .arg(anode_, cathode_, anode.name, cathode.name);
    if (!verdict.note.isEmpty())
        praise += QStringLiteral("\\\\") + verdict.note;
    return Feedback{true, praise};
}

Feedback Session::judgeChoice(const std::vector<chem::Choice>& choices, int index, journal::Step step) {
    // An index outside the list is not an answer: it returns before record() and leaves solved_
    // alone.
    if (index < 0 || index >= static_cast<int>(choices.size()))
        return {false, QStringLiteral("Выберите один из предложенных ответов.")};
    const chem::Choice& choice = choices[static_cast<size_t>(index)];
    record(step, choice.right());
    // Follows the latest answer, so a wrong choice after a right one bars next() again.
    solved_ = choice.right();
    return verdictOf(choice);
}

Feedback Session::chooseAnodeReaction(int index) {
    return chooseReaction(true, index);
}

Feedback Session::chooseCathodeReaction(int index) {
    return chooseReaction(false, index);
}

Feedback Session::chooseReaction(bool atAnode, int index) {
    const std::vector<chem::Choice>& choices = atAnode ? anodeChoices_ : cathodeChoices_;
    if (stage_ != Stage::Reactions || index < 0 || index >= static_cast<int>(choices.size()))
        return {false, QStringLiteral("Выберите одну из реакций.")};
    const chem::Choice& choice = choices[static_cast<size_t>(index)];
    (atAnode ? anodeFound_ : cathodeFound_) = choice.right();
    // Kept apart from anodeFound_ and cathodeFound_, which follow the latest choice. A right anode
    // alone records nothing yet; a right cathode after it records true. A wrong anode records
    // false at once, and correcting it later opens the way on but does not change that.
    std::optional<bool>& first = atAnode ? firstAnode_ : firstCathode_;
    if (!first)
        first = choice.right();
    // Step 3 is right at the first try only if the first reaction chosen at each electrode is.
    if (firstAnode_.value_or(true) == false || firstCathode_.value_or(true) == false)
        record(journal::Reactions, false);
    else if (firstAnode_ && firstCathode_)
        record(journal::Reactions, true);
    solved_ = anodeFound_ && cathodeFound_;
    return verdictOf(choice);
}

Feedback Session::submitCoefficients(int anodeCoefficient, int cathodeCoefficient) {
    if (stage_ != Stage::Coefficients)
        return {false, {}};
    // A box left empty is not an answer: nothing is judged until both are chosen.
    if (anodeCoefficient < 1 || cathodeCoefficient < 1)
        return {false, QStringLiteral("Выберите оба коэффициента.")};
    // exercise_ is set here, because this stage is reached only through a right couple, and the
    // couple cannot be changed after its stage.
    const chem::CoefficientVerdict verdict =
        chem::judgeCoefficients(*exercise_, anodeCoefficient, cathodeCoefficient);
    record(journal::Coefficients, verdict.right);
    solved_ = verdict.right;
    return {verdict.right, verdict.right ? QStringLiteral("Верно! Отдано и принято по %1.")
                                               .arg(chem::withCoefficient(exercise_->electronsExchanged,
                                                                          QStringLiteral("\\e")))
                                         : verdict.why};
}

Feedback Session::chooseOverall(int index) {
    if (stage_ != Stage::Overall)
        return {false, {}};
    return judgeChoice(overallChoices_, index, journal::Overall);
}

Feedback Session::chooseProduct(int index) {
    if (stage_ != Stage::Product)
        return {false, {}};
    Feedback feedback = judgeChoice(productChoices_, index, journal::Product);
    // The note goes only with the right answer.
    if (feedback.right && !exercise_->productNote.isEmpty())
        feedback.text += QStringLiteral("\\\\") + exercise_->productNote;
    return feedback;
}

// Counts entries equal to true; steps answered wrong and steps not yet answered are both left out.
int Session::stepsRightFirstTime() const {
    return static_cast<int>(std::count(firstTry_.begin(), firstTry_.end(), std::optional<bool>(true)));
}

// Steps without an answer are written as not right, which agrees with how mark() counts them.
journal::Attempt Session::attempt(const QDateTime& finished) const {
    journal::Attempt a;
    a.student = student_;
    a.finished = finished;
    a.medium = chem::mediumKey(medium_);
    a.anode = anode_;
    a.cathode = cathode_;
    for (int step = 0; step < journal::kJudgedSteps; ++step)
        a.rightFirstTime[step] = firstTry_[step].value_or(false);
    a.mark = mark();
    return a;
}

} // namespace trainer

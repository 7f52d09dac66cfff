/*
 * Builds the lines of answers already earned from the session's stage and its found and solved
 * flags. One builder serves both the board and the spoken form, which differ in the marks before
 * the half-reactions; the spoken text then goes through the formula speaker.
 */
#include "Summary.h"

#include "Session.h"

#include "chemistry/Media.h"
#include "formula/Spoken.h"

#include <QStringList>

namespace trainer {

namespace {

struct Marks {
    QString anode;
    QString cathode;
};

QString summaryMarked(const Session& session, const Marks& marks) {
    const Stage stage = session.stage();
    // The comparisons here rely on the order in which Stage lists the steps.
    if (stage < Stage::Reactions || stage == Stage::Done)
        return {};
    const chem::Exercise& e = session.exercise();
    QStringList lines{QStringLiteral("Среда: %1").arg(chem::mediumName(e.medium).toLower()),
                      QStringLiteral("Анод (−): %1,  катод (+): %2").arg(e.anode.symbol, e.cathode.symbol)};
    // Multipliers wait until the coefficients are accepted: with 2 at the anode, its line then
    // ends in "| ·2".
    const bool balanced = stage > Stage::Coefficients || (stage == Stage::Coefficients && session.solved());
    // During the reactions step each half appears as soon as it is found; later steps show both.
    if (session.anodeReactionFound() || stage > Stage::Reactions)
        lines << marks.anode + e.anodeReaction +
                     (balanced ? QStringLiteral("  | ·%1").arg(e.anodeCoefficient) : QString());
    if (session.cathodeReactionFound() || stage > Stage::Reactions)
        lines << marks.cathode + e.cathodeReaction +
                     (balanced ? QStringLiteral("  | ·%1").arg(e.cathodeCoefficient) : QString());
    // The overall equation holds the product: while step 6 asks for it, the equation waits.
    if ((stage == Stage::Overall || stage == Stage::Product) && session.solved())
        lines << e.overallEquation;
    if (stage == Stage::Product && session.solved())
        lines << QStringLiteral("Продукт: ") + e.product;
    return lines.join(QStringLiteral("\\\\"));
}

} // namespace

QString summaryOf(const Session& session) {
    return summaryMarked(session, {QStringLiteral("A: "), QStringLiteral("K: ")});
}

QString spokenSummaryOf(const Session& session) {
    const QString words = summaryMarked(session, {QStringLiteral("анод: "), QStringLiteral("катод: ")});
    return words.isEmpty() ? QString() : formula::spokenForm(words);
}

} // namespace trainer

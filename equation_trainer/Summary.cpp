#include "Summary.h"

#include "Session.h"

#include "chemistry/Media.h"

#include <QStringList>

namespace trainer {

QString summaryOf(const Session& session) {
    const Stage stage = session.stage();
    if (stage < Stage::Reactions || stage == Stage::Done)
        return {};
    const chem::Exercise& e = session.exercise();
    QStringList lines{QStringLiteral("Среда: %1").arg(chem::mediumName(e.medium).toLower()),
                      QStringLiteral("Анод (−): %1,  катод (+): %2").arg(e.anode.symbol, e.cathode.symbol)};
    const bool balanced = stage > Stage::Coefficients || (stage == Stage::Coefficients && session.solved());
    if (session.anodeReactionFound() || stage > Stage::Reactions)
        lines << QStringLiteral("A: ") + e.anodeReaction +
                     (balanced ? QStringLiteral("  | ·%1").arg(e.anodeCoefficient) : QString());
    if (session.cathodeReactionFound() || stage > Stage::Reactions)
        lines << QStringLiteral("K: ") + e.cathodeReaction +
                     (balanced ? QStringLiteral("  | ·%1").arg(e.cathodeCoefficient) : QString());
    // The overall equation holds the product: while step 6 asks for it, the equation waits.
    if ((stage == Stage::Overall || stage == Stage::Product) && session.solved())
        lines << e.overallEquation;
    if (stage == Stage::Product && session.solved())
        lines << QStringLiteral("Продукт: ") + e.product;
    return lines.join(QStringLiteral("\\\\"));
}

} // namespace trainer

/*
 * Renders the texts of all exercises and takes a picture of the window, collecting the problems
 * one to a line instead of stopping at the first.
 */
#include "SelfTest.h"

#include "TrainerWindow.h"

#include "chemistry/Exercise.h"
#include "formula/Formula.h"

#include "ui/Fonts.h"

namespace trainer {

QString selfTest(TrainerWindow& window) {
    QStringList problems;
    const formula::Style style{
        ui::makeFont({QStringLiteral("Times New Roman"), 20, false, false, Qt::black})};
    // A text fails either by an exception or by a null picture, and both are noted so that the run
    // goes on. Empty text is skipped, since a field such as productNote may have nothing to show.
    const auto set = [&](const QString& text) {
        try {
            if (!text.isEmpty() &&
                formula::render(text, formula::naturalSize(text, style.font), style).isNull())
                problems << QStringLiteral("no picture for %1").arg(text);
        } catch (const std::exception& error) {
            problems << QStringLiteral("%1: %2").arg(text, QString::fromUtf8(error.what()));
        }
    };
    const auto exercises = chem::allExercises();
    // Without this an empty list would skip the loops below and pass as a success.
    if (exercises.empty())
        problems << QStringLiteral("no exercise");
    for (const chem::Exercise& e : exercises) {
        for (const QString& text :
             {e.anodeReaction, e.cathodeReaction, e.overallEquation, e.product, e.productNote})
            set(text);
        for (const auto* list : {&e.anodeChoices, &e.cathodeChoices, &e.overallChoices, &e.productChoices})
            for (const chem::Choice& c : *list) {
                set(c.formula);
                set(c.why);
            }
    }
    const QImage shot = window.snapshot();
    // A picture of another size than the design counts as a failure too.
    if (shot.isNull() || shot.size() != window.designClientSize())
        problems << QStringLiteral("the window cannot be drawn");
    return problems.join(QLatin1Char('\n'));
}

} // namespace trainer

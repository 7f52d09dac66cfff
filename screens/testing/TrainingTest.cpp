#include "TrainingTest.h"

#include "app/Screen.h"

#include "ui/Colors.h"

#include <algorithm>

namespace assessment {

namespace {

const RevealSet* revealOf(const TrainingScreen& design, int question) {
    const auto found = std::find_if(design.reveals.begin(), design.reveals.end(),
                                    [question](const RevealSet& set) { return set.question == question; });
    return found == design.reveals.end() ? nullptr : &*found;
}

} // namespace

void buildTrainingScreen(app::Screen& screen, const TrainingScreen& design) {
    make(screen.client(), design.controls);
    // Every verdict and explanation waits for its answer, every later question for the right
    // answer before it.
    for (const TrainingAnswer& answer : design.answers)
        setShown(screen, answer.shows, false);
    for (const RevealSet& set : design.reveals)
        setShown(screen, set.controls, false);

    onAnswers<TrainingAnswer>(screen, design.answers, [&screen, &design](const TrainingAnswer& answer) {
        setShown(screen, answer.hides, false);
        setShown(screen, answer.shows, true);
        if (!answer.right)
            return;
        // The last question of a screen has nothing after it to bring up.
        if (const RevealSet* next = revealOf(design, answer.question + 1))
            setShown(screen, next->controls, true);
    });
}

Item question(const char* name, QPoint place, const QString& content) {
    return text(name, place, content, arial(17, ui::clWhite, bold));
}

Item option(const char* name, QPoint place, const QString& content) {
    return text(name, place, content, arial(17, ui::clWhite));
}

Item optionFormula(const char* name, QRect place, const QString& content, int rowTop) {
    return formulaOnRow(name, place, content, arial(17, ui::clWhite), rowTop);
}

Item optionRadio(const char* name, int left, int top) {
    return radio(name, QRect(left, top, 17, 17), ui::clActiveCaption);
}

Item rightVerdict(const char* name, QPoint place) {
    return text(name, place, QStringLiteral("Верно!"), arial(19, ui::clLime));
}

Item wrongVerdict(const char* name, QPoint place, const QString& content) {
    return text(name, place, content, arial(19, ui::clYellow));
}

Item explanation(const char* name, QPoint place, const QString& content) {
    return text(name, place, content, arial(19, ui::clYellow));
}

Item explanationFormula(const char* name, QPoint lineStart, int width, const QString& content) {
    return inlineFormula(name, lineStart, width, content, arial(19, ui::clYellow));
}

} // namespace assessment

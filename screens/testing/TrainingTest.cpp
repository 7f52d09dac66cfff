#include "TrainingTest.h"

#include "app/Screen.h"

#include "ui/Colors.h"

#include <algorithm>
#include <map>

namespace assessment {

namespace {

const RevealSet* revealOf(const TrainingScreen& design, int question) {
    const auto found = std::find_if(design.reveals.begin(), design.reveals.end(),
                                    [question](const RevealSet& set) { return set.question == question; });
    return found == design.reveals.end() ? nullptr : &*found;
}

// Each question's controls: what comes up with it, its radio buttons and what its answers show;
// the screen's first question has every control that no later one claims.
std::vector<std::vector<const char*>> questionsOf(const TrainingScreen& design) {
    std::map<int, std::vector<const char*>> byNumber;
    for (const TrainingAnswer& answer : design.answers) {
        auto& names = byNumber[answer.question];
        names.push_back(answer.radio);
        names.insert(names.end(), answer.shows.begin(), answer.shows.end());
    }
    for (const RevealSet& set : design.reveals)
        if (auto found = byNumber.find(set.question); found != byNumber.end())
            found->second.insert(found->second.begin(), set.controls.begin(), set.controls.end());
    std::vector<std::vector<const char*>> questions;
    for (auto& [number, names] : byNumber)
        questions.push_back(std::move(names));
    if (!questions.empty()) {
        const std::vector<std::vector<const char*>> later(questions.begin() + 1, questions.end());
        const std::vector<const char*> first = unclaimed(design.controls, later);
        questions.front().insert(questions.front().begin(), first.begin(), first.end());
    }
    return questions;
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

    makeQuestionsReadable(screen, design.controls, questionsOf(design));

    onAnswers<TrainingAnswer>(screen, design.answers, [&screen, &design](const TrainingAnswer& answer) {
        setShown(screen, answer.hides, false);
        setShown(screen, answer.shows, true);
        // The last question of a screen has nothing after it to bring up.
        const RevealSet* next = answer.right ? revealOf(design, answer.question + 1) : nullptr;
        if (next)
            setShown(screen, next->controls, true);
        announceAnswer(screen, answer.shows, next ? next->controls.front() : nullptr);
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

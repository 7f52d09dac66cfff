#pragma once

#include "AnswerTable.h"

namespace app {
class Screen;
}

// The training test: every choice is answered at once with a verdict and, for most wrong ones, an
// explanation; a right answer brings up the next question of the screen.
namespace assessment {

// One option: what checking it shows and hides, and whether it is the question's right answer.
struct TrainingAnswer {
    int question;
    const char* radio;
    bool right;
    std::vector<const char*> shows;
    std::vector<const char*> hides;
};

// The controls that a right answer to the question before brings up.
struct RevealSet {
    int question;
    std::vector<const char*> controls;
};

// A verdict and its explanation, set as one sentence from the verdict's place on: the first of
// the verdicts in view leads, and the explanation follows it. Its further lines stand under the
// explanation's first word, the verdict standing out before them, or, in the last rows of a window,
// flush under the verdict.
struct Sentence {
    enum class Lines { UnderExplanation, Flush };
    std::vector<const char*> verdicts;
    std::vector<const char*> explanation = {}; // labels and formulas, in reading order
    Lines lines = Lines::UnderExplanation;
};

struct TrainingScreen {
    std::vector<Item> controls; // in design order: questions, options, radio buttons, feedback
    std::vector<TrainingAnswer> answers;
    std::vector<RevealSet> reveals;
    std::vector<Sentence> sentences;
};

// Makes the controls on the screen itself, so that its radio buttons are one group, and leaves in
// view only the first question with its options.
void buildTrainingScreen(app::Screen& screen, const TrainingScreen& design);

// The design's faces and colours for the parts of a training question.
Item question(const char* name, QPoint place, const QString& content);
Item option(const char* name, QPoint place, const QString& content);
Item optionFormula(const char* name, QRect place, const QString& content, int rowTop);
Item optionRadio(const char* name, int left, int top);
Item rightVerdict(const char* name, QPoint place);
Item wrongVerdict(const char* name, QPoint place, const QString& content);
Item explanation(const char* name, QPoint place, const QString& content);
// A formula inside a sentence of explanation, on the line of the label at `lineStart`.
Item explanationFormula(const char* name, QPoint lineStart, int width, const QString& content);

} // namespace assessment

#include "TrainingTest.h"

#include "app/Screen.h"

#include "ui/Colors.h"
#include "ui/Fonts.h"
#include "ui/Label.h"

#include <QFontMetrics>

#include <algorithm>
#include <map>

namespace assessment {

namespace {

constexpr int rowPitch = 24;
constexpr int windowMargin = 8;

ui::FontSpec optionFont();

const RevealSet* revealOf(const TrainingScreen& design, int question) {
    const auto found = std::find_if(design.reveals.begin(), design.reveals.end(),
                                    [question](const RevealSet& set) { return set.question == question; });
    return found == design.reveals.end() ? nullptr : &*found;
}

const Item& itemNamed(const TrainingScreen& design, const char* name) {
    return *std::find_if(design.controls.begin(), design.controls.end(),
                         [name](const Item& item) { return QByteArray(item.name) == name; });
}

// Each verdict stands on its option's row, on the baseline of the option's words, and leads the
// sentence of its explanation; the lines of a sentence stand on the rows that follow, clear of the
// window's edge and of its navigation bar.
void setSentences(app::Screen& screen, const TrainingScreen& design) {
    std::vector<Sentence> sentences = design.sentences;
    for (const TrainingAnswer& answer : design.answers) {
        const char* verdict = answer.shows.front();
        auto& label = static_cast<ui::Label&>(control(screen, QString::fromUtf8(verdict)));
        label.move(label.x(), itemNamed(design, answer.radio).place.top());
        const bool inASentence =
            std::any_of(sentences.begin(), sentences.end(), [verdict](const Sentence& s) {
                return std::any_of(s.verdicts.begin(), s.verdicts.end(),
                                   [verdict](const char* each) { return QByteArray(each) == verdict; });
            });
        if (!inASentence)
            sentences.push_back({{verdict}});
    }
    auto* paragraphs = new controls::Paragraphs(screen.client());
    for (const Sentence& sentence : sentences) {
        std::vector<ui::Label*> verdicts;
        for (const controls::Part& part : sentenceParts(*screen.client(), design.controls, sentence.verdicts))
            verdicts.push_back(static_cast<ui::Label*>(part.control));
        controls::Measure measure{screen.designClientSize().width() - windowMargin, rowPitch};
        measure.hangUnderBody = sentence.lines == Sentence::Lines::UnderExplanation;
        measure.clearOfButtons = windowMargin;
        measure.rowFont = optionFont();
        paragraphs->add(verdicts, sentenceParts(*screen.client(), design.controls, sentence.explanation),
                        measure);
    }
}

ui::FontSpec optionFont() {
    return arial(17, ui::clWhite);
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
    setSentences(screen, design);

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
    // A blank the design's text starts with would indent the option from its question's column.
    Item item = text(name, place, content, optionFont());
    item.wordsAtPlace = true;
    return item;
}

Item optionFormula(const char* name, QRect place, const QString& content, int rowTop) {
    return formulaOnRow(name, place, content, optionFont(), rowTop);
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

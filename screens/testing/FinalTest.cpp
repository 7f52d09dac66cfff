#include "FinalTest.h"

#include "app/Screen.h"
#include "app/Screens.h"

#include "ui/Colors.h"
#include "ui/Error.h"
#include "ui/Image.h"
#include "ui/Panel.h"
#include "ui/Picture.h"
#include "ui/RadioButton.h"

#include <algorithm>

namespace assessment {

FinalAnswers AnswerRecord;

const Answer& FinalAnswers::operator[](int question) const {
    if (question < 1 || question > questions)
        throw ui::Error(QStringLiteral("the final test has no question %1").arg(question));
    return answers_.at(static_cast<std::size_t>(question - 1));
}

bool FinalAnswers::record(int question, int option, bool right) {
    if ((*this)[question].chosen != 0)
        return false;
    answers_.at(static_cast<std::size_t>(question - 1)) = {option, right ? Mark::Right : Mark::Wrong};
    return true;
}

ui::Picture tickPicture() {
    return ui::Picture::embedded(QStringLiteral("mark_tick.bmp"));
}

ui::Picture crossPicture() {
    return ui::Picture::embedded(QStringLiteral("mark_cross.bmp"));
}

namespace {

struct CopySlot {
    int screen;
    const char* image;
    QPoint place;
};

// Each question's mark: a tick and a cross lying one over the other on the question's own screen,
// and the empty marks of the later screens that receive a copy. Every column holds the slots of the
// eleven questions one under the other, each level with its number.
struct MarkSlots {
    int question;
    int screen;
    const char* tick;
    const char* cross;
    std::vector<std::pair<int, const char*>> copies; // screen, image
};

// clang-format off
const std::vector<MarkSlots> markSlots{
//   Q   own screen: tick  cross      copy on Form26      copy on Form27
    {1,  25, "Image2",  "Image6",  {{26, "Image18"}, {27, "Image9"}}},
    {2,  25, "Image5",  "Image9",  {{26, "Image19"}, {27, "Image10"}}},
    {3,  25, "Image4",  "Image8",  {{26, "Image20"}, {27, "Image11"}}},
    {4,  25, "Image3",  "Image7",  {{26, "Image21"}, {27, "Image12"}}},
    {5,  26, "Image6",  "Image7",  {{27, "Image13"}}},
    {6,  26, "Image11", "Image8",  {{27, "Image14"}}},
    {7,  26, "Image12", "Image9",  {{27, "Image15"}}},
    {8,  26, "Image13", "Image10", {{27, "Image16"}}},
    {9,  27, "Image2",  "Image3",  {}},
    {10, 27, "Image6",  "Image4",  {}},
    {11, 27, "Image7",  "Image5",  {}},
};
// clang-format on

// Where question `question`'s slot lies in a mark column.
QPoint slotPlace(int question) {
    return {40, columnTop + columnPitch * (question - 1)};
}

// The numbers end at one x, "1." as "10.", each level with the middle of its slot's mark.
Item markNumber(const char* name, int question) {
    const QPoint slot = slotPlace(question);
    return text(name, {question < 10 ? 16 : 5, slot.y() - 1}, QStringLiteral("%1.").arg(question),
                arial(19, ui::clWhite));
}

constexpr QSize slotSize{25, 25};

const MarkSlots& slotsOf(int question) {
    return *std::find_if(markSlots.begin(), markSlots.end(),
                         [question](const MarkSlots& marks) { return marks.question == question; });
}

ui::Image* makeSlot(QWidget* column, const char* name, QPoint place, const ui::Picture& mark) {
    auto* image = new ui::Image(column, QString::fromUtf8(name), QRect(place, slotSize));
    image->setTransparent(true);
    if (!mark.isNull()) {
        image->setPicture(mark);
        image->Hide();
    }
    return image;
}

void buildMarkColumn(app::Screen& screen, const FinalScreen& design) {
    auto* column = new ui::Panel(screen.client(), QStringLiteral("Panel1"), design.column);
    column->setBackground(design.columnColour);
    column->setBevel(ui::Panel::Bevel::Raised);
    std::vector<Item> numbers;
    for (int question = 1; question <= static_cast<int>(design.numbers.size()); ++question)
        numbers.push_back(markNumber(design.numbers[static_cast<std::size_t>(question - 1)], question));
    make(column, numbers);
    for (const MarkSlots& marks : markSlots) {
        if (marks.screen == design.screen) {
            makeSlot(column, marks.tick, slotPlace(marks.question), tickPicture());
            makeSlot(column, marks.cross, slotPlace(marks.question), crossPicture());
        }
        for (const auto& [copyScreen, image] : marks.copies)
            if (copyScreen == design.screen)
                makeSlot(column, image, slotPlace(marks.question), {});
    }
}

const RevealSet* revealOf(const FinalScreen& design, int question) {
    const auto found = std::find_if(design.reveals.begin(), design.reveals.end(),
                                    [question](const RevealSet& set) { return set.question == question; });
    return found == design.reveals.end() ? nullptr : &*found;
}

void answer(app::Screen& screen, const FinalScreen& design, const FinalOption& chosen) {
    const bool right = final_test::isRight(chosen.question, chosen.option);
    if (!AnswerRecord.record(chosen.question, chosen.option, right))
        return;
    // The answer is final: the other options of the question can no longer be chosen.
    for (const FinalOption& other : design.options)
        if (other.question == chosen.question && &other != &chosen)
            radioButton(screen, QString::fromUtf8(other.radio)).setEnabled(false);

    const MarkSlots& marks = slotsOf(chosen.question);
    control(screen, QString::fromUtf8(marks.tick)).setShown(right);
    control(screen, QString::fromUtf8(marks.cross)).setShown(!right);
    const ui::Picture mark = right ? tickPicture() : crossPicture();
    for (const auto& [copyScreen, image] : marks.copies)
        static_cast<ui::Image&>(control(app::screen(copyScreen), QString::fromUtf8(image))).setPicture(mark);

    const RevealSet* next = revealOf(design, chosen.question + 1);
    if (next)
        setShown(screen, next->controls, true);
    announceAnswer(screen, {right ? marks.tick : marks.cross}, next ? next->controls.front() : nullptr);
}

// Each question's controls: its panel, and what comes up with it; the screen's first question has
// the texts that no later one claims.
std::vector<std::vector<const char*>> questionsOf(const FinalScreen& design) {
    std::vector<std::vector<const char*>> later;
    for (const RevealSet& set : design.reveals)
        later.push_back(set.controls);
    std::vector<std::vector<const char*>> questions;
    for (const RadioPanel& panel : design.panels) {
        const RevealSet* set = revealOf(design, panel.question);
        std::vector<const char*> names = set ? set->controls : unclaimed(design.questions, later);
        names.push_back(panel.name);
        questions.push_back(std::move(names));
    }
    return questions;
}

} // namespace

void buildFinalScreen(app::Screen& screen, const FinalScreen& design) {
    buildMarkColumn(screen, design);
    make(screen.client(), design.questions);
    // Each question's radio buttons in a see-through panel of their own, so that they are a group;
    // the panel takes in its buttons and nothing more.
    for (const RadioPanel& panel : design.panels) {
        QRect place;
        for (const FinalOption& option : design.options)
            if (option.question == panel.question)
                place |= optionRadio(option);
        QWidget* group = makeRadioPanel(screen.client(), panel.name, place, {});
        for (const FinalOption& option : design.options)
            if (option.question == panel.question)
                make(group, {radio(option.radio, optionRadio(option).translated(-place.topLeft()), {})});
        // The first choice is final: the arrows look through the options, Space or Enter chooses.
        for (ui::RadioButton* option : group->findChildren<ui::RadioButton*>())
            option->setChoosesOnArrows(false);
    }
    // An option's words stand where the line starts, whatever blank the text begins with; a
    // question's line with a formula in it is one sentence.
    auto* lines = new controls::Paragraphs(screen.client());
    const controls::Measure measure{screen.designClientSize().width() - windowMargin, pitch};
    for (const std::vector<const char*>& line : design.lines) {
        std::vector<controls::Part> parts = sentenceParts(*screen.client(), design.questions, line);
        auto* lead = static_cast<ui::Label*>(parts.front().control);
        parts.erase(parts.begin());
        lines->add({lead}, parts, measure);
    }
    for (const RevealSet& set : design.reveals)
        setShown(screen, set.controls, false);
    makeQuestionsReadable(screen, design.questions, questionsOf(design));

    onAnswers<FinalOption>(screen, design.options,
                           [&screen, &design](const FinalOption& chosen) { answer(screen, design, chosen); });
}

QRect optionRadio(const FinalOption& option) {
    // Centred on the middle of the option's small letters.
    return {radioLeft, option.row + 2, 17, 17};
}

namespace {

QString checked(const final_test::Part& part, final_test::Part::Kind kind, const QString& what) {
    if (part.kind != kind)
        throw ui::Error(QStringLiteral("the final test's %1 is not a %2")
                            .arg(what, kind == final_test::Part::Kind::Text ? QStringLiteral("text")
                                                                            : QStringLiteral("formula")));
    return part.content;
}

QString optionContent(int question, int option, final_test::Part::Kind kind) {
    const std::vector<final_test::Part>& options = final_test::question(question).options;
    const QString what = QStringLiteral("option %1 of question %2").arg(option).arg(question);
    if (option < 1 || option > static_cast<int>(options.size()))
        throw ui::Error(QStringLiteral("the final test has no ") + what);
    return checked(options[static_cast<std::size_t>(option - 1)], kind, what);
}

} // namespace

QString questionPart(int question, int part, final_test::Part::Kind kind) {
    const std::vector<final_test::Part>& parts = final_test::question(question).text;
    const QString what = QStringLiteral("part %1 of question %2").arg(part).arg(question);
    if (part < 0 || part >= static_cast<int>(parts.size()))
        throw ui::Error(QStringLiteral("the final test has no ") + what);
    return checked(parts[static_cast<std::size_t>(part)], kind, what);
}

Item finalQuestion(const char* name, int row, int question, int part) {
    return text(name, {questionLeft, row}, questionPart(question, part, final_test::Part::Kind::Text),
                arial(17, ui::clWhite, bold));
}

Item finalQuestionFormula(const char* name, QRect place, int question, int part) {
    return formula(name, place, questionPart(question, part, final_test::Part::Kind::Formula),
                   optionFormulaFont(ui::clWhite));
}

Item finalOption(const char* name, int row, int question, int option) {
    return text(name, {optionLeft, row}, optionContent(question, option, final_test::Part::Kind::Text),
                arial(17, ui::clWhite));
}

Item finalOptionFormula(const char* name, int row, QSize size, int question, int option) {
    return formulaOnRow(name, QRect(QPoint(optionLeft, row), size),
                        optionContent(question, option, final_test::Part::Kind::Formula),
                        arial(17, ui::clWhite), row);
}

} // namespace assessment

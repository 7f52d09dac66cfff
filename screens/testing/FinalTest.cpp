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
// and the empty marks of the later screens that receive a copy (places inside the mark column).
struct MarkSlots {
    int question;
    int screen;
    const char* tick;
    const char* cross;
    QPoint place;
    std::vector<CopySlot> copies;
};

// clang-format off
const std::vector<MarkSlots> markSlots{
//   Q   own screen: tick  cross     place      copy on Form26             copy on Form27
    {1,  25, "Image2",  "Image6",  {32, 8},   {{26, "Image18", {40, 8}},   {27, "Image9",  {40, 8}}}},
    {2,  25, "Image5",  "Image9",  {32, 56},  {{26, "Image19", {40, 48}},  {27, "Image10", {40, 40}}}},
    {3,  25, "Image4",  "Image8",  {32, 104}, {{26, "Image20", {40, 88}},  {27, "Image11", {40, 80}}}},
    {4,  25, "Image3",  "Image7",  {32, 152}, {{26, "Image21", {40, 144}}, {27, "Image12", {40, 128}}}},
    {5,  26, "Image6",  "Image7",  {40, 200}, {{27, "Image13", {40, 168}}}},
    {6,  26, "Image11", "Image8",  {40, 256}, {{27, "Image14", {40, 208}}}},
    {7,  26, "Image12", "Image9",  {40, 312}, {{27, "Image15", {40, 248}}}},
    {8,  26, "Image13", "Image10", {40, 376}, {{27, "Image16", {40, 296}}}},
    {9,  27, "Image2",  "Image3",  {40, 344}, {}},
    {10, 27, "Image6",  "Image4",  {40, 392}, {}},
    {11, 27, "Image7",  "Image5",  {40, 440}, {}},
};
// clang-format on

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
    make(column, design.numbers);
    for (const MarkSlots& marks : markSlots) {
        if (marks.screen == design.screen) {
            makeSlot(column, marks.tick, marks.place, tickPicture());
            makeSlot(column, marks.cross, marks.place, crossPicture());
        }
        for (const CopySlot& copy : marks.copies)
            if (copy.screen == design.screen)
                makeSlot(column, copy.image, copy.place, {});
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
    for (const CopySlot& copy : marks.copies)
        static_cast<ui::Image&>(control(app::screen(copy.screen), QString::fromUtf8(copy.image)))
            .setPicture(mark);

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
    for (const RadioPanel& panel : design.panels) {
        QWidget* group = makeRadioPanel(screen.client(), panel.name, panel.place, ui::clActiveCaption);
        for (const FinalOption& option : design.options)
            if (option.question == panel.question)
                make(group, {radio(option.radio, option.place.translated(-panel.place.topLeft()), {})});
        // The first choice is final: the arrows look through the options, Space or Enter chooses.
        for (ui::RadioButton* option : group->findChildren<ui::RadioButton*>())
            option->setChoosesOnArrows(false);
    }
    for (const RevealSet& set : design.reveals)
        setShown(screen, set.controls, false);
    makeQuestionsReadable(screen, design.questions, questionsOf(design));

    onAnswers<FinalOption>(screen, design.options,
                           [&screen, &design](const FinalOption& chosen) { answer(screen, design, chosen); });
}

Item markNumber(const char* name, QPoint place, const QString& content) {
    return text(name, place, content, arial(19, ui::clWhite));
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

Item finalQuestion(const char* name, QPoint place, int question, int part) {
    return text(name, place, questionPart(question, part, final_test::Part::Kind::Text),
                arial(17, ui::clWhite, bold));
}

Item finalQuestionFormula(const char* name, QRect place, int question, int part) {
    return formula(name, place, questionPart(question, part, final_test::Part::Kind::Formula),
                   optionFormulaFont(ui::clWhite));
}

Item finalOption(const char* name, QPoint place, int question, int option) {
    return text(name, place, optionContent(question, option, final_test::Part::Kind::Text),
                arial(17, ui::clWhite));
}

Item finalOptionFormula(const char* name, QRect place, int question, int option, int rowTop) {
    return formulaOnRow(name, place, optionContent(question, option, final_test::Part::Kind::Formula),
                        arial(17, ui::clWhite), rowTop);
}

} // namespace assessment

/*
 * Runs a quiz of four questions on one screen, each answer bringing up the next question. Constant
 * tables describe the texts, the panels of radio buttons, the options and the questions, and are
 * joined by question number and by control name. The constructor creates the controls, hides all
 * but the first question, and only then connects the answers, since hiding and connecting both go
 * by names that must already exist. An answer switches between a right and a wrong pair of verdict
 * and face, and the arrow picture leads to Form6.
 */
#include "Unit29.h"

#include "AnswerTable.h"

#include "app/Navigation.h"
#include "app/Screens.h"

#include "ui/Colors.h"
#include "ui/Image.h"
#include "ui/Panel.h"

#include "screens/protection/Unit6.h"

#include <algorithm>
#include <array>

namespace {

using namespace assessment;

// One row per radio button. The question number is the key into the questions table, and each
// question has exactly one row marked right.
struct QuizOption {
    int question;
    const char* radio;
    bool right;
};

// A question's verdicts and faces, and what it brings up of the next question.
struct QuizQuestion {
    // Numbers run from 1 without gaps, because the next question is found by adding 1 to the
    // answered one.
    int question;
    // The verdicts are named here but created from texts, so each name must occur there too.
    const char* rightVerdict;
    const char* wrongVerdict;
    // The faces, unlike the verdicts, are created from these names in the constructor.
    const char* smilingFace;
    const char* sadFace;
    // One place serves both faces, so they overlap and only one of them may be visible at a time.
    QPoint facePlace;
    // The question's text must come first, because the answer handler passes controls.front() on
    // as the next question to announce.
    std::vector<const char*> controls; // its text, option labels, panel and radio buttons
};

// The fonts are defined ahead of texts because objects in one source file are initialized in order
// of definition, and texts uses them while it is being built.
const ui::FontSpec questionFont{QStringLiteral("MS Sans Serif"), 16, true, false, ui::clWhite};
const ui::FontSpec optionFont{QStringLiteral("MS Sans Serif"), 19, true, false, ui::clWhite};
const ui::FontSpec rightFont{QStringLiteral("MS Sans Serif"), 16, true, false, ui::clLime};
const ui::FontSpec wrongFont{QStringLiteral("MS Sans Serif"), 16, true, false, ui::clYellow};

// clang-format off
const std::vector<Item> texts{
    text("Label1",  {32, 56},  "1) Металл, образующий анодное покрытие олова ...", questionFont),
    text("Label2",  {72, 96},  "Mn", optionFont),
    text("Label3",  {72, 120}, "Cu", optionFont),
    text("Label4",  {72, 144}, "Pt", optionFont),
    text("Label5",  {72, 168}, "Ag", optionFont),
    text("Label8",  {32, 208}, "2) Металл, образующий анодное покрытие железа ...", questionFont),
    text("Label9",  {72, 248}, "Sn", optionFont),
    text("Label10", {72, 272}, "Au", optionFont),
    text("Label11", {72, 296}, "V", optionFont),
    text("Label12", {72, 320}, "Pb", optionFont),
    text("Label15", {32, 360}, "3) Металл, образующий катодное покрытие олова ...", questionFont),
    text("Label16", {72, 392}, "Cr", optionFont),
    text("Label17", {72, 416}, "Cu", optionFont),
    text("Label18", {72, 440}, "Mn", optionFont),
    text("Label19", {72, 464}, "Zn", optionFont),
    text("Label22", {32, 512}, "4) Металл, образующий катодное покрытие железа ...", questionFont),
    text("Label23", {72, 544}, "Mg", optionFont),
    text("Label24", {72, 568}, "Al", optionFont),
    text("Label25", {72, 592}, "Mn", optionFont),
    text("Label26", {72, 616}, "Au", optionFont),

    text("Label6",  {216, 136}, "Верно! Молодец!", rightFont),
    text("Label7",  {144, 136}, "Вы не правы! Это катодное покрытие.", wrongFont),
    text("Label14", {224, 288}, "Верно! Молодец!", rightFont),
    text("Label13", {144, 288}, "Вы не правы! Это катодное покрытие.", wrongFont),
    text("Label21", {224, 424}, "Верно! Молодец!", rightFont),
    text("Label20", {144, 424}, "Вы не правы! Это анодное покрытие.", wrongFont),
    text("Label28", {224, 576}, "Верно! Молодец!", rightFont),
    text("Label27", {144, 576}, "Вы не правы! Это анодное покрытие.", wrongFont),
};

// Each question's radio buttons, top to bottom, in a panel of their own.
struct QuizPanel {
    // The same name stands in the question's controls, so showing or hiding the question takes its
    // whole panel along.
    const char* name;
    // Equals the top of the question's first option label, as with 248 for Panel2 and Label9.
    int top;
    // The position in the array sets the row, so the order must be that of the option labels.
    std::array<const char*, 4> radios;
};
// The button names have to agree with those in options, which is where the answers are looked up.
const std::vector<QuizPanel> panels{
    {"Panel1", 96,  {"RadioButton1",  "RadioButton2",  "RadioButton3",  "RadioButton4"}},
    {"Panel2", 248, {"RadioButton5",  "RadioButton6",  "RadioButton7",  "RadioButton8"}},
    {"Panel3", 392, {"RadioButton9",  "RadioButton10", "RadioButton11", "RadioButton12"}},
    {"Panel4", 544, {"RadioButton13", "RadioButton14", "RadioButton15", "RadioButton16"}},
};

// RadioButton7, for example, is third in Panel2 and so stands beside the third option of question
// 2, the label "V". Reordering the labels means moving the right mark as well.
const std::vector<QuizOption> options{
    {1, "RadioButton1",  true},  {1, "RadioButton2",  false}, {1, "RadioButton3",  false}, {1, "RadioButton4",  false},
    {2, "RadioButton5",  false}, {2, "RadioButton6",  false}, {2, "RadioButton7",  true},  {2, "RadioButton8",  false},
    {3, "RadioButton9",  false}, {3, "RadioButton10", true},  {3, "RadioButton11", false}, {3, "RadioButton12", false},
    {4, "RadioButton13", false}, {4, "RadioButton14", false}, {4, "RadioButton15", false}, {4, "RadioButton16", true},
};

// In questions 2 to 4 the right verdict has the higher label number, so take care not to swap the
// two columns.
const std::vector<QuizQuestion> questions{
    {1, "Label6",  "Label7",  "Image3", "Image8",  {504, 104}, {"Label1", "Label2", "Label3", "Label4", "Label5", "Panel1"}},
    {2, "Label14", "Label13", "Image4", "Image9",  {504, 248}, {"Label8", "Label9", "Label10", "Label11", "Label12", "Panel2"}},
    {3, "Label21", "Label20", "Image5", "Image10", {504, 392}, {"Label15", "Label16", "Label17", "Label18", "Label19", "Panel3"}},
    {4, "Label28", "Label27", "Image6", "Image11", {504, 528}, {"Label22", "Label23", "Label24", "Label25", "Label26", "Panel4"}},
};
// clang-format on

const QuizQuestion* questionOf(int number) {
    // The search goes by number, not by position, so 5 finds nothing and gives null, which is how
    // the handler knows that question 4 was the last.
    const auto found = std::find_if(questions.begin(), questions.end(),
                                    [number](const QuizQuestion& q) { return q.question == number; });
    // The pointer leads into the constant table itself, so it stays valid for as long as the
    // program runs.
    return found == questions.end() ? nullptr : &*found;
}

} // namespace

TForm29::TForm29() : app::Screen(29) {
    // 4 px below the window's top edge, which the series would otherwise touch.
    makePicture(client(), "Image7", {48, 8}, QStringLiteral("activity_series.bmp"),
                Ground::Opaque); // clear of the edge
    auto* back = makePicture(client(), "Image2", {728, 592}, QStringLiteral("arrow_back_green.bmp"));
    // The arrow is a picture, so the hand cursor, the click handler and the accessible name
    // together make it act as a button.
    back->setCursor(Qt::PointingHandCursor);
    back->OnClick = [this] { Image2Click(); };
    back->setAccessibleName(QStringLiteral("Назад"));

    make(client(), texts);
    // The four buttons are children of their panel and are placed relative to it. Their tops are
    // 4, 28, 52 and 76, and the last ends at 76 + 17 = 93, inside the panel's height of 97.
    for (const QuizPanel& panel : panels) {
        QWidget* group =
            makeRadioPanel(client(), panel.name, QRect(24, panel.top, 25, 97), ui::clAppWorkSpace);
        for (std::size_t i = 0; i < panel.radios.size(); ++i)
            make(group, {radio(panel.radios.at(i), QRect(8, 4 + 24 * static_cast<int>(i), 17, 17), {})});
    }
    // The faces stand round on the blue, with no box of their own, one as large as the other.
    for (const QuizQuestion& q : questions) {
        // Both faces are created up front; answering later just switches which one is shown.
        makePicture(client(), q.smilingFace, q.facePlace, QStringLiteral("face_smiling.bmp"));
        makePicture(client(), q.sadFace, q.facePlace, QStringLiteral("face_sad.bmp"));
    }

    // This has to come after everything above has been created. Question 1 keeps its controls
    // visible, while the others wait for the answer before them.
    for (const QuizQuestion& q : questions) {
        setShown(*this, {q.rightVerdict, q.wrongVerdict, q.smilingFace, q.sadFace}, false);
        if (q.question > 1)
            setShown(*this, q.controls, false);
    }

    // One list per question, in the order of its controls, then its verdicts and faces. Hidden
    // items are included as well, since they can appear later.
    std::vector<std::vector<const char*>> readable;
    for (const QuizQuestion& q : questions) {
        readable.push_back(q.controls);
        readable.back().insert(readable.back().end(),
                               {q.rightVerdict, q.wrongVerdict, q.smilingFace, q.sadFace});
    }
    makeQuestionsReadable(*this, texts, readable);

    // Choosing RadioButton7 shows Label14 and Image4, hides Label13 and Image9, and then brings up
    // question 3 with Label21 and Label20 hidden.
    onAnswers<QuizOption>(*this, options, [this](const QuizOption& chosen) {
        // The result is dereferenced unchecked, so each question number in options must have its
        // row in questions.
        const QuizQuestion& q = *questionOf(chosen.question);
        // The two calls use opposite conditions, so changing an answer replaces the earlier
        // verdict and face instead of adding to them.
        setShown(*this, {q.rightVerdict, q.smilingFace}, chosen.right);
        setShown(*this, {q.wrongVerdict, q.sadFace}, !chosen.right);
        // Every answer brings up the next question with its verdict cleared; its face and its
        // checked option stay as they were.
        const QuizQuestion* next = questionOf(chosen.question + 1);
        // Null after question 4, when there is nothing more to bring up.
        if (next) {
            setShown(*this, next->controls, true);
            setShown(*this, {next->rightVerdict, next->wrongVerdict}, false);
        }
        // Passes on the verdict just shown and the text of the question that follows, or null
        // after the last.
        announceAnswer(*this, {chosen.right ? q.rightVerdict : q.wrongVerdict},
                       next ? next->controls.front() : nullptr);
    });
}

// Form6 has to exist by the time the arrow is clicked.
void TForm29::Image2Click() {
    nav::goTo(*this, *Form6);
}

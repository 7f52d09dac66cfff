#pragma once

#include "TrainingTest.h"

#include "final_test/Catalogue.h"

#include <QColor>

#include <array>

namespace app {
class Screen;
}

namespace ui {
class Picture;
}

// The final test: each question is answered once, its other options are locked, and a tick or a
// cross in the mark column says whether the answer was right; the marks are carried to the mark
// columns of the later screens, and the grade screen counts them from the answer record.
namespace assessment {

enum class Mark { None, Right, Wrong };

struct Answer {
    int chosen = 0; // the option chosen, 1 to 4 top to bottom on the screen; 0: not answered yet
    Mark mark = Mark::None;
};

// The answers of the final test, kept for the whole run: each entry changes once, from not
// answered to answered, and never again.
class FinalAnswers {
public:
    static constexpr int questions = 11;

    const Answer& operator[](int question) const; // 1 to 11
    // An unanswered question is not right.
    bool isRight(int question) const { return (*this)[question].mark == Mark::Right; }
    // Records the first answer to the question; false, changing nothing, if it has one already.
    bool record(int question, int option, bool right);

private:
    std::array<Answer, questions> answers_{};
};

extern FinalAnswers AnswerRecord;

// The mark pictures, as every mark slot and the grade screen show them.
ui::Picture tickPicture();  // green, 21 × 19
ui::Picture crossPicture(); // red, 17 × 18

// One option of a final-test question, counted from 1 top to bottom as the catalogue counts it.
// The radio button's place is in the screen's client area; it lies in its question's panel.
struct FinalOption {
    int question;
    int option;
    const char* radio;
    int row; // the top of the option's line
};

// The final test's grid. Every line of a question and every option stand on one pitch, the lines
// of a question at 1.35 times its size; a question's options begin a line and a pixel below it,
// the next question a third of a line after the last option. The mark column holds the eleven
// numbers and their marks on a pitch of its own.
inline constexpr int pitch = 23;
inline constexpr int questionLeft = 96;
inline constexpr int radioLeft = 104;
inline constexpr int optionLeft = 128;
inline constexpr int columnTop = 8;
inline constexpr int columnPitch = 40;
inline constexpr int windowMargin = 8;

// Where an option's radio button stands in the window.
QRect optionRadio(const FinalOption& option);

struct RadioPanel {
    int question;
    const char* name;
};

struct FinalScreen {
    int screen;
    QRect column; // the mark column Panel1
    QColor columnColour;
    std::vector<const char*> numbers; // the labels of the numbers 1 to 11 in the column
    std::vector<Item> questions;      // question texts and options, in design order
    std::vector<RadioPanel> panels;
    std::vector<FinalOption> options;
    // What an answer, right or wrong, to the question before brings up.
    std::vector<RevealSet> reveals;
    // Each a line of words set from its first label on: an option's, or a question's with a formula
    // among its words.
    std::vector<std::vector<const char*>> lines = {};
};

void buildFinalScreen(app::Screen& screen, const FinalScreen& design);

// The words and formulas of the catalogue on the grid's line at `row`, in the final test's faces
// and colours. `part` counts a question's parts from 0; a part of another kind than the maker sets
// is a fault of the design tables, and throws.
Item finalQuestion(const char* name, int row, int question, int part);
Item finalQuestionFormula(const char* name, QRect place, int question, int part);
Item finalOption(const char* name, int row, int question, int option);
Item finalOptionFormula(const char* name, int row, QSize size, int question, int option);
// The content of a part of a question, checked to be of that kind.
QString questionPart(int question, int part, final_test::Part::Kind kind);

} // namespace assessment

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
    QRect place;
};

struct RadioPanel {
    int question;
    const char* name;
    QRect place;
};

struct FinalScreen {
    int screen;
    QRect column; // the mark column Panel1
    QColor columnColour;
    std::vector<Item> numbers;   // the question numbers, placed in the column
    std::vector<Item> questions; // question texts and options, in design order
    std::vector<RadioPanel> panels;
    std::vector<FinalOption> options;
    // What an answer, right or wrong, to the question before brings up.
    std::vector<RevealSet> reveals;
};

void buildFinalScreen(app::Screen& screen, const FinalScreen& design);

// The words and formulas of the catalogue where a screen's design places them, in the final test's
// faces and colours. `part` counts a question's parts from 0; a part of another kind than the
// maker sets is a fault of the design tables, and throws.
Item markNumber(const char* name, QPoint place, const QString& content);
Item finalQuestion(const char* name, QPoint place, int question, int part);
Item finalQuestionFormula(const char* name, QRect place, int question, int part);
Item finalOption(const char* name, QPoint place, int question, int option);
Item finalOptionFormula(const char* name, QRect place, int question, int option, int rowTop);
// The content of a part of a question, checked to be of that kind.
QString questionPart(int question, int part, final_test::Part::Kind kind);

} // namespace assessment

#pragma once

#include "ChoiceButton.h"
#include "Session.h"

#include "journal/Journal.h"

#include "ui/Form.h"

#include <QPointer>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace ui {
class Image;
class Label;
class SpeedButton;
} // namespace ui

namespace trainer {

class AnswerPage;
class CoefficientsPage;
class CouplePage;
class FormulaView;
class ReactionsPage;
class ResultPage;
class StartPage;
class JournalAccess;
class TeacherView;

// The trainer's one window: a page for each of the six steps and one for the result, over the
// course's background, with the verdict of every answer below the page.
class TrainerWindow : public ui::Form {
    Q_OBJECT

public:
    // The student practises whether or not the journal can be opened; it is tried again for each
    // record and for the teacher's view.
    explicit TrainerWindow(JournalAccess& journal);
    ~TrainerWindow() override;

    const Session& session() const { return session_; }
    // The seed that shuffles the answers of the next attempt (tests fix it).
    void setShuffleSeed(unsigned seed) { seed_ = seed; }

    // Starts an attempt with the name and medium on the first page (the "Начать" button).
    void start();
    // On to the next step ("Далее").
    void goOn();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildFrame();
    void buildPages();

    void showStage();
    void enterStage(Stage stage);
    // Shows the reply below the page, and describes the control it answers (the focused one unless
    // named) by it.
    void say(const trainer::Feedback& feedback, QWidget* answered = nullptr);
    void choose(const std::vector<ChoiceButton*>& buttons, int index, Feedback (Session::*judge)(int));
    void chooseMedium(chem::Medium medium);
    void pickElement(const QString& symbol, bool asAnode);
    void checkCoefficients();
    void again();
    void finish();
    void record();
    void openTeacherView();
    // Whether the student may leave now: asked when a finished attempt is not in the journal.
    bool mayLeave();
    const std::vector<ChoiceButton*>* focusedList() const;

    JournalAccess& journal_;
    Session session_;
    unsigned seed_;
    std::optional<chem::Medium> medium_;
    std::optional<Stage> shownStage_;            // the step whose page was last set up
    std::optional<journal::Attempt> unrecorded_; // a finished attempt the journal has not taken yet
    QString shownRecord_;                        // the id of the attempt whose state the result page shows
    // Attempts written that this computer could not keep and the server does not have yet, by id,
    // with their marks: the program must not end unasked while there is one.
    std::map<QString, int> onlyInMemory_;

    ui::Image* Image1 = nullptr; // the course's background
    ui::Label* title_ = nullptr;
    ui::Label* info_ = nullptr;
    ui::Label* heading_ = nullptr;
    ui::Label* hint_ = nullptr;
    FormulaView* summary_ = nullptr;
    FormulaView* feedback_ = nullptr;
    ui::SpeedButton* next_ = nullptr;
    ui::SpeedButton* teacher_ = nullptr;
    ui::SpeedButton* quit_ = nullptr;

    StartPage* startPage_ = nullptr;
    CouplePage* couplePage_ = nullptr;
    ReactionsPage* reactionsPage_ = nullptr;
    CoefficientsPage* coefficientsPage_ = nullptr;
    AnswerPage* overallPage_ = nullptr;
    AnswerPage* productPage_ = nullptr;
    ResultPage* resultPage_ = nullptr;

    QPointer<TeacherView> teacherView_;
};

} // namespace trainer

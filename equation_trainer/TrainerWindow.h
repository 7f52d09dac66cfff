#pragma once

#include "ChoiceButton.h"
#include "Session.h"

#include "journal/Journal.h"

#include "ui/Form.h"

#include <QPointer>

#include <memory>
#include <vector>

class QLineEdit;
class QSpinBox;

namespace ui {
class Image;
class Label;
class SpeedButton;
} // namespace ui

namespace trainer {

class ElementButton;
class FormulaView;
class TeacherView;

// The trainer's one window: a page for each of the six steps and one for the result, over the
// course's background, with the verdict of every answer below the page.
class TrainerWindow : public ui::Form {
    Q_OBJECT

public:
    // `journal` may be null when it could not be opened; `journalProblem` then says why, and the
    // student practises without it.
    TrainerWindow(journal::Journal* journal, const QString& journalProblem);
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

private:
    void buildCommon();
    void buildStartPage();
    void buildCouplePage();
    void buildReactionsPage();
    void buildCoefficientsPage();
    void buildAnswerPage(QWidget*& page, std::vector<ChoiceButton*>& buttons, const QString& name, int count);
    void buildResultPage();

    void showStage();
    void say(const trainer::Feedback& feedback);
    void fillChoices(std::vector<ChoiceButton*>& buttons, const std::vector<chem::Choice>& choices);
    void choose(std::vector<ChoiceButton*>& buttons, int index, Feedback (Session::*judge)(int));
    void chooseMedium(chem::Medium medium);
    void pickElement(const QString& symbol, bool asAnode);
    void checkCoefficients();
    void finish();
    void record();
    void openTeacherView();
    QString summary() const;
    std::vector<ChoiceButton*>* focusedList();

    journal::Journal* journal_;
    QString journalProblem_;
    Session session_;
    unsigned seed_;
    chem::Medium medium_ = chem::Medium::Oxygen;
    bool mediumChosen_ = false;
    std::optional<Stage> shownStage_; // the step whose page was last set up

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

    QWidget* startPage_ = nullptr;
    QLineEdit* name_ = nullptr;
    std::vector<ChoiceButton*> media_;
    ui::SpeedButton* begin_ = nullptr;

    QWidget* couplePage_ = nullptr;
    std::vector<ElementButton*> elements_;
    ui::Label* anodeChosen_ = nullptr;
    ui::Label* cathodeChosen_ = nullptr;

    QWidget* reactionsPage_ = nullptr;
    std::vector<ChoiceButton*> anodeReactions_;
    std::vector<ChoiceButton*> cathodeReactions_;
    ui::Label* anodeListTitle_ = nullptr;
    ui::Label* cathodeListTitle_ = nullptr;

    QWidget* coefficientsPage_ = nullptr;
    QSpinBox* anodeCoefficient_ = nullptr;
    QSpinBox* cathodeCoefficient_ = nullptr;
    FormulaView* anodeHalf_ = nullptr;
    FormulaView* cathodeHalf_ = nullptr;
    ui::SpeedButton* check_ = nullptr;

    QWidget* overallPage_ = nullptr;
    std::vector<ChoiceButton*> overall_;
    QWidget* productPage_ = nullptr;
    std::vector<ChoiceButton*> products_;

    QWidget* resultPage_ = nullptr;
    std::vector<ui::Label*> resultLines_;
    ui::Label* mark_ = nullptr;
    ui::Label* rule_ = nullptr;
    ui::Label* recorded_ = nullptr;
    ui::SpeedButton* again_ = nullptr;
    ui::SpeedButton* retry_ = nullptr;
    std::optional<journal::Attempt> unrecorded_; // a finished attempt the journal has not taken yet

    QPointer<TeacherView> teacherView_;
};

} // namespace trainer

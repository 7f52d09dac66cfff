/*
 * Runs an attempt from the name to the journal. Pages and keys report to handlers here, which pass
 * the answer to the session, show its verdict and then call showStage(), which redraws the frame
 * from the session's state. The session judges and holds the progress; the window keeps what
 * outlives a run: the chosen medium, the next seed and the marks of attempts not yet kept.
 * Arriving at the last step hands the attempt to the journal, and an attempt that is not stored
 * stays here for another try and for a question before leaving.
 */
#include "TrainerWindow.h"

#include "AnswerPage.h"
#include "CoefficientsPage.h"
#include "CouplePage.h"
#include "FormulaView.h"
#include "LeaveQuestion.h"
#include "OpenJournal.h"
#include "ReactionsPage.h"
#include "ResultPage.h"
#include "StartPage.h"
#include "Summary.h"

#include "TeacherView.h"
#include "TrainerAccessibility.h"
#include "TrainerLook.h"
#include "formula/Alignment.h"
#include "journal/StudentName.h"

#include "journal/Journal.h"

#include "chemistry/Media.h"

#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Messages.h"
#include "ui/Picture.h"
#include "ui/Program.h"
#include "ui/SpeedButton.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QRandomGenerator>

#include <algorithm>

namespace trainer {

using namespace look;

namespace {

// Indexed by the numeric value of Stage in showStage(), as are the hints below: both need one
// entry for each stage, in the order of the enumeration.
const char* const kStepHeadings[] = {
    "Шаг 1 из 6. Введите фамилию и имя и выберите вид деполяризации",
    "Шаг 2 из 6. Выберите анод и катод",
    "Шаг 3 из 6. Выберите реакции на аноде и на катоде",
    "Шаг 4 из 6. Расставьте коэффициенты",
    "Шаг 5 из 6. Составьте суммарное уравнение",
    "Шаг 6 из 6. Определите продукт коррозии",
    "Результат",
};
// The digits named here must agree with the number of answers each page offers and with what
// focusedList() returns.
const char* const kStepHints[] = {
    "Клавиатура: Tab — к следующему полю, 1 или 2 — вид деполяризации, Enter — начать.",
    "Левая кнопка мыши — анод, правая — катод.  Клавиатура: ← → — металл, A — анод, K — катод.",
    "Щёлкните реакцию в каждом списке.  Клавиатура: Tab — по ответам, 1–5 — ответ списка, Enter — выбрать.",
    "Число электронов, отданных анодом, должно равняться числу принятых на катоде.  Enter — проверить.",
    "Сложите реакции на аноде и катоде с найденными коэффициентами.  Клавиатура: 1–5 или Tab и Enter.",
    "Что образуют ионы металла анода в этой среде?  Клавиатура: 1–4 или Tab и Enter.",
    "Enter или «Ещё раз» — новая попытка.",
};

} // namespace

// The seed starts at random and grows by one with each run. The frame and the pages must be built
// before showStage(), which writes to both.
TrainerWindow::TrainerWindow(JournalAccess& journal)
    : ui::Form(QStringLiteral("TrainerWindow")), journal_(journal),
      seed_(QRandomGenerator::global()->generate()) {
    setCaption(QStringLiteral("Тренажер: уравнения контактной коррозии"));
    setClientSize(kClient);
    // Opened in the middle of the desktop with its frame in sight, as the course's windows open.
    centreOnDesktop();
    setMainWindow(true);
    buildFrame();
    buildPages();
    showStage();
}

TrainerWindow::~TrainerWindow() {
    // The teacher's view is created without a parent, so Qt does not delete it along with this
    // window. It is null if never opened, which delete allows.
    delete teacherView_;
}

void TrainerWindow::buildFrame() {
    Image1 = new ui::Image(client(), QStringLiteral("Image1"), QRect(QPoint(0, 0), kClient));
    Image1->setPicture(ui::Picture::embedded(QStringLiteral("trainer_background.jpg")));
    title_ = new ui::Label(client(), QStringLiteral("Title"), {16, 6}, arial(24, ui::clYellow, true),
                           QStringLiteral("Составление уравнений контактной коррозии"));
    info_ = new ui::Label(client(), QStringLiteral("Info"), {16, 40}, arial(15, ui::clWhite));
    heading_ = new ui::Label(client(), QStringLiteral("Heading"), {16, 64}, arial(19, ui::clWhite, true));
    hint_ = new ui::Label(client(), QStringLiteral("Hint"), {16, 92}, arial(14, kHintColour));
    summary_ =
        new FormulaView(client(), QStringLiteral("Summary"), {500, kPageTop + 26}, formulaFace(17), 280);
    feedback_ = new FormulaView(client(), QStringLiteral("Feedback"), {16, 500}, arial(16, ui::clWhite), 760);
    feedback_->announceEachText();
    teacher_ = button(client(), QStringLiteral("TeacherButton"), {16, 596, 200, 34},
                      QStringLiteral("Журнал учителя"));
    quit_ = button(client(), QStringLiteral("QuitButton"), {226, 596, 100, 34}, QStringLiteral("Выход"));
    next_ = button(client(), QStringLiteral("NextButton"), {664, 596, 110, 34}, QStringLiteral("Далее →"));
    teacher_->OnClick = [this] { openTeacherView(); };
    // Asks the same question as closeEvent(), so the button and the window's frame treat an
    // unsaved attempt alike.
    quit_->OnClick = [this] {
        if (mayLeave())
            ui::endProgram();
    };
    next_->OnClick = [this] { goOn(); };
}

void TrainerWindow::buildPages() {
    startPage_ = new StartPage(client());
    startPage_->OnStart = [this] { start(); };
    startPage_->OnMedium = [this](chem::Medium medium) { chooseMedium(medium); };

    couplePage_ = new CouplePage(client());
    couplePage_->OnPick = [this](const QString& symbol, bool asAnode) { pickElement(symbol, asAnode); };

    reactionsPage_ = new ReactionsPage(client());
    // The list and the judging method are picked together, so a click marks buttons in the list
    // whose reaction was judged.
    reactionsPage_->OnChoose = [this](bool atAnode, int index) {
        if (atAnode)
            choose(reactionsPage_->anodeList(), index, &Session::chooseAnodeReaction);
        else
            choose(reactionsPage_->cathodeList(), index, &Session::chooseCathodeReaction);
    };

    coefficientsPage_ = new CoefficientsPage(client());
    coefficientsPage_->OnCheck = [this] { checkCoefficients(); };

    // Five answers here and four on the product page are what the hints promise as 1–5 and 1–4;
    // change them together.
    overallPage_ = new AnswerPage(client(), QStringLiteral("Overall"),
                                  QStringLiteral("Суммарное уравнение коррозии:"), 5);
    overallPage_->OnChoose = [this](int index) {
        choose(overallPage_->list(), index, &Session::chooseOverall);
    };
    productPage_ =
        new AnswerPage(client(), QStringLiteral("Product"), QStringLiteral("Продукт коррозии:"), 4);
    productPage_->OnChoose = [this](int index) {
        choose(productPage_->list(), index, &Session::chooseProduct);
    };

    resultPage_ = new ResultPage(client());
    resultPage_->OnAgain = [this] { again(); };
    resultPage_->OnRetry = [this] { record(); };
}

// The choice is held in the window and reaches the session only in start(). again() leaves it
// alone, so the next run opens with the same medium chosen.
void TrainerWindow::chooseMedium(chem::Medium medium) {
    medium_ = medium;
    startPage_->showMedium(medium_);
}

void TrainerWindow::start() {
    // Both the page and the window's Enter key lead here; a call after the run has begun must not
    // begin it anew.
    if (session_.stage() != Stage::Start)
        return;
    const journal::StudentName typed = journal::checkStudentName(startPage_->typedName());
    // The refusal is tested before emptiness, so that a refused name gets its own reason and not
    // the request to type one.
    if (!typed.refusal.isEmpty()) {
        say({false, typed.refusal});
        startPage_->focusName();
        return;
    }
    const QString& name = typed.name;
    if (name.isEmpty()) {
        say({false, QStringLiteral("Введите фамилию и имя: они попадут в журнал вместе с результатом.")});
        startPage_->focusName();
        return;
    }
    if (!medium_) {
        say({false, QStringLiteral("Выберите вид деполяризации: кислородную или водородную.")});
        return;
    }
    StartPage::rememberName(name);
    // The session gets the current seed and the next run the one after it: 41 for this attempt,
    // then 42.
    session_.begin(name, *medium_, seed_++);
    showStage();
}

void TrainerWindow::goOn() {
    // An unsolved step cannot be left, whichever button or key asked.
    if (!session_.solved())
        return;
    session_.next();
    showStage();
    // finish() comes after showStage(), because entering the last stage sets up the result page on
    // which recording then reports.
    if (session_.stage() == Stage::Done)
        finish();
}

// A new session starts the run over, and an attempt still waiting to be recorded is given up.
// Clearing shownRecord_ keeps late news of the previous attempt off the result page, while
// onlyInMemory_ stays, so leaving still asks about it.
void TrainerWindow::again() {
    session_ = Session();
    unrecorded_.reset();
    shownRecord_.clear();
    showStage();
}

// Shows a verdict and attaches its spoken form to the control it answers; with no control given,
// to the one that has the focus.
void TrainerWindow::say(const Feedback& feedback, QWidget* answered) {
    feedback_->setColour(feedback.right ? kRightColour : kWrongColour);
    feedback_->setFormula(feedback.text);
    const QString words = feedback_->spokenText();
    if (answered)
        describe(*answered, words);
    else
        describeFocused(*this, words);
}

// One path for every list of answers: the judge is the session's method for that list. The index
// must be valid for the buttons, as it is used unchecked. The showStage() at the end brings the
// summary and the next button up to date.
void TrainerWindow::choose(const std::vector<ChoiceButton*>& buttons, int index,
                           Feedback (Session::*judge)(int)) {
    const Feedback feedback = (session_.*judge)(index);
    markChoice(buttons, index, feedback.right);
    say(feedback, buttons[static_cast<size_t>(index)]);
    showStage();
}

void TrainerWindow::pickElement(const QString& symbol, bool asAnode) {
    const auto feedback = asAnode ? session_.pickAnode(symbol) : session_.pickCathode(symbol);
    couplePage_->showChosen(session_.anode(), session_.cathode());
    // Without a verdict one half of the couple is still to be picked, so the prompt names the
    // other: after an anode it asks for the cathode and the right mouse button.
    if (feedback) {
        say(*feedback);
    } else {
        const QString prompt = asAnode ? QStringLiteral("Теперь выберите катод — правой кнопкой мыши.")
                                       : QStringLiteral("Теперь выберите анод — левой кнопкой мыши.");
        feedback_->setFormula(prompt);
        describeFocused(*this, feedback_->spokenText());
    }
    showStage();
}

void TrainerWindow::checkCoefficients() {
    say(session_.submitCoefficients(coefficientsPage_->anodeCoefficient(),
                                    coefficientsPage_->cathodeCoefficient()));
    showStage();
}

// Called after every answer as well as every change of step, so everything here must bear
// repeating; work to be done once on arrival belongs in enterStage().
void TrainerWindow::showStage() {
    const Stage stage = session_.stage();
    const int index = static_cast<int>(stage);
    heading_->setCaption(QString::fromUtf8(kStepHeadings[index]));
    hint_->setCaption(QString::fromUtf8(kStepHints[index]));
    // The student and the medium are read only after the start, when begin() has given them to the
    // session.
    info_->setCaption(stage == Stage::Start
                          ? QStringLiteral("Тренажер курса «Коррозия металлов»")
                          : QStringLiteral("Ученик: %1     %2")
                                .arg(session_.student(), chem::mediumName(session_.medium())));
    const std::pair<QWidget*, Stage> pages[] = {
        {startPage_, Stage::Start},         {couplePage_, Stage::Couple},
        {reactionsPage_, Stage::Reactions}, {coefficientsPage_, Stage::Coefficients},
        {overallPage_, Stage::Overall},     {productPage_, Stage::Product},
        {resultPage_, Stage::Done}};
    // Each stage has one page in the table, so exactly one is visible.
    for (const auto& [widget, its] : pages)
        widget->setVisible(its == stage);
    // The half-reactions and the overall equation of the summary stand as a block: their arrows and
    // equals signs one under another, and the bars of their multipliers too.
    const QString summary = summaryOf(session_);
    summary_->setFormula(
        formula::alignedOnArrows(summary.split(QStringLiteral("\\\\")), ui::makeFont(formulaFace(17)))
            .join(QStringLiteral("\\\\")),
        spokenSummaryOf(session_));
    next_->setShown(session_.solved() && stage != Stage::Done);
    // Only a change of stage sets up a page. Without this test each answer would wipe its own
    // verdict and rebuild the list being answered.
    if (shownStage_ != stage)
        enterStage(stage);
    // Moving into the page tells a screen reader's user which step this is and how it is done; at
    // the end, the mark first.
    for (const auto& [widget, its] : pages)
        if (its == stage)
            widget->setAccessibleName(QStringList{heading_->caption(),
                                                  stage == Stage::Done ? resultPage_->markText() : QString(),
                                                  hint_->caption()}
                                          .join(QLatin1Char(' '))
                                          .simplified());
}

// What each step shows when the student arrives at it.
void TrainerWindow::enterStage(Stage stage) {
    shownStage_ = stage;
    // The verdict of the step just left must not stand beside the new question.
    feedback_->setFormula({});
    switch (stage) {
    case Stage::Start:
        startPage_->showMedium(medium_);
        startPage_->focusName();
        break;
    case Stage::Couple:
        // Empty symbols clear the picks shown in an earlier run.
        couplePage_->showChosen({}, {});
        couplePage_->focusRow();
        break;
    case Stage::Reactions:
        reactionsPage_->setUp(session_.exercise(), session_.anodeChoices(), session_.cathodeChoices());
        break;
    case Stage::Coefficients:
        coefficientsPage_->setUp(session_.exercise());
        break;
    case Stage::Overall:
        overallPage_->setUp(session_.overallChoices());
        break;
    case Stage::Product:
        productPage_->setUp(session_.productChoices());
        break;
    case Stage::Done:
        resultPage_->setUp(session_);
        break;
    }
}

void TrainerWindow::finish() {
    const QDateTime now = QDateTime::currentDateTime();
    // Milliseconds are dropped from the finishing time: 10:15:30.482 less 482 ms gives
    // 10:15:30.000.
    unrecorded_ = session_.attempt(now.addMSecs(-now.time().msec()));
    record();
}

// A busy or full journal keeps the attempt here, so the student can try once more to store it;
// a journal that could not be opened before is opened now. A journal on a server says where the
// attempt stands as it changes, on the page itself.
void TrainerWindow::record() {
    // An attempt already handed over is gone from here, so a repeated call cannot add it twice.
    if (!unrecorded_)
        return;
    try {
        journal::Journal& journal = journal_.journal();
        journal.add(*unrecorded_);
        // The identifier and the mark are copied out before the reset, because the callback needs
        // them after the attempt is gone.
        const QString id = unrecorded_->id;
        const int mark = unrecorded_->mark;
        unrecorded_.reset();
        // Set before follow(), so that a state reported at once already finds its attempt on the
        // page.
        shownRecord_ = id;
        journal.follow(id,
                       [window = QPointer<TrainerWindow>(this), id, mark](const journal::RecordState& state) {
                           // The journal may report after the window is gone; the guarded pointer
                           // is then null and the news is dropped.
                           if (!window)
                               return;
                           // The map follows every attempt, even one no longer on the page: it
                           // gains an entry while the attempt is not kept and loses it on any
                           // other state.
                           if (state.where == journal::RecordState::NotKept)
                               window->onlyInMemory_[id] = mark;
                           else
                               window->onlyInMemory_.erase(id);
                           // Once another run has begun, news of the old attempt changes the map
                           // but not the page.
                           if (window->shownRecord_ == id)
                               window->resultPage_->showState(state);
                       });
        resultPage_->focusAgain();
    } catch (const journal::JournalError& error) {
        // When opening the journal or adding fails, unrecorded_ is still set, so the retry button
        // has something to store and mayLeave() asks before the window closes.
        resultPage_->showRecorded(QStringLiteral("Результат не записан в журнал."), true);
        ui::showMessage(error.message());
    }
}

void TrainerWindow::openTeacherView() {
    // Created on first use and then reused. If the journal cannot be opened the pointer stays
    // null, so the next click tries again.
    if (!teacherView_) {
        try {
            teacherView_ = new TeacherView(journal_.journal());
        } catch (const journal::JournalError& error) {
            ui::showMessage(error.message());
            return;
        }
    }
    teacherView_->show();
    teacherView_->raise();
    teacherView_->activateWindow();
}

// True when nothing would be lost or the student agrees to lose it. The attempt waiting here is
// asked about first; otherwise one question, with the first entry's mark, stands for all those
// held only in memory.
bool TrainerWindow::mayLeave() {
    if (unrecorded_)
        return leaveWithoutRecording(this, unrecorded_->mark);
    return onlyInMemory_.empty() || leaveWithoutRecording(this, onlyInMemory_.begin()->second);
}

void TrainerWindow::closeEvent(QCloseEvent* event) {
    if (!mayLeave()) {
        // An ignored close event keeps the window open.
        event->ignore();
        return;
    }
    ui::Form::closeEvent(event);
}

// The list that the digit keys answer, or null on steps without one: the couple, the coefficients
// and the result.
const std::vector<ChoiceButton*>* TrainerWindow::focusedList() const {
    switch (session_.stage()) {
    case Stage::Start:
        return &startPage_->media();
    case Stage::Reactions: {
        const auto& cathode = reactionsPage_->cathodeList();
        // Two lists share this step, so the focus decides. With the focus outside the cathode
        // list, digits go to the anode list until its reaction is found, then to the cathode list
        // while that is unsolved: 3 then picks the third cathode reaction.
        if (std::find(cathode.begin(), cathode.end(), focusWidget()) != cathode.end())
            return &cathode;
        return session_.anodeReactionFound() && !session_.cathodeReactionFound()
                   ? &cathode
                   : &reactionsPage_->anodeList();
    }
    case Stage::Overall:
        return &overallPage_->list();
    case Stage::Product:
        return &productPage_->list();
    default:
        return nullptr;
    }
}

void TrainerWindow::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key >= Qt::Key_1 && key <= Qt::Key_9) {
        const std::vector<ChoiceButton*>* list = focusedList();
        // Key 1 is index 0, so 5 gives index 4, which exists only in a list of five or more.
        const size_t index = static_cast<size_t>(key - Qt::Key_1);
        // A digit beyond the list or for a hidden button is not taken and goes on to the base
        // class.
        if (list && index < list->size() && (*list)[index]->isVisible()) {
            (*list)[index]->setFocus(Qt::ShortcutFocusReason);
            (*list)[index]->click();
            return;
        }
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        switch (session_.stage()) {
        case Stage::Start:
            start();
            return;
        case Stage::Coefficients:
            // Enter has two uses here: it checks the coefficients until they are right, and after
            // that falls through to the move to the next step below.
            if (!session_.solved()) {
                checkCoefficients();
                return;
            }
            break;
        case Stage::Done:
            again();
            return;
        default:
            break;
        }
        // On the remaining steps Enter moves on only once the step is solved; before that the base
        // class gets the key.
        if (session_.solved()) {
            goOn();
            return;
        }
    }
    ui::Form::keyPressEvent(event);
}

} // namespace trainer

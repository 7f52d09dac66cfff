#include "TrainerWindow.h"

#include "ElementButton.h"
#include "FormulaView.h"
#include "TeacherView.h"

#include "journal/Journal.h"

#include "chemistry/Formulas.h"
#include "chemistry/Media.h"

#include "ui/Colors.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Messages.h"
#include "ui/Picture.h"
#include "ui/Program.h"
#include "ui/SpeedButton.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QSettings>
#include <QSpinBox>

namespace trainer {

namespace {

constexpr QSize kClient{790, 640};
constexpr int kPageTop = 118;
constexpr int kPageHeight = 378;

const QColor kRightColour{0x8C, 0xF5, 0xA6};
const QColor kWrongColour{0xFF, 0xB4, 0xA2};
const QColor kHintColour{0xC8, 0xDC, 0xF5};

ui::FontSpec arial(int pixels, const QColor& colour, bool bold = false) {
    return {QStringLiteral("Arial"), pixels, bold, false, colour};
}
// Formulas are set in the course's serif text face, as a chemistry textbook sets them.
ui::FontSpec formulaFace(int pixels, const QColor& colour = ui::clWhite) {
    return {QStringLiteral("Times New Roman"), pixels, false, false, colour};
}

// The activity row as the course's table of potentials orders it, hydrogen in its place.
QStringList rowWithHydrogen() {
    QStringList row;
    for (const chem::Metal& metal : chem::activityRow()) {
        if (metal.potential > chem::kHydrogenPotential && !row.contains(QStringLiteral("H")))
            row << QStringLiteral("H");
        row << metal.symbol;
    }
    return row;
}

QWidget* page(QWidget* parent, const QString& name) {
    auto* widget = new QWidget(parent);
    widget->setObjectName(name);
    widget->setGeometry(0, kPageTop, kClient.width(), kPageHeight);
    widget->hide();
    return widget;
}

ui::SpeedButton* button(QWidget* parent, const QString& name, QRect place, const QString& caption) {
    auto* b = new ui::SpeedButton(parent, name, place, caption);
    b->setFontSpec(arial(17, ui::clBlack, true));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

const char* const kStepHeadings[] = {
    "Шаг 1 из 6. Введите фамилию и имя и выберите вид деполяризации",
    "Шаг 2 из 6. Выберите анод и катод",
    "Шаг 3 из 6. Выберите реакции на аноде и на катоде",
    "Шаг 4 из 6. Расставьте коэффициенты",
    "Шаг 5 из 6. Составьте суммарное уравнение",
    "Шаг 6 из 6. Определите продукт коррозии",
    "Результат",
};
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

TrainerWindow::TrainerWindow(journal::Journal* journal, const QString& journalProblem)
    : ui::Form(QStringLiteral("TrainerWindow")), journal_(journal), journalProblem_(journalProblem),
      seed_(QRandomGenerator::global()->generate()) {
    setCaption(QStringLiteral("Тренажер: уравнения контактной коррозии"));
    setClientSize(kClient);
    setMainWindow(true);
    buildCommon();
    buildStartPage();
    buildCouplePage();
    buildReactionsPage();
    buildCoefficientsPage();
    buildAnswerPage(overallPage_, overall_, QStringLiteral("Overall"), 5);
    buildAnswerPage(productPage_, products_, QStringLiteral("Product"), 4);
    buildResultPage();
    showStage();
}

TrainerWindow::~TrainerWindow() {
    delete teacherView_;
}

void TrainerWindow::buildCommon() {
    Image1 = new ui::Image(client(), QStringLiteral("Image1"), QRect(QPoint(0, 0), kClient));
    Image1->setPicture(ui::Picture::embedded(QStringLiteral("background.bmp")));
    title_ = new ui::Label(client(), QStringLiteral("Title"), {16, 6}, arial(24, ui::clYellow, true),
                           QStringLiteral("Составление уравнений контактной коррозии"));
    info_ = new ui::Label(client(), QStringLiteral("Info"), {16, 40}, arial(15, ui::clWhite));
    heading_ = new ui::Label(client(), QStringLiteral("Heading"), {16, 64}, arial(19, ui::clWhite, true));
    hint_ = new ui::Label(client(), QStringLiteral("Hint"), {16, 92}, arial(14, kHintColour));
    summary_ =
        new FormulaView(client(), QStringLiteral("Summary"), {500, kPageTop + 26}, formulaFace(17), 280);
    feedback_ = new FormulaView(client(), QStringLiteral("Feedback"), {16, 500}, arial(16, ui::clWhite), 760);
    teacher_ = button(client(), QStringLiteral("TeacherButton"), {16, 596, 200, 34},
                      QStringLiteral("Журнал учителя"));
    quit_ = button(client(), QStringLiteral("QuitButton"), {226, 596, 100, 34}, QStringLiteral("Выход"));
    next_ = button(client(), QStringLiteral("NextButton"), {664, 596, 110, 34}, QStringLiteral("Далее →"));
    teacher_->OnClick = [this] { openTeacherView(); };
    quit_->OnClick = [] { ui::endProgram(); };
    next_->OnClick = [this] { goOn(); };
}

void TrainerWindow::buildStartPage() {
    startPage_ = page(client(), QStringLiteral("StartPage"));
    new ui::Label(startPage_, QStringLiteral("NameLabel"), {20, 14}, arial(19, ui::clWhite),
                  QStringLiteral("Фамилия и имя:"));
    name_ = new QLineEdit(startPage_);
    name_->setObjectName(QStringLiteral("Name"));
    name_->setGeometry(170, 8, 380, 34);
    name_->setFont(ui::makeFont(arial(19, ui::clBlack)));
    name_->setMaxLength(80);
    name_->setText(QSettings().value(QStringLiteral("student/name")).toString());
    connect(name_, &QLineEdit::returnPressed, this, [this] { start(); });
    new ui::Label(startPage_, QStringLiteral("MediumLabel"), {20, 70}, arial(19, ui::clWhite),
                  QStringLiteral("Вид деполяризации:"));
    const std::pair<chem::Medium, QString> media[] = {
        {chem::Medium::Oxygen, QStringLiteral("(нейтральная среда):   ")},
        {chem::Medium::Hydrogen, QStringLiteral("(раствор H_2SO_4):   ")},
    };
    for (const auto& [medium, where] : media) {
        const int i = static_cast<int>(media_.size());
        auto* choice = new ChoiceButton(startPage_, QStringLiteral("Medium%1").arg(i + 1),
                                        {16, 96 + 56 * i, 740, 48}, formulaFace(20));
        choice->setAnswer(i + 1, chem::mediumName(medium) + QLatin1Char(' ') + where +
                                     chem::cathodeReaction(medium));
        connect(choice, &QAbstractButton::clicked, this, [this, m = medium] { chooseMedium(m); });
        media_.push_back(choice);
    }
    begin_ = button(startPage_, QStringLiteral("StartButton"), {16, 220, 160, 38}, QStringLiteral("Начать"));
    begin_->OnClick = [this] { start(); };
    // The rule of the mark is known before the first answer.
    new ui::Label(startPage_, QStringLiteral("StartMarkRule"), {16, 286}, arial(15, kHintColour),
                  markRule().section(QLatin1Char('\n'), 0, 0));
    new ui::Label(startPage_, QStringLiteral("StartMarkRule2"), {16, 306}, arial(15, kHintColour),
                  markRule().section(QLatin1Char('\n'), 1, 1));
    setTabOrder(name_, media_[0]);
    setTabOrder(media_[0], media_[1]);
}

void TrainerWindow::buildCouplePage() {
    couplePage_ = page(client(), QStringLiteral("CouplePage"));
    new ui::Label(couplePage_, QStringLiteral("RowTitle"), {16, 0}, arial(17, ui::clWhite),
                  QStringLiteral("Ряд активности металлов (под символом — стандартный потенциал, В):"));
    const QStringList row = rowWithHydrogen();
    for (int i = 0; i < row.size(); ++i) {
        const QString& symbol = row[i];
        auto* element = new ElementButton(couplePage_, symbol, {18 + 47 * i, 28, 44, 44});
        element->setFontSpec({QStringLiteral("Times New Roman"), 21, true, false,
                              symbol == QLatin1String("H") ? ui::clRed : ui::clNavy});
        element->OnAnode = [this, symbol] { pickElement(symbol, true); };
        element->OnCathode = [this, symbol] { pickElement(symbol, false); };
        if (!elements_.empty()) {
            elements_.back()->right = element;
            element->left = elements_.back();
        }
        elements_.push_back(element);
        const chem::Metal* metal = chem::findMetal(symbol);
        const QString potential =
            chem::volts(metal ? metal->potential : chem::kHydrogenPotential).chopped(2); // without " В"
        auto* label = new ui::Label(couplePage_, QStringLiteral("Potential") + symbol, {0, 76},
                                    arial(12, ui::clWhite), potential);
        label->measure();
        label->move(18 + 47 * i + (44 - label->width()) / 2, 76);
    }
    new ui::Label(couplePage_, QStringLiteral("AnodeLabel"), {16, 120}, arial(21, ui::clWhite),
                  QStringLiteral("Анод (−):"));
    anodeChosen_ =
        new ui::Label(couplePage_, QStringLiteral("AnodeChosen"), {124, 120}, arial(21, ui::clYellow, true));
    new ui::Label(couplePage_, QStringLiteral("CathodeLabel"), {300, 120}, arial(21, ui::clWhite),
                  QStringLiteral("Катод (+):"));
    cathodeChosen_ = new ui::Label(couplePage_, QStringLiteral("CathodeChosen"), {416, 120},
                                   arial(21, ui::clYellow, true));
}

void TrainerWindow::buildReactionsPage() {
    reactionsPage_ = page(client(), QStringLiteral("ReactionsPage"));
    anodeListTitle_ =
        new ui::Label(reactionsPage_, QStringLiteral("AnodeListTitle"), {16, 0}, arial(17, ui::clYellow));
    for (int i = 0; i < 5; ++i)
        anodeReactions_.push_back(new ChoiceButton(reactionsPage_,
                                                   QStringLiteral("AnodeReaction%1").arg(i + 1),
                                                   {16, 24 + 36 * i, 470, 32}, formulaFace(19)));
    cathodeListTitle_ =
        new ui::Label(reactionsPage_, QStringLiteral("CathodeListTitle"), {16, 206}, arial(17, ui::clYellow));
    for (int i = 0; i < 4; ++i)
        cathodeReactions_.push_back(new ChoiceButton(reactionsPage_,
                                                     QStringLiteral("CathodeReaction%1").arg(i + 1),
                                                     {16, 230 + 36 * i, 470, 32}, formulaFace(19)));
    for (int i = 0; i < 5; ++i)
        connect(anodeReactions_[static_cast<size_t>(i)], &QAbstractButton::clicked, this,
                [this, i] { choose(anodeReactions_, i, &Session::chooseAnodeReaction); });
    for (int i = 0; i < 4; ++i)
        connect(cathodeReactions_[static_cast<size_t>(i)], &QAbstractButton::clicked, this,
                [this, i] { choose(cathodeReactions_, i, &Session::chooseCathodeReaction); });
}

void TrainerWindow::buildCoefficientsPage() {
    coefficientsPage_ = page(client(), QStringLiteral("CoefficientsPage"));
    new ui::Label(coefficientsPage_, QStringLiteral("CoefficientsTitle"), {16, 0}, arial(17, ui::clYellow),
                  QStringLiteral("Множители для реакций:"));
    auto spin = [this](const QString& name, int top) {
        auto* box = new QSpinBox(coefficientsPage_);
        box->setObjectName(name);
        box->setRange(1, 12);
        box->setGeometry(16, top, 70, 40);
        box->setFont(ui::makeFont(arial(20, ui::clBlack)));
        return box;
    };
    anodeCoefficient_ = spin(QStringLiteral("AnodeCoefficient"), 36);
    anodeHalf_ =
        new FormulaView(coefficientsPage_, QStringLiteral("AnodeHalf"), {100, 40}, formulaFace(22), 390);
    cathodeCoefficient_ = spin(QStringLiteral("CathodeCoefficient"), 96);
    cathodeHalf_ =
        new FormulaView(coefficientsPage_, QStringLiteral("CathodeHalf"), {100, 100}, formulaFace(22), 390);
    check_ = button(coefficientsPage_, QStringLiteral("CheckButton"), {16, 166, 160, 38},
                    QStringLiteral("Проверить"));
    check_->OnClick = [this] { checkCoefficients(); };
}

void TrainerWindow::buildAnswerPage(QWidget*& answers, std::vector<ChoiceButton*>& buttons,
                                    const QString& name, int count) {
    answers = page(client(), name + QStringLiteral("Page"));
    new ui::Label(answers, name + QStringLiteral("Title"), {16, 0}, arial(17, ui::clYellow),
                  name == QLatin1String("Overall") ? QStringLiteral("Суммарное уравнение коррозии:")
                                                   : QStringLiteral("Продукт коррозии:"));
    for (int i = 0; i < count; ++i) {
        buttons.push_back(new ChoiceButton(answers, name + QString::number(i + 1), {16, 26 + 44 * i, 470, 40},
                                           formulaFace(20)));
        auto judge = name == QLatin1String("Overall") ? &Session::chooseOverall : &Session::chooseProduct;
        connect(buttons.back(), &QAbstractButton::clicked, this,
                [this, &buttons, i, judge] { choose(buttons, i, judge); });
    }
}

void TrainerWindow::buildResultPage() {
    resultPage_ = page(client(), QStringLiteral("ResultPage"));
    for (int i = 0; i < 6; ++i)
        resultLines_.push_back(new ui::Label(resultPage_, QStringLiteral("Result%1").arg(i + 1),
                                             {16, 4 + 30 * i}, arial(18, ui::clWhite)));
    mark_ = new ui::Label(resultPage_, QStringLiteral("Mark"), {560, 10}, arial(40, ui::clYellow, true));
    rule_ = new ui::Label(resultPage_, QStringLiteral("MarkRule"), {16, 200}, arial(15, kHintColour),
                          markRule().section(QLatin1Char('\n'), 0, 0));
    new ui::Label(resultPage_, QStringLiteral("MarkRule2"), {16, 220}, arial(15, kHintColour),
                  markRule().section(QLatin1Char('\n'), 1, 1));
    recorded_ = new ui::Label(resultPage_, QStringLiteral("Recorded"), {16, 256}, arial(17, ui::clWhite));
    again_ =
        button(resultPage_, QStringLiteral("AgainButton"), {16, 300, 160, 38}, QStringLiteral("Ещё раз"));
    again_->OnClick = [this] {
        session_ = Session();
        unrecorded_.reset();
        showStage();
    };
    retry_ = button(resultPage_, QStringLiteral("RetryButton"), {190, 300, 230, 38},
                    QStringLiteral("Записать ещё раз"));
    retry_->OnClick = [this] { record(); };
    retry_->Hide();
}

void TrainerWindow::chooseMedium(chem::Medium medium) {
    medium_ = medium;
    mediumChosen_ = true;
    for (size_t i = 0; i < media_.size(); ++i)
        media_[i]->setVerdict(static_cast<int>(i) == static_cast<int>(medium) ? ChoiceButton::Verdict::Right
                                                                              : ChoiceButton::Verdict::None);
}

void TrainerWindow::start() {
    if (session_.stage() != Stage::Start)
        return;
    const QString name = name_->text().simplified();
    if (name.isEmpty()) {
        say({false, QStringLiteral("Введите фамилию и имя: они попадут в журнал вместе с результатом.")});
        name_->setFocus();
        return;
    }
    if (!mediumChosen_) {
        say({false, QStringLiteral("Выберите вид деполяризации: кислородную или водородную.")});
        return;
    }
    QSettings().setValue(QStringLiteral("student/name"), name);
    session_.begin(name, medium_, seed_++);
    showStage();
}

void TrainerWindow::goOn() {
    if (!session_.solved())
        return;
    session_.next();
    showStage();
    if (session_.stage() == Stage::Done)
        finish();
}

void TrainerWindow::say(const Feedback& feedback) {
    feedback_->setColour(feedback.right ? kRightColour : kWrongColour);
    feedback_->setFormula(feedback.text);
}

void TrainerWindow::fillChoices(std::vector<ChoiceButton*>& buttons,
                                const std::vector<chem::Choice>& choices) {
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->setVisible(i < choices.size());
        if (i < choices.size())
            buttons[i]->setAnswer(static_cast<int>(i) + 1, choices[i].formula);
    }
}

void TrainerWindow::choose(std::vector<ChoiceButton*>& buttons, int index, Feedback (Session::*judge)(int)) {
    const Feedback feedback = (session_.*judge)(index);
    for (ChoiceButton* b : buttons)
        if (b->verdict() == ChoiceButton::Verdict::Right && !feedback.right)
            b->setVerdict(ChoiceButton::Verdict::None);
    buttons[static_cast<size_t>(index)]->setVerdict(feedback.right ? ChoiceButton::Verdict::Right
                                                                   : ChoiceButton::Verdict::Wrong);
    say(feedback);
    showStage();
}

void TrainerWindow::pickElement(const QString& symbol, bool asAnode) {
    const auto feedback = asAnode ? session_.pickAnode(symbol) : session_.pickCathode(symbol);
    anodeChosen_->setCaption(session_.anode());
    cathodeChosen_->setCaption(session_.cathode());
    if (feedback)
        say(*feedback);
    else
        feedback_->setFormula(asAnode ? QStringLiteral("Теперь выберите катод — правой кнопкой мыши.")
                                      : QStringLiteral("Теперь выберите анод — левой кнопкой мыши."));
    showStage();
}

void TrainerWindow::checkCoefficients() {
    say(session_.submitCoefficients(anodeCoefficient_->value(), cathodeCoefficient_->value()));
    showStage();
}

QString TrainerWindow::summary() const {
    const Stage stage = session_.stage();
    if (stage < Stage::Reactions || stage == Stage::Done)
        return {};
    const chem::Exercise& e = session_.exercise();
    QStringList lines{QStringLiteral("Среда: %1").arg(chem::mediumName(e.medium).toLower()),
                      QStringLiteral("Анод (−): %1,  катод (+): %2").arg(e.anode.symbol, e.cathode.symbol)};
    const bool balanced = stage > Stage::Coefficients || (stage == Stage::Coefficients && session_.solved());
    if (session_.anodeReactionFound() || stage > Stage::Reactions)
        lines << QStringLiteral("A: ") + e.anodeReaction +
                     (balanced ? QStringLiteral("  | ·%1").arg(e.anodeCoefficient) : QString());
    if (session_.cathodeReactionFound() || stage > Stage::Reactions)
        lines << QStringLiteral("K: ") + e.cathodeReaction +
                     (balanced ? QStringLiteral("  | ·%1").arg(e.cathodeCoefficient) : QString());
    if (stage > Stage::Overall || (stage == Stage::Overall && session_.solved()))
        lines << e.overallEquation;
    if (stage == Stage::Product && session_.solved())
        lines << QStringLiteral("Продукт: ") + e.product;
    return lines.join(QStringLiteral("\\\\"));
}

void TrainerWindow::showStage() {
    const Stage stage = session_.stage();
    const int index = static_cast<int>(stage);
    heading_->setCaption(QString::fromUtf8(kStepHeadings[index]));
    hint_->setCaption(QString::fromUtf8(kStepHints[index]));
    info_->setCaption(stage == Stage::Start
                          ? QStringLiteral("Тренажер курса «Коррозия металлов»")
                          : QStringLiteral("Ученик: %1     %2")
                                .arg(session_.student(), chem::mediumName(session_.medium())));
    const std::pair<QWidget*, Stage> pages[] = {
        {startPage_, Stage::Start},         {couplePage_, Stage::Couple},
        {reactionsPage_, Stage::Reactions}, {coefficientsPage_, Stage::Coefficients},
        {overallPage_, Stage::Overall},     {productPage_, Stage::Product},
        {resultPage_, Stage::Done}};
    const bool entering = shownStage_ != stage;
    for (const auto& [widget, its] : pages)
        widget->setVisible(its == stage);
    summary_->setFormula(summary());
    next_->setShown(session_.solved() && stage != Stage::Done);
    if (!entering)
        return;
    shownStage_ = stage;
    // What each step shows when the student arrives at it.
    switch (stage) {
    case Stage::Start:
        feedback_->setFormula({});
        for (ChoiceButton* m : media_)
            m->setVerdict(mediumChosen_ && m == media_[static_cast<size_t>(medium_)]
                              ? ChoiceButton::Verdict::Right
                              : ChoiceButton::Verdict::None);
        name_->setFocus();
        break;
    case Stage::Couple:
        feedback_->setFormula({});
        anodeChosen_->setCaption({});
        cathodeChosen_->setCaption({});
        elements_.front()->setFocus();
        break;
    case Stage::Reactions: {
        feedback_->setFormula({});
        const chem::Exercise& e = session_.exercise();
        anodeListTitle_->setCaption(QStringLiteral("На аноде (−), %1:").arg(e.anode.name));
        cathodeListTitle_->setCaption(QStringLiteral("На катоде (+), %1:").arg(e.cathode.name));
        fillChoices(anodeReactions_, session_.anodeChoices());
        fillChoices(cathodeReactions_, session_.cathodeChoices());
        anodeReactions_.front()->setFocus();
        break;
    }
    case Stage::Coefficients:
        feedback_->setFormula({});
        anodeHalf_->setFormula(session_.exercise().anodeReaction);
        cathodeHalf_->setFormula(session_.exercise().cathodeReaction);
        anodeCoefficient_->setValue(1);
        cathodeCoefficient_->setValue(1);
        anodeCoefficient_->setFocus();
        anodeCoefficient_->selectAll();
        break;
    case Stage::Overall:
        feedback_->setFormula({});
        fillChoices(overall_, session_.overallChoices());
        overall_.front()->setFocus();
        break;
    case Stage::Product:
        feedback_->setFormula({});
        fillChoices(products_, session_.productChoices());
        products_.front()->setFocus();
        break;
    case Stage::Done: {
        feedback_->setFormula({});
        resultLines_[0]->setCaption(QStringLiteral("1. Имя и вид деполяризации — выполнено"));
        const char* const names[] = {"2. Анод и катод", "3. Реакции на аноде и катоде", "4. Коэффициенты",
                                     "5. Суммарное уравнение", "6. Продукт коррозии"};
        for (int step = 0; step < journal::kJudgedSteps; ++step) {
            const bool right = session_.firstTries()[static_cast<size_t>(step)].value_or(false);
            ui::Label* line = resultLines_[static_cast<size_t>(step) + 1];
            line->setCaption(
                QString::fromUtf8(names[step]) +
                (right ? QStringLiteral(" — верно с первой попытки") : QStringLiteral(" — с ошибкой")));
            line->setFontColor(right ? kRightColour : kWrongColour);
        }
        mark_->setCaption(QStringLiteral("Оценка: %1").arg(session_.mark()));
        again_->setFocus();
        break;
    }
    }
}

void TrainerWindow::finish() {
    const QDateTime now = QDateTime::currentDateTime();
    unrecorded_ = session_.attempt(now.addMSecs(-now.time().msec()));
    record();
}

// A busy or full journal keeps the attempt here, so the student can try once more to store it.
void TrainerWindow::record() {
    if (!unrecorded_)
        return;
    if (!journal_) {
        recorded_->setCaption(QStringLiteral("Журнал недоступен, результат не записан."));
        retry_->Hide();
        return;
    }
    try {
        journal_->add(*unrecorded_);
        unrecorded_.reset();
        recorded_->setCaption(QStringLiteral("Результат записан в журнал учителя."));
        retry_->Hide();
        again_->setFocus();
    } catch (const journal::JournalError& error) {
        recorded_->setCaption(QStringLiteral("Результат не записан в журнал."));
        retry_->Show();
        ui::showMessage(error.message());
    }
}

void TrainerWindow::openTeacherView() {
    if (!journal_) {
        ui::showMessage(journalProblem_.isEmpty() ? QStringLiteral("Журнал недоступен.") : journalProblem_);
        return;
    }
    if (!teacherView_)
        teacherView_ = new TeacherView(*journal_);
    teacherView_->show();
    teacherView_->raise();
    teacherView_->activateWindow();
}

std::vector<ChoiceButton*>* TrainerWindow::focusedList() {
    QWidget* focused = focusWidget();
    switch (session_.stage()) {
    case Stage::Start:
        return &media_;
    case Stage::Reactions:
        for (ChoiceButton* b : cathodeReactions_)
            if (b == focused)
                return &cathodeReactions_;
        return session_.anodeReactionFound() && !session_.cathodeReactionFound() ? &cathodeReactions_
                                                                                 : &anodeReactions_;
    case Stage::Overall:
        return &overall_;
    case Stage::Product:
        return &products_;
    default:
        return nullptr;
    }
}

void TrainerWindow::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key >= Qt::Key_1 && key <= Qt::Key_9) {
        std::vector<ChoiceButton*>* list = focusedList();
        const size_t index = static_cast<size_t>(key - Qt::Key_1);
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
            if (!session_.solved()) {
                checkCoefficients();
                return;
            }
            break;
        case Stage::Done:
            again_->click();
            return;
        default:
            break;
        }
        if (session_.solved()) {
            goOn();
            return;
        }
    }
    ui::Form::keyPressEvent(event);
}

} // namespace trainer

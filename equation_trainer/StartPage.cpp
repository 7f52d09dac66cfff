/*
 * Builds the first page: the name field, a button for each medium and the start button. The page
 * does not keep the chosen medium: a click goes out through OnMedium, and showMedium() marks the
 * button its caller names. The keys 1 and 2 pressed in the name field are passed to the window by
 * eventFilter(). rememberName() stores the name that the constructor reads for its completer, so
 * it is offered the next time the page is built.
 */
#include "StartPage.h"

#include "Session.h"
#include "TrainerLook.h"

#include "ui/Label.h"
#include "ui/SpeedButton.h"

#include <QCompleter>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSettings>

namespace trainer {

using namespace look;

namespace {
const QString kRemembered = QStringLiteral("student/name");
} // namespace

StartPage::StartPage(QWidget* parent) : QWidget(parent) {
    placePage(this, QStringLiteral("StartPage"));
    new ui::Label(this, QStringLiteral("NameLabel"), {20, 14}, arial(19, ui::clWhite),
                  QStringLiteral("Фамилия и имя:"));
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("Name"));
    name_->setGeometry(170, 8, 380, 34);
    name_->setFont(ui::makeFont(arial(19, ui::clBlack)));
    name_->setMaxLength(80);
    name_->setAccessibleName(QStringLiteral("Фамилия и имя"));
    // 1 and 2 choose the medium wherever the student is, the name field too: a name has no digits.
    name_->installEventFilter(this);
    // On a classroom computer the next student is someone else: the field starts empty every run, and
    // the name last given is only offered in the list that opens as it is typed.
    auto* remembered = new QCompleter(QSettings().value(kRemembered).toStringList(), name_);
    remembered->setCaseSensitivity(Qt::CaseInsensitive);
    name_->setCompleter(remembered);
    // Enter in the name field does the same as the start button.
    connect(name_, &QLineEdit::returnPressed, this, [this] {
        if (OnStart)
            OnStart();
    });
    new ui::Label(this, QStringLiteral("MediumLabel"), {20, 70}, arial(19, ui::clWhite),
                  QStringLiteral("Вид деполяризации:"));
    // The order must follow the values of chem::Medium, because showMedium() compares a button's
    // position with the enumerator.
    const std::pair<chem::Medium, QString> media[] = {
        {chem::Medium::Oxygen, QStringLiteral("(нейтральная среда):   ")},
        {chem::Medium::Hydrogen, QStringLiteral("(раствор H_2SO_4):   ")},
    };
    for (const auto& [medium, where] : media) {
        // The size before the push is the new button's index: 0 and then 1, which puts the buttons
        // at 96 and 152 and numbers them 1 and 2.
        const int i = static_cast<int>(media_.size());
        auto* choice = new ChoiceButton(this, QStringLiteral("Medium%1").arg(i + 1),
                                        {16, 96 + 56 * i, 740, 48}, formulaFace(20));
        choice->setAnswer(i + 1, chem::mediumName(medium) + QLatin1Char(' ') + where +
                                     chem::cathodeReaction(medium));
        // The medium is copied into the handler, since the loop variable is gone by the time of a
        // click.
        connect(choice, &QAbstractButton::clicked, this, [this, m = medium] {
            if (OnMedium)
                OnMedium(m);
        });
        media_.push_back(choice);
    }
    begin_ = button(this, QStringLiteral("StartButton"), {16, 220, 160, 38}, QStringLiteral("Начать"));
    begin_->OnClick = [this] {
        if (OnStart)
            OnStart();
    };
    // Both labels come from the same markRule() text as on the result page, split at its newline.
    new ui::Label(this, QStringLiteral("StartMarkRule"), {16, 286}, arial(15, kHintColour),
                  markRule().section(QLatin1Char('\n'), 0, 0));
    new ui::Label(this, QStringLiteral("StartMarkRule2"), {16, 306}, arial(15, kHintColour),
                  markRule().section(QLatin1Char('\n'), 1, 1));
    // Tab goes from the name to the first medium and then to the second; both buttons must exist
    // by now.
    setTabOrder(name_, media_[0]);
    setTabOrder(media_[0], media_[1]);
}

QString StartPage::typedName() const {
    return name_->text();
}

// An empty value clears the mark from both buttons.
void StartPage::showMedium(std::optional<chem::Medium> medium) {
    for (size_t i = 0; i < media_.size(); ++i) {
        const bool chosen = medium && static_cast<int>(i) == static_cast<int>(*medium);
        // The look of a right answer serves here only to show the choice; nothing is judged on
        // this page.
        media_[i]->setVerdict(chosen ? ChoiceButton::Verdict::Right : ChoiceButton::Verdict::None);
        if (chosen)
            media_[i]->setAccessibleDescription(QStringLiteral("выбрано"));
    }
}

bool StartPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == name_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag is masked out, so digits from the numeric keypad count as well; with
        // Ctrl, Alt or Shift held the key goes to the field as usual.
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (plain && (key->key() == Qt::Key_1 || key->key() == Qt::Key_2)) {
            // The window chooses the medium by its number, as it does from every other control.
            QCoreApplication::sendEvent(window(), event);
            // Stops the event here, so the digit does not get into the name.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void StartPage::rememberName(const QString& name) {
    // The list of one replaces what was stored, so only the last name is offered. It is a list
    // because the completer reads it as one.
    QSettings().setValue(kRemembered, QStringList{name});
}

void StartPage::focusName() {
    name_->setFocus();
}

} // namespace trainer

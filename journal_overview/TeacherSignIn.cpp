/*
 * Asks the teacher for a password, and for a login too when the journal is on a server, then has
 * the journal thread open the journal. submit() packs the whole check into an opener function that
 * either returns an open journal or throws a JournalError. The thread's answer comes back through
 * one of two callbacks: success calls OnOpened, failure goes to refused(), and both make the
 * button usable again. Whether login_ exists is what tells the two kinds of journal apart after
 * construction.
 */
#include "TeacherSignIn.h"

#include "JournalThread.h"

#include "journal/OpenStore.h"
#include "journal/PostgresJournal.h"
#include "journal/SqliteJournal.h"
#include "journal/TeacherPassword.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace overview {

TeacherSignIn::TeacherSignIn(QWidget* parent, const journal::Settings& settings, JournalThread& thread)
    : QWidget(parent), settings_(settings), thread_(thread) {
    setObjectName(QStringLiteral("TeacherSignIn"));
    const bool onServer = settings.store == journal::Store::Postgresql;
    auto* prompt =
        new QLabel(onServer ? QStringLiteral("Журнал класса на сервере. Войдите под именем учителя:")
                            : QStringLiteral("Журнал на этом компьютере. Пароль учителя:"),
                   this);
    auto* column = new QVBoxLayout(this);
    column->addStretch();
    column->addWidget(prompt);
    // The login field is made for a server journal alone; everything later that tests login_ is
    // really asking which kind of journal this is.
    if (onServer) {
        login_ = new QLineEdit(this);
        login_->setObjectName(QStringLiteral("Login"));
        login_->setPlaceholderText(QStringLiteral("имя учителя на сервере"));
        column->addWidget(login_);
        connect(login_, &QLineEdit::returnPressed, this, &TeacherSignIn::submit);
    }
    password_ = new QLineEdit(this);
    password_->setObjectName(QStringLiteral("Password"));
    password_->setEchoMode(QLineEdit::Password);
    password_->setPlaceholderText(QStringLiteral("пароль"));
    waiting_ = new QLabel(this);
    waiting_->setObjectName(QStringLiteral("SignInProgress"));
    refusal_ = new QLabel(this);
    refusal_->setObjectName(QStringLiteral("Refusal"));
    refusal_->setWordWrap(true);
    refusal_->setStyleSheet(QStringLiteral("color: #B00000"));
    auto* enter = enter_ = new QPushButton(QStringLiteral("Открыть журнал"), this);
    enter->setObjectName(QStringLiteral("EnterButton"));
    enter->setDefault(true);
    // A screen reader names each field by the words that ask for it.
    if (login_) {
        prompt->setBuddy(login_);
        password_->setAccessibleName(QStringLiteral("Пароль учителя"));
    } else {
        prompt->setBuddy(password_);
    }
    column->addWidget(password_);
    column->addWidget(waiting_);
    column->addWidget(refusal_);
    column->addWidget(enter);
    column->addStretch();
    column->setContentsMargins(200, 20, 200, 20);
    connect(password_, &QLineEdit::returnPressed, this, &TeacherSignIn::submit);
    connect(enter, &QPushButton::clicked, this, &TeacherSignIn::submit);
    // Problems found in the settings are shown before any attempt; the next attempt that goes
    // ahead clears them.
    if (!settings.problems.isEmpty())
        refusal_->setText(settings.problems.join(QLatin1Char('\n')));
}

void TeacherSignIn::submit() {
    // Return in a field reaches this method even while the button is disabled, so a second request
    // is turned away here.
    if (thread_.busy())
        return;
    const QString password = password_->text();
    // The field is emptied on every attempt, even one that stops at a missing login, so the
    // password has to be typed again each time.
    password_->clear();
    JournalThread::Opener opener;
    if (login_) {
        const QString login = login_->text().trimmed();
        if (login.isEmpty()) {
            refusal_->setText(QStringLiteral("Введите имя учителя."));
            return;
        }
        // Captures copies of the connection, login and password, not the widget, because the
        // function is handed over to run later and must not read the fields from there.
        opener = [connection = settings_.connection, login, password]() -> std::unique_ptr<journal::Journal> {
            auto journal = std::make_unique<journal::PostgresJournal>(connection, login, password);
            // A login the server lets in but not read from (a student's) is refused here, not
            // shown an empty class.
            journal::Filter nothing;
            // A range of a single day long past keeps the query small. Its result is dropped: what
            // matters is whether reading throws.
            nothing.from = nothing.to = QDate(1970, 1, 1);
            journal->finalTestResults(nothing);
            return journal;
        };
    } else {
        opener = [password]() -> std::unique_ptr<journal::Journal> {
            auto local = std::make_unique<journal::SqliteJournal>(journal::localJournalPath());
            const journal::TeacherAccess access(*local);
            // Asked before unlock(), so that a journal with no password yet gets an explanation of
            // where to set one instead of being told the password is wrong.
            if (!access.passwordSet())
                throw journal::JournalError(
                    journal::JournalError::Refused,
                    QStringLiteral("Пароль учителя ещё не задан: его задают в тренажёре, "
                                   "кнопкой журнала учителя."));
            if (!access.unlock(password))
                throw journal::JournalError(journal::JournalError::Refused,
                                            QStringLiteral("Пароль неверен."));
            return local;
        };
    }
    // From here the attempt is under way: the old refusal goes, the progress line appears and the
    // button is locked until one of the callbacks below releases it.
    refusal_->clear();
    waiting_->setText(login_ ? QStringLiteral("Подключение к серверу журнала…")
                             : QStringLiteral("Проверка пароля…"));
    enter_->setEnabled(false);
    thread_.open(
        std::move(opener), this,
        [this] {
            enter_->setEnabled(true);
            waiting_->clear();
            if (OnOpened)
                OnOpened();
        },
        [this](const journal::JournalError& error) { refused(error); });
}

// Undoes the waiting state just as the success callback does, so the teacher can try again.
void TeacherSignIn::refused(const journal::JournalError& error) {
    enter_->setEnabled(true);
    waiting_->clear();
    QString text = error.message();
    // Only an unreachable server points to the settings file, since a wrong address there may be
    // the cause; a rejected login or password shows its own message alone. Without a known file
    // there is nothing to name.
    if (login_ && error.kind() == journal::JournalError::Unreachable && !settings_.connectionFile.isEmpty())
        text += QStringLiteral("\nСервер журнала задан в файле %1, раздел [journal], ключ connection.")
                    .arg(settings_.connectionFile);
    refusal_->setText(text);
}

} // namespace overview

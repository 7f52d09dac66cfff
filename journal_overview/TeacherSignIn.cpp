#include "TeacherSignIn.h"

#include "journal/OpenStore.h"
#include "journal/PostgresJournal.h"
#include "journal/SqliteJournal.h"
#include "journal/TeacherPassword.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace overview {

TeacherSignIn::TeacherSignIn(QWidget* parent, const journal::Settings& settings)
    : QWidget(parent), settings_(settings) {
    setObjectName(QStringLiteral("TeacherSignIn"));
    const bool onServer = settings.store == journal::Store::Postgresql;
    auto* prompt =
        new QLabel(onServer ? QStringLiteral("Журнал класса на сервере. Войдите под именем учителя:")
                            : QStringLiteral("Журнал на этом компьютере. Пароль учителя:"),
                   this);
    auto* column = new QVBoxLayout(this);
    column->addStretch();
    column->addWidget(prompt);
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
    refusal_ = new QLabel(this);
    refusal_->setObjectName(QStringLiteral("Refusal"));
    refusal_->setWordWrap(true);
    refusal_->setStyleSheet(QStringLiteral("color: #B00000"));
    auto* enter = new QPushButton(QStringLiteral("Открыть журнал"), this);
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
    column->addWidget(refusal_);
    column->addWidget(enter);
    column->addStretch();
    column->setContentsMargins(200, 20, 200, 20);
    connect(password_, &QLineEdit::returnPressed, this, &TeacherSignIn::submit);
    connect(enter, &QPushButton::clicked, this, &TeacherSignIn::submit);
    if (!settings.problems.isEmpty())
        refusal_->setText(settings.problems.join(QLatin1Char('\n')));
}

void TeacherSignIn::submit() {
    const QString password = password_->text();
    password_->clear();
    try {
        std::unique_ptr<journal::Journal> journal;
        if (login_) {
            if (login_->text().trimmed().isEmpty()) {
                refusal_->setText(QStringLiteral("Введите имя учителя."));
                return;
            }
            journal = std::make_unique<journal::PostgresJournal>(settings_.connection,
                                                                 login_->text().trimmed(), password);
            // A login the server lets in but not read from (a student's) is refused here, not
            // shown an empty class.
            journal::Filter nothing;
            nothing.from = nothing.to = QDate(1970, 1, 1);
            journal->finalTestResults(nothing);
        } else {
            auto local = std::make_unique<journal::SqliteJournal>(journal::localJournalPath());
            const journal::TeacherAccess access(*local);
            if (!access.passwordSet()) {
                refusal_->setText(
                    QStringLiteral("Пароль учителя ещё не задан: его задают в тренажёре, кнопкой "
                                   "журнала учителя."));
                return;
            }
            if (!access.unlock(password)) {
                refusal_->setText(QStringLiteral("Пароль неверен."));
                return;
            }
            journal = std::move(local);
        }
        refusal_->clear();
        if (OnOpened)
            OnOpened(std::move(journal));
    } catch (const journal::JournalError& error) {
        QString text = error.message();
        if (login_ && error.kind() == journal::JournalError::Unreachable &&
            !settings_.connectionFile.isEmpty())
            text += QStringLiteral("\nСервер журнала задан в файле %1, раздел [journal], ключ connection.")
                        .arg(settings_.connectionFile);
        refusal_->setText(text);
    }
}

} // namespace overview

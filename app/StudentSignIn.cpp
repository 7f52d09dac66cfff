#include "StudentSignIn.h"

#include "journal/StudentName.h"

#include "ui/Messages.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace app {

namespace {

// The course's own look: white Arial on the dark blue of its screens.
const char* const kStyle = "QDialog { background: #2A547F; }"
                           "QLabel { color: white; font-family: Arial; font-size: 17px; }"
                           "QLineEdit { font-family: Arial; font-size: 17px; }"
                           "QPushButton { font-family: Arial; font-size: 16px; color: navy; }";

} // namespace

StudentSignIn::StudentSignIn(QWidget* over) : QDialog(over) {
    setObjectName(QStringLiteral("StudentSignIn"));
    setWindowTitle(QStringLiteral("Итоговый тест"));
    setStyleSheet(QString::fromLatin1(kStyle));
    setWindowModality(Qt::WindowModal);

    auto* intro = new QLabel(QStringLiteral("Результат теста будет записан в журнал учителя."), this);
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("NameEdit"));
    name_->setMaxLength(120);
    class_ = new QLineEdit(this);
    class_->setObjectName(QStringLiteral("ClassEdit"));
    class_->setMaxLength(20);
    auto* start = new QPushButton(QStringLiteral("Начать тест"), this);
    start->setObjectName(QStringLiteral("StartButton"));
    start->setDefault(true);
    connect(start, &QPushButton::clicked, this, &StudentSignIn::accept);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Фамилия и имя:"), name_);
    fields->addRow(QStringLiteral("Класс:"), class_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(fields);
    layout->addWidget(start, 0, Qt::AlignRight);
    setTabOrder(name_, class_);
    setTabOrder(class_, start);
    name_->setFocus();
}

void StudentSignIn::accept() {
    // The same rules as the trainer's and the server's: a name and a class must show as themselves
    // in the teacher's journal, and a name holds a letter. Both are kept with their blanks trimmed
    // and collapsed, as the trainer keeps a name: "Иванова  Мария" is found as "Иванова Мария".
    for (QLineEdit* field : {name_, class_})
        if (journal::hasHiddenCharacters(field->text()) || journal::hasPiledMarks(field->text())) {
            ui::showMessage(QStringLiteral("В поле есть невидимые или управляющие символы (они бывают в "
                                           "скопированном тексте). Введите его с клавиатуры заново."));
            field->setFocus();
            return;
        }
    const journal::StudentName name = journal::checkStudentName(name_->text());
    if (!name.refusal.isEmpty()) {
        ui::showMessage(QString(name.refusal).replace(QStringLiteral("\\\\"), QStringLiteral(" ")));
        name_->setFocus();
        return;
    }
    const QString student = name.name;
    const QString className = class_->text().simplified();
    if (student.isEmpty()) {
        ui::showMessage(QStringLiteral("Введите фамилию и имя."));
        name_->setFocus();
        return;
    }
    if (className.isEmpty()) {
        ui::showMessage(QStringLiteral("Введите класс."));
        class_->setFocus();
        return;
    }
    QDialog::accept();
    if (OnSigned)
        OnSigned(student, className);
}

} // namespace app

/*
 * Shows a modal question and returns true only when the leaving button was the one chosen.
 */
#include "LeaveQuestion.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace trainer {

bool leaveWithoutRecording(QWidget* parent, int mark) {
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(),
                    QStringLiteral("Результат попытки (оценка «%1») не записан в журнал учителя.\n"
                                   "Выйти без записи?")
                        .arg(mark),
                    QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("LeaveQuestion"));
    QPushButton* leave = box.addButton(QStringLiteral("Да, выйти"), QMessageBox::YesRole);
    QPushButton* stay = box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
    leave->setObjectName(QStringLiteral("Leave"));
    stay->setObjectName(QStringLiteral("Stay"));
    box.setDefaultButton(stay);
    // Enter falls on "Нет" by default, and Escape or closing the box counts as it too, so leaving
    // takes a deliberate choice.
    box.setEscapeButton(stay);
    box.exec();
    // The buttons belong to the box, so the pointers are compared while it is still alive.
    return box.clickedButton() == leave;
}

} // namespace trainer

/*
 * Runs a modal warning box and compares the clicked button with the yes button, so Escape or
 * closing the window gives false, just like a click on no.
 */
#include "AskedToGo.h"

#include <QMessageBox>
#include <QPushButton>

namespace overview {

bool askedToGo(QWidget* parent, const QString& objectName, const QString& title, const QString& text,
               const QString& yes, const QString& no) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent);
    box.setObjectName(objectName);
    QPushButton* go = box.addButton(yes, QMessageBox::DestructiveRole);
    box.setDefaultButton(box.addButton(no, QMessageBox::RejectRole));
    box.exec();
    return box.clickedButton() == go;
}

} // namespace overview

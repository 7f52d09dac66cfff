#pragma once

#include "StudentPage.h"

#include <QDialog>

class QListWidget;
class QPushButton;

namespace overview {

// The teacher picks which of a student's records to remove from the journal for good (a junk
// record a student sent): each test and attempt with its day, mark and computer, none ticked; the
// button says how many go, and a last question lists them before anything goes.
class RemoveRecordsDialog final : public QDialog {
public:
    RemoveRecordsDialog(QWidget* parent, const StudentRecords& records);

    QStringList chosen() const;
    QListWidget* records() const { return list_; }
    QPushButton* removeButton() const { return remove_; }

private:
    void recount();
    void confirm();

    QString student_;
    QListWidget* list_;
    QPushButton* remove_;
};

} // namespace overview

#pragma once

#include "StudentPage.h"

#include "journal/Delivery.h"

#include <QDialog>

#include <vector>

class QListWidget;
class QPushButton;

namespace overview {

// What the teacher may tick to remove: a line (or two) about the record, and its id; a record
// with no id is listed but cannot be removed from here.
struct RemovalChoice {
    QString text;
    QString id;
};

// What the dialog says: its title, the line above the list, and how the last question names the
// records that go ("записи ученика Иванова Мария").
struct RemovalWording {
    QString title;
    QString intro;
    QString whose;
};

// The teacher picks which records to remove from the journal for good (a junk record a student
// sent, a record the server set aside): each with what it is, none ticked; the button says how
// many go, and a last question lists them before anything goes.
class RemoveRecordsDialog final : public QDialog {
public:
    RemoveRecordsDialog(QWidget* parent, const RemovalWording& wording,
                        const std::vector<RemovalChoice>& choices);

    QStringList chosen() const;
    QListWidget* records() const { return list_; }
    QPushButton* removeButton() const { return remove_; }

private:
    void recount();
    void confirm();

    QString whose_;
    QListWidget* list_;
    QPushButton* remove_;
};

// A student's final tests and trainer attempts, with their day, mark and computer.
RemovalWording studentRemovalWording(const StudentRecords& records);
std::vector<RemovalChoice> studentRemovalChoices(const StudentRecords& records);

// The records the server set aside: when, what, whose, from which computer, and why.
std::vector<RemovalChoice> setAsideChoices(const std::vector<journal::SetAsideRecord>& records);

} // namespace overview

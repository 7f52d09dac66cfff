#pragma once

#include "journal/Delivery.h"

#include <QDateTime>
#include <QDialog>

class QDateTimeEdit;
class QPushButton;

namespace overview {

// A burst of junk from one classroom computer, removed at once: every record the computer sent
// under its class login between two moments of the server's clock (the last hour unless the
// teacher says otherwise), once a last question naming the computer and the moments is answered.
class RemoveBurstDialog final : public QDialog {
public:
    RemoveBurstDialog(QWidget* parent, const journal::ComputerStatus& computer, const QDateTime& now);

    QDateTime from() const;
    QDateTime to() const;
    QPushButton* removeButton() const { return remove_; }

private:
    void confirm();

    journal::ComputerStatus computer_;
    QDateTimeEdit* from_;
    QDateTimeEdit* to_;
    QPushButton* remove_;
};

// Whether the teacher, told what it means, still wants the computer off the list.
bool confirmComputerRemoval(QWidget* parent, const journal::ComputerStatus& computer);

} // namespace overview

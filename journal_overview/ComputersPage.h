#pragma once

#include "journal/Delivery.h"

#include <QDateTime>
#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace overview {

// What a computer's last report says, for the teacher: nothing wrong, or what to look at.
struct ComputerState {
    enum Level { Fine, Waiting, Problem };
    Level level = Fine;
    QString text;
};
// Silent for over a day, records waiting or set aside, a damaged outbox: each is said.
ComputerState stateOf(const journal::ComputerStatus& computer, const QDateTime& now);

// The school's classroom computers, a row each as its program last reported: the account, the
// last contact, the records waiting and those the server set aside, and any trouble with the
// computer's outbox; the ones to look at first.
class ComputersPage final : public QWidget {
public:
    explicit ComputersPage(QWidget* parent);

    void show(std::vector<journal::ComputerStatus> computers, const QDateTime& now);
    void clear(const QString& why);

    QTableWidget* table() const { return table_; }
    QLabel* summary() const { return summary_; }
    QPushButton* removeBurstButton() const { return removeBurst_; }
    QPushButton* removeComputerButton() const { return removeComputer_; }

    // The records the computer of the current row sent between two moments, to remove for good;
    // and the computer itself, to take off the list. Both asked and confirmed here first.
    std::function<void(const journal::ComputerStatus& computer, const QDateTime& from, const QDateTime& to)>
        OnRemoveBurst;
    std::function<void(const journal::ComputerStatus& computer)> OnRemoveComputer;

private:
    const journal::ComputerStatus* current() const;

    QLabel* summary_;
    QTableWidget* table_;
    QPushButton* removeBurst_;
    QPushButton* removeComputer_;
    std::vector<journal::ComputerStatus> shown_;
};

} // namespace overview

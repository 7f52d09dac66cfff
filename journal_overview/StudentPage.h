#pragma once

#include "journal/ClassOverview.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace overview {

class FormulaBrowser;
class MarksChart;

// One student's records, read afresh: every final test with the options chosen beside the right
// ones and the questions' text, every trainer attempt with its steps, and the marks over time.
struct StudentRecords {
    journal::StudentRow row;
    std::vector<journal::FinalTestResult> tests; // oldest first
    std::vector<journal::Attempt> attempts;
};

// Whose records a row of the overview holds: its class (with the trainer's attempts, which carry
// none) and the names it was typed as, over every day.
journal::Filter recordsOf(const journal::StudentRow& row);

class StudentPage final : public QWidget {
public:
    explicit StudentPage(QWidget* parent);

    void show(const StudentRecords& records);
    void clear(const QString& why);

    // Asks which of the records shown go, and hands them to OnRemove (nothing where none is shown).
    void chooseToRemove();
    // The records the teacher chose, in the dialog "Удалить записи…", to remove for good.
    std::function<void(const journal::StudentRow& row, const QStringList& ids)> OnRemove;

    QLabel* title() const { return title_; }
    QPushButton* removeButton() const { return remove_; }
    FormulaBrowser* tests() const { return tests_; }
    QTableWidget* attempts() const { return attempts_; }
    MarksChart* marks() const { return marks_; }

private:
    QLabel* title_;
    QPushButton* remove_;
    std::optional<StudentRecords> shown_;
    MarksChart* marks_;
    FormulaBrowser* tests_;
    QTableWidget* attempts_;
};

} // namespace overview

#pragma once

#include "journal/ClassFigures.h"

#include <QWidget>

class QLabel;
class QTableWidget;

namespace overview {

class FormulaBrowser;

// The final test's item analysis: the test's figures, a row per question with its facility,
// discrimination and options chosen and the marks it earns (the rules below), and the question
// chosen in full: its text and options as the course shows them, each option's share, and who
// chose each wrong one.
class ItemAnalysisPage final : public QWidget {
public:
    explicit ItemAnalysisPage(QWidget* parent);

    void show(const journal::ClassFigures& figures);
    // Shows question 1 to 11 in full.
    void choose(int question);

    QTableWidget* questionTable() const { return questions_; }
    FormulaBrowser* detail() const { return detail_; }
    QLabel* warning() const { return warning_; }

private:
    void showDetail();

    journal::ClassFigures figures_;
    QTableWidget* test_;
    QLabel* warning_;
    QTableWidget* questions_;
    FormulaBrowser* detail_;
};

} // namespace overview

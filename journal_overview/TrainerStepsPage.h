#pragma once

#include "journal/ClassFigures.h"

#include <QWidget>

class QTableWidget;
class QTextBrowser;

namespace overview {

// The trainer's steps: a row per step with the share right at the first try, and the step chosen in
// full: who missed it and how it went at each couple of metals.
class TrainerStepsPage final : public QWidget {
public:
    explicit TrainerStepsPage(QWidget* parent);

    void show(const journal::ClassFigures& figures);
    void choose(int step);

    QTextBrowser* detail() const { return detail_; }

private:
    void showDetail();

    journal::ClassFigures figures_;
    QTableWidget* steps_;
    QTextBrowser* detail_;
};

} // namespace overview

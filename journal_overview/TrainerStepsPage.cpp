/*
 * Fills a table with one row per judged step and shows the chosen step in full below it. show()
 * keeps a copy of the figures, rebuilds the rows and brings the choice back. A new selection,
 * choose() and show() all end in showDetail(), which reads the step from the table and its figures
 * from the stored copy.
 */
#include "TrainerStepsPage.h"

#include "QuestionDetail.h"
#include "Tables.h"

#include "journal/CsvExport.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace overview {

namespace {

enum StepColumn { Step, Right, Missed };

} // namespace

TrainerStepsPage::TrainerStepsPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TrainerStepsPage"));
    steps_ = makeTable(this, "StepFigures", QStringLiteral("Шаги тренажёра"),
                       {QStringLiteral("Шаг"), QStringLiteral("Верно с первой попытки"),
                        QStringLiteral("Учеников ошибались")});
    detail_ = new QTextBrowser(this);
    detail_->setObjectName(QStringLiteral("StepDetail"));
    detail_->setAccessibleName(QStringLiteral("Выбранный шаг"));
    detail_->setTabChangesFocus(true);
    // The steps in their order in the trainer until the teacher sorts them.
    steps_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    auto* column = new QVBoxLayout(this);
    column->addWidget(steps_);
    column->addWidget(detail_, 1);
    connect(steps_, &QTableWidget::itemSelectionChanged, this, &TrainerStepsPage::showDetail);
}

void TrainerStepsPage::show(const journal::ClassFigures& figures) {
    figures_ = figures;
    // Read before the rows are replaced. The choice is kept as a step number, since sorting may
    // have put the step in another row.
    const std::optional<int> chosen = currentKey(*steps_, Step);
    // With sorting on, filling a cell of the sorted column could move its row at once, and the
    // cells that follow would land in another step's row.
    steps_->setSortingEnabled(false);
    steps_->setRowCount(journal::kJudgedSteps);
    for (int step = 0; step < journal::kJudgedSteps; ++step) {
        int missed = 0;
        // A student counts once, however often the step went wrong: 5 attempts with 4 right add
        // one, 5 with none right add one too, and no attempts add nothing.
        for (const journal::StudentRow& row : figures.overview.rows)
            missed += row.attempts > row.stepsRight[static_cast<size_t>(step)] ? 1 : 0;
        auto* name = textItem(journal::stepTitle(step));
        // The row stops matching the step number once the table is sorted, so the number travels
        // with the item.
        name->setData(Qt::UserRole, step);
        steps_->setItem(step, Step, name);
        const std::optional<double> share = figures.shares.steps[static_cast<size_t>(step)];
        steps_->setItem(step, Right, new NumberItem(share ? percentOf(*share) : QStringLiteral("—"), share));
        steps_->setItem(step, Missed, new NumberItem(QString::number(missed), missed));
    }
    steps_->setSortingEnabled(true);
    fitToContents(*steps_);
    if (chosen)
        choose(*chosen);
    else
        showDetail();
}

void TrainerStepsPage::choose(int step) {
    chooseRowOf(*steps_, Step, step);
    // Called here too, because choosing the row already selected sends no signal, while figures_
    // may have changed under it.
    showDetail();
}

void TrainerStepsPage::showDetail() {
    const std::optional<int> step = currentKey(*steps_, Step);
    if (!step) {
        detail_->setHtml(
            QStringLiteral("<p>Выберите шаг в таблице, чтобы увидеть, кто на нём ошибался и на каких "
                           "парах металлов.</p>"));
        return;
    }
    detail_->setHtml(stepDetail(figures_, *step));
}

} // namespace overview

#pragma once

#include "journal/ClassOverview.h"

#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QTableWidget;

namespace overview {

class SharesChart;

// The class at a glance: filters by class, name and days; a row per student with the latest
// final test's mark, date and eleven ticks or crosses, the trainer's attempts and best mark; the
// chart of right answers; and both kinds of record exported for a spreadsheet.
class OverviewPage final : public QWidget {
public:
    explicit OverviewPage(QWidget* parent);

    void setJournal(std::unique_ptr<journal::Journal> journal);
    // Reads the journal afresh with the filters as they are; on failure the table is emptied and
    // the reason shown.
    void refresh();

    // Where an export goes; by default the teacher chooses in a file dialog. Empty: not exported.
    std::function<QString(const QString& title, const QString& suggested)> chooseFile;

    QTableWidget* table() const { return table_; }
    SharesChart* chart() const { return chart_; }
    QLabel* status() const { return status_; }

private:
    void exportRecords(bool finalTests);
    std::optional<journal::Filter> filter();

    std::unique_ptr<journal::Journal> journal_;
    QLineEdit* class_;
    QLineEdit* name_;
    QLineEdit* from_;
    QLineEdit* to_;
    QTableWidget* table_;
    SharesChart* chart_;
    QLabel* status_;
    std::optional<journal::Filter> shown_; // the filter of what is shown, which an export writes
};

} // namespace overview

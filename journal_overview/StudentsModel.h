#pragma once

#include "journal/ClassOverview.h"

#include <QAbstractTableModel>

namespace overview {

// The students' table: a row per student with the mark of the test that counts, its date and
// eleven ticks or crosses, the tests taken, the trainer's attempts and best mark, and where the
// class has a list, whether the name is on it. Sorted by any column.
class StudentsModel final : public QAbstractTableModel {
public:
    enum Column {
        Name,
        Class,
        Mark,
        Date,
        FirstQuestion,
        Tests = FirstQuestion + journal::kFinalQuestions,
        Attempts,
        BestMark,
        Note,
        Columns
    };

    explicit StudentsModel(QObject* parent);

    void setRows(std::vector<journal::StudentRow> rows, journal::WhichTest which);
    const journal::StudentRow& rowAt(int row) const { return rows_[static_cast<size_t>(row)]; }
    // The question a column shows, 1 to 11; 0 for the other columns.
    static int questionOf(int column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    QVariant display(const journal::StudentRow& row, int column) const;

    std::vector<journal::StudentRow> rows_;
    journal::WhichTest which_ = journal::WhichTest::First;
};

} // namespace overview

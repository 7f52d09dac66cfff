#pragma once

#include <QString>
#include <QStringList>
#include <QTableWidgetItem>

#include <initializer_list>
#include <optional>

class QTableView;
class QTableWidget;
class QWidget;

// What the overview's tables have in common: read-only, sortable, named for a screen reader, and
// numbers written the Russian way (0,42) but sorted as numbers.
namespace overview {

QTableWidget* makeTable(QWidget* parent, const char* name, const QString& accessibleName,
                        const QStringList& headings);
// A row a line high, no row numbers.
void compactRows(QTableView& table);
// Every column as wide as what it shows, but a column of names or computers no wider than a long
// name: one name typed a hundred letters long must not push the marks out of sight. What is cut
// ends in "…"; the whole text stays in the cell, read by a screen reader and in its tooltip.
void fitColumns(QTableView& table, std::initializer_list<int> namedColumns);
// A small table of figures that shows them all without scrolling.
void fitToContents(QTableWidget& table);

// What a table's rows stand for is kept in a column's UserRole (a question's number, a step):
// the current row's, or `none`; and the row that stands for `value` made the current one.
std::optional<int> currentKey(const QTableWidget& table, int column);
void chooseRowOf(QTableWidget& table, int column, int value);

// A cell that sorts by its number, whatever its text says ("42 %", "—" for none).
class NumberItem final : public QTableWidgetItem {
public:
    NumberItem(const QString& text, std::optional<double> value);
    bool operator<(const QTableWidgetItem& other) const override;
};

QTableWidgetItem* textItem(const QString& text);

// 0,42 ; the share as 42 %.
QString decimal(double value, int decimals = 2);
QString percentOf(double share);
QString decimalOrDash(const std::optional<double>& value, int decimals = 2);

} // namespace overview

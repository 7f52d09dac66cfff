/*
 * Builds the read-only tables of figures and sizes them, and gives their cells a sort order and a
 * number format. The functions share one convention: the value behind a cell lies in its UserRole,
 * where NumberItem writes it and compares by it, and where currentKey() and chooseRowOf() look for
 * it. The sizing functions measure the cells present at the time, so they are called after a table
 * is filled.
 */
#include "Tables.h"

#include <QHeaderView>
#include <QLocale>
#include <QTableWidget>

#include <algorithm>

namespace overview {

QTableWidget* makeTable(QWidget* parent, const char* name, const QString& accessibleName,
                        const QStringList& headings) {
    auto* table = new QTableWidget(0, int(headings.size()), parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setAccessibleName(accessibleName);
    table->setHorizontalHeaderLabels(headings);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table for the next control instead of walking through its cells.
    table->setTabKeyNavigation(false);
    compactRows(*table);
    table->horizontalHeader()->setHighlightSections(false);
    // Set before sorting is switched on, because switching it on sorts at once by the indicator's
    // column. With sorting on, setting a cell in the sorted column can move its row, so code that
    // fills several cells of a row should turn sorting off meanwhile.
    table->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    table->setSortingEnabled(true);
    return table;
}

void compactRows(QTableView& table) {
    table.verticalHeader()->hide();
    table.verticalHeader()->setDefaultSectionSize(table.fontMetrics().height() + 10);
    table.setWordWrap(false);
}

void fitColumns(QTableView& table, std::initializer_list<int> namedColumns) {
    table.resizeColumnsToContents();
    // About thirty letters: a surname, a first name and a patronymic.
    const int widest = 30 * table.fontMetrics().averageCharWidth();
    for (const int column : namedColumns)
        table.setColumnWidth(column, std::min(table.columnWidth(column), widest));
}

void fitToContents(QTableWidget& table) {
    table.resizeColumnsToContents();
    int width = 2 * table.frameWidth();
    for (int c = 0; c < table.columnCount(); ++c)
        width += table.columnWidth(c);
    int height = 2 * table.frameWidth() +
                 (table.horizontalHeader()->isHidden() ? 0 : table.horizontalHeader()->sizeHint().height());
    for (int r = 0; r < table.rowCount(); ++r)
        height += table.rowHeight(r);
    table.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table.setFixedSize(width, height);
}

// A cell that has no UserRole value yields 0, not `none`, so the column must be one that carries
// keys.
std::optional<int> currentKey(const QTableWidget& table, int column) {
    const int row = table.currentRow();
    if (row < 0 || !table.item(row, column))
        return std::nullopt;
    return table.item(row, column)->data(Qt::UserRole).toInt();
}

// The search runs through all rows: if several carry the value, the last ends up current, and if
// none does, the selection stays as it was.
void chooseRowOf(QTableWidget& table, int column, int value) {
    for (int row = 0; row < table.rowCount(); ++row)
        if (table.item(row, column) && table.item(row, column)->data(Qt::UserRole).toInt() == value) {
            table.selectRow(row);
            table.setCurrentCell(row, column);
        }
}

NumberItem::NumberItem(const QString& text, std::optional<double> value) : QTableWidgetItem(text) {
    setData(Qt::UserRole, value ? QVariant(*value) : QVariant());
    setTextAlignment(Qt::AlignCenter);
}

bool NumberItem::operator<(const QTableWidgetItem& other) const {
    const QVariant mine = data(Qt::UserRole);
    const QVariant theirs = other.data(Qt::UserRole);
    // Nothing sorts below every number.
    if (!mine.isValid() || !theirs.isValid())
        return !mine.isValid() && theirs.isValid();
    return mine.toDouble() < theirs.toDouble();
}

QTableWidgetItem* textItem(const QString& text) {
    return new QTableWidgetItem(text);
}

QString decimal(double value, int decimals) {
    return QLocale(QLocale::Russian, QLocale::Russia).toString(value, 'f', decimals);
}

// Rounds to whole per cent: 0.416 gives "42 %".
QString percentOf(double share) {
    return QStringLiteral("%1 %").arg(qRound(share * 100));
}

QString decimalOrDash(const std::optional<double>& value, int decimals) {
    return value ? decimal(*value, decimals) : QStringLiteral("—");
}

} // namespace overview

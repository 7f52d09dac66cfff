#pragma once

#include <QAccessible>
#include <QPointer>
#include <QRect>
#include <QStringList>

#include <functional>
#include <vector>

namespace ui {

class Image;

// A picture that shows a table, read by a screen reader as that table: its column headings, its
// rows of cell texts, how a synthesiser is to say them where that differs from how they are
// written (a formula in words), and where each cell lies on the picture (in its own pixels).
struct TableOverPicture {
    QStringList headings;
    std::vector<QStringList> rows;
    std::vector<QStringList> spoken; // row by row as `rows`; empty: the cells are said as written
    std::function<QRect(int row, int column)> cellPlace; // row -1: a heading
};
// The picture takes the keyboard focus, and the arrow keys (with Home, End, Page Up and Page Down)
// move it from cell to cell, a screen reader saying each cell with its column's heading.
void readAsTable(Image& picture, TableOverPicture table);
// The table a picture shows, if it was given one.
const TableOverPicture* tableOf(const QObject& picture);

// The table interface of such a picture: its headings, then its cells row by row, as the picture's
// accessible children. Cells are made when first asked for and live as long as this.
class AccessiblePictureTable final : public QAccessibleTableInterface {
public:
    AccessiblePictureTable(QAccessibleInterface& picture, Image& image);
    ~AccessiblePictureTable() override;
    AccessiblePictureTable(const AccessiblePictureTable&) = delete;
    AccessiblePictureTable& operator=(const AccessiblePictureTable&) = delete;

    const TableOverPicture& data() const;
    QAccessibleInterface& picture() const { return picture_; }
    Image* image() const { return image_; }

    int cellCount() const { return (rowCount() + 1) * columnCount(); }
    QAccessibleInterface* child(int index) const;
    int indexOfChild(const QAccessibleInterface* child) const;
    QAccessibleInterface* heading(int column) const { return cell(-1, column); }
    // The cell the keyboard is on, while the picture has the focus.
    QAccessibleInterface* current() const;

    int columnCount() const override { return static_cast<int>(data().headings.size()); }
    int rowCount() const override { return static_cast<int>(data().rows.size()); }
    QAccessibleInterface* cellAt(int row, int column) const override {
        return row >= 0 ? cell(row, column) : nullptr;
    }
    QString columnDescription(int column) const override;
    QString rowDescription(int) const override { return {}; }
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    QAccessibleInterface* cell(int row, int column) const;

    QAccessibleInterface& picture_;
    QPointer<Image> image_;
    mutable std::vector<QAccessible::Id> cells_; // by (row + 1) * columns + column; 0: not made yet
};

} // namespace ui

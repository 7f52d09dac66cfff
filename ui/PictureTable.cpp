#include "PictureTable.h"

#include "HelperObjects.h"
#include "Image.h"
#include "SpokenCaption.h"

namespace ui {

namespace {

class TableData final : public QObject {
public:
    TableData(QObject* picture, TableOverPicture shown) : QObject(picture), table(std::move(shown)) {}
    TableOverPicture table;
};

// One cell of a table drawn in a picture: its text, and its place on the picture.
class TableCell final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    TableCell(const AccessiblePictureTable& table, int row, int column)
        : table_(&table), picture_(table.image()), row_(row), column_(column) {}

    bool isValid() const override { return !picture_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return isValid() ? table_->picture().window() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return isValid() ? &table_->picture() : nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name || !isValid())
            return {};
        const TableOverPicture& table = table_->data();
        return spokenName(row_ < 0 ? table.headings.value(column_)
                                   : table.rows.at(static_cast<std::size_t>(row_)).value(column_));
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid() || !table_->data().cellPlace)
            return {};
        const QRect local = table_->data().cellPlace(row_, column_);
        return QRect(picture_->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override {
        return row_ < 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid() || !picture_->isVisible())
            state.invisible = true;
        state.readOnly = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                       : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        if (row_ < 0 || !isValid())
            return {};
        return {table_->heading(column_)};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    const AccessiblePictureTable* table_;
    QPointer<Image> picture_;
    int row_;
    int column_;
};

} // namespace

void readAsTable(Image& picture, TableOverPicture table) {
    delete helperOf<TableData>(picture);
    new TableData(&picture, std::move(table));
}

const TableOverPicture* tableOf(const QObject& picture) {
    const auto* data = helperOf<TableData>(picture);
    return data ? &data->table : nullptr;
}

AccessiblePictureTable::AccessiblePictureTable(QAccessibleInterface& picture, Image& image)
    : picture_(picture), image_(&image) {}

AccessiblePictureTable::~AccessiblePictureTable() {
    for (QAccessible::Id id : cells_)
        if (id)
            QAccessible::deleteAccessibleInterface(id);
}

const TableOverPicture& AccessiblePictureTable::data() const {
    static const TableOverPicture none;
    const TableOverPicture* table = image_ ? tableOf(*image_) : nullptr;
    return table ? *table : none;
}

QString AccessiblePictureTable::columnDescription(int column) const {
    return column >= 0 && column < columnCount() ? spokenName(data().headings.at(column)) : QString();
}

QAccessibleInterface* AccessiblePictureTable::cell(int row, int column) const {
    if (column < 0 || column >= columnCount() || row < -1 || row >= rowCount())
        return nullptr;
    cells_.resize(static_cast<std::size_t>(cellCount()), 0);
    QAccessible::Id& id = cells_[static_cast<std::size_t>((row + 1) * columnCount() + column)];
    if (!id)
        id = QAccessible::registerAccessibleInterface(new TableCell(*this, row, column));
    return QAccessible::accessibleInterface(id);
}

QAccessibleInterface* AccessiblePictureTable::child(int index) const {
    if (index < 0 || index >= cellCount())
        return nullptr;
    return cell(index / columnCount() - 1, index % columnCount());
}

int AccessiblePictureTable::indexOfChild(const QAccessibleInterface* child) const {
    for (std::size_t i = 0; i < cells_.size(); ++i)
        if (cells_[i] && QAccessible::accessibleInterface(cells_[i]) == child)
            return static_cast<int>(i);
    return -1;
}

} // namespace ui

/*
 * Lets the keyboard and a screen reader walk the cells of a table that is only pixels in a
 * picture. readAsTable attaches a TableData to the picture, which holds the table and the current
 * cell, filters the picture's key and focus events and announces each move. AccessiblePictureTable
 * looks that same object up on each request, so both sides share one table and one position. A
 * TableCell stores only its row and column and reads its text and place when asked.
 */
#include "PictureTable.h"

#include "HelperObjects.h"
#include "Image.h"
#include "SpokenCaption.h"

#include <QKeyEvent>

#include <algorithm>

namespace ui {

namespace {

// The table a picture shows and the cell the keyboard is on; it moves that cell by the keys.
class TableData final : public QObject {
public:
    TableData(Image* shownOn, TableOverPicture shown)
        : QObject(shownOn), picture(shownOn), table(std::move(shown)) {
        picture->setFocusPolicy(Qt::StrongFocus);
        picture->installEventFilter(this);
    }

    // The picture is kept rather than cast from the watched object: while the picture is being
    // destroyed it is a bare QWidget that still sends its focus-out through here.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != picture)
            return false;
        // With `this` as its context, the queued call is dropped if this object is deleted before
        // the event loop gets to it.
        if (event->type() == QEvent::FocusIn) {
            // After the picture's own focus event: the screen reader goes on to the cell.
            QMetaObject::invokeMethod(
                this, [this] { moveTo(row, column); }, Qt::QueuedConnection);
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const int rows = static_cast<int>(table.rows.size());
        const int columns = static_cast<int>(table.headings.size());
        constexpr int page = 10;
        const bool control = key->modifiers() & Qt::ControlModifier;
        switch (key->key()) {
        case Qt::Key_Up:
            return moveTo(row - 1, column);
        case Qt::Key_Down:
            return moveTo(row + 1, column);
        case Qt::Key_Left:
            return moveTo(row, column - 1);
        case Qt::Key_Right:
            return moveTo(row, column + 1);
        case Qt::Key_PageUp:
            // Targets may overshoot, since moveTo clamps them: with 25 rows, Page Down from row 20
            // asks for 30 and lands on 24.
            return moveTo(row - page, column);
        case Qt::Key_PageDown:
            return moveTo(row + page, column);
        case Qt::Key_Home:
            return moveTo(control ? 0 : row, 0);
        case Qt::Key_End:
            return moveTo(control ? rows - 1 : row, columns - 1);
        default:
            return false;
        }
    }

    // Keeps the cell within the table; true: the key was the table's.
    bool moveTo(int toRow, int toColumn) {
        const int rows = static_cast<int>(table.rows.size());
        const int columns = static_cast<int>(table.headings.size());
        // Must come before the clamps: with no rows the upper bound would be -1, below the lower
        // one, which std::clamp does not allow. False leaves the key to the picture.
        if (rows == 0 || columns == 0)
            return false;
        row = std::clamp(toRow, 0, rows - 1);
        column = std::clamp(toColumn, 0, columns - 1);
        if (table.cellPlace)
            picture->setFocusBox(table.cellPlace(row, column));
        // The queued call from FocusIn may run after the focus has moved on; then the cell is kept
        // but nothing is announced. At an edge the key still counts as used.
        if (!picture->hasFocus())
            return true;
        if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(picture))
            if (QAccessibleTableInterface* cells = face->tableInterface())
                if (QAccessibleInterface* cell = cells->cellAt(row, column)) {
                    QAccessibleEvent focused(cell, QAccessible::Focus);
                    QAccessible::updateAccessibility(&focused);
                }
        return true;
    }

    Image* picture;
    TableOverPicture table;
    // Kept while the focus is elsewhere, so coming back resumes at the same cell. Never -1: the
    // keyboard does not reach the headings.
    int row = 0;
    int column = 0;
};

// One cell of a table drawn in a picture: its text, and its place on the picture.
class TableCell final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    TableCell(const AccessiblePictureTable& table, int row, int column)
        : table_(&table), picture_(table.image()), row_(row), column_(column) {}

    // `picture_` turns null when the picture is destroyed, so this is tested before anything
    // reaches for the picture through `table_`.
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
        if (row_ < 0)
            return spokenName(table.headings.value(column_));
        const auto row = static_cast<std::size_t>(row_);
        // Chosen row by row: with 5 rows and 3 spoken ones, rows 0 to 2 are said from `spoken`, 3
        // and 4 as written. A row with too few texts gives an empty name.
        const QStringList& cells = row < table.spoken.size() ? table.spoken.at(row) : table.rows.at(row);
        return spokenName(cells.value(column_));
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid() || !table_->data().cellPlace)
            return {};
        const QRect local = table_->data().cellPlace(row_, column_);
        // Only the corner needs mapping to the screen; the size is the same there.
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
        if (row_ >= 0) {
            state.focusable = true;
            // Comparing pointers works because cell() hands out the one registered object for each
            // position.
            state.focused = isValid() && picture_->hasFocus() && table_->current() == this;
        }
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast matters: the second base lies at another address than the object's first, and
        // the caller gets a bare void pointer.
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
    // The old helper goes first, so a picture has one table at a time and the new one starts at
    // its first cell. The picture, as parent, owns it.
    delete helperOf<TableData>(picture);
    new TableData(&picture, std::move(table));
}

QAccessibleInterface* AccessiblePictureTable::current() const {
    // Focus is not checked here; TableCell::state() does that itself.
    const TableData* data = image_ ? helperOf<TableData>(*image_) : nullptr;
    return data ? cellAt(data->row, data->column) : nullptr;
}

const TableOverPicture* tableOf(const QObject& picture) {
    const auto* data = helperOf<TableData>(picture);
    return data ? &data->table : nullptr;
}

AccessiblePictureTable::AccessiblePictureTable(QAccessibleInterface& picture, Image& image)
    : picture_(picture), image_(&image) {}

AccessiblePictureTable::~AccessiblePictureTable() {
    // The cells point back to this table, so they must not outlive it. An id of 0 is a cell nobody
    // asked for.
    for (QAccessible::Id id : cells_)
        if (id)
            QAccessible::deleteAccessibleInterface(id);
}

const TableOverPicture& AccessiblePictureTable::data() const {
    // An empty table stands in when there is none, so the counts become 0 and the range checks
    // refuse every cell.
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
    // Headings fill the first row of ids: with 3 columns, heading 2 is at 2, cell (0, 0) at 3 and
    // cell (1, 2) at 8.
    QAccessible::Id& id = cells_[static_cast<std::size_t>((row + 1) * columnCount() + column)];
    if (!id)
        id = QAccessible::registerAccessibleInterface(new TableCell(*this, row, column));
    return QAccessible::accessibleInterface(id);
}

QAccessibleInterface* AccessiblePictureTable::child(int index) const {
    if (index < 0 || index >= cellCount())
        return nullptr;
    // The reverse of the numbering in cell(): with 3 columns, index 7 is row 1, column 1, and
    // index 2 is heading 2. Without columns the check above returns before the division.
    return cell(index / columnCount() - 1, index % columnCount());
}

int AccessiblePictureTable::indexOfChild(const QAccessibleInterface* child) const {
    // An id's position is the child's index. Searching makes no cells.
    for (std::size_t i = 0; i < cells_.size(); ++i)
        if (cells_[i] && QAccessible::accessibleInterface(cells_[i]) == child)
            return static_cast<int>(i);
    return -1;
}

} // namespace ui

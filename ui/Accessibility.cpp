#include "Accessibility.h"

#include "BitBtn.h"
#include "Button.h"
#include "CheckBox.h"
#include "Form.h"
#include "Image.h"
#include "Label.h"
#include "Panel.h"
#include "RadioButton.h"
#include "Shape.h"
#include "SpeedButton.h"
#include "Timer.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPointer>

namespace ui {

namespace {

// How long a word being typed may wait for its end before its name is spoken anyway.
constexpr int wordEndsWithinMs = 500;

bool listening = false;
int answering = 0; // depth of assistive requests being answered

class ListeningObserver final : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override { listening = active; }
};

// A request through the accessibility bus arrives as a call delivered to the bridge's bus object.
// Delivering it here, inside a scope of our own, lets whatever it starts know that a tool waits.
class AssistiveRequests final : public QObject {
public:
    explicit AssistiveRequests(QObject* application) : QObject(application) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MetaCall || !watched->inherits("QDBusVirtualObject"))
            return false;
        ++answering;
        watched->event(event);
        --answering;
        return true;
    }
};

// The helper object of kind T that a control keeps among its children (found by its type: these
// helpers carry no meta-object of their own).
template <typename T> T* helperOf(const QObject& control) {
    for (QObject* child : control.children())
        if (auto* helper = dynamic_cast<T*>(child))
            return helper;
    return nullptr;
}

// What a typed label has said so far: its name moves on a word or a line at a time.
class SpokenCaption final : public QObject {
public:
    SpokenCaption(Control& control, const QString& before) : QObject(&control), control_(control) {
        setObjectName(QStringLiteral("spokenCaption"));
        spoken_ = before; // until now its name was all of its caption
        wordEnd_ = new Timer(this, QStringLiteral("wordEndTimer"), wordEndsWithinMs);
        wordEnd_->OnTimer = [this] { speakAll(); };
    }

    const QString& spoken() const { return spoken_; }

    void typed(const QString& before) {
        const QString now = control_.caption();
        if (now.startsWith(before) && now.size() > before.size()) {
            const QString added = now.mid(before.size());
            QAccessibleTextInsertEvent inserted(&control_, static_cast<int>(before.size()), added);
            QAccessible::updateAccessibility(&inserted);
            if (added.back().isSpace() || added.back().isPunct())
                speakAll();
            else
                wordEnd_->start();
            return;
        }
        QAccessibleTextUpdateEvent updated(&control_, 0, before, now);
        QAccessible::updateAccessibility(&updated);
        speakAll();
    }

private:
    void speakAll() {
        wordEnd_->stop();
        const QString now = control_.caption();
        const bool sameWords = spokenName(spoken_) == spokenName(now);
        spoken_ = now;
        if (sameWords)
            return; // a blank after a word already spoken
        QAccessibleEvent changed(&control_, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }

    Control& control_;
    QString spoken_;
    Timer* wordEnd_;
};

SpokenCaption* spokenCaptionOf(const QObject& control) {
    return helperOf<SpokenCaption>(control);
}

class TableData final : public QObject {
public:
    TableData(QObject* picture, TableOverPicture shown) : QObject(picture), table(std::move(shown)) {}
    TableOverPicture table;
};

const TableOverPicture* tableOf(const QObject& control) {
    const auto* data = helperOf<TableData>(control);
    return data ? &data->table : nullptr;
}

QAccessible::Role roleOf(const Control* control) {
    if (qobject_cast<const Label*>(control))
        return QAccessible::StaticText;
    if (qobject_cast<const Image*>(control))
        return tableOf(*control) ? QAccessible::Table : QAccessible::Graphic;
    if (qobject_cast<const RadioButton*>(control))
        return QAccessible::RadioButton;
    if (qobject_cast<const CheckBox*>(control))
        return QAccessible::CheckBox;
    if (qobject_cast<const SpeedButton*>(control) || qobject_cast<const Button*>(control))
        return QAccessible::Button;
    if (qobject_cast<const Panel*>(control))
        return QAccessible::Grouping;
    if (qobject_cast<const Shape*>(control))
        return QAccessible::Graphic;
    return QAccessible::Client;
}

// A picture nobody described, that does nothing when clicked, is there for the eye alone: a
// background, a gear, a bullet, an arrow. A frame or a rule is decoration too.
bool isDecoration(const QWidget& widget) {
    if (qobject_cast<const Shape*>(&widget))
        return true;
    const auto* image = qobject_cast<const Image*>(&widget);
    return image && image->accessibleName().isEmpty() && image->source().description().isEmpty() &&
           !image->OnClick && !tableOf(*image);
}

// What a screen reader walks inside a window's client area or a panel: every control in the order
// of the design, decoration left out.
QList<QWidget*> spokenChildren(const QWidget& container) {
    QList<QWidget*> spoken;
    for (QObject* child : container.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && !widget->isWindow() && !isDecoration(*widget))
            spoken << widget;
    }
    return spoken;
}

QAccessibleInterface* interfaceOf(QWidget* widget) {
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

// The children a screen reader is shown below a window or panel, through the one list above.
template <typename Base> class SpokenContainer : public Base {
public:
    using Base::Base;

    virtual QWidget* container() const = 0;
    // What precedes the controls (a window's menu bar).
    virtual QList<QWidget*> leading() const { return {}; }

    QList<QWidget*> all() const {
        QList<QWidget*> list = leading();
        if (QWidget* inside = container())
            list += spokenChildren(*inside);
        return list;
    }
    int childCount() const override { return static_cast<int>(all().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> list = all();
        return index >= 0 && index < list.size() ? interfaceOf(list.at(index)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child || !child->object())
            return -1;
        return static_cast<int>(all().indexOf(qobject_cast<QWidget*>(child->object())));
    }
};

// The controls of a window's client area belong, for a screen reader, to the window itself.
QAccessibleInterface* spokenParentOf(QWidget* widget) {
    QWidget* parent = widget->parentWidget();
    if (!parent)
        return nullptr;
    if (auto* form = qobject_cast<Form*>(parent->window()); form && form->client() == parent)
        return QAccessible::queryAccessibleInterface(form);
    return QAccessible::queryAccessibleInterface(parent);
}

class TableCell;

class AccessibleControl final : public SpokenContainer<QAccessibleWidget>,
                                public QAccessibleTextInterface,
                                public QAccessibleTableInterface {
public:
    explicit AccessibleControl(Control* control) : SpokenContainer(control, roleOf(control)) {}
    ~AccessibleControl() override;

    Control* control() const { return static_cast<Control*>(widget()); }
    QWidget* container() const override {
        return qobject_cast<const Panel*>(control()) ? control() : nullptr;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface && qobject_cast<const Label*>(control()))
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::TableInterface && tableOf(*control()))
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* parent() const override { return spokenParentOf(control()); }
    int childCount() const override { return table() ? cellCount() : SpokenContainer::childCount(); }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        if (!control()->accessibleName().isEmpty())
            return spokenName(control()->accessibleName());
        if (const auto* image = qobject_cast<const Image*>(control()))
            return spokenName(image->source().description());
        if (const SpokenCaption* typed = spokenCaptionOf(*control()))
            return spokenName(typed->spoken());
        if (!control()->caption().trimmed().isEmpty())
            return spokenName(control()->caption());
        // A button that shows only a picture is named by its tip.
        return spokenName(control()->toolTip());
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (const auto* choice = qobject_cast<const ChoiceControl*>(control())) {
            state.checkable = true;
            state.checked = choice->isChecked();
        }
        return state;
    }

    QStringList actionNames() const override {
        if (role() == QAccessible::Button || role() == QAccessible::RadioButton ||
            role() == QAccessible::CheckBox || (control()->OnClick && role() != QAccessible::StaticText))
            return {pressAction()};
        return QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override {
        if (name != pressAction())
            return QAccessibleWidget::doAction(name);
        QPointer<Control> pressed = control();
        actOnRequest(pressed, [pressed] {
            if (pressed)
                pressed->click();
        });
    }

    // The text of a label, as typed so far.
    QString typedText() const { return control()->caption(); }
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return static_cast<int>(typedText().size()); }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        const QString all = typedText();
        if (endOffset < 0 || endOffset > all.size())
            endOffset = static_cast<int>(all.size());
        startOffset = std::clamp(startOffset, 0, endOffset);
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(typedText().size()); }
    QRect characterRect(int offset) const override {
        const QString all = typedText();
        if (offset < 0 || offset >= all.size())
            return {};
        const QFontMetrics metrics(control()->font());
        const int left = metrics.horizontalAdvance(all.left(offset));
        const QRect local(left, 0, metrics.horizontalAdvance(all.at(offset)), metrics.height());
        return QRect(control()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = control()->mapFromGlobal(point);
        const QString all = typedText();
        const QFontMetrics metrics(control()->font());
        for (int i = 0; i < all.size(); ++i)
            if (local.x() < metrics.horizontalAdvance(all.left(i + 1)))
                return i;
        return -1;
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

    // The table a picture shows.
    const TableOverPicture* table() const { return tableOf(*control()); }
    int columnCount() const override { return static_cast<int>(table()->headings.size()); }
    int rowCount() const override { return static_cast<int>(table()->rows.size()); }
    int cellCount() const { return (rowCount() + 1) * columnCount(); }
    QAccessibleInterface* cellAt(int row, int column) const override;
    QString columnDescription(int column) const override {
        return column >= 0 && column < columnCount() ? spokenName(table()->headings.at(column)) : QString();
    }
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

    // Cells are made when first asked for and live as long as the picture's interface.
    QAccessibleInterface* cell(int row, int column) const;
    QAccessibleInterface* heading(int column) const { return cell(-1, column); }

private:
    mutable std::vector<QAccessible::Id> cells_; // by (row + 1) * columns + column; 0: not made yet
};

// One cell of a table drawn in a picture: its text, and its place on the picture.
class TableCell final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    TableCell(const AccessibleControl& table, int row, int column)
        : table_(&table), picture_(table.control()), row_(row), column_(column) {}

    bool isValid() const override { return !picture_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return isValid() ? table_->window() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return isValid() ? const_cast<AccessibleControl*>(table_) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name || !isValid())
            return {};
        const TableOverPicture& table = *table_->table();
        return spokenName(row_ < 0 ? table.headings.value(column_)
                                   : table.rows.at(static_cast<std::size_t>(row_)).value(column_));
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid() || !table_->table()->cellPlace)
            return {};
        const QRect local = table_->table()->cellPlace(row_, column_);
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
    const AccessibleControl* table_;
    QPointer<Control> picture_;
    int row_;
    int column_;
};

AccessibleControl::~AccessibleControl() {
    for (QAccessible::Id id : cells_)
        if (id)
            QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* AccessibleControl::cell(int row, int column) const {
    if (!table() || column < 0 || column >= columnCount() || row < -1 || row >= rowCount())
        return nullptr;
    cells_.resize(static_cast<std::size_t>(cellCount()), 0);
    QAccessible::Id& id = cells_[static_cast<std::size_t>((row + 1) * columnCount() + column)];
    if (!id)
        id = QAccessible::registerAccessibleInterface(new TableCell(*this, row, column));
    return QAccessible::accessibleInterface(id);
}

QAccessibleInterface* AccessibleControl::cellAt(int row, int column) const {
    return row >= 0 ? cell(row, column) : nullptr;
}

// A table's children are its headings, then its cells row by row.
QAccessibleInterface* AccessibleControl::child(int index) const {
    if (!table())
        return SpokenContainer::child(index);
    if (index < 0 || index >= cellCount())
        return nullptr;
    return cell(index / columnCount() - 1, index % columnCount());
}

int AccessibleControl::indexOfChild(const QAccessibleInterface* child) const {
    if (!table())
        return SpokenContainer::indexOfChild(child);
    for (std::size_t i = 0; i < cells_.size(); ++i)
        if (cells_[i] && QAccessible::accessibleInterface(cells_[i]) == child)
            return static_cast<int>(i);
    return -1;
}

// A window: named by its title (the program's name where the design left the title empty), flagged
// modal while it holds the other windows, its children the menu bar and the controls.
class AccessibleForm final : public SpokenContainer<QAccessibleWidget> {
public:
    explicit AccessibleForm(Form* form) : SpokenContainer(form, QAccessible::Window) {}

    Form* form() const { return static_cast<Form*>(widget()); }
    QWidget* container() const override { return form()->client(); }
    QList<QWidget*> leading() const override {
        QWidget* bar = form()->menuWidget();
        if (bar && !bar->isHidden())
            return {bar};
        return {};
    }

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        const QString title = form()->windowTitle();
        return spokenName(title.isEmpty() ? QApplication::applicationDisplayName() : title);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.modal = form()->windowModality() != Qt::NonModal;
        return state;
    }
};

// A message box: named by its title like every window, and flagged modal while it holds the others.
class AccessibleBox final : public QAccessibleWidget {
public:
    explicit AccessibleBox(QDialog* box) : QAccessibleWidget(box, QAccessible::Dialog) {}

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        const QString title = widget()->windowTitle();
        return spokenName(title.isEmpty() ? QApplication::applicationDisplayName() : title);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.modal = widget()->isModal() || widget()->windowModality() != Qt::NonModal;
        return state;
    }
};

// The program, named as the student knows it rather than by its executable's name.
class AccessibleCourse final : public QAccessibleApplication {
public:
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return QApplication::applicationDisplayName();
        return QAccessibleApplication::text(kind);
    }
};

QAccessibleInterface* controlFactory(const QString&, QObject* object) {
    if (auto* control = qobject_cast<Control*>(object))
        return new AccessibleControl(control);
    if (auto* form = qobject_cast<Form*>(object))
        return new AccessibleForm(form);
    if (auto* box = qobject_cast<QMessageBox*>(object))
        return new AccessibleBox(box);
    if (object && object == qApp)
        return new AccessibleCourse;
    return nullptr;
}

} // namespace

QString spokenName(const QString& caption) {
    return caption.simplified();
}

bool assistiveToolsListening() {
    return listening;
}

void announceCaptionChange(Control& control, const QString& before) {
    if (!listening)
        return;
    if (!qobject_cast<Label*>(&control)) {
        QAccessibleEvent changed(&control, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
        return;
    }
    SpokenCaption* spoken = spokenCaptionOf(control);
    if (!spoken)
        spoken = new SpokenCaption(control, before);
    spoken->typed(before);
}

bool answeringAssistiveTool() {
    return answering > 0;
}

void actOnRequest(QObject* context, std::function<void()> deed) {
    if (answeringAssistiveTool())
        QMetaObject::invokeMethod(context ? context : qApp, std::move(deed), Qt::QueuedConnection);
    else
        deed();
}

void readAsTable(Image& picture, TableOverPicture table) {
    delete helperOf<TableData>(picture);
    new TableData(&picture, std::move(table));
}

void installAccessibility() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    static ListeningObserver observer;
    QAccessible::installActivationObserver(&observer);
    QAccessible::installFactory(controlFactory);
    if (qApp)
        qApp->installEventFilter(new AssistiveRequests(qApp));
}

} // namespace ui

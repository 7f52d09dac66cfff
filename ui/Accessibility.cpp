/*
 * Gives Qt's accessibility layer its view of the program: what a screen reader can walk to, and
 * the name, role, state and actions it finds there. controlFactory, registered by
 * installAccessibility, picks an interface class from the type of the object Qt asks about. Going
 * down, containers build their child list afresh from spokenChildren and the reading groups. Going
 * up, spokenParentOf asks for the group first and then for the container. Both directions must
 * describe the same tree, so a change to one usually needs a matching change to the other.
 */
#include "Accessibility.h"

#include "Announcements.h"
#include "AssistiveRequests.h"
#include "PictureTable.h"
#include "ReadingGroups.h"
#include "SpokenCaption.h"
#include "SpokenTree.h"

#include "Button.h"
#include "CheckBox.h"
#include "Form.h"
#include "HelperObjects.h"
#include "Image.h"
#include "Label.h"
#include "Panel.h"
#include "RadioButton.h"
#include "Shape.h"
#include "SpeedButton.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPointer>

#include <memory>

namespace ui {

namespace {

// The control a label names, kept by the label.
class LabelledControl final : public QObject {
public:
    // The label is the QObject parent, so this helper dies with it. The named control may die
    // earlier, which turns the QPointer null; relations() tests for that.
    LabelledControl(QWidget& label, QWidget& named) : QObject(&label), control(&named) {}
    QPointer<QWidget> control;
};

// The first match wins, and qobject_cast also accepts subclasses, so a class derived from another
// one tested here has to be tested before it.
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

// Qt keeps one interface per object and returns the same pointer each time it is asked, which is
// what lets indexOfChild compare by address.
QAccessibleInterface* interfaceOf(QWidget* widget) {
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

// The children a screen reader is shown below a window or panel, through the one list above.
template <typename Base> class SpokenContainer : public Base {
public:
    using Base::Base;

    // Null means that there are no controls to show below this one, as for a control that is no
    // panel.
    virtual QWidget* container() const = 0;
    // What precedes the controls (a window's menu bar).
    virtual QList<QWidget*> leading() const { return {}; }

    // Nothing is cached, so a control added or removed shows up at the next call, and an index
    // holds only until the widgets change. Leading widgets come first: with a menu bar and three
    // entries after it the count is 4, the bar is 0 and the entries are 1 to 3.
    QList<QAccessibleInterface*> all() const {
        QList<QAccessibleInterface*> list;
        for (QWidget* widget : leading())
            list << interfaceOf(widget);
        if (QWidget* inside = container())
            list += withReadingGroups(spokenChildren(*inside));
        return list;
    }
    int childCount() const override { return static_cast<int>(all().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QAccessibleInterface*> list = all();
        return index >= 0 && index < list.size() ? list.at(index) : nullptr;
    }
    // The const_cast only fits the pointer to the list's element type; the child is compared, not
    // changed. A null or unlisted child gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? static_cast<int>(all().indexOf(const_cast<QAccessibleInterface*>(child))) : -1;
    }
};

// A control belongs, for a screen reader, to its group or else to its container.
QAccessibleInterface* spokenParentOf(QWidget* widget) {
    // The group goes first because all() passes the controls through withReadingGroups; a control
    // shown inside a group has to name that group as its parent.
    if (QAccessibleInterface* group = readingGroupOf(*widget))
        return group;
    QWidget* parent = widget->parentWidget();
    return parent ? spokenInterfaceOf(*parent) : nullptr;
}

// One class serves every Control, and the control's type decides what it exposes: children for a
// panel, cells for a picture with a table, text for a label. The text methods exist on all of
// them, but interface_cast hands them out for labels alone.
class AccessibleControl final : public SpokenContainer<QAccessibleWidget>, public QAccessibleTextInterface {
public:
    explicit AccessibleControl(Control* control) : SpokenContainer(control, roleOf(control)) {}

    Control* control() const { return static_cast<Control*>(widget()); }
    QWidget* container() const override {
        return qobject_cast<const Panel*>(control()) ? control() : nullptr;
    }

    // The result travels as void*, so each static_cast must first move the pointer to the right
    // base; returning plain this would give Qt a wrong address.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface && qobject_cast<const Label*>(control()))
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::TableInterface && table())
            return static_cast<QAccessibleTableInterface*>(table());
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* parent() const override { return spokenParentOf(control()); }
    // A label names its control one way only: a radio button labelled by its option would have the
    // option read again as the name of its group.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        // match is a set of flags, so a caller asking only for other relations gets an empty list,
        // as does one whose named control has been destroyed.
        const LabelledControl* labelled = helperOf<LabelledControl>(*control());
        if (labelled && labelled->control && (match & QAccessible::Labelled))
            return {{QAccessible::queryAccessibleInterface(labelled->control), QAccessible::Labelled}};
        return {};
    }
    // This method, child and indexOfChild all switch on table(), so that counts and indexes speak
    // of cells together or of widgets together.
    int childCount() const override { return table() ? table()->cellCount() : SpokenContainer::childCount(); }
    QAccessibleInterface* child(int index) const override {
        return table() ? table()->child(index) : SpokenContainer::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return table() ? table()->indexOfChild(child) : SpokenContainer::indexOfChild(child);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        // An explicit accessible name beats every other source.
        if (!control()->accessibleName().isEmpty())
            return spokenName(control()->accessibleName());
        // A picture stops here even when its spoken text is empty; caption and tip are not tried
        // for it.
        if (const auto* image = qobject_cast<const Image*>(control()))
            return spokenName(image->source().spoken());
        // The pointer decides, not the text: while spokenSoFar returns one, the full caption is
        // not used, even if nothing has been typed yet.
        if (const QString* typed = spokenSoFar(*control()))
            return spokenName(*typed);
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
        // Buttons, radio buttons and check boxes offer the press whether or not OnClick is set.
        // Other controls need a handler, and a label does not offer it even with one.
        if (role() == QAccessible::Button || role() == QAccessible::RadioButton ||
            role() == QAccessible::CheckBox || (control()->OnClick && role() != QAccessible::StaticText))
            return {pressAction()};
        return QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override {
        if (name != pressAction())
            return QAccessibleWidget::doAction(name);
        // The closure holds a QPointer, not a bare pointer, so that a control destroyed before the
        // closure runs is skipped rather than clicked.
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
    // The cursor stands after the last character: a caption of 5 characters puts it at 5.
    int cursorPosition() const override { return static_cast<int>(typedText().size()); }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        const QString all = typedText();
        // A negative or too large end means the end of the text, and the start is then held
        // between 0 and that end. For 10 characters, (4, -1) gives the last 6, while (8, 5) moves
        // the start to 5 and gives an empty string.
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
        // The width of the text before the character is its left edge, measured from the control's
        // own corner. Only the corner is mapped to the screen; the size stays as it is.
        const int left = metrics.horizontalAdvance(all.left(offset));
        const QRect local(left, 0, metrics.horizontalAdvance(all.at(offset)), metrics.height());
        return QRect(control()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = control()->mapFromGlobal(point);
        const QString all = typedText();
        const QFontMetrics metrics(control()->font());
        // Finds the first character whose right edge lies beyond the point. With characters 10
        // wide, x = 15 is not below 10 but is below 20, so the answer is 1. Left of the text gives
        // 0, past its end -1.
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

    // The table a picture shows, if it shows one.
    AccessiblePictureTable* table() const {
        // Built at the first need and then kept as long as this interface, so callers get the same
        // object each time. The cast to Image relies on tableOf finding tables for pictures only.
        if (!table_ && tableOf(*control()))
            table_ = std::make_unique<AccessiblePictureTable>(*const_cast<AccessibleControl*>(this),
                                                              *static_cast<Image*>(control()));
        return table_.get();
    }

private:
    mutable std::unique_ptr<AccessiblePictureTable> table_;
};

// A window: named by its title (the program's name where the design left the title empty), flagged
// modal while it holds the other windows, its children the menu bar and the controls.
class AccessibleForm final : public SpokenContainer<QAccessibleWidget> {
public:
    explicit AccessibleForm(Form* form) : SpokenContainer(form, QAccessible::Window) {}

    Form* form() const { return static_cast<Form*>(widget()); }
    // The controls sit in the client widget, which spokenInterfaceOf folds back into the form, so
    // a screen reader does not meet the client as a level of its own.
    QWidget* container() const override { return form()->client(); }
    QList<QWidget*> leading() const override {
        QWidget* bar = form()->menuWidget();
        // isHidden tells of the bar itself, so a bar that was not hidden still counts while its
        // window is not on screen.
        if (bar && !bar->isHidden())
            return {bar};
        return {};
    }

    // After the controls, the status line of what the window has announced.
    int childCount() const override { return SpokenContainer::childCount() + (statusLine() ? 1 : 0); }
    QAccessibleInterface* child(int index) const override {
        const int controls = SpokenContainer::childCount();
        // The status line takes the index just after the last control: with 5 children below it,
        // index 5. Before anything has been announced this is null, like any index out of range.
        return index == controls ? statusLine() : SpokenContainer::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // The null test matters: without a status line both sides would be null, and a null child
        // would be reported as found.
        if (child && child == statusLine())
            return SpokenContainer::childCount();
        return SpokenContainer::indexOfChild(child);
    }
    QAccessibleInterface* statusLine() const { return announcementsOf(*form()); }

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
// It is an alert, whose every text a screen reader says as it opens, however short ("Пароль
// неверен."); a dialog's texts it says only from three words on.
class AccessibleBox final : public QAccessibleWidget {
public:
    explicit AccessibleBox(QDialog* box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}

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

// Null tells Qt to go on to its other factories, so ordinary widgets keep their standard
// interfaces. Qt takes over the interface returned here.
QAccessibleInterface* controlFactory(const QString&, QObject* object) {
    if (auto* control = qobject_cast<Control*>(object))
        return new AccessibleControl(control);
    if (auto* form = qobject_cast<Form*>(object))
        return new AccessibleForm(form);
    if (auto* box = qobject_cast<QMessageBox*>(object))
        return new AccessibleBox(box);
    // Testing object first keeps a null object from matching qApp while no application exists.
    if (object && object == qApp)
        return new AccessibleCourse;
    return nullptr;
}

} // namespace

// A picture nobody described, that does nothing when clicked, is there for the eye alone: a
// background, a gear, a bullet, an arrow. A frame or a rule is decoration too.
bool isDecoration(const QWidget& widget) {
    if (qobject_cast<const Shape*>(&widget))
        return true;
    const auto* image = qobject_cast<const Image*>(&widget);
    // All of these must hold, so a name, a description, a click handler or a table is each enough
    // to bring a picture back to the screen reader.
    return image && image->accessibleName().isEmpty() && image->source().description().isEmpty() &&
           !image->OnClick && !tableOf(*image);
}

QList<QWidget*> spokenChildren(const QWidget& container) {
    QList<QWidget*> spoken;
    // Direct children only; a nested panel lists its own through its own interface. The cast drops
    // layouts and helper objects, and isWindow drops dialogs that merely have this container as
    // parent.
    for (QObject* child : container.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && !widget->isWindow() && !isDecoration(*widget))
            spoken << widget;
    }
    return spoken;
}

QAccessibleInterface* spokenInterfaceOf(QWidget& container) {
    // Only the form's client itself is replaced by the form; a panel deeper inside it keeps its
    // own interface.
    if (auto* form = qobject_cast<Form*>(container.window()); form && form->client() == &container)
        return QAccessible::queryAccessibleInterface(form);
    return QAccessible::queryAccessibleInterface(&container);
}

void readAsLabelOf(QWidget& label, QWidget& control) {
    // The old helper goes first, so a label names one control at a time and a second call replaces
    // the first. Deleting null is harmless when there was none.
    delete helperOf<LabelledControl>(label);
    new LabelledControl(label, control);
}

void installAccessibility() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    followAssistiveTools();
    watchAssistiveRequests();
    // Qt keeps an interface once it has made it, so an object asked about before this line would
    // stay with the one it got then.
    QAccessible::installFactory(controlFactory);
}

} // namespace ui

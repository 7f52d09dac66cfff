/*
 * Lets a screen reader meet several sibling controls as one named grouping. readAsGroup records
 * the group in a Groups helper owned by the container and registers an accessible interface for it
 * under an id. readingGroupOf and withReadingGroups later go from a control through its parent's
 * helper to that id and so to the interface. Membership is stored, but the children, bounds and
 * visibility a group reports are worked out afresh on each query.
 */
#include "ReadingGroups.h"

#include "HelperObjects.h"
#include "SpokenCaption.h"
#include "SpokenTree.h"

#include <QAccessible>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace ui {

namespace {

// Members are guarded pointers, so a deleted control turns into a null entry instead of a dangling
// one. The id is what the accessible interface is fetched and deleted by.
struct Group {
    QString name;
    QList<QPointer<QWidget>> members;
    QAccessible::Id id = 0;
};

// The groups of one container, kept by it as a helper so that they go with it.
class Groups final : public QObject {
public:
    explicit Groups(QWidget& container) : QObject(&container) {}
    // The interfaces were registered by hand and have no QObject whose end would remove them, so
    // they are deleted by id here.
    ~Groups() override {
        for (const auto& group : groups)
            QAccessible::deleteAccessibleInterface(group->id);
    }
    // The cast holds because the constructor takes only a QWidget as parent.
    QWidget& container() const { return *static_cast<QWidget*>(parent()); }

    // Held by pointer so that a Group keeps its address when the vector grows; its GroupInterface
    // refers to it for as long as it is registered.
    std::vector<std::unique_ptr<Group>> groups;
};

// The controls of the group that a screen reader reads, in the container's order.
QList<QWidget*> spokenMembers(const Group& group, const QWidget& container) {
    // Walking the container's spoken children, not the stored list, gives the container's order
    // and drops members that are not read there.
    QList<QWidget*> members;
    for (QWidget* widget : spokenChildren(container))
        if (group.members.contains(widget))
            members << widget;
    return members;
}

// A group as a screen reader sees it: a named grouping whose children are its members.
class GroupInterface final : public QAccessibleInterface {
public:
    GroupInterface(Groups& groups, const Group& group) : groups_(&groups), group_(&group) {}

    // Once the helper is gone group_ dangles, so the methods that use groups_ or group_ test this
    // first.
    bool isValid() const override { return !groups_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return isValid() ? groups_->container().window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Where members overlap, the first in spoken order wins.
        for (QWidget* member : members())
            if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(member);
                face && face->rect().contains(x, y))
                return face;
        return nullptr;
    }
    QAccessibleInterface* parent() const override {
        return isValid() ? spokenInterfaceOf(groups_->container()) : nullptr;
    }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> list = members();
        return index >= 0 && index < list.size() ? QAccessible::queryAccessibleInterface(list.at(index))
                                                 : nullptr;
    }
    int childCount() const override { return static_cast<int>(members().size()); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Members are matched by their widget, so an interface without an object cannot be one of
        // them.
        if (!child || !child->object())
            return -1;
        return static_cast<int>(members().indexOf(qobject_cast<QWidget*>(child->object())));
    }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name && isValid() ? spokenName(group_->name) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        // Hidden members add nothing to the bounds; with none visible the rectangle stays null.
        QRect united;
        for (QWidget* member : members())
            if (member->isVisible())
                united |= QRect(member->mapToGlobal(QPoint()), member->size());
        return united;
    }
    QAccessible::Role role() const override { return QAccessible::Grouping; }
    QAccessible::State state() const override {
        QAccessible::State state;
        const QList<QWidget*> list = members();
        // none_of is true for an empty list, so a group left without members also reports itself
        // invisible.
        state.invisible =
            std::none_of(list.begin(), list.end(), [](QWidget* member) { return member->isVisible(); });
        return state;
    }

    QList<QWidget*> members() const {
        return isValid() ? spokenMembers(*group_, groups_->container()) : QList<QWidget*>();
    }

private:
    QPointer<Groups> groups_;
    const Group* group_;
};

const Group* groupOf(const QWidget& control) {
    // Only the direct parent's helper is searched, which matches readAsGroup: it stores a group
    // with the parent of its members.
    const QWidget* container = control.parentWidget();
    const Groups* groups = container ? helperOf<Groups>(*container) : nullptr;
    if (!groups)
        return nullptr;
    for (const auto& group : groups->groups)
        if (group->members.contains(&control))
            return group.get();
    return nullptr;
}

} // namespace

void readAsGroup(const QString& name, const std::vector<QWidget*>& members) {
    if (members.empty())
        return;
    // The first member decides the container; members with another parent are left out below.
    QWidget* container = members.front()->parentWidget();
    Groups* groups = helperOf<Groups>(*container);
    if (!groups)
        groups = new Groups(*container);
    // Taking the members out of their earlier groups before the new one is added keeps a control
    // in one group at most. A group emptied this way stays registered.
    for (const auto& group : groups->groups)
        for (QWidget* member : members)
            group->members.removeAll(member);
    auto group = std::make_unique<Group>();
    group->name = name;
    for (QWidget* member : members)
        if (member->parentWidget() == container)
            group->members << member;
    // This has to precede the move, which leaves `group` null. The Group itself does not move, so
    // the reference given to the interface stays good.
    group->id = QAccessible::registerAccessibleInterface(new GroupInterface(*groups, *group));
    groups->groups.push_back(std::move(group));
}

QAccessibleInterface* readingGroupOf(const QWidget& control) {
    const Group* group = groupOf(control);
    return group ? QAccessible::accessibleInterface(group->id) : nullptr;
}

QList<QAccessibleInterface*> withReadingGroups(const QList<QWidget*>& spoken) {
    QList<QAccessibleInterface*> entries;
    for (QWidget* widget : spoken) {
        QAccessibleInterface* entry = readingGroupOf(*widget);
        if (!entry)
            entry = QAccessible::queryAccessibleInterface(widget);
        // Later members yield the same group interface and are skipped: for controls a, b, c with
        // b and c in group G, the entries are a, G.
        if (entry && !entries.contains(entry))
            entries << entry;
    }
    return entries;
}

} // namespace ui

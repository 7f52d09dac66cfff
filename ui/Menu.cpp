#include "Menu.h"

#include "AssistiveRequests.h"
#include "Dispatch.h"

#include <QMenu>
#include <QMenuBar>

namespace ui {

namespace {

// Qt reads '&' as a shortcut marker; the design's captions are literal text.
QString literal(const QString& caption) {
    QString text = caption;
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

template <typename Container> void addItems(Container& container, const std::vector<MenuItem*>& items) {
    for (MenuItem* item : items) {
        if (item->items().empty()) {
            QAction* action = container.addAction(literal(item->caption()));
            action->setObjectName(item->objectName() + QStringLiteral("Action"));
            // Chosen through the accessibility bus, the item acts once the request is answered: a
            // modal window it opens must not keep the screen reader waiting.
            QObject::connect(action, &QAction::triggered, item,
                             [item] { actOnRequest(item, [item] { item->click(); }); });
        } else {
            QMenu* submenu = container.addMenu(literal(item->caption()));
            submenu->setObjectName(item->objectName() + QStringLiteral("Menu"));
            addItems(*submenu, item->items());
        }
    }
}

} // namespace

MenuItem::MenuItem(QObject* owner, const QString& name, const QString& caption)
    : QObject(owner), caption_(caption) {
    setObjectName(name);
}

MenuItem* MenuItem::add(const QString& name, const QString& caption) {
    items_.push_back(new MenuItem(this, name, caption));
    return items_.back();
}

void MenuItem::click() {
    if (items_.empty())
        dispatch(OnClick);
}

MainMenu::MainMenu(QObject* owner, const QString& name) : QObject(owner) {
    setObjectName(name);
}

MenuItem* MainMenu::add(const QString& name, const QString& caption) {
    items_.push_back(new MenuItem(this, name, caption));
    return items_.back();
}

void MainMenu::fill(QMenuBar& bar) const {
    addItems(bar, items_);
}

} // namespace ui

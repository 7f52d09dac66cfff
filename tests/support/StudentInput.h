#pragma once

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <stdexcept>

namespace testing_support {

// A click at a point of a widget, delivered to its window as the window system would: it reaches
// whatever lies on top there, and nothing while a modal window blocks that window.
inline void clickAt(QWidget& widget, QPoint point) {
    QWidget* window = widget.window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget.mapTo(window, point));
}

// A click where the control lies, as the student's click would.
inline void clickWhereItLies(QWidget& control) {
    clickAt(control, control.rect().center());
}

// Chooses an item from a window's menu bar the way the student does: a click on the bar's item,
// then on each item of the menus that open, down to the last one of `path` (captions as shown).
// Throws if the bar or a menu lacks an item, so a test fails when the menu is not as designed.
inline void chooseFromMenuBar(QWidget& window, const QStringList& path) {
    auto* bar = window.findChild<QMenuBar*>();
    if (!bar || path.isEmpty())
        throw std::logic_error("the window has no menu bar");
    auto find = [](const QList<QAction*>& actions, const QString& caption) {
        for (QAction* action : actions)
            if (action->text() == caption)
                return action;
        throw std::logic_error("no menu item " + caption.toStdString());
    };
    // The window lays out its bar once the events it has posted itself are handled.
    QCoreApplication::sendPostedEvents();
    QAction* item = find(bar->actions(), path.front());
    clickAt(*bar, bar->actionGeometry(item).center());
    for (qsizetype level = 1; level < path.size(); ++level) {
        QMenu* menu = item->menu();
        if (!menu || !menu->isVisible())
            throw std::logic_error("the menu " + item->text().toStdString() + " did not open");
        item = find(menu->actions(), path.at(level));
        if (item->menu()) {
            // A sub-menu opens at once from the keyboard (the pointer would wait for a delay).
            menu->setActiveAction(item);
            QTest::keyClick(menu, Qt::Key_Right);
        } else {
            clickAt(*menu, menu->actionGeometry(item).center());
        }
    }
}

} // namespace testing_support

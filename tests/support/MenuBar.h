#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

namespace testing_support {

// Triggers the menu-bar action at the end of the path of captions, as the student's choice would;
// fails the test if the bar has no such path.
inline void chooseFromMenuBar(const QMenuBar& bar, const QStringList& path) {
    QList<QAction*> actions = bar.actions();
    for (int depth = 0; depth < path.size(); ++depth) {
        const QString& caption = path.at(depth);
        QAction* found = nullptr;
        for (QAction* action : actions)
            if (action->text() == caption)
                found = action;
        ASSERT_TRUE(found) << "no menu item " << caption.toStdString();
        if (depth + 1 == path.size()) {
            found->trigger();
            return;
        }
        ASSERT_TRUE(found->menu()) << caption.toStdString() << " opens no menu";
        actions = found->menu()->actions();
    }
}

} // namespace testing_support

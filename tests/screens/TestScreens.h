#pragma once

#include "support/Program.h"

#include "ui/Control.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <set>
#include <string>

namespace testing_support {

// The tests as a student takes them: opened from the main screen's "КОНТРОЛЬ" row, answered with
// the mouse where the controls lie on their windows.
class TestScreens : public ProgramTest {
protected:
    // The main screen's menu "Разделы" → "Контроль" → "Обучающий тест" or "Итоговый тест", once
    // the title has been typed.
    void openFromMainScreen(bool finalTest) {
        advance(10'000);
        chooseFromMenuBar(1, {"Разделы", "Контроль", finalTest ? "Итоговый тест" : "Обучающий тест"});
        ASSERT_EQ(visibleScreens(), std::vector<int>{finalTest ? 25 : 22});
    }

    // Triggers the menu-bar action at the end of the path of captions, as the student's choice
    // would; fails the test if the bar has no such path.
    void chooseFromMenuBar(int screen, const QStringList& path) {
        QMenuBar* bar = form(screen).menuBar();
        QList<QAction*> actions = bar->actions();
        for (const QString& caption : path) {
            QAction* found = nullptr;
            for (QAction* action : actions)
                if (action->text() == caption)
                    found = action;
            ASSERT_TRUE(found) << "no menu item " << caption.toStdString() << " on Form" << screen;
            if (caption == path.last()) {
                found->trigger();
                return;
            }
            ASSERT_TRUE(found->menu()) << caption.toStdString() << " opens no menu";
            actions = found->menu()->actions();
        }
    }

    // A click where the control lies, delivered to its window, so it reaches whatever is on top
    // there, as the student's click would.
    static void realClick(QWidget& control) {
        ASSERT_TRUE(control.isVisible()) << control.objectName().toStdString() << " is not in view";
        QWidget* window = control.window();
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                          control.mapTo(window, control.rect().center()));
    }
    void click(int screen, const char* name) { realClick(control<ui::Control>(screen, name)); }

    bool shown(int screen, const std::string& name) const {
        return control<ui::Control>(screen, name.c_str()).isShown();
    }
    // Of `names`, those shown now.
    std::set<std::string> shownOf(int screen, const std::set<std::string>& names) const {
        std::set<std::string> result;
        for (const std::string& name : names)
            if (shown(screen, name))
                result.insert(name);
        return result;
    }
    // Lets the window system deliver what it has queued (activation above all).
    static void settle() { QApplication::processEvents(); }
};

} // namespace testing_support

#pragma once

#include "support/MenuBar.h"
#include "support/Program.h"
#include "support/RealClick.h"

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
        SCOPED_TRACE("on Form" + std::to_string(screen));
        testing_support::chooseFromMenuBar(*form(screen).menuBar(), path);
    }
    static void realClick(QWidget& control) { testing_support::realClickInView(control); }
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

#pragma once

#include "support/Program.h"
#include "support/RealClick.h"

#include "screens/trainer/Unit16.h"

#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QMenuBar>

namespace testing_support {

// The trainer as the student reaches it: from the electrochemical corrosion lesson's menu item
// "тренажер", with metals picked by clicking the row's buttons.
class TrainerTest : public ProgramTest {
protected:
    TForm16& trainer() const { return static_cast<TForm16&>(form(16)); }

    void openTrainer() {
        form(14).Show();
        QAction* item = form(14).menuBar()->findChild<QAction*>(QStringLiteral("N11Action"));
        ASSERT_NE(item, nullptr) << "no item \"тренажер\" in the lesson's menu bar";
        item->trigger();
        ASSERT_TRUE(form(16).isVisible());
    }
    // Leaves through Back on the navigation bar and comes back through the lesson's menu.
    void leaveAndComeBack() {
        realClick(control<ui::SpeedButton>(16, "SpeedButton28"));
        ASSERT_FALSE(form(16).isVisible());
        openTrainer();
    }

    // Hides the trainer and opens it again from the lesson's menu: its showing clears the feedback.
    void reopen() {
        form(16).Hide();
        openTrainer();
    }

    void chooseAnode() { realClick(control<ui::Button>(16, "Button1")); }
    void chooseCathode() { realClick(control<ui::Button>(16, "Button2")); }
    // The button of the row that shows this symbol.
    ui::SpeedButton& metalButton(const QString& symbol) const {
        for (ui::SpeedButton* button : form(16).findChildren<ui::SpeedButton*>())
            if (button->caption() == symbol && button->geometry().top() == 48)
                return *button;
        throw std::logic_error("no button " + symbol.toStdString() + " in the activity row");
    }
    void clickMetal(const QString& symbol) { realClick(metalButton(symbol)); }
    void pickAnode(const QString& symbol) {
        chooseAnode();
        clickMetal(symbol);
    }
    void pickCathode(const QString& symbol) {
        chooseCathode();
        clickMetal(symbol);
    }

    bool shown(const char* name) const { return control<QWidget>(16, name).isVisible(); }
    QString caption(const char* name) const { return control<ui::Label>(16, name).caption(); }
    QColor colour(const char* name) const { return control<ui::Label>(16, name).fontColor(); }

    // The nine controls of the cell picture, which are always shown or hidden together.
    bool cellShown() const {
        int visible = 0;
        for (const char* part : {"Label12", "Label13", "Label14", "Label15", "Label16", "Label17", "Image2",
                                 "SpeedButton17", "SpeedButton18"})
            visible += shown(part) ? 1 : 0;
        EXPECT_TRUE(visible == 0 || visible == 9) << visible << " of the cell's controls shown";
        return visible == 9;
    }
    bool noFeedback() const {
        return !shown("Label7") && !shown("Label8") && !shown("Label9") && !shown("Label10");
    }
};

} // namespace testing_support

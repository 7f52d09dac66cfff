#include "support/Program.h"

#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/RadioButton.h"
#include "ui/SpeedButton.h"

#include <QAccessible>
#include <QApplication>
#include <QMenuBar>
#include <QTest>

namespace {

using testing_support::ProgramTest;

class DesktopConventions : public ProgramTest {
protected:
    static QAccessibleInterface& accessible(QObject& object) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&object);
        if (!face)
            throw std::logic_error("no accessible interface");
        return *face;
    }
    // A key as the student presses it, delivered to the window that has the focus.
    static void press(ui::Form& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window.windowHandle(), static_cast<Qt::Key>(key), modifiers);
    }
    void openConceptLesson() {
        control<ui::MenuItem>(1, "N14").click();
        ASSERT_TRUE(form(15).isVisible());
        form(15).activateWindow();
        QCoreApplication::processEvents();
    }
};

TEST_F(DesktopConventions, ALessonIsReadAsItIsTyped) {
    openConceptLesson();
    auto& title = control<ui::Label>(15, "Label1");
    EXPECT_EQ(accessible(title).role(), QAccessible::StaticText);
    EXPECT_EQ(accessible(title).text(QAccessible::Name), QString());
    advance(3 * 40);
    EXPECT_EQ(accessible(title).text(QAccessible::Name), QStringLiteral("КОР"));
    advance(20000);
    EXPECT_EQ(accessible(title).text(QAccessible::Name), QStringLiteral("КОРРОЗИЯ "));
    EXPECT_EQ(accessible(form(15)).text(QAccessible::Name), form(15).caption());
}

TEST_F(DesktopConventions, TheButtonsAreFoundAndPressedByName) {
    openConceptLesson();
    struct Case {
        const char* button;
        const char* name;
    };
    for (const Case& c : {Case{"SpeedButton1", "Назад"}, Case{"SpeedButton2", "В начало раздела"},
                          Case{"SpeedButton3", "Далее"}}) {
        QAccessibleInterface& face = accessible(control<ui::SpeedButton>(15, c.button));
        EXPECT_EQ(face.role(), QAccessible::Button) << c.button;
        EXPECT_EQ(face.text(QAccessible::Name), QString::fromUtf8(c.name)) << c.button;
    }
    QAccessibleActionInterface* next =
        accessible(control<ui::SpeedButton>(15, "SpeedButton3")).actionInterface();
    ASSERT_NE(next, nullptr);
    next->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(visibleScreens(), (std::vector<int>{1, 2}));
    // The main screen's section buttons read as their captions, pictures as pictures.
    EXPECT_EQ(accessible(control<ui::SpeedButton>(1, "SpeedButton1")).text(QAccessible::Name),
              QStringLiteral("ТЕОРИЯ"));
    EXPECT_EQ(accessible(control<ui::Image>(1, "Image2")).role(), QAccessible::Graphic);
}

TEST_F(DesktopConventions, AltWithTheArrowsAndHomeWorksTheNavigationBar) {
    openConceptLesson();
    press(form(15), Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(visibleScreens(), (std::vector<int>{1, 2}));
    form(2).activateWindow();
    QCoreApplication::processEvents();
    press(form(2), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(visibleScreens(), (std::vector<int>{1, 15}));
    form(15).activateWindow();
    QCoreApplication::processEvents();
    press(form(15), Qt::Key_Home, Qt::AltModifier);
    EXPECT_EQ(visibleScreens(), (std::vector<int>{1}));
}

TEST_F(DesktopConventions, EscapeClosesTheReferenceScreensButNotALesson) {
    control<ui::MenuItem>(1, "N20").click(); // "О программе", opened over the main screen
    ASSERT_TRUE(form(20).isVisible());
    form(20).activateWindow();
    press(form(20), Qt::Key_Escape);
    EXPECT_FALSE(form(20).isVisible());

    openConceptLesson();
    press(form(15), Qt::Key_Escape);
    EXPECT_TRUE(form(15).isVisible());
}

TEST_F(DesktopConventions, ATestIsAnsweredFromTheKeyboard) {
    control<ui::MenuItem>(1, "N21").click(); // "Обучающий тест"
    ui::Form& test = form(22);
    ASSERT_TRUE(test.isVisible());
    test.activateWindow();
    QCoreApplication::processEvents();
    auto& right = control<ui::RadioButton>(22, "RadioButton1");
    auto& wrong = control<ui::RadioButton>(22, "RadioButton2");
    for (int presses = 0; presses < 40 && QApplication::focusWidget() != &right; ++presses)
        press(test, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &right) << "Tab never reaches the first option";

    press(test, Qt::Key_Space);
    EXPECT_TRUE(right.isChecked());
    EXPECT_EQ(control<ui::Label>(22, "Label4").caption(), QStringLiteral("Верно!"));
    EXPECT_TRUE(control<ui::Label>(22, "Label4").isVisibleTo(&test));

    press(test, Qt::Key_Down);
    EXPECT_TRUE(wrong.isChecked());
    EXPECT_FALSE(right.isChecked());
    EXPECT_EQ(QApplication::focusWidget(), &wrong);
    EXPECT_TRUE(control<ui::Label>(22, "Label5").isVisibleTo(&test));
    EXPECT_EQ(control<ui::Label>(22, "Label20").caption(), QStringLiteral("Среда кислая."));
    EXPECT_FALSE(control<ui::Label>(22, "Label4").isVisibleTo(&test));
}

TEST_F(DesktopConventions, F10OpensTheMenuBarAtItsFirstMenu) {
    form(1).activateWindow();
    QCoreApplication::processEvents();
    press(form(1), Qt::Key_F10);
    QMenuBar* bar = form(1).menuBar();
    ASSERT_NE(bar->activeAction(), nullptr);
    EXPECT_EQ(bar->activeAction(), bar->actions().constFirst());
    EXPECT_EQ(bar->activeAction()->text(), QStringLiteral("Файл"));
}

} // namespace

#include "support/Program.h"

#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/Messages.h"
#include "ui/RadioButton.h"
#include "ui/SpeedButton.h"

#include <QAccessible>
#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <functional>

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

// With a screen reader listening, the typed text reaches it through the text interface as it is
// typed, and a label's name a word at a time, so that speech keeps to reading pace (the events
// themselves are heard through the real bus, in the accessibility bus test).
TEST_F(DesktopConventions, ALessonIsReadAsItIsTypedAWordAtATime) {
    QAccessible::setActive(true); // what the bridge tells the program as a screen reader starts
    openConceptLesson();
    auto& title = control<ui::Label>(15, "Label1");
    auto& definition = control<ui::Label>(15, "Label2");
    EXPECT_EQ(accessible(title).role(), QAccessible::StaticText);
    QAccessibleTextInterface* text = accessible(title).textInterface();
    ASSERT_NE(text, nullptr);
    advance(3 * 40);
    EXPECT_EQ(text->text(0, -1), QStringLiteral("КОР"));
    EXPECT_EQ(text->characterCount(), 3);
    EXPECT_EQ(accessible(title).text(QAccessible::Name), QString()) << "no word is complete yet";
    advance(1040 - 3 * 40); // the title, then "- это разрушение" of the definition
    EXPECT_EQ(accessible(title).text(QAccessible::Name), QStringLiteral("КОРРОЗИЯ"));
    EXPECT_EQ(accessible(definition).textInterface()->text(0, -1), QStringLiteral("- это разрушение"));
    EXPECT_EQ(accessible(definition).text(QAccessible::Name), QStringLiteral("- это"));
    // A word whose end is slow to come is spoken anyway.
    advance(20000);
    EXPECT_EQ(accessible(definition).text(QAccessible::Name),
              QStringLiteral("- это разрушение металлов и сплавов вследствие"));
    QAccessible::setActive(false);
}

// Every window is named by its title, the main one (whose design title is empty) by the course's
// name; names are read without the design's stray blanks; twin captions are told apart; a button
// that shows only a picture is named by what it does.
TEST_F(DesktopConventions, EveryWindowAndControlHasANameAScreenReaderCanSay) {
    EXPECT_EQ(accessible(form(1)).text(QAccessible::Name), QStringLiteral("Тавролин вернидал"));
    EXPECT_EQ(accessible(*qApp).text(QAccessible::Name), QStringLiteral("Тавролин вернидал"));
    EXPECT_EQ(accessible(form(15)).text(QAccessible::Name), QStringLiteral("ПОНЯТИЕ"));
    struct Case {
        int screen;
        const char* control;
        const char* name;
    };
    for (const Case& c :
         {Case{1, "SpeedButton6", "характер разрушения поверхности металла"},
          Case{1, "SpeedButton7", "механизм коррозии"}, Case{1, "SpeedButton11", "ЭЛЕКТРОХИМИЧЕСКАЯ"},
          Case{16, "Button1", "выбор анода"}, Case{16, "Button2", "выбор катода"},
          Case{16, "SpeedButton17", "Показать работу элемента"}, Case{16, "SpeedButton18", "К началу"}})
        EXPECT_EQ(accessible(control<QWidget>(c.screen, c.control)).text(QAccessible::Name),
                  QString::fromUtf8(c.name))
            << "Form" << c.screen << " " << c.control;
    EXPECT_EQ(control<ui::SpeedButton>(1, "SpeedButton6").caption(),
              QStringLiteral(" характер разрушения поверхности металла"))
        << "what is drawn stays as designed";
}

// The trainer's row reads in the order it is seen; what is only decoration is not read at all.
TEST_F(DesktopConventions, AScreenReaderWalksTheControlsAsTheyAreSeenAndSkipsDecoration) {
    QAccessibleInterface& trainer = accessible(form(16));
    QStringList row;
    for (int i = 0; i < trainer.childCount(); ++i) {
        QAccessibleInterface* child = trainer.child(i);
        ASSERT_NE(child, nullptr);
        if (child->role() == QAccessible::Graphic) {
            EXPECT_FALSE(child->text(QAccessible::Name).isEmpty()) << "an unnamed picture at " << i;
        }
        auto* button = qobject_cast<ui::SpeedButton*>(child->object());
        if (button && button->geometry().top() == 48)
            row << child->text(QAccessible::Name);
        EXPECT_EQ(trainer.indexOfChild(child), i);
        EXPECT_EQ(child->parent(), &trainer);
    }
    EXPECT_EQ(row, QString("Al Ti Mn Zn Cr Fe Co Ni Sn Pb H Bi Cu Ag Pt Au").split(' '));
    // On no screen is a picture or a button read out without a name.
    std::function<void(QAccessibleInterface&, int)> walk = [&](QAccessibleInterface& node, int screen) {
        for (int i = 0; i < node.childCount(); ++i) {
            QAccessibleInterface* child = node.child(i);
            ASSERT_NE(child, nullptr);
            if (child->role() == QAccessible::Graphic || child->role() == QAccessible::Button) {
                EXPECT_FALSE(child->text(QAccessible::Name).isEmpty())
                    << "Form" << screen << " " << qPrintable(child->object()->objectName());
            }
            walk(*child, screen);
        }
    };
    for (int screen = 1; screen <= 37; ++screen)
        walk(accessible(form(screen)), screen);
}

// The windows that hold all the others while they are open are flagged modal: the table of
// potentials from the main menu, and a message box.
TEST_F(DesktopConventions, ModalWindowsAreFlaggedModal) {
    EXPECT_FALSE(accessible(form(4)).state().modal);
    bool tableModal = false;
    QTimer::singleShot(0, [&] {
        tableModal = accessible(form(4)).state().modal;
        form(4).Close();
    });
    control<ui::MenuItem>(1, "N8").click(); // "Таблица потенциалов"
    EXPECT_TRUE(tableModal);
    EXPECT_FALSE(accessible(form(4)).state().modal);

    ui::setMessageSink(nullptr); // the real box, as the student gets it
    bool boxModal = false;
    QString boxName;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        boxModal = accessible(*box).state().modal;
        boxName = accessible(*box).text(QAccessible::Name);
        box->close();
    });
    ui::showMessage(QStringLiteral("Проверка"));
    ui::setMessageSink(&messages);
    EXPECT_TRUE(boxModal);
    EXPECT_EQ(boxName, QStringLiteral("Тавролин вернидал"));
}

// The table of potentials is read as the table its picture shows, each cell as a chemist reads it
// and with its column's heading; the keyboard goes through it cell by cell.
TEST_F(DesktopConventions, TheTableOfPotentialsReadsAsATable) {
    QAccessible::setActive(true);
    form(4).Show();
    form(4).activateWindow();
    QCoreApplication::processEvents();
    auto& image = control<ui::Image>(4, "Image1");
    QAccessibleInterface& picture = accessible(image);
    EXPECT_EQ(picture.role(), QAccessible::Table);
    QAccessibleTableInterface* table = picture.tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 28);
    EXPECT_EQ(table->columnCount(), 3);
    EXPECT_EQ(table->columnDescription(0), QStringLiteral("Металл"));
    EXPECT_EQ(table->columnDescription(2), QStringLiteral("ОВП, В"));
    int zinc = -1;
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->cellAt(row, 0)->text(QAccessible::Name) == QStringLiteral("цинк"))
            zinc = row;
    ASSERT_GE(zinc, 0) << "Zn is read «цинк»";
    const QString reaction = table->cellAt(zinc, 1)->text(QAccessible::Name);
    EXPECT_TRUE(reaction.startsWith(QStringLiteral("цинк два плюс"))) << reaction.toStdString();
    EXPECT_TRUE(reaction.contains(QStringLiteral("два электрона"))) << reaction.toStdString();
    EXPECT_EQ(table->cellAt(zinc, 2)->text(QAccessible::Name),
              QStringLiteral("минус ноль целых семьдесят шесть сотых вольта"));
    // Every data cell, the first row's too, knows its column's heading; the headings are headers.
    for (int row : {0, zinc, table->rowCount() - 1}) {
        QAccessibleTableCellInterface* cell = table->cellAt(row, 2)->tableCellInterface();
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->rowIndex(), row);
        ASSERT_EQ(cell->columnHeaderCells().size(), 1) << "row " << row;
        QAccessibleInterface* heading = cell->columnHeaderCells().front();
        EXPECT_EQ(heading->text(QAccessible::Name), QStringLiteral("ОВП, В"));
        EXPECT_EQ(heading->role(), QAccessible::ColumnHeader);
        EXPECT_EQ(table->cellAt(row, 2)->role(), QAccessible::Cell);
    }
    // Each cell lies on the picture, the rows one under another.
    const QRect shown(image.mapToGlobal(QPoint()), form(4).client()->size());
    const QRect zincCell = table->cellAt(zinc, 2)->rect();
    EXPECT_TRUE(shown.contains(zincCell)) << zincCell.x() << "," << zincCell.y();
    EXPECT_LT(zincCell.bottom(), table->cellAt(zinc + 1, 2)->rect().top() + 2);

    // The window opens with the table focused; the arrows move the focus from cell to cell.
    ASSERT_TRUE(image.hasFocus());
    auto focusedCell = [&]() -> std::pair<int, int> {
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < table->columnCount(); ++column)
                if (table->cellAt(row, column)->state().focused)
                    return {row, column};
        return {-1, -1};
    };
    EXPECT_EQ(focusedCell(), std::make_pair(0, 0));
    for (int i = 0; i < zinc; ++i)
        press(form(4), Qt::Key_Down);
    press(form(4), Qt::Key_Right);
    press(form(4), Qt::Key_Right);
    press(form(4), Qt::Key_Right); // no further than the last column
    EXPECT_EQ(focusedCell(), std::make_pair(zinc, 2));
    press(form(4), Qt::Key_Home);
    EXPECT_EQ(focusedCell(), std::make_pair(zinc, 0));
    press(form(4), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(focusedCell(), std::make_pair(table->rowCount() - 1, 2));
    form(4).Close();
    QAccessible::setActive(false);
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

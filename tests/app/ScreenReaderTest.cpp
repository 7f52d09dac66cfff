// What a screen reader is told as a student works the course by keyboard: what is announced, what
// each control is named, where the focus goes. Heard here as the accessibility bridge would hear it
// (the events themselves reach Orca in the walks of tests/accessibility).
#include "support/Program.h"

#include "screens/testing/FinalTest.h"

#include "ui/Announcements.h"
#include "ui/CheckBox.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/Picture.h"
#include "ui/RadioButton.h"
#include "ui/SpeedButton.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include <algorithm>

namespace {

using testing_support::ProgramTest;

// What the screen reader has been told, announcement by announcement.
struct Heard {
    QStringList announcements;
};
Heard& heard() {
    static Heard all;
    return all;
}

class ScreenReader : public ProgramTest {
protected:
    ScreenReader() {
        heard() = {};
        ui::setAnnouncementSink([](QWidget&, const QString& words) { heard().announcements << words; });
        QAccessible::setActive(true); // what the bridge tells the program as a screen reader starts
    }
    ~ScreenReader() override {
        QAccessible::setActive(false);
        ui::setAnnouncementSink({});
    }

    static QAccessibleInterface& accessible(QObject& object) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&object);
        if (!face)
            throw std::logic_error("no accessible interface");
        return *face;
    }
    // The window as the student comes to it: shown by the menu item, then active.
    ui::Form& openByMenu(const char* item, int screen) {
        control<ui::MenuItem>(1, item).click();
        return activate(form(screen));
    }
    static ui::Form& activate(ui::Form& window) {
        window.activateWindow();
        // The activation, then what it sets going (the focus put on the window's first control).
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return window;
    }
    // A key as the student presses it, to whatever has the focus in the window.
    static void press(ui::Form& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window.windowHandle(), static_cast<Qt::Key>(key), modifiers);
        QCoreApplication::processEvents();
    }
    static QString lastHeard() {
        return heard().announcements.isEmpty() ? QString() : heard().announcements.back();
    }
    static QString nameOf(QWidget& control) { return accessible(control).text(QAccessible::Name); }
    // The trainer's button of the metal with that symbol.
    ui::SpeedButton& metal(const char* symbol) const {
        for (ui::SpeedButton* button : form(16).findChildren<ui::SpeedButton*>())
            if (button->caption() == QLatin1String(symbol))
                return *button;
        throw std::logic_error("no metal");
    }
};

TEST_F(ScreenReader, TheTrainingTestSaysEachVerdictAndTheQuestionARightAnswerBringsUp) {
    ui::Form& test = openByMenu("N21", 22); // "Обучающий тест"
    ASSERT_EQ(QApplication::focusWidget(), &control<ui::RadioButton>(22, "RadioButton1"))
        << "the window opens with the focus on its first option";
    press(test, Qt::Key_Down);
    EXPECT_EQ(lastHeard(), QStringLiteral("Вы не правы! Среда кислая."));
    press(test, Qt::Key_Down);
    EXPECT_EQ(lastHeard(), QStringLiteral("Вы не правы Это анодный процесс."));
    press(test, Qt::Key_Down);
    press(test, Qt::Key_Down); // round to the first, the right one
    EXPECT_EQ(lastHeard(),
              QStringLiteral("Верно! 2. Вещества, замедляющие процесс коррозии металлов в кислой "
                             "среде, называются ..."));
    // The last words stay on the window's status line until the next.
    QAccessibleInterface* line = ui::announcementsOf(test);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->role(), QAccessible::StatusBar);
    EXPECT_EQ(accessible(test).indexOfChild(line), accessible(test).childCount() - 1);
    EXPECT_EQ(line->child(0)->text(QAccessible::Name), lastHeard());
}

// Where the first choice is final, the arrows only move through the options; Space or Enter
// chooses, and the mark and the next question are said.
TEST_F(ScreenReader, TheFinalTestsArrowsLookThroughTheOptionsAndEnterChooses) {
    ui::Form& test = openByMenu("N22", 25); // "Итоговый тест"
    auto& first = control<ui::RadioButton>(25, "RadioButton1");
    auto& second = control<ui::RadioButton>(25, "RadioButton2");
    ASSERT_EQ(QApplication::focusWidget(), &first);
    press(test, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), &second);
    press(test, Qt::Key_Up);
    press(test, Qt::Key_Down);
    EXPECT_FALSE(first.isChecked());
    EXPECT_FALSE(second.isChecked());
    EXPECT_EQ(assessment::AnswerRecord[1].chosen, 0) << "looking is not answering";
    EXPECT_TRUE(heard().announcements.isEmpty());

    press(test, Qt::Key_Return);
    EXPECT_EQ(assessment::AnswerRecord[1].chosen, 2);
    EXPECT_EQ(lastHeard(),
              QStringLiteral("Отметка: неверно 2. Среда, в которой протекает атмосферная коррозия ..."));
    press(test, Qt::Key_Up); // the others are locked: the answer stands
    EXPECT_EQ(QApplication::focusWidget(), &second);
    EXPECT_EQ(assessment::AnswerRecord[1].chosen, 2);

    press(test, Qt::Key_Tab); // into the question that came up
    EXPECT_EQ(QApplication::focusWidget(), &control<ui::RadioButton>(25, "RadioButton5"));
    press(test, Qt::Key_Down);
    press(test, Qt::Key_Space);
    EXPECT_EQ(assessment::AnswerRecord[2].chosen, 2);
    EXPECT_TRUE(lastHeard().startsWith(QStringLiteral("Отметка: верно 3. Потенциал металла")))
        << lastHeard().toStdString();
}

// Each option is named by its text, a formula by the words a chemist reads it with, and each is read
// inside its question, named by the question's text.
TEST_F(ScreenReader, EachOptionIsNamedByItsTextInsideItsNamedQuestion) {
    struct Case {
        int screen;
        const char* radio;
        const char* option;
        const char* question;
    };
    for (const Case& c :
         {Case{22, "RadioButton6", "промоторы", "2. Вещества, замедляющие"},
          Case{25, "RadioButton6", "нейтральная", "2. Среда, в которой"},
          Case{26, "RadioButton12", "серебро", "8. Металл, на котором выделяется водород"},
          // Chemical symbols are read as a chemist reads them; the question's
          // "Cплав", typed with a Latin C, is read as the Russian word.
          Case{27, "RadioButton3", "цинк", "10. Протектором от коррозии свинца"},
          Case{27, "RadioButton7", "алюминий — магний", "11. Сплав металлов"},
          Case{29, "RadioButton5", "станнум", "2) Металл, образующий анодное покрытие железа"}}) {
        auto& radio = control<ui::RadioButton>(c.screen, c.radio);
        EXPECT_EQ(nameOf(radio), QString::fromUtf8(c.option)) << c.screen << " " << c.radio;
        QAccessibleInterface* group = accessible(radio).parent();
        while (group && group->role() != QAccessible::Grouping)
            group = group->parent();
        while (group && group->role() == QAccessible::Grouping && group->text(QAccessible::Name).isEmpty())
            group = group->parent(); // a question's panel of radio buttons says nothing of its own
        ASSERT_NE(group, nullptr) << c.screen << " " << c.radio;
        EXPECT_TRUE(group->text(QAccessible::Name).startsWith(QString::fromUtf8(c.question)))
            << c.screen << " " << c.radio << ": " << group->text(QAccessible::Name).toStdString();
    }
    // 2H⁺ + 2ē = H₂: "2ē" is "два электрона", H₂ "аш-два".
    const QString formula = nameOf(control<ui::RadioButton>(22, "RadioButton1"));
    EXPECT_TRUE(formula.contains(QStringLiteral("два электрона")) &&
                formula.contains(QStringLiteral("аш-два")))
        << formula.toStdString();
}

TEST_F(ScreenReader, ALessonSaysEachLineOnceAsItIsTypedAndTabComesBackToIt) {
    control<ui::MenuItem>(1, "N14").click(); // the concept lesson
    ui::Form& lesson = activate(form(15));
    auto& title = control<ui::Label>(15, "Label1");
    advance(3 * 40);
    EXPECT_TRUE(heard().announcements.isEmpty()) << "nothing is said of a word being typed";
    EXPECT_EQ(title.focusPolicy(), Qt::NoFocus);
    advance(30000);
    const QStringList lines{"КОРРОЗИЯ",
                            "- это разрушение металлов и сплавов вследствие",
                            "взаимодействия их с окружающей средой",
                            "Примеры коррозии:",
                            "ржавление железа на воздухе",
                            "образование окалины на железе при высокой температуре",
                            "растворение металлов в кислотах",
                            "В результате коррозии ухудшаются свойства металлов:",
                            "возрастает трение между движущимися деталями машин",
                            "уменьшается прочность и пластичность",
                            "нарушаются размеры деталей"};
    const QString all = heard().announcements.join(QLatin1Char('|'));
    for (const QString& line : lines)
        EXPECT_EQ(all.count(line), 1) << line.toStdString() << " in " << all.toStdString();
    // Typed, each line is a stop of Tab; emptied for typing again, it is none.
    EXPECT_EQ(title.focusPolicy(), Qt::TabFocus);
    title.setFocus(Qt::TabFocusReason);
    press(lesson, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &control<ui::Label>(15, "Label2"));
    lesson.Hide();
    lesson.Show();
    EXPECT_EQ(title.focusPolicy(), Qt::NoFocus);
}

// Lines typed one after another are told in turn: none before the one before it has been heard.
TEST_F(ScreenReader, LinesTypedOneAfterAnotherAreToldInTurn) {
    ui::Form window(QStringLiteral("Window"));
    window.setClientSize({400, 100});
    window.Show();
    activate(window);
    ui::announceInTurn(window, QStringLiteral("первая строка")); // 13 characters
    ui::announceInTurn(window, QStringLiteral("вторая"));
    ui::announceInTurn(window, QStringLiteral("третья"));
    EXPECT_EQ(heard().announcements, QStringList{"первая строка"});
    advance(13 * 65 - 1);
    EXPECT_EQ(heard().announcements.size(), 1) << "at fifteen characters a second";
    advance(1);
    EXPECT_EQ(heard().announcements, (QStringList{"первая строка", "вторая третья"}));
    // What the student's own key brings is said at once, and what waited is dropped.
    ui::announceInTurn(window, QStringLiteral("четвертая"));
    ui::announce(window, QStringLiteral("Верно!"));
    advance(10000);
    EXPECT_EQ(heard().announcements, (QStringList{"первая строка", "вторая третья", "Верно!"}));
}

TEST_F(ScreenReader, TheTrainerSaysAWrongPickOnceWhileItsVerdictBlinks) {
    form(16).Show();
    ui::Form& trainer = activate(form(16));
    control<ui::Control>(16, "Button2").click(); // выбор катода
    EXPECT_EQ(lastHeard(), QStringLiteral("Ряд активности металлов: катод:"));
    metal("Cu").click();
    control<ui::Control>(16, "Button1").click(); // выбор анода
    metal("Au").click();                         // nobler than the cathode
    advance(7900);                               // blinking all the while, the explanation still in view
    EXPECT_EQ(heard().announcements.filter(QStringLiteral("не правильно!")).size(), 1);
    EXPECT_EQ(lastHeard(),
              QStringLiteral(
                  "анод: аурум. не правильно! потенциал анода < потенциала катода см. таблицу потенциалов"));
    advance(200);
    EXPECT_FALSE(control<ui::Label>(16, "Label9").isVisible()) << "the explanation has gone from view";
    EXPECT_EQ(ui::announcementsOf(trainer)->child(0)->text(QAccessible::Name), lastHeard())
        << "and stays on the status line";
}

// The film tells its stages as it plays, and its frames keep the cell in what a screen reader walks.
TEST_F(ScreenReader, TheCellFilmIsDescribedStageByStage) {
    form(16).Show();
    ui::Form& trainer = activate(form(16));
    control<ui::Control>(16, "Button1").click();
    metal("Zn").click();
    control<ui::Control>(16, "Button2").click();
    metal("Cu").click();
    EXPECT_TRUE(lastHeard().contains(QStringLiteral("Гальванический элемент"))) << lastHeard().toStdString();
    auto& cell = control<ui::Image>(16, "Image2");
    control<ui::SpeedButton>(16, "SpeedButton17").click(); // play
    for (int frame = 0; frame < 17; ++frame) {
        advance(100);
        EXPECT_FALSE(nameOf(cell).isEmpty()) << "frame " << frame;
        EXPECT_GE(accessible(trainer).indexOfChild(&accessible(cell)), 0) << "frame " << frame;
    }
    advance(5000);
    const QString told = heard().announcements.join(QLatin1Char(' '));
    const QStringList stages{QStringLiteral("анод, цинк, растворяется"),
                             QStringLiteral("Электроны идут по проводу"),
                             QStringLiteral("На катоде, купрум, выделяется водород")};
    int at = 0;
    for (const QString& stage : stages) {
        const int found = static_cast<int>(told.indexOf(stage, at));
        EXPECT_GE(found, 0) << stage.toStdString() << " in " << told.toStdString();
        at = std::max(at, found);
    }
}

TEST_F(ScreenReader, ReturnPressesTheFocusedButton) {
    ui::Form& card = openByMenu("N9", 17); // "Программисты", with its Ok
    ASSERT_EQ(QApplication::focusWidget(), &control<ui::SpeedButton>(17, "SpeedButton1"));
    press(card, Qt::Key_Return);
    EXPECT_FALSE(card.isVisible());
}

// Tab goes through a screen's controls as they stand: line by line from the top, left to right.
TEST_F(ScreenReader, TabGoesThroughAScreenInTheOrderItIsSeen) {
    control<ui::MenuItem>(1, "N15").click(); // "Виды коррозии"
    ui::Form& lesson = activate(form(2));
    std::vector<QPoint> reached;
    for (int presses = 0; presses < 12; ++presses) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        const QPoint place = focused->mapTo(&lesson, QPoint(0, focused->height() / 2));
        if (!reached.empty() && place == reached.front())
            break; // round again
        reached.push_back(place);
        press(lesson, Qt::Key_Tab);
    }
    ASSERT_GE(reached.size(), 3u);
    for (std::size_t i = 1; i < reached.size(); ++i) {
        const bool lower = reached[i].y() > reached[i - 1].y() + 10;
        const bool sameLineRight =
            std::abs(reached[i].y() - reached[i - 1].y()) <= 10 && reached[i].x() > reached[i - 1].x();
        EXPECT_TRUE(lower || sameLineRight)
            << "stop " << i << " at " << reached[i].x() << "," << reached[i].y() << " after "
            << reached[i - 1].x() << "," << reached[i - 1].y();
    }
}

TEST_F(ScreenReader, TheQuizIsLeftByEscapeOrAltLeft) {
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Escape, Qt::NoModifier}, std::pair{Qt::Key_Left, Qt::AltModifier}}) {
        form(6).Show();
        control<ui::SpeedButton>(6, "SpeedButton7").click(); // "Тестик"
        ui::Form& quiz = activate(form(29));
        ASSERT_TRUE(quiz.isVisible());
        press(quiz, key, modifiers);
        EXPECT_FALSE(quiz.isVisible());
        EXPECT_TRUE(form(6).isVisible()) << "back at the lesson the quiz came from";
    }
}

// The help opens on its text; Tab reads it line by line, the keys among the lines.
TEST_F(ScreenReader, TheHelpNamesTheKeysAndTabReadsIt) {
    ui::Form& help = openByMenu("N24", 34); // "Как работать с программой"
    QStringList read;
    for (int presses = 0; presses < 30; ++presses) {
        auto* line = qobject_cast<ui::Label*>(QApplication::focusWidget());
        ASSERT_NE(line, nullptr) << "after " << presses << " presses of Tab";
        if (read.contains(line->caption()))
            break;
        read << line->caption();
        press(help, Qt::Key_Tab);
    }
    const QString all = read.join(QLatin1Char(' '));
    EXPECT_TRUE(all.startsWith(QStringLiteral("Как работать с программой"))) << all.toStdString();
    for (const char* key :
         {"Tab", "Enter", "F10", "Alt+Стрелка вправо", "Alt+Стрелка влево", "Alt+Home", "Escape"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(key))) << key;
}

// A word a screen reader hears as it is typed: at once where punctuation ends it, half a second
// later where nothing does. (Where each typed character is inserted is heard on the real bus, in
// the accessibility bus test.)
TEST_F(ScreenReader, ATypedWordIsSpokenAtItsEndOrHalfASecondLater) {
    ui::Form window(QStringLiteral("Window"));
    auto* line = new ui::Label(window.client(), QStringLiteral("Line"), {0, 0}, {});
    auto type = [line](const QString& text) {
        for (const QChar character : text)
            line->setCaption(line->caption() + character);
    };
    type(QStringLiteral("да,"));
    EXPECT_EQ(nameOf(*line), QStringLiteral("да,")) << "the comma ends the word";
    type(QStringLiteral(" нет"));
    advance(499);
    EXPECT_EQ(nameOf(*line), QStringLiteral("да,"));
    advance(1);
    EXPECT_EQ(nameOf(*line), QStringLiteral("да, нет"));
}

TEST_F(ScreenReader, AClickablePictureIsReadThoughNobodyDescribedIt) {
    ui::Form window(QStringLiteral("Window"));
    const ui::Picture dot = ui::Picture::fromImage(QImage(4, 4, QImage::Format_RGB32));
    auto* link = new ui::Image(window.client(), QStringLiteral("Link"), {0, 0, 4, 4});
    link->setPicture(dot);
    link->OnClick = [] {};
    auto* bullet = new ui::Image(window.client(), QStringLiteral("Bullet"), {8, 0, 4, 4});
    bullet->setPicture(dot);
    EXPECT_GE(accessible(window).indexOfChild(&accessible(*link)), 0);
    EXPECT_EQ(accessible(window).indexOfChild(&accessible(*bullet)), -1) << "a bullet is decoration";
}

TEST_F(ScreenReader, AMessageBoxIsNamedByItsTitle) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Журнал учителя"),
                    QStringLiteral("Пароль неверен."));
    EXPECT_EQ(nameOf(box), QStringLiteral("Журнал учителя"));
    EXPECT_EQ(accessible(box).role(), QAccessible::AlertMessage) << "its text is said, however short";
}

TEST_F(ScreenReader, ACheckBoxIsPressedLikeAButton) {
    ui::Form window(QStringLiteral("Window"));
    auto* box = new ui::CheckBox(window.client(), QStringLiteral("Box"), {0, 0, 17, 17});
    QAccessibleActionInterface* actions = accessible(*box).actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_TRUE(box->isChecked());
}

// A text's characters have their places on screen, and there is none past its end.
TEST_F(ScreenReader, EveryCharacterOfATextHasItsPlaceAndNoneLiesPastTheEnd) {
    ui::Form window(QStringLiteral("Window"));
    auto* line = new ui::Label(window.client(), QStringLiteral("Line"), {0, 0}, {}, QStringLiteral("abc"));
    QAccessibleTextInterface* text = accessible(*line).textInterface();
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(text->characterCount(), 3);
    EXPECT_FALSE(text->characterRect(2).isEmpty());
    EXPECT_TRUE(text->characterRect(text->characterCount()).isEmpty());
}

} // namespace

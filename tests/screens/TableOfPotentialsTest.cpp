/*
 * Checks the window with the table of potentials: its size and place, the red row in its picture,
 * and the two ways of opening it. From the main menu it is modal, so the menu choice does not
 * return until the table closes; the checks made meanwhile must be queued beforehand and must
 * close the table themselves. From a section menu it opens beside the lesson without a modal loop,
 * and the test can go on directly.
 */
#include "support/Printing.h"
#include "support/Program.h"
#include "support/StudentInput.h"

#include "screens/shell/Unit1.h"
#include "screens/shell/Unit4.h"

#include "ui/Image.h"
#include "ui/Label.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QThread>
#include <QTimer>

namespace {

using testing_support::chooseFromMenuBar;
using testing_support::ProgramTest;

// Both paths lead to the same table, but the captions differ in case: capitals on the main screen,
// small letters on the section screens.
const QStringList fromMainMenu{"Справочный материал", "Таблица потенциалов"};
const QStringList fromSectionMenu{"справочный материал", "таблица потенциалов"};

class TableOfPotentials : public ProgramTest {
protected:
    TForm4& table() const { return static_cast<TForm4&>(form(4)); }
    // Runs `whileOpen` once the table has been shown, as soon as events are handled again (inside
    // its own event loop when it is modal).
    void onceShown(std::function<void()> whileOpen) {
        // Needs no Q_OBJECT, which a local class could not have: it just overrides a virtual
        // function and declares no signals or slots.
        class Watcher : public QObject {
        public:
            explicit Watcher(std::function<void()> run) : run_(std::move(run)) {}
            bool eventFilter(QObject*, QEvent* event) override {
                // The filter sees the Show event before the table does, so the work is put off to
                // the next turn of the event loop. Exchanging `run_` for an empty function makes
                // it run once, even if the table is shown again.
                if (event->type() == QEvent::Show && run_)
                    QTimer::singleShot(0, std::exchange(run_, {}));
                // False passes the event on, so the table handles its own showing as usual.
                return false;
            }

        private:
            std::function<void()> run_;
        };
        // The fixture owns the watcher because it has to outlive this call. Setting another one
        // destroys the former, and Qt then drops it as a filter.
        watcher_ = std::make_unique<Watcher>(std::move(whileOpen));
        table().installEventFilter(watcher_.get());
    }
    std::unique_ptr<QObject> watcher_;
};

TEST_F(TableOfPotentials, TheWindowIsExactlyItsPictureKeepsThatSizeAndIsCentredOnTheDesktop) {
    const QSize picture(445, 594);
    table().Show();
    EXPECT_EQ(table().Image1->geometry(), QRect(QPoint(), picture));
    EXPECT_EQ(table().Image1->picture().size(), picture);
    EXPECT_EQ(table().client()->size(), picture);
    EXPECT_EQ(table().size(), picture);
    EXPECT_EQ(table().findChild<QScrollArea*>(), nullptr) << "nothing to scroll";
    table().resize(700, 700);
    EXPECT_EQ(table().size(), picture) << "keeps its size";
    const QPoint desktopCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // Two pixels of tolerance, across and down together, because centres are rounded to whole
    // pixels.
    EXPECT_LE((table().frameGeometry().center() - desktopCentre).manhattanLength(), 2);
}

TEST_F(TableOfPotentials, OnlyTheHydrogenRowIsPrintedInRedAcrossAllThreeColumns) {
    const QImage picture = table().Image1->picture();
    // The box around all red pixels starts inside out, so the first red pixel sets all four edges.
    int top = picture.height(), bottom = -1, left = picture.width(), right = -1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 90 && c.blue() < 90) {
                top = std::min(top, y), bottom = std::max(bottom, y);
                left = std::min(left, x), right = std::max(right, x);
            }
        }
    // Must come first: with no red at all, bottom - top would be -1 - 594 = -595 and pass as a
    // single row.
    ASSERT_GE(bottom, 0) << "no red ink at all";
    // For a picture 594 high the limit is 594 / 28 = 21, so the red may span at most 21 rows of
    // pixels.
    EXPECT_LT(bottom - top, picture.height() / 28) << "one row only";
    EXPECT_GT(top, picture.height() / 2) << "hydrogen lies below the middle of the series";
    EXPECT_LT(left, picture.width() / 6) << "from the metal column";
    EXPECT_GT(right, picture.width() * 4 / 5) << "to the potential column";
}

TEST_F(TableOfPotentials, FromTheMainMenuItIsModalAndEveryOtherScreenWaitsWhileTheTitleGoesOnTyping) {
    bool modal = false;
    bool mainScreenBlocked = false;
    QString typedBefore;
    QString typedMeanwhile;
    // Set before the menu choice, which blocks while the table is open. The results go into locals
    // and are checked once the choice has returned.
    onceShown([&] {
        modal = QApplication::activeModalWidget() == &table();
        // The student's click on the main screen's menu bar opens nothing meanwhile.
        auto* bar = form(1).findChild<QMenuBar*>();
        QAction* sections = bar->actions().front();
        testing_support::clickAt(*bar, bar->actionGeometry(sections).center());
        mainScreenBlocked = !sections->menu()->isVisible();
        typedBefore = static_cast<TForm1&>(form(1)).Label1->caption();
        // The title gains five letters in these 1000, from empty to "ТАВРО", which shows that the
        // lesson clock still drives the main screen under a modal window.
        advance(1000);
        typedMeanwhile = static_cast<TForm1&>(form(1)).Label1->caption();
        // Ends the modal loop; without it the menu choice below would not return.
        table().close(); // its close box
    });
    chooseFromMenuBar(form(1), fromMainMenu);
    EXPECT_TRUE(modal);
    EXPECT_TRUE(mainScreenBlocked);
    EXPECT_EQ(typedBefore, "");
    EXPECT_EQ(typedMeanwhile, "ТАВРО");
    EXPECT_FALSE(table().isVisible());
    EXPECT_EQ(table().windowModality(), Qt::NonModal) << "a later opening from a section menu is not";
    EXPECT_EQ(visibleScreens(), std::vector<int>{1});
}

TEST_F(TableOfPotentials, FromASectionMenuItOpensOverTheLessonAndASecondRequestOnlyBringsItToTheFront) {
    chooseFromMenuBar(form(1), {"Разделы", "Теория", "Понятие"});
    ASSERT_EQ(visibleScreens(), (std::vector<int>{1, 15}));
    chooseFromMenuBar(form(15), fromSectionMenu);
    EXPECT_EQ(visibleScreens(), (std::vector<int>{1, 4, 15}));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(table().windowModality(), Qt::NonModal);

    // Asked for again, modally from the main menu and over from the lesson, it stays as it is: no
    // modal loop starts (one would be ended here, and seen).
    bool anotherLoop = false;
    // An interval of 0 fires on every pass of the event loop, so the guard would also fire inside
    // an unwanted modal loop and close the table instead of letting the test hang.
    QTimer guard;
    guard.setInterval(0);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        // Nothing here runs an event loop of its own: one running now is a modal window's.
        if (QThread::currentThread()->loopLevel() > 0)
            anotherLoop = true, table().close();
    });
    guard.start();
    chooseFromMenuBar(form(1), fromMainMenu);
    chooseFromMenuBar(form(15), fromSectionMenu);
    QCoreApplication::processEvents();
    guard.stop();
    EXPECT_FALSE(anotherLoop);
    EXPECT_EQ(visibleScreens(), (std::vector<int>{1, 4, 15}));
    EXPECT_TRUE(messages.errors.isEmpty());
}

} // namespace

#include "support/MenuBar.h"
#include "support/Program.h"

#include "ui/Label.h"
#include "ui/Legibility.h"
#include "ui/Picture.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace {

using testing_support::ProgramTest;

class StartUp : public ProgramTest {};

TEST_F(StartUp, CreatesAllScreensInOrderAndShowsOnlyTheMainOne) {
    ASSERT_EQ(screens->all().size(), 37u);
    for (int n = 1; n <= 37; ++n) {
        EXPECT_EQ(form(n).objectName(), QString("Form%1").arg(n));
        EXPECT_EQ(form(n).number(), n);
    }
    EXPECT_EQ(visibleScreens(), std::vector<int>{1});
    EXPECT_TRUE(form(1).isMainWindow());
    EXPECT_EQ(Form1 ? 1 : 0, 1);
    EXPECT_EQ(static_cast<void*>(Form37), static_cast<void*>(&form(37)));
}

// What the screens made so far would tell: Form2 ... Form37 by their references.
int otherScreensMade() {
    const std::array<const void*, 36> others{
        Form2,  Form3,  Form4,  Form5,  Form6,  Form7,  Form8,  Form9,  Form10, Form11, Form12, Form13,
        Form14, Form15, Form16, Form17, Form18, Form19, Form20, Form21, Form22, Form23, Form24, Form25,
        Form26, Form27, Form28, Form29, Form30, Form31, Form32, Form33, Form34, Form35, Form36, Form37};
    return static_cast<int>(std::count_if(others.begin(), others.end(), [](const void* p) { return p; }));
}

QWidget& form1() {
    return app::screen(1);
}

// Notes how many other screens there were when the main screen's first frame was painted.
class FirstFrameWatcher : public QObject {
public:
    FirstFrameWatcher() { qApp->installEventFilter(this); }
    int othersAtFirstFrame = -1;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && othersAtFirstFrame < 0 && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &form1())
            othersAtFirstFrame = otherScreensMade();
        return false;
    }
};

void handleEventsUntil(const std::function<bool()>& done) {
    for (int round = 0; round < 1000 && !done(); ++round)
        QCoreApplication::processEvents();
}

// Start-up pays for the main screen alone: the student sees it before the other 36 are made, and
// they are all there, in order, right after its first frame.
TEST_F(StartUp, TheOtherScreensAreMadeRightAfterTheMainScreensFirstFrame) {
    EXPECT_EQ(otherScreensMade(), 0);
    EXPECT_FALSE(screens->restMade());
    FirstFrameWatcher watcher;
    handleEventsUntil([&] { return screens->restMade(); });
    EXPECT_EQ(watcher.othersAtFirstFrame, 0);
    EXPECT_EQ(otherScreensMade(), 36);
    EXPECT_EQ(visibleScreens(), std::vector<int>{1});
}

// Notes how many other screens there were when the first key or mouse press reached a control.
class InputArrival : public QObject {
public:
    int othersWhenItArrived = -1;
    bool eventFilter(QObject*, QEvent* event) override {
        if ((event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress) &&
            othersWhenItArrived < 0)
            othersWhenItArrived = otherScreensMade();
        return false;
    }
};

// Whatever the student does before the first frame reaches a course whose screens are all made.
TEST_F(StartUp, AKeyOrAClickBeforeTheFirstFrameFindsEveryScreenMade) {
    for (const bool key : {true, false}) {
        // A course of its own for each, started afresh.
        screens.reset();
        screens = app::startUp();
        ASSERT_EQ(otherScreensMade(), 0);
        const QPoint where(500, 400);
        QWidget* receiver = key ? static_cast<QWidget*>(&form(1)) : form(1).childAt(where);
        ASSERT_TRUE(receiver);
        InputArrival arrival;
        receiver->installEventFilter(&arrival);
        if (key)
            QTest::keyClick(receiver, Qt::Key_A);
        else
            QTest::mouseClick(form(1).windowHandle(), Qt::LeftButton, {}, where);
        EXPECT_EQ(arrival.othersWhenItArrived, 36) << (key ? "key" : "click");
    }
}

TEST_F(StartUp, AMenuChoiceBeforeTheFirstFrameOpensItsScreen) {
    // The main screen's menu bar is made on its first showing; a choice from it is a real one.
    testing_support::chooseFromMenuBar(*form(1).menuBar(), {"Разделы", "Теория", "Понятие"});
    EXPECT_EQ(otherScreensMade(), 36);
    EXPECT_TRUE(form(15).isVisible());
}

// A main screen that is never painted (minimised at once, say) does not keep the others back.
TEST_F(StartUp, WithoutAFirstFrameTheOtherScreensAreMadeHalfASecondAfterStartUp) {
    form(1).Hide();
    advance(499);
    EXPECT_EQ(otherScreensMade(), 0);
    advance(1);
    EXPECT_EQ(otherScreensMade(), 36);
}

// Once made, the screens get ready for their first showing in idle time, hidden: their pictures
// are there before anybody opens them, and nothing the student sees has changed.
TEST_F(StartUp, InIdleTimeEveryScreenGetsItsPicturesReadyWithoutBeingShown) {
    handleEventsUntil([&] { return screens->allReady(); });
    ASSERT_TRUE(screens->allReady());
    EXPECT_EQ(visibleScreens(), std::vector<int>{1});
    int notReady = 0;
    for (const app::Screen* screen : screens->all())
        for (const ui::Picture& picture : screen->pictures())
            if (!picture.isReady(screen->devicePixelRatioF())) {
                ADD_FAILURE() << qPrintable(screen->objectName()) << " " << qPrintable(picture.key());
                ++notReady;
            }
    EXPECT_EQ(notReady, 0);
    // The lessons have not begun typing: a screen's script starts when it is shown.
    EXPECT_EQ(form(15).findChild<ui::Label*>("Label1")->caption(), QString());
}

TEST_F(StartUp, GettingReadyChangesNothingAScreenShows) {
    for (const int n : {2, 7, 16, 22, 31}) {
        const QImage before = form(n).snapshot();
        form(n).getReady();
        EXPECT_TRUE(form(n).isReady()) << n;
        EXPECT_EQ(form(n).snapshot(), before) << n;
    }
}

// A sample of the catalogue: each kind of row (client or outer size, placed or centred, colour,
// shared background moved off the corner).
TEST_F(StartUp, EachScreenIsDrawnFromItsCatalogueRow) {
    struct Row {
        int n;
        QString caption;
        QSize client;
        QSize outer;
        QPoint position;
    };
    const std::vector<Row> rows{
        {1, "", {1013, 679}, {}, {-3, 21}},
        // The table's window is exactly its picture.
        {4, "Таблица потенциалов", {445, 594}, {}, {}},
        {9, "Антикоррозионное и жаростойкое легирование металла", {552, 195}, {}, {258, 268}},
        {15, "ПОНЯТИЕ", {720, 487}, {}, {181, 142}},
        {19, "Научный руководитель", {}, {311, 309}, {328, 247}},
        {29, "Тестик", {}, {796, 683}, {130, 70}},
        {37, "Деполяризация", {}, {602, 146}, {383, 484}},
    };
    for (const Row& row : rows) {
        const app::Screen& screen = form(row.n);
        EXPECT_EQ(screen.caption(), row.caption) << row.n;
        if (row.outer.isEmpty()) {
            EXPECT_EQ(screen.designClientSize(), row.client) << row.n;
        } else {
            EXPECT_EQ(screen.designOuterSize(), row.outer) << row.n;
        }
        EXPECT_EQ(screen.isCentredOnDesktop(), row.n == 4);
        if (row.n != 4) {
            EXPECT_EQ(screen.designPosition(), row.position) << row.n;
        }
    }
    EXPECT_EQ(form(17).color(), QColor(0xB9, 0xFF, 0xB9));
    EXPECT_EQ(form(9).findChild<QWidget*>("Image1")->pos(), QPoint(-8, -64));
}

// Two coloured grounds of the design are too light for their texts: each screen is made on the
// design's hue, deepened until its texts read at WCAG's AA contrast of 4.5:1.
TEST_F(StartUp, TheTwoGroundsTooLightForTheirTextsAreDeepenedUntilTheyRead) {
    struct Case {
        int n;
        QColor design;
        std::vector<QColor> texts;
    };
    for (const Case& c :
         {Case{33, QColor(0x6262FF), {Qt::white}}, Case{37, QColor(0x408080), {Qt::white, Qt::yellow}}}) {
        const QColor ground = form(c.n).color();
        EXPECT_NEAR(ground.hslHueF(), c.design.hslHueF(), 0.01) << c.n;
        EXPECT_LT(ground.lightnessF(), c.design.lightnessF()) << c.n;
        for (const QColor& text : c.texts)
            EXPECT_GE(ui::contrastRatio(ground, text), 4.5) << c.n << " " << qPrintable(text.name());
    }
}

TEST_F(StartUp, TwentySixScreensCarryTheSharedBackground) {
    int carrying = 0;
    for (const app::Screen* screen : screens->all()) {
        const auto* image = screen->findChild<QWidget*>("Image1");
        if (image && image->size() == QSize(1000, 800))
            ++carrying;
    }
    EXPECT_EQ(carrying, 26);
}

TEST_F(StartUp, WindowsAreMovedJustEnoughToLieOnTheAvailableDesktop) {
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    for (int n : {1, 15, 29, 30, 31}) {
        form(n).Show();
        const QRect frame = form(n).frameGeometry();
        EXPECT_TRUE(desktop.contains(frame))
            << n << " " << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height()
            << " in " << desktop.width() << "x" << desktop.height();
    }
    // Form1's design corner lies 3 pixels left of the desktop: it moves right, no further.
    EXPECT_EQ(form(1).frameGeometry().left(), desktop.left());
}

// The program's own set-up, as main() makes it: closing the last visible screen other than the
// main one leaves the run going; only the main screen's closing ends it.
TEST_F(StartUp, ClosingTheLastVisibleWindowDoesNotEndTheRun) {
    form(15).Show();
    form(1).Hide();
    int ended = -1;
    QTimer::singleShot(0, [&] {
        form(15).close();
        // Long enough for a quit the closing might have asked for to arrive first.
        QTimer::singleShot(100, [] { QCoreApplication::exit(7); });
    });
    ended = QCoreApplication::exec();
    EXPECT_EQ(ended, 7);
    // The main screen comes back so that the student is never left without a window.
    EXPECT_EQ(visibleScreens(), std::vector<int>{1});
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Тавролин вернидал");
}

} // namespace

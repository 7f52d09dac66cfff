#include "support/Program.h"

#include "ui/Label.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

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

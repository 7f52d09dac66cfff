/*
 * Checks the typed lesson on screen 15: its controls as laid out, the text and bullets at chosen
 * ticks, and what happens when it is hidden, shown again or covered by another screen. The fixture
 * opens the lesson through the main screen's buttons or its menu and notes the time in shownAt_;
 * toTick then moves the clock on, and expectLesson compares the labels and bullets with the tables
 * at the top. Opening has to come first, since ticks are measured from shownAt_, and within one
 * showing they can only go forward.
 */
#include "support/Printing.h"
#include "support/Program.h"
#include "support/RealClick.h"

#include "app/Navigation.h"
#include "screens/shell/Unit1.h"
#include "screens/theory/Unit15.h"

#include "ui/Colors.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/Picture.h"
#include "ui/SpeedButton.h"

#include <QTest>

#include <array>
#include <functional>

namespace {

using testing_support::ProgramTest;

// The lesson's lines in the order they are typed, as the design gives them.
struct Line {
    const char* label;
    const char* text;
};
// The order is that of typing, not that of the label numbers: Label10 comes before Label9. The
// tests' counts of full lines index this array, so moving a line here changes what they mean.
const std::array<Line, 11> lines{{
    {"Label1", "КОРРОЗИЯ "},
    {"Label2", "- это разрушение металлов и сплавов вследствие "},
    {"Label3", "взаимодействия их с окружающей средой "},
    {"Label4", "Примеры коррозии: "},
    {"Label5", "ржавление железа на воздухе "},
    {"Label6", "образование окалины на железе при высокой температуре "},
    {"Label7", "растворение металлов в кислотах "},
    {"Label8", "В результате коррозии ухудшаются свойства металлов: "},
    {"Label10", "возрастает трение между движущимися деталями машин "},
    {"Label9", "уменьшается прочность и пластичность "},
    {"Label11", "нарушаются размеры деталей "},
}};
// The bullets in the order they come in.
const std::array<const char*, 6> bullets{"Image2", "Image3", "Image4", "Image5", "Image6", "Image7"};

class ConceptLesson : public ProgramTest {
protected:
    TForm15& lesson() const { return static_cast<TForm15&>(form(15)); }

    // The student's way in: "ТЕОРИЯ" once the main buttons are in, then "ПОНЯТИЕ".
    void openFromMainScreen() {
        // The waiting is done once: 23 × 200 ms is 4600 ms on the clock, and a later way in within
        // the same test finds that time already past.
        const std::int64_t mainButtonsIn = 23 * 200;
        if (clock->now() < mainButtonsIn)
            advance(mainButtonsIn - clock->now());
        auto& conceptButton = control<ui::SpeedButton>(1, "SpeedButton4");
        // The button may still be out from an earlier way in, and then the click on SpeedButton1
        // is left out.
        if (conceptButton.isHidden())
            realClick(control<ui::SpeedButton>(1, "SpeedButton1"));
        realClick(conceptButton);
        ASSERT_EQ(visibleScreens(), std::vector<int>{15});
        shownAt_ = clock->now();
    }
    // Goes through the menu without waiting for the main buttons, so screen 1 stays visible and
    // its title is still being typed beside the lesson.
    void openOverMainScreen() {
        control<ui::MenuItem>(1, "N14").click();
        shownAt_ = clock->now();
    }
    // Tick n of the lesson comes n × 40 ms after it was last shown.
    void toTick(int n) { advance(shownAt_ + n * 40 - clock->now()); }

    // A click where the control lies, delivered to its window, so it reaches whatever is on top
    // there, as the student's click would.
    static void realClick(QWidget& control) { testing_support::realClick(control); }
    // isHidden() tells whether the control itself was hidden, whatever the state of its window, so
    // it also answers for a lesson that is off screen. The name has to exist on the form, as the
    // pointer is used directly.
    bool shown(const char* name) const { return !form(15).findChild<QWidget*>(name)->isHidden(); }

    // The first `full` lines typed to the end, the next one showing `partial`, the rest empty; the
    // first `bulletsIn` bullets shown, the others hidden.
    void expectLesson(int full, const QString& partial, int bulletsIn) const {
        // With full 4, partial "р" and bulletsIn 1, Label1 to Label4 hold their whole text, Label5
        // holds one letter, the lines after it are empty and only Image2 shows. At full 11 no
        // index equals full, so partial is not compared.
        for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
            const Line& line = lines.at(static_cast<std::size_t>(i));
            const QString expected = i < full ? QString(line.text) : i == full ? partial : QString();
            EXPECT_EQ(control<ui::Label>(15, line.label).caption(), expected) << line.label;
        }
        for (int i = 0; i < static_cast<int>(bullets.size()); ++i) {
            const char* bullet = bullets.at(static_cast<std::size_t>(i));
            EXPECT_EQ(shown(bullet), i < bulletsIn) << bullet;
        }
    }

    std::int64_t shownAt_ = 0;
};

TEST_F(ConceptLesson, TheControlsAreBuiltAsDesigned) {
    struct LabelRow {
        const char* name;
        QPoint place;
        int pixels;
        QColor colour;
    };
    const std::vector<LabelRow> labels{
        {"Label1", {8, 24}, 24, ui::clYellow},
        {"Label2", {164, 24}, 21, ui::clWhite},
        {"Label3", {176, 56}, 21, ui::clWhite},
        {"Label4", {40, 80}, 19, ui::clYellow},
        // The three examples and their arrows on one pitch of 44 px.
        {"Label5", {64, 120}, 19, ui::clWhite},
        {"Label6", {64, 164}, 19, ui::clWhite},
        {"Label7", {64, 208}, 19, ui::clWhite},
        {"Label8", {40, 248}, 19, ui::clYellow},
        {"Label10", {120, 288}, 19, ui::clWhite},
        {"Label9", {120, 328}, 19, ui::clWhite},
        {"Label11", {120, 368}, 19, ui::clWhite},
    };
    for (const LabelRow& row : labels) {
        const auto& label = control<ui::Label>(15, row.name);
        EXPECT_EQ(label.pos(), row.place) << row.name;
        EXPECT_EQ(label.fontSpec().family, "Arial") << row.name;
        EXPECT_EQ(label.fontSpec().pixels, row.pixels) << row.name;
        EXPECT_EQ(label.fontColor(), row.colour) << row.name;
    }
    struct ImageRow {
        const char* name;
        QRect place;
        const char* picture;
        Qt::CursorShape cursor;
    };
    const std::vector<ImageRow> images{
        {"Image2", {16, 104, 41, 49}, "arrow_red.bmp", Qt::PointingHandCursor},
        {"Image3", {16, 148, 41, 49}, "arrow_red.bmp", Qt::PointingHandCursor},
        {"Image4", {16, 192, 41, 49}, "arrow_red.bmp", Qt::ArrowCursor},
        {"Image5", {88, 288, 17, 25}, "ball_red.bmp", Qt::ArrowCursor},
        {"Image6", {88, 328, 17, 25}, "ball_red.bmp", Qt::ArrowCursor},
        {"Image7", {88, 368, 17, 25}, "ball_red.bmp", Qt::ArrowCursor},
    };
    for (const ImageRow& row : images) {
        const auto& image = control<ui::Image>(15, row.name);
        EXPECT_EQ(image.geometry(), row.place) << row.name;
        EXPECT_EQ(image.source(), ui::Picture::embedded(row.picture)) << row.name;
        EXPECT_TRUE(image.isTransparent()) << row.name;
        EXPECT_EQ(image.cursor().shape(), row.cursor) << row.name;
    }
    EXPECT_EQ(lesson().Image1, &control<ui::Image>(15, "Image1"));
}

TEST_F(ConceptLesson, TypesItsLinesOneCharacterPerTickEachBulletComingInWithItsLine) {
    struct Moment {
        int tick;
        int fullLines;
        const char* partial;
        int bulletsIn;
        bool running = true;
    };
    // A line of n characters takes n + 1 ticks, the extra one moving on to the next line:
    // "КОРРОЗИЯ " has 9 characters, so tick 10 ends it and tick 11 types the dash. A bullet comes
    // with the first character of its line, so at 145 five lines are full with one bullet, and at
    // 146 the second arrow is in.
    const std::vector<Moment> moments{
        {0, 0, "", 0},           {1, 0, "К", 0},
        {9, 0, "КОРРОЗИЯ ", 0},  {10, 1, "", 0},
        {11, 1, "-", 0},         {30, 1, "- это разрушение мет", 0},
        {58, 2, "", 0},          {59, 2, "в", 0},
        {116, 4, "", 0},         {117, 4, "р", 1},
        {145, 5, "", 1},         {146, 5, "о", 2},
        {200, 6, "", 2},         {201, 6, "р", 3},
        {286, 8, "", 3},         {287, 8, "в", 4},
        {338, 9, "", 4},         {339, 9, "у", 5},
        {377, 10, "н", 6},       {403, 10, "нарушаются размеры деталей ", 6},
        {404, 11, "", 6, false}, {500, 11, "", 6, false},
    };
    openFromMainScreen();
    for (const Moment& m : moments) {
        SCOPED_TRACE(testing::Message() << "tick " << m.tick);
        toTick(m.tick);
        expectLesson(m.fullLines, m.partial, m.bulletsIn);
        EXPECT_EQ(lesson().reveal().isRunning(), m.running);
    }
}

TEST_F(ConceptLesson, AtTheEndEveryLineLiesInsideTheWindowClearOfTheOthersAndOfTheBullets) {
    openFromMainScreen();
    // Tick 404 is the end of the run, so the rectangles are taken with every caption complete.
    toTick(404);
    const QRect window(QPoint(), lesson().designClientSize());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const QRect line = control<ui::Label>(15, lines.at(i).label).geometry();
        EXPECT_TRUE(window.contains(line)) << lines.at(i).label;
        for (std::size_t j = i + 1; j < lines.size(); ++j)
            EXPECT_FALSE(line.intersects(control<ui::Label>(15, lines.at(j).label).geometry()))
                << lines.at(i).label << " and " << lines.at(j).label;
        for (const char* bullet : bullets)
            EXPECT_FALSE(line.intersects(control<ui::Image>(15, bullet).geometry()))
                << lines.at(i).label << " and " << bullet;
    }
}

TEST_F(ConceptLesson, EachShowingOfTheHiddenLessonStartsItAgainFromAnEmptyScreen) {
    // Left in mid-line, and left long after the end.
    for (const int leftAt : {150, 420}) {
        SCOPED_TRACE(testing::Message() << "left at tick " << leftAt);
        openFromMainScreen();
        toTick(leftAt);
        nav::goTo(lesson(), form(1));
        toTick(leftAt + 20);
        // Left at 150, the script is at 170 here and still typing; left at 420, it had already
        // ended at 404.
        EXPECT_EQ(lesson().reveal().isRunning(), leftAt + 20 < 404) << "hiding stops nothing";

        // This sets shownAt_ anew, so the ticks below count from the second showing.
        openFromMainScreen();
        expectLesson(0, "", 0);
        toTick(1);
        expectLesson(0, "К", 0);
        toTick(117);
        expectLesson(4, "р", 1);
        toTick(404);
        expectLesson(11, "", 6);
        // Hides the lesson again, so the next pass starts from a fresh showing too.
        nav::goTo(lesson(), form(1));
    }
}

TEST_F(ConceptLesson, BringingTheVisibleLessonToTheFrontDoesNotRestartIt) {
    struct Way {
        const char* name;
        std::function<void()> toFront;
    };
    const std::vector<Way> ways{
        {"shown again while visible", [this] { lesson().Show(); }},
        {"back from the gas corrosion lesson opened over it",
         [this] {
             realClick(*lesson().Image3);
             nav::goTo(form(13), lesson());
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        for (app::Screen* screen : screens->all())
            screen->Hide();
        form(1).Show();
        openFromMainScreen();
        // Tick 145 ends the fifth line, so tick 150 has five letters of Label6. A restart would
        // empty the labels, and a pause would leave tick 151 without its sixth letter.
        toTick(150);
        way.toFront();
        EXPECT_EQ(visibleScreens(), std::vector<int>{15});
        expectLesson(5, "образ", 2);
        toTick(151);
        expectLesson(5, "образо", 2);
    }
}

TEST_F(ConceptLesson, TheScaleArrowOpensTheGasCorrosionLessonOverTheLessonWhichGoesOnTyping) {
    openFromMainScreen();
    toTick(145);
    realClick(*lesson().Image3);
    EXPECT_EQ(visibleScreens(), std::vector<int>{15}) << "the arrow is not there yet";
    // Image3 comes in with the first letter of Label6 on tick 146; one tick earlier the same click
    // finds it hidden.
    toTick(146);
    realClick(*lesson().Image2);
    EXPECT_EQ(visibleScreens(), std::vector<int>{15}) << "the rust arrow leads nowhere";
    realClick(*lesson().Image3);
    EXPECT_EQ(visibleScreens(), (std::vector<int>{13, 15}));
    toTick(200);
    expectLesson(6, "", 2);
    toTick(404);
    expectLesson(11, "", 6);
    EXPECT_EQ(visibleScreens(), (std::vector<int>{13, 15}));
    EXPECT_TRUE(messages.errors.isEmpty());
}

TEST_F(ConceptLesson, TypesAtTheSameTimeAsTheMainScreensTitleEachIntoItsOwnLabels) {
    openOverMainScreen();
    EXPECT_EQ(visibleScreens(), (std::vector<int>{1, 15}));
    auto& title = static_cast<TForm1&>(form(1));
    // 25 ticks are 1000 ms. In that time the title, at 200 ms a letter, has 5, while the lesson
    // has spent 10 ticks on Label1 and typed 15 characters of Label2. The two RevealPos values
    // show that each script keeps its own position.
    toTick(25);
    EXPECT_EQ(title.Label1->caption(), "ТАВРО");
    expectLesson(1, "- это разрушени", 0);
    EXPECT_EQ(title.reveal().RevealPos, 5);
    EXPECT_EQ(lesson().reveal().RevealPos, 15);
    toTick(120);
    EXPECT_EQ(title.Label2->caption(), "ВЕРНИДАЛ ");
    expectLesson(4, "ржав", 1);
}

} // namespace

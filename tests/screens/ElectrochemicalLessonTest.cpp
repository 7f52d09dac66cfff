/*
 * Drives the electrochemical corrosion lesson, screen 14, whose script pauses, types eleven lines
 * and brings in pictures and two buttons by its last tick, 464. The fixture clicks its way in from
 * the main screen, stores the time of the showing in shownAt_, moves the clock to a tick and
 * compares labels and revealed controls with the tables. Other tests interrupt that run with the
 * lessons its two buttons open, with the bar buttons and with other windows, and check what stops,
 * what goes on and what a new showing clears. The two buttons, once in, outlast a restart.
 */
#include "support/MenuBar.h"
#include "support/Printing.h"
#include "support/Program.h"
#include "support/RealClick.h"

#include "screens/theory/Unit14.h"
#include "screens/theory/Unit32.h"
#include "screens/theory/Unit36.h"

#include "ui/BitBtn.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/SpeedButton.h"

#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <array>
#include <functional>

namespace {

using testing_support::ProgramTest;

// The lesson's typed lines in chain order, as the design gives them.
struct Line {
    const char* label;
    const char* text;
};
const std::array<Line, 11> lines{{
    {"Label3", "это разрушение металла за счет электрохимических "},
    {"Label4", "реакций, протекающих на поверхности металла в растворе электролита. "},
    {"Label5", "При электрохимической коррозии протекают самостоятельные процессы: "},
    {"Label6", "Анодный процесс "},
    {"Label7", "- это растворение металла: "},
    {"Label8", "Катодный процесс "},
    {"Label9", "- это связывание избыточных электронов, образующихся в "},
    {"Label10", "анодном процессе каким-либо веществом,именуемым "},
    {"Label11", "деполяризатором. "},
    {"Label12", "В обычных условиях деполяризаторами могут служить "},
    {"Label13", "молекулы воды, кислорода и др.: "},
}};
// What the script brings in, in the order it comes.
const std::array<const char*, 11> revealed{"Image2",  "Image6",       "Image3",      "Image8",
                                           "Image5",  "SpeedButton4", "Image9",      "Image4",
                                           "Image10", "Image7",       "SpeedButton5"};
// Present from tick 0 and not typed: expectLesson compares Label1 with it on each call.
const QString heading = QStringLiteral("Электрохимическая коррозия - ");

// Tick of the last step: the whole script lasts 464 ticks of 40 ms.
constexpr int lastTick = 464;

class ElectrochemicalLesson : public ProgramTest {
protected:
    TForm14& lesson() const { return static_cast<TForm14&>(form(14)); }

    // The student's way in from the main screen: ТЕОРИЯ, ВИДЫ КОРРОЗИИ, механизм, ЭЛЕКТРОХИМ.
    void openFromMainScreen() {
        const std::int64_t mainButtonsIn = 23 * 200;
        if (clock->now() < mainButtonsIn)
            advance(mainButtonsIn - clock->now());
        form(1).Show();
        // Each button's visibility is looked at in its turn, after the clicks before it, since one
        // click can bring out the next button. A button that is not visible at its turn is
        // skipped.
        for (const char* button : {"SpeedButton1", "SpeedButton5", "SpeedButton7", "SpeedButton11"}) {
            auto& b = control<ui::SpeedButton>(1, button);
            if (b.isVisible())
                realClick(b);
        }
        ASSERT_EQ(visibleScreens(), std::vector<int>{14});
        shownAt_ = clock->now();
    }
    // The same way in once every window is closed, as at the start of a case.
    void openAfreshFromMainScreen() {
        for (app::Screen* each : screens->all())
            each->Hide();
        form(1).Show();
        openFromMainScreen();
    }
    // Tick n of the lesson comes n × 40 ms after it was last shown.
    void toTick(int n) { advance(shownAt_ + n * 40 - clock->now()); }

    static void realClick(QWidget& control) { testing_support::realClickInView(control); }
    // Chooses an item from a screen's menu bar, as the student does, by the captions on the way.
    void choose(int screen, const QStringList& path) {
        testing_support::chooseFromMenuBar(*form(screen).menuBar(), path);
    }
    // Asks whether the control itself was hidden, not whether its window is on the screen, so it
    // also serves for a lesson that runs unseen.
    bool shown(const char* name) const { return !form(14).findChild<QWidget*>(name)->isHidden(); }

    // The first `full` lines typed to the end, the next one showing `partial`, the rest empty; the
    // first `in` of what the script reveals shown, the rest hidden.
    void expectLesson(int full, const QString& partial, int in) const {
        EXPECT_EQ(lesson().Label1->caption(), heading);
        for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
            const Line& line = lines.at(static_cast<std::size_t>(i));
            const QString expected = i < full ? QString(line.text) : i == full ? partial : QString();
            EXPECT_EQ(control<ui::Label>(14, line.label).caption(), expected) << line.label;
        }
        // The table is in order of arrival, so the count stands for a stretch of it: 1 is Image2
        // on tick 191, 2 adds Image6 on 236, 3 adds Image3 on 237, 6 reaches SpeedButton4 on 462,
        // 8 reaches Image4 on 463 and 11 the last button on 464.
        for (int i = 0; i < static_cast<int>(revealed.size()); ++i) {
            const char* name = revealed.at(static_cast<std::size_t>(i));
            EXPECT_EQ(shown(name), i < in) << name;
        }
    }
    void expectFinished() const { expectLesson(11, "", 11); }

    std::int64_t shownAt_ = 0;
};

// A typing step takes its limit plus one tick; the pause and the four steps without text take one
// each. The pause is tick 1, so Label3, with 49 characters and limit 50, types on 2 to 50, idles
// on 51 and ends on 52. Label4 types its 68 characters on 53 to 120 and ends on 122, again after
// one idle tick.
TEST_F(ElectrochemicalLesson, TypesItsLinesTickForTickAndBringsInEachPictureAndButtonOnItsStep) {
    struct Moment {
        int tick;
        int fullLines;
        const char* partial;
        int in;
        bool running = true;
    };
    // Every step boundary: a step's first tick, its last appending tick and the tick that ends i
    const std::vector<Moment> moments{
        {0, 0, "", 0},
        {1, 0, "", 0}, // the pause
        {2, 0, "э", 0},
        {50, 0, "это разрушение металла за счет электрохимических ", 0}, // 49 characters
        {51, 0, "это разрушение металла за счет электрохимических ", 0}, // limit 50: an idle tick
        {52, 1, "", 0},
        {53, 1, "р", 0},
        {120, 1, "реакций, протекающих на поверхности металла в растворе электролита. ", 0},
        {122, 2, "", 0},
        {123, 2, "П", 0},
        {189, 2, "При электрохимической коррозии протекают самостоятельные процессы: ", 0},
        {190, 3, "", 0},
        {191, 3, "А", 1},
        {207, 4, "", 1},
        {208, 4, "-", 1},
        {235, 5, "", 1},
        {236, 5, "", 2}, // the anodic reaction
        {237, 5, "К", 3},
        {254, 6, "", 3},
        {255, 6, "-", 3},
        {310, 7, "", 3},
        {311, 7, "а", 3},
        {358, 7, "анодном процессе каким-либо веществом,именуемым ", 3},
        {359, 8, "", 3},
        {360, 8, "д", 3},
        {377, 9, "", 3},
        {378, 9, "В", 3},
        {428, 10, "", 3},
        {429, 10, "м", 3},
        {460, 10, "молекулы воды, кислорода и др.: ", 3},
        {461, 11, "", 3},
        {462, 11, "", 6},         // oxygen, with its button
        {463, 11, "", 8},         // water
        {464, 11, "", 11, false}, // hydrogen ions, with theirs
        {700, 11, "", 11, false},
    };
    openFromMainScreen();
    for (const Moment& m : moments) {
        SCOPED_TRACE(testing::Message() << "tick " << m.tick);
        toTick(m.tick);
        expectLesson(m.fullLines, m.partial, m.in);
        EXPECT_EQ(lesson().reveal().isRunning(), m.running);
        if (m.tick == 1) {
            EXPECT_EQ(lesson().reveal().RevealText, heading) << "the pause leaves the heading's text";
        }
    }
}

// SpeedButton4 is in from tick 462, two ticks before the end, so it can be clicked while the
// script still runs. The click stops the script, and the steps not yet reached, 463 and 464 at the
// earliest press, do not come.
TEST_F(ElectrochemicalLesson, ADepolarizationButtonPressedBeforeTheLastStepStopsTheScriptForGood) {
    struct Case {
        const char* name;
        bool completeRunBefore;
        int pressedAt;
        int in; // what stays revealed
    };
    const std::vector<Case> cases{
        {"first showing, oxygen just in", false, 462, 6},
        {"first showing, water in too", false, 463, 8},
        {"after a complete run", true, 462, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openAfreshFromMainScreen();
        if (c.completeRunBefore) {
            toTick(lastTick);
            // The complete run leaves both buttons in, and the way home and back in starts a
            // second run with a new shownAt_.
            realClick(control<ui::SpeedButton>(14, "SpeedButton2")); // Section home
            openFromMainScreen();
        }
        toTick(c.pressedAt);
        realClick(*lesson().SpeedButton4);
        EXPECT_EQ(visibleScreens(), (std::vector<int>{14, 32}));
        EXPECT_FALSE(lesson().reveal().isRunning());
        // 100 ticks are enough for screen 32 to finish its first line, and would have taken screen
        // 14 past 464 had its script gone on.
        toTick(c.pressedAt + 100);
        EXPECT_EQ(control<ui::Label>(32, "Label1").caption(),
                  "Коррозия металлов с кислородной деполяризацией ")
            << "the oxygen lesson types over the screen";
        for (int i = 0; i < static_cast<int>(revealed.size()); ++i) {
            const char* name = revealed.at(static_cast<std::size_t>(i));
            // A new showing hides the pictures but not the buttons, so SpeedButton5 from the
            // complete run is still there although this run never reached its step.
            const bool buttonOfAnEarlierRun = c.completeRunBefore && QString(name) == "SpeedButton5";
            EXPECT_EQ(shown(name), i < c.in || buttonOfAnEarlierRun) << name;
        }
    }
}

// Screen 14 stays visible under the lesson it opened, so coming back is not a new showing and
// nothing is typed again. Pressed at 462, the script had 6 of the 11 controls in and still has 6
// at 762; pressed at 464, it had already finished with 11.
TEST_F(ElectrochemicalLesson, TheDepolarizationLessonsBackReturnsToTheScreenAsItWasLeft) {
    struct Way {
        const char* button;
        int lessonScreen;
        int pressedAt;
    };
    for (const Way& way : {Way{"SpeedButton4", 32, 462}, Way{"SpeedButton5", 36, lastTick}}) {
        SCOPED_TRACE(way.button);
        openAfreshFromMainScreen();
        toTick(way.pressedAt);
        realClick(control<ui::SpeedButton>(14, way.button));
        toTick(way.pressedAt + 125); // 5 s later
        realClick(control<ui::SpeedButton>(way.lessonScreen, "SpeedButton1"));
        EXPECT_EQ(visibleScreens(), std::vector<int>{14});
        toTick(way.pressedAt + 300);
        expectLesson(11, "", way.pressedAt == lastTick ? 11 : 6);
        EXPECT_FALSE(lesson().reveal().isRunning()) << "the script does not resume";
    }
}

TEST_F(ElectrochemicalLesson, ASecondShowingAfterACompleteRunShowsBothButtonsWhileTheTextIsTypedAgain) {
    openFromMainScreen();
    toTick(lastTick);
    realClick(control<ui::SpeedButton>(14, "SpeedButton3")); // Next
    ASSERT_EQ(visibleScreens(), std::vector<int>{5});
    advance(3000);
    realClick(control<ui::SpeedButton>(5, "SpeedButton6")); // back from the protection index
    ASSERT_EQ(visibleScreens(), std::vector<int>{14});
    shownAt_ = clock->now();
    struct Moment {
        int tick;
        int fullLines;
        const char* partial;
        int in;
    };
    for (const Moment& m : {Moment{0, 0, "", 0}, Moment{2, 0, "э", 0}, Moment{191, 3, "А", 1}}) {
        SCOPED_TRACE(testing::Message() << "tick " << m.tick);
        toTick(m.tick);
        EXPECT_TRUE(shown("SpeedButton4"));
        EXPECT_TRUE(shown("SpeedButton5"));
        EXPECT_EQ(lesson().Label1->caption(), heading);
        for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
            const Line& line = lines.at(static_cast<std::size_t>(i));
            const QString expected = i < m.fullLines    ? QString(line.text)
                                     : i == m.fullLines ? m.partial
                                                        : QString();
            EXPECT_EQ(control<ui::Label>(14, line.label).caption(), expected) << line.label;
        }
        // Stops before index 5, which is SpeedButton4: the buttons are in from the first run and
        // would not match the count.
        for (int i = 0; i < 5; ++i) // the pictures before the buttons' step
            EXPECT_EQ(shown(revealed.at(static_cast<std::size_t>(i))), i < m.in)
                << revealed.at(static_cast<std::size_t>(i));
    }
}

// Back and Next empty the lines typed so far, and stop the script unless it has reached step 13,
// the last line. Step 13 begins on tick 429: left at 100 or 300 the script ends there, left at 440
// or 462 it runs on to 464 unseen. Pictures already in stay in, as the 3 of tick 300 show.
TEST_F(ElectrochemicalLesson, LeavingInMidScriptEndsWhatTheBarButtonStopsAndLetsTheRestRunUnseen) {
    struct Case {
        const char* name;
        const char* button;
        int target;
        int leftAt;
        std::function<void()> afterwards; // checked long after, still hidden
    };
    const std::vector<Case> cases{
        {"Back in the middle of a line", "SpeedButton1", 3, 100, [this] { expectLesson(0, "", 0); }},
        {"Next in the cathodic process", "SpeedButton3", 5, 300, [this] { expectLesson(0, "", 3); }},
        // Steps 13 to 16 are not stopped: the last line goes on from where it was and the
        // depolarizers come in unseen.
        {"Next in the last line", "SpeedButton3", 5, 440,
         [this] {
             for (int i = 0; i < 10; ++i)
                 EXPECT_EQ(control<ui::Label>(14, lines.at(static_cast<std::size_t>(i)).label).caption(), "");
             // Clearing the caption does not move the script's position. Tick 428 ends Label12, so
             // at 440 Label13 had 12 characters; they are emptied and the run adds the 13th
             // onwards, which is mid(12).
             EXPECT_EQ(lesson().Label13->caption(), QString("молекулы воды, кислорода и др.: ").mid(12));
             for (const char* name : revealed)
                 EXPECT_TRUE(shown(name)) << name;
         }},
        {"Back after the oxygen button came in", "SpeedButton1", 3, 462, [this] { expectLesson(0, "", 11); }},
        // Section home stops nothing.
        {"Section home in the middle of a line", "SpeedButton2", 1, 300, [this] { expectFinished(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openAfreshFromMainScreen();
        toTick(c.leftAt);
        // Taken before the click can empty it, to prove that Label3 had text to lose.
        const bool wasEmpty = lesson().Label3->caption().isEmpty();
        realClick(control<ui::SpeedButton>(14, c.button));
        EXPECT_EQ(visibleScreens(), std::vector<int>{c.target});
        EXPECT_FALSE(wasEmpty);
        // Even the earliest case, 100, gets to tick 500, past 464, so a script that was not
        // stopped has ended by itself.
        toTick(c.leftAt + 400);
        c.afterwards();
        EXPECT_FALSE(lesson().reveal().isRunning());

        // Coming back: everything typed is gone and step 1 starts again; only buttons that a run
        // has brought in stay.
        const bool buttonsIn = shown("SpeedButton4");
        // The screen that was opened has to go, or visibleScreens() would list it next to 14.
        // Where it is the main screen, openFromMainScreen() shows it again.
        form(c.target).Hide();
        openFromMainScreen();
        for (const Line& line : lines)
            EXPECT_EQ(control<ui::Label>(14, line.label).caption(), "") << line.label;
        for (const char* name : revealed)
            EXPECT_EQ(shown(name), QString(name).startsWith("SpeedButton") && buttonsIn) << name;
        EXPECT_EQ(lesson().Label3->caption(), "");
        toTick(2);
        EXPECT_EQ(lesson().Label3->caption(), "э");
        EXPECT_EQ(lesson().Label4->caption(), "");
    }
}

// Opened at tick 150, in the middle of Label5, the other window must not hold up the script: tick
// 191 still brings the first letter of Label6 together with Image2.
TEST_F(ElectrochemicalLesson, TheDefinitionAndTheTrainerOpenOverTheLessonWhichGoesOnTyping) {
    struct Way {
        const char* name;
        int opened;
        std::function<void()> open;
    };
    const std::vector<Way> ways{
        {"Деполяризация", 37, [this] { realClick(*lesson().BitBtn1); }},
        {"тренажер", 16,
         [this] {
             choose(14, {"разделы", "тренажер"});
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        openAfreshFromMainScreen();
        toTick(150);
        way.open();
        EXPECT_EQ(visibleScreens(), (std::vector<int>{14, way.opened}));
        toTick(191);
        expectLesson(3, "А", 1);
        // The trainer has to open as a screen of the program, so no command line may be recorded.
        EXPECT_TRUE(launches.commandLines.isEmpty());
    }
}

TEST_F(ElectrochemicalLesson, TheDefinitionWindowIsBroughtUpAgainAndPutAwayWithOk) {
    openFromMainScreen();
    realClick(*lesson().BitBtn1);
    // The second click reaches the lesson's button while screen 37 is already open; the list of
    // visible screens must stay the same.
    realClick(*lesson().BitBtn1);
    EXPECT_EQ(visibleScreens(), (std::vector<int>{14, 37}));
    EXPECT_EQ(control<ui::Label>(37, "Label2").caption(),
              "Процесс отвода электронов с катодных участков при");
    EXPECT_EQ(control<ui::Label>(37, "Label15").caption(), "деполяризацией.");
    auto& ok = control<ui::BitBtn>(37, "BitBtn1");
    EXPECT_EQ(ok.caption(), "ОК");
    realClick(ok);
    EXPECT_EQ(visibleScreens(), std::vector<int>{14});
    toTick(2);
    EXPECT_EQ(lesson().Label3->caption(), "э");
}

TEST_F(ElectrochemicalLesson, ClickingTheBulletsDoesNothing) {
    openFromMainScreen();
    toTick(lastTick);
    for (const char* bullet : {"Image2", "Image3", "Image8", "Image9", "Image10"}) {
        realClick(control<ui::Image>(14, bullet));
        EXPECT_EQ(visibleScreens(), std::vector<int>{14}) << bullet;
    }
    // These two have the pointing hand cursor, yet a click on them opens no screen and reports no
    // error.
    EXPECT_EQ(control<ui::Image>(14, "Image8").cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(control<ui::Image>(14, "Image10").cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(messages.errors.isEmpty());
}

// Where one label's words go on in another's, the two read as separate words once both are typed:
// where they share a line, at least half a blank stands between the last letter of the first and
// the first letter of the second; where the second begins a line of its own, it begins where the
// line does; both lie inside the window.
TEST_F(ElectrochemicalLesson, EachLineContinuedByAnotherLabelKeepsTheBlankBetweenThem) {
    const std::vector<std::pair<const char*, const char*>> continued{
        {"Label1", "Label3"},   {"Label6", "Label7"},   {"Label8", "Label9"},
        {"Label10", "Label11"}, {"Label12", "Label13"},
    };
    openFromMainScreen();
    toTick(lastTick);
    const QRect window(QPoint(), form(14).designClientSize());
    for (const auto& [firstName, secondName] : continued) {
        SCOPED_TRACE(testing::Message() << firstName << " and " << secondName);
        const auto& first = control<ui::Label>(14, firstName);
        const auto& second = control<ui::Label>(14, secondName);
        const QString text = first.caption();
        ASSERT_TRUE(text.endsWith(QLatin1Char(' ')));
        // trimmed() drops the closing blank, so its size minus one is the index of the last
        // visible character: "Анодный процесс " has 16 characters, 15 trimmed, index 14. None of
        // the five first texts starts with a blank, which trimmed() would drop as well and so
        // shift the index. The boxes are relative to their labels; adding pos() puts both into the
        // window's coordinates.
        const QRectF last =
            first.characterBox(static_cast<int>(text.trimmed().size()) - 1).translated(first.pos());
        const QRectF next = second.characterBox(0).translated(second.pos());
        // Tops less than a pixel apart mean one shared line, and then the gap counts. Otherwise
        // the second label has to start lower, and no further right than the first one's last
        // character.
        if (qAbs(last.top() - next.top()) < 1) {
            const QFontMetrics metrics(first.font());
            EXPECT_GE(next.left() - last.right(), metrics.horizontalAdvance(QLatin1Char(' ')) / 2.0);
        } else {
            EXPECT_GT(next.top(), last.top()) << "a line begun below";
            EXPECT_LE(next.left(), last.left());
        }
        EXPECT_TRUE(window.contains(second.geometry()));
    }
}

} // namespace

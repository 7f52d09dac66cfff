/*
 * Follows four typed lessons tick by tick and compares their forms with a model. The Lesson tables
 * give lines, limits and pictures; expectedAt() turns a table and a tick into captions, visible
 * pictures and a running state, and expectScreen() holds the real form against that. The fixture
 * reaches a lesson by clicking through the course, keeps the time of its showing in shownAt_, and
 * toTick() moves the test clock to a tick counted from there. A lesson must therefore be opened
 * before toTick() is used, and ticks asked for in rising order.
 */
#include "support/Printing.h"
#include "support/Program.h"
#include "support/RealClick.h"

#include "app/Navigation.h"
#include "engine/RevealScript.h"

#include "ui/Colors.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Picture.h"
#include "ui/SpeedButton.h"
#include "ui/Timer.h"

#include <QTest>

#include <functional>

// The lessons on the kinds of corrosion (Form2, Form3) and on chemical and gas corrosion (Form12,
// Form13), reached the way a student reaches them and watched tick by tick.
namespace {

using testing_support::ProgramTest;

// One typed line of a lesson as designed: the label, its text, the ticks that append (the limit)
// and the picture that comes in with its first tick.
struct Line {
    const char* label;
    const char* text;
    // Counts ticks, not characters, and may differ from the text's length. The 61 characters of
    // Form2's Label5 have limit 60 and lose their trailing space; the 18 of "межкристаллитное, "
    // have limit 19 and spend one tick adding nothing.
    int limit;
    const char* picture = nullptr;
};

struct Lesson {
    int form;
    int interval;
    // The order is the typing order. A line's start is the sum of limit + 1 over the lines before
    // it, so changing one limit moves everything after it.
    std::vector<Line> lines;
    const char* finalPicture = nullptr; // shown on a last tick of its own
    // Must equal the sum of limit + 1 over the lines, plus one when there is a final picture.
    // expectedAt() uses it to tell when the script stops.
    int totalTicks;
};

// The limits add up to 239 and the 11 lines need one hand-over tick each, which gives 250.
const Lesson kindsOfCorrosion{
    2,
    40,
    {
        {"Label5", "По характеру разрушения поверхности металла коррозия бывает: ", 60},
        {"Label7", "равномерная ", 12, "Image2"},
        {"Label18", "(общая) ", 8},
        {"Label1", "распределяется по всей ", 23},
        {"Label2", "поверхности металла ", 20},
        {"Label10", "точечная ", 9, "Image3"},
        {"Label8", "пятна ", 6, "Image4"},
        {"Label11", "питтинг ", 8, "Image5"},
        {"Label9", "местная коррозия ", 17, "Image6"},
        {"Label3", "сосредоточена на отдельных участках и проявляется ", 50},
        {"Label4", "в виде точек, пятен и язв ", 26},
    },
    nullptr,
    250,
};

// Limits of 346 and 10 hand-over ticks give 356. The form's headings are not listed because they
// stand there before the first tick.
const Lesson specialKinds{
    3,
    40,
    {
        {"Label5", "Особые виды коррозии: ", 22},
        {"Label1", "- это коррозия по границам зерен. ", 33},
        {"Label2", "- это коррозия при одновременном воздействии ", 45},
        {"Label4", "химических реагентов и высоких механических ", 44},
        {"Label8", "напряжений. ", 12},
        {"Label10", "- это растворение одного из элементов сплава. ", 46},
        {"Label11", "Из всех видов коррозионных разрушений наиболее опасным является ", 64},
        {"Label12", "межкристаллитное, ", 19},
        {"Label13", "при котором ослабевают связи между зернами структуры ", 53},
        {"Label14", "сплава. ", 8},
    },
    nullptr,
    356,
};

// The six lines before Label7 take 259 + 6 = 265 ticks, so its first character and Image2 come in
// on tick 266. The link tests below depend on that number.
const Lesson chemicalCorrosion{
    12,
    40,
    {
        {"Label9", "- это разрушение металлов путем их ", 35},
        {"Label2", "окисления в средах, не проводящих ток. При химической коррозии ", 63},
        {"Label3", "происходит прямое гетерогенное взаимодействие металла с ", 56},
        {"Label4", "окислителем окружающей среды. ", 30},
        {"Label6", "По условиям протекания окислительно-восстановительного процесса ", 64},
        {"Label5", "различают: ", 11},
        {"Label7", "газовую коррозию ", 17, "Image2"},
        {"Label8", "коррозию в растворах неэлектролитов ", 36, "Image3"},
    },
    nullptr,
    320,
};

// Limits of 388 and 12 hand-over ticks make 400, so Image4 comes in on tick 401 and ends the
// script. The interval is 35 here and 40 in the other lessons, so equal ticks lie at different
// clock times.
const Lesson gasCorrosion{
    13,
    35,
    {
        {"Label1", "Процесс происходит в газах и парах без конденсации влаги на поверхности ", 72},
        {"Label2", "металла, обычно при высоких температурах. ", 42},
        {"Label3", "Наиболее опасными ", 18},
        {"Label4", "для металлов компонентами газовой среды являются ", 49},
        {"Label5", "кислород, пары воды, оксид углерода ", 36},
        {"Label6", ", оксид серы ", 13, "Image2"},
        {"Label7", "Пример: ", 8, "Image3"},
        {"Label8", "Окисление металла кислородом воздуха при высоких температурах. ", 63},
        {"Label9", "Образование ", 12},
        {"Label10", "окалины на железе ", 18},
        {"Label11", "при высокой температуре обусловлено ", 36},
        {"Label12", "протеканием реакции: ", 21},
    },
    "Image4",
    401,
};

// What the lesson shows n ticks after it was shown: each line takes its limit's ticks to type,
// one character a tick, and one more tick to hand over to the next line.
struct Expected {
    // Runs parallel to Lesson::lines: captions[i] belongs to lines[i], and a line not yet begun
    // has an empty string.
    std::vector<QString> captions;
    std::vector<const char*> pictures;
    bool running;
};

// Rebuilds the state from the table alone, without asking the program, so it can serve as an
// independent answer for any tick from 0 to past the end.
Expected expectedAt(const Lesson& lesson, int tick) {
    Expected e{{}, {}, true};
    int start = 0;
    for (const Line& line : lesson.lines) {
        const QString text = QString::fromUtf8(line.text);
        // The clamp covers lines not yet begun and lines already finished. On Form2 at tick 62 the
        // first line gives 60, the second, starting at 61, gives 1, and the third, starting at 74,
        // gives 0 instead of -12.
        const int typed = std::clamp(tick - start, 0, line.limit);
        e.captions.push_back(text.left(typed));
        // Strictly greater, because on tick == start the line before is still handing over; the
        // picture arrives with the first typed character.
        if (line.picture && tick > start)
            e.pictures.push_back(line.picture);
        start += line.limit + 1;
    }
    // After the loop start is the tick on which the last line handed over, 400 for Form13, so the
    // final picture needs tick 401.
    if (lesson.finalPicture && tick > start)
        e.pictures.push_back(lesson.finalPicture);
    // The script counts as stopped on the last tick itself, not on the one after.
    e.running = tick < lesson.totalTicks;
    return e;
}

// Time is kept relative to one showing: shownAt_ and interval_ describe the lesson opened last
// through the helpers, and a test that opens a form by a direct click must set shownAt_ itself if
// it wants to count that form's ticks.
class TheoryLessons : public ProgramTest {
protected:
    // A click where the control lies, delivered to its window, so it reaches whatever is on top.
    static void realClick(QWidget& control) { testing_support::realClick(control); }
    // The parameter hides the fixture's member of the same name, so the member has to be reached
    // through this->.
    void click(int form, const char* control) { realClick(this->control<QWidget>(form, control)); }

    // "ТЕОРИЯ", then "ПОНЯТИЕ" on the main screen, once its buttons are in.
    void openConceptLesson() {
        // An absolute time on the test clock, so a second visit in the same test, when the clock
        // is already past 4600, does not wait again.
        const std::int64_t mainButtonsIn = 23 * 200;
        if (clock->now() < mainButtonsIn)
            advance(mainButtonsIn - clock->now());
        // The button may still be out from an earlier visit in the same test, so SpeedButton1 is
        // pressed only while it is hidden.
        auto& conceptButton = control<ui::SpeedButton>(1, "SpeedButton4");
        if (conceptButton.isHidden())
            click(1, "SpeedButton1");
        realClick(conceptButton);
        ASSERT_EQ(visibleScreens(), std::vector<int>{15});
    }
    // Next, from the lesson before, as the course runs: concept → Form2 → Form3 → Form12.
    void nextTo(int target) {
        // The forms on this path tick every 40; openGasCorrosion() changes the interval once
        // Form13 is up.
        interval_ = 40;
        struct Step {
            int from;
            const char* next;
            int to;
        };
        // Walked from the start and left at the target, so reaching Form12 also shows Form2 and
        // Form3 on the way. Each click is checked before the next one depends on it.
        const std::vector<Step> path{
            {15, "SpeedButton3", 2}, {2, "SpeedButton2", 3}, {3, "SpeedButton3", 12}};
        openConceptLesson();
        for (const Step& step : path) {
            click(step.from, step.next);
            ASSERT_EQ(visibleScreens(), std::vector<int>{step.to});
            if (step.to == target)
                break;
        }
        // Taken right after the last click with no time passed in between, so tick 0 is the moment
        // of showing.
        shownAt_ = clock->now();
    }
    // Form13 through "газовую коррозию" on Form12, once that line is typed.
    void openGasCorrosion() {
        nextTo(12);
        // Label7 starts at 265, so at tick 270 five of its characters are in and there is
        // something to click.
        toTick(270);
        click(12, "Label7");
        ASSERT_EQ(visibleScreens(), std::vector<int>{13});
        // Set only after the click, as toTick(270) above still counts in Form12's ticks.
        shownAt_ = clock->now();
        interval_ = 35;
    }
    void open(const Lesson& lesson) {
        if (lesson.form == 13)
            openGasCorrosion();
        else
            nextTo(lesson.form);
        interval_ = lesson.interval;
    }
    // Advances by the difference to an absolute time, so repeated calls do not add up errors: with
    // interval 40, tick 270 is shownAt_ + 10800 wherever the clock stands before it. A tick
    // already passed would give a negative step.
    void toTick(int n) { advance(shownAt_ + std::int64_t(n) * interval_ - clock->now()); }

    // isHidden() reports the control's own state, whereas isVisible() would also be false whenever
    // its form is not on screen.
    bool shown(int form, const char* name) const { return !control<QWidget>(form, name).isHidden(); }
    engine::RevealScript& script(int form) const { return *this->form(form).revealScript(); }

    // Checks the whole screen and not just the line being typed, so a line that starts early or a
    // picture that fails to go away is caught too.
    void expectScreen(const Lesson& lesson, int tick) const {
        const Expected e = expectedAt(lesson, tick);
        for (std::size_t i = 0; i < lesson.lines.size(); ++i)
            EXPECT_EQ(control<ui::Label>(lesson.form, lesson.lines[i].label).caption(), e.captions[i])
                << lesson.lines[i].label;
        // Gathers every picture of the lesson, due or not, so that those not yet due are checked
        // to be hidden.
        std::vector<const char*> all;
        for (const Line& line : lesson.lines)
            if (line.picture)
                all.push_back(line.picture);
        if (lesson.finalPicture)
            all.push_back(lesson.finalPicture);
        for (const char* picture : all)
            EXPECT_EQ(shown(lesson.form, picture), std::find_if(e.pictures.begin(), e.pictures.end(),
                                                                [&](const char* p) {
                                                                    // Compares the names by content, since equal string
                                                                    // literals need not share an address.
                                                                    return qstrcmp(p, picture) == 0;
                                                                }) != e.pictures.end())
                << picture;
        EXPECT_EQ(script(lesson.form).isRunning(), e.running);
    }

    std::int64_t shownAt_ = 0;
    int interval_ = 40;
};

const std::vector<const Lesson*> lessons{&kindsOfCorrosion, &specialKinds, &chemicalCorrosion, &gasCorrosion};

TEST_F(TheoryLessons, EachLessonTypesEveryLineTickForTickWithItsPicturesComingInOnTheirSteps) {
    for (const Lesson* lesson : lessons) {
        SCOPED_TRACE(testing::Message() << "Form" << lesson->form);
        // Earlier rounds leave forms open, and the opening helpers expect exactly one visible form
        // after each click, so each round starts with Form1 alone.
        for (app::Screen* screen : screens->all())
            screen->Hide();
        form(1).Show();
        open(*lesson);
        EXPECT_TRUE(messages.errors.isEmpty());
        // Runs three ticks past the end to show that nothing more is typed and the script stays
        // stopped.
        for (int tick = 0; tick <= lesson->totalTicks + 3; ++tick) {
            SCOPED_TRACE(testing::Message() << "tick " << tick);
            toTick(tick);
            expectScreen(*lesson, tick);
            // Stops at the first wrong tick; one shift in timing would otherwise repeat as a
            // failure on every later tick.
            if (HasFailure())
                return;
        }
    }
}

// Spells out captions by hand for ticks where limit and text length part or one line gives way to
// the next, so a mistake shared by the tables and expectedAt() would still show.
TEST_F(TheoryLessons, SelectedMomentsReadAsDesigned) {
    struct Moment {
        const Lesson* lesson;
        int tick;
        const char* label;
        const char* caption;
    };
    const std::vector<Moment> moments{
        // The heading's trailing space is never typed, and the next line starts two ticks on.
        {&kindsOfCorrosion, 60, "Label5", "По характеру разрушения поверхности металла коррозия бывает:"},
        {&kindsOfCorrosion, 62, "Label7", "р"},
        {&kindsOfCorrosion, 250, "Label4", "в виде точек, пятен и язв "},
        {&specialKinds, 56, "Label1", "- это коррозия по границам зерен."},
        {&specialKinds, 292, "Label12", "межкристаллитное, "},
        {&specialKinds, 293, "Label13", ""}, // after the idle tick of "межкристаллитное, "
        {&specialKinds, 294, "Label13", "п"},
        {&chemicalCorrosion, 320, "Label8", "коррозию в растворах неэлектролитов "},
        {&gasCorrosion, 400, "Label12", "протеканием реакции: "},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(testing::Message() << "Form" << m.lesson->form << " tick " << m.tick);
        for (app::Screen* screen : screens->all())
            screen->Hide();
        form(1).Show();
        open(*m.lesson);
        toTick(m.tick);
        EXPECT_EQ(control<ui::Label>(m.lesson->form, m.label).caption(), QString::fromUtf8(m.caption));
    }
    // The last moment left Form13 at tick 400, and shownAt_ still belongs to that showing, so this
    // call moves the clock by nothing and the next by one tick.
    toTick(400);
    EXPECT_FALSE(shown(13, "Image4"));
    toTick(401);
    EXPECT_TRUE(shown(13, "Image4")) << "the reaction comes in on the last tick";
    EXPECT_FALSE(script(13).isRunning());
}

// No lesson is opened and the clock is not moved, so this sees the form as the program built it.
TEST_F(TheoryLessons, TheKindsOfCorrosionLessonIsEmptyAndIdleBeforeItIsFirstShown) {
    for (const Line& line : kindsOfCorrosion.lines)
        EXPECT_EQ(control<ui::Label>(2, line.label).caption(), "") << line.label;
    for (const char* picture : {"Image2", "Image3", "Image4", "Image5", "Image6"})
        EXPECT_FALSE(shown(2, picture)) << picture;
    EXPECT_FALSE(script(2).isRunning());
    EXPECT_EQ(script(2).RevealPos, 0);
}

TEST_F(TheoryLessons, SpecialKindsStandBesideTheirOwnDefinitionsFromTheFirstMoment) {
    nextTo(3);
    // Each heading with its picture, and the first line typed below it: its definition.
    struct Kind {
        const char* heading;
        const char* caption;
        const char* image;
        const char* picture;
        const char* definition;
        const char* definitionText;
    };
    const std::vector<Kind> kinds{
        {"Label6", "межкристаллитная коррозия", "Image2", "section_intergranular.bmp", "Label1",
         "- это коррозия по границам зерен."},
        {"Label3", "коррозионное растрескивание", "Image3", "section_cracks.bmp", "Label2",
         "- это коррозия при одновременном воздействии "},
        {"Label7", "избирательная (селективная)", "Image4", "section_selective.bmp", "Label10",
         "- это растворение одного из элементов сплава. "},
    };
    // Checked at tick 0, before any advance, so headings and pictures must come from the form
    // itself and not from the script.
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.caption);
        const auto& heading = control<ui::Label>(3, kind.heading);
        EXPECT_EQ(heading.caption(), QString::fromUtf8(kind.caption)) << "before the first tick";
        EXPECT_TRUE(shown(3, kind.image));
        EXPECT_EQ(control<ui::Image>(3, kind.image).source(), ui::Picture::embedded(kind.picture));
    }
    EXPECT_EQ(control<ui::Label>(3, "Label9").caption(), "коррозия");
    // The script's full length, so that each definition is typed out before its text is compared.
    toTick(356);
    const std::vector<const char*> headings{"Label6", "Label3", "Label7"};
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.caption);
        const auto& definition = control<ui::Label>(3, kind.definition);
        EXPECT_EQ(definition.caption(), QString::fromUtf8(kind.definitionText));
        // The nearest heading above the definition, and the picture level with that heading.
        const ui::Label* above = nullptr;
        // Keeps the lowest heading that still lies above the definition: with headings at 10, 50
        // and 90 and a definition at 70, the one at 50 wins. None above leaves null, which the
        // assertion below reports.
        for (const char* name : headings) {
            const auto& h = control<ui::Label>(3, name);
            if (h.y() < definition.y() && (!above || h.y() > above->y()))
                above = &h;
        }
        ASSERT_NE(above, nullptr);
        EXPECT_EQ(above->caption(), QString::fromUtf8(kind.caption));
        const auto& image = control<ui::Image>(3, kind.image);
        // QRect::bottom() is the last row inside the rectangle, so both comparisons include their
        // ends.
        EXPECT_TRUE(image.geometry().top() <= above->y() && above->y() <= image.geometry().bottom());
    }
}

TEST_F(TheoryLessons, EachShowingOfAHiddenLessonStartsAgainFromAnEmptyScreen) {
    struct Leaving {
        const Lesson* lesson;
        // At 130 Form2 has two characters of Label10; at 300 it has been finished for 50 ticks.
        int leftAt; // mid-line, or long after the end
    };
    const std::vector<Leaving> cases{
        {&kindsOfCorrosion, 130},  {&kindsOfCorrosion, 300}, {&specialKinds, 200}, {&chemicalCorrosion, 100},
        {&chemicalCorrosion, 290}, {&gasCorrosion, 150},     {&gasCorrosion, 395},
    };
    for (const Leaving& c : cases) {
        SCOPED_TRACE(testing::Message() << "Form" << c.lesson->form << " left at tick " << c.leftAt);
        for (app::Screen* screen : screens->all())
            screen->Hide();
        form(1).Show();
        open(*c.lesson);
        toTick(c.leftAt);
        // Home on the bar, then back the same way.
        click(c.lesson->form, c.lesson->form == 2 ? "SpeedButton3" : "SpeedButton2");
        ASSERT_EQ(visibleScreens(), std::vector<int>{1});
        // Lets time pass while the lesson is hidden. Form12 and Form13 are not stopped by this
        // button and type on meanwhile, so the new showing has to reset a script that has moved
        // since it was left.
        advance(500);
        for (app::Screen* screen : screens->all())
            screen->Hide();
        form(1).Show();
        open(*c.lesson);
        // Tick 0 must be empty, 1 and 2 show that typing starts from the first character, and the
        // last tick that the script runs its full length again.
        for (const int tick : {0, 1, 2, 100, c.lesson->totalTicks}) {
            SCOPED_TRACE(testing::Message() << "tick " << tick << " of the new showing");
            toTick(tick);
            expectScreen(*c.lesson, tick);
        }
    }
}

TEST_F(TheoryLessons, GasCorrosionOpensFromItsLineOrItsArrowWhileChemicalCorrosionTypesOn) {
    struct Link {
        const char* control;
        int at; // the tick of the chemical corrosion lesson
    };
    // Step 7 types its line from tick 266, step 8 from tick 284 to 319.
    const std::vector<Link> links{{"Label7", 300}, {"Image2", 300}, {"Image2", 266}, {"Label7", 319}};
    for (const Link& link : links) {
        SCOPED_TRACE(testing::Message() << link.control << " at tick " << link.at);
        for (app::Screen* screen : screens->all())
            screen->Hide();
        form(1).Show();
        nextTo(12);
        toTick(link.at);
        click(12, link.control);
        ASSERT_EQ(visibleScreens(), std::vector<int>{13});
        EXPECT_TRUE(script(12).isRunning()) << "the hidden lesson types on";
        // Kept apart from shownAt_, which must go on counting Form12's ticks for toTick(321)
        // below.
        const std::int64_t gasShownAt = clock->now();
        advance(35);
        EXPECT_EQ(control<ui::Label>(13, "Label1").caption(), "П");
        EXPECT_EQ(control<ui::Label>(13, "Label2").caption(), "");
        toTick(321);
        EXPECT_EQ(control<ui::Label>(12, "Label8").caption(), "коррозию в растворах неэлектролитов ");
        // Counts Form13's 401 ticks of 35 from its own showing, less the time already spent on
        // following Form12.
        advance(gasShownAt + 401 * 35 - clock->now());
        EXPECT_TRUE(shown(13, "Image4"));
    }
}

TEST_F(TheoryLessons, BeforeItsLineIsTypedTheGasCorrosionLinkIsNotThere) {
    nextTo(12);
    // One tick before the link's line begins: its caption is still empty and its arrow hidden.
    toTick(265);
    auto& arrow = control<ui::Image>(12, "Image2");
    QWidget* window = arrow.window();
    // Sent to the window at the arrow's place, so the click lands on whatever lies there while the
    // arrow is hidden.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, arrow.mapTo(window, arrow.rect().center()));
    auto& line = control<ui::Label>(12, "Label7");
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, line.mapTo(window, QPoint(3, 8)));
    EXPECT_EQ(visibleScreens(), std::vector<int>{12});
    EXPECT_EQ(control<ui::Image>(12, "Image2").cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(TheoryLessons, LeavingByTheButtonsThatStopTheLessonLeavesItWhereItWas) {
    struct Way {
        const Lesson* lesson;
        const char* button;
        int to;
        // True where leaving halts the script; false where the hidden lesson goes on typing.
        bool stops;
    };
    const std::vector<Way> ways{
        {&kindsOfCorrosion, "SpeedButton1", 15, true},  {&kindsOfCorrosion, "SpeedButton3", 1, true},
        {&kindsOfCorrosion, "SpeedButton2", 3, true},   {&specialKinds, "SpeedButton1", 2, true},
        {&specialKinds, "SpeedButton2", 1, true},       {&specialKinds, "SpeedButton3", 12, true},
        {&chemicalCorrosion, "SpeedButton1", 1, false}, {&chemicalCorrosion, "SpeedButton2", 1, false},
        {&chemicalCorrosion, "SpeedButton3", 14, true}, {&gasCorrosion, "SpeedButton4", 15, false},
        {&gasCorrosion, "SpeedButton2", 1, false},      {&gasCorrosion, "SpeedButton3", 14, true},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(testing::Message() << "Form" << way.lesson->form << " " << way.button);
        for (app::Screen* screen : screens->all())
            screen->Hide();
        form(1).Show();
        open(*way.lesson);
        toTick(120);
        click(way.lesson->form, way.button);
        EXPECT_EQ(visibleScreens(), std::vector<int>{way.to});
        EXPECT_EQ(script(way.lesson->form).isRunning(), !way.stops);
        toTick(140);
        // Twenty ticks after leaving, a stopped lesson must still read as at 120. On Form2 that is
        // 13 characters of Label2, while a running script would have finished that line and the
        // next by 140.
        const Expected later = expectedAt(*way.lesson, way.stops ? 120 : 140);
        for (std::size_t i = 0; i < way.lesson->lines.size(); ++i)
            EXPECT_EQ(control<ui::Label>(way.lesson->form, way.lesson->lines[i].label).caption(),
                      later.captions[i])
                << way.lesson->lines[i].label;
    }
}

TEST_F(TheoryLessons, GasCorrosionLeftInMidStepAndReachedAgainShowsNothingBeforeItsFirstTick) {
    openGasCorrosion();
    toTick(250); // Image2 and Image3 are in
    ASSERT_TRUE(shown(13, "Image2") && shown(13, "Image3"));
    click(13, "SpeedButton4"); // Back, to the concept lesson
    ASSERT_EQ(visibleScreens(), std::vector<int>{15});
    // Form13 is not stopped by Back, and 146 * 40 = 5840 covers 166 of its ticks, so it has run
    // from 250 past its end at 401 and Image4 is in as well. The new showing has to clear all of
    // that.
    advance(146 * 40);   // until the concept lesson's scale arrow is in
    click(15, "Image3"); // the scale arrow opens it over the concept lesson
    ASSERT_EQ(visibleScreens(), (std::vector<int>{13, 15}));
    // Form13 was opened by a direct click, so its new tick 0 is set here; interval_ is still 35
    // from openGasCorrosion().
    shownAt_ = clock->now();
    // Tick 73 is the hand-over after the first line's 72: Label1 is complete and Label2 still
    // empty.
    for (const int tick : {0, 1, 73, 401}) {
        SCOPED_TRACE(testing::Message() << "tick " << tick);
        toTick(tick);
        expectScreen(gasCorrosion, tick);
    }
}

TEST_F(TheoryLessons, TheFormulasAreSetAsTheLessonWritesThem) {
    struct Formula {
        const char* image;
        std::optional<QRect> place; // none: a word of a sentence, where the sentence puts it
        const char* reads;
    };
    const std::vector<Formula> formulas{
        {"Image2", std::nullopt, "CO₂"},
        {"Image3", std::nullopt, "SO₂"},
        {"Image4", QRect(208, 304, 281, 65), "4Fe + 3O₂ → 2Fe₂O₃"},
    };
    openGasCorrosion();
    // Image4 comes in on this tick, so all three formulas are on screen.
    toTick(401);
    for (const Formula& f : formulas) {
        SCOPED_TRACE(f.image);
        const auto& image = control<ui::Image>(13, f.image);
        if (f.place) {
            EXPECT_EQ(image.geometry(), *f.place);
        }
        EXPECT_EQ(image.source().description(), QString::fromUtf8(f.reads));
        // Yellow ink, all of it inside the picture.
        const QImage pixels = image.source().image().convertToFormat(QImage::Format_ARGB32);
        int yellow = 0;
        for (int y = 0; y < pixels.height(); ++y)
            for (int x = 0; x < pixels.width(); ++x) {
                // fromRgba() keeps the alpha, which the QColor constructor taking a QRgb would
                // drop, and the test needs it to leave out transparent pixels.
                const QColor c = QColor::fromRgba(pixels.pixel(x, y));
                // Adds 1 for a nearly opaque pixel with strong red and green and little blue.
                // Softened glyph edges fall below these bounds, so only the solid part of the
                // strokes counts.
                yellow += c.alpha() > 200 && c.red() > 200 && c.green() > 200 && c.blue() < 80;
            }
        EXPECT_GT(yellow, 40);
    }
}

} // namespace

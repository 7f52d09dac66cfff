/*
 * Checks the two depolarization lessons, screens 32 and 36, which share one fixture and differ in
 * their tables of lines and revealed groups. The typing tests open a lesson through a button of
 * screen 14, move the clock to given ticks with toTick, and hand the tables and a Moment to
 * expectLesson, which compares labels, pictures and the running state. A further test leaves the
 * scripts aside and measures the reaction pictures of screens 14, 32 and 36, pixel by pixel,
 * against their boxes and against the values they have to state.
 */
#include "support/Printing.h"
#include "support/Program.h"
#include "support/RealClick.h"

#include "screens/theory/Unit14.h"
#include "screens/theory/Unit32.h"
#include "screens/theory/Unit36.h"

#include "formula/Formula.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/SpeedButton.h"

#include <QTest>

#include <functional>

namespace {

using testing_support::ProgramTest;

// A label and the text it holds once its step is done; a line's place in the table, not the
// label's number, is what Moment counts.
struct Line {
    const char* label;
    const char* text;
};

// The oxygen lesson's typed lines in chain order.
const std::vector<Line> oxygenLines{
    {"Label1", "Коррозия металлов с кислородной деполяризацией "},
    {"Label2", "(Атмосферная коррозия) "},
    {"Label3", "Коррозия металла с участием раcтворенного кислорода в воде."}, // the closing blank untyped
    {"Label4", "Ржавление железа во влажном воздухе состоит из двух"},
    {"Label5", "процессов:"},
    {"Label6", "анодный (- )"},
    {"Label7", " -окисление металла"},
    {"Label8", "катодный (+ )"},
    {"Label9", " -восстановление растворенного в воде"},
    {"Label10", "кислорода"},
    {"Label11", "Образовавшийся гидроксид окисляется кислородом воздуха до гидратированного оксида"},
    {"Label12", "железа (III)  (ржавчины) :"},
};
// The hydrogen lesson's typed lines in chain order.
const std::vector<Line> hydrogenLines{
    {"Label9", "Коррозия с водородной деполяризацией"},
    {"Label1", "Коррозия металла в кислых средах сопровождается выделением водорода"},
    {"Label2", "на катоде. Например, при контакте Sn и Fe пластинок, опущенных в раствор серной"},
    {"Label3", "кислоты возникает гальванический элемент:"},
    {"Label6", "В результате"},
    {"Label10", "разрушается железная пластинка, выполняющая роль анода."},
    {"Label16", "Водород"},
    {"Label17", "выделяется на оловянной пластинке, выполняющей роль катода."},
};

// One group of what a step reveals: pictures and the captions it sets.
struct Reveal {
    std::vector<const char*> shown;
    // These captions are set whole when the group comes in; until then expectLesson wants them
    // empty, while the pictures are wanted hidden.
    std::vector<std::pair<const char*, const char*>> captions;
};
// The groups come in with the first character of a line: on tick 74 with Label3, on 283 with
// Label10 and on 375 with Label12.
const std::vector<Reveal> oxygenReveals{
    {{"Image1"}, {}},
    {{"Image2", "Image3", "Image5", "Image4", "Image11", "Image12"},
     {{"Label13", "(   )"}, {"Label14", "(   )"}}},
    {{"Image6", "Image7", "Image8", "Image10", "Image9"}, {}},
};
const std::vector<Reveal> hydrogenReveals{
    {{"Image15", "Image16", "Image3", "Image4", "Image13", "Image14", "Image9", "Image5", "Image8", "Image11",
      "Image10", "Image12", "Image2"},
     {{"Label4", "-"},
      {"Label5", "+"},
      {"Label7", "анод"},
      {"Label8", "катод"},
      {"Label15", "<"},
      {"Label11", "-"},
      {"Label13", "(   )"},
      {"Label12", "+"},
      {"Label14", "(   )"}}},
};

// What the screen has to look like at a tick: the first fullLines lines complete, the next showing
// partial, the rest empty, and the first revealsIn groups in. expectLesson does not read tick; the
// caller moves the clock there first.
struct Moment {
    int tick;
    int fullLines;
    const char* partial;
    int revealsIn;
    bool running = true;
};

class DepolarizationLessons : public ProgramTest {
protected:
    // The way in: the electrochemical corrosion lesson run to its end, then its button.
    void openLesson(int screen) {
        // Every screen is hidden first so that showing 14 starts its script from the beginning,
        // also on a later pass of a loop.
        for (app::Screen* each : screens->all())
            each->Hide();
        form(14).Show();
        // 464 ticks of 40 ms are 18,560 ms, the length of screen 14's script, whose last step
        // brings in SpeedButton5.
        advance(464 * 40);
        realClick(control<ui::SpeedButton>(14, screen == 32 ? "SpeedButton4" : "SpeedButton5"));
        ASSERT_EQ(visibleScreens(), (std::vector<int>{14, screen}));
        shownAt_ = clock->now();
    }
    void toTick(int n) { advance(shownAt_ + n * 40 - clock->now()); }

    static void realClick(QWidget& control) { testing_support::realClickInView(control); }

    void expectLesson(int screen, const std::vector<Line>& lines, const std::vector<Reveal>& reveals,
                      const Moment& m) {
        for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
            const Line& line = lines.at(static_cast<std::size_t>(i));
            const QString expected = i < m.fullLines    ? QString(line.text)
                                     : i == m.fullLines ? m.partial
                                                        : QString();
            EXPECT_EQ(control<ui::Label>(screen, line.label).caption(), expected) << line.label;
        }
        for (int i = 0; i < static_cast<int>(reveals.size()); ++i) {
            // Both sides are checked: with revealsIn 1, group 0 must be in and the later groups
            // must still be hidden and empty, so a group that comes too early fails as well.
            const bool in = i < m.revealsIn;
            for (const char* name : reveals.at(static_cast<std::size_t>(i)).shown)
                EXPECT_EQ(!form(screen).findChild<QWidget*>(name)->isHidden(), in) << name;
            for (const auto& [name, caption] : reveals.at(static_cast<std::size_t>(i)).captions)
                EXPECT_EQ(control<ui::Label>(screen, name).caption(), in ? QString(caption) : QString())
                    << name;
        }
        const auto* lesson = form(screen).revealScript();
        ASSERT_TRUE(lesson);
        EXPECT_EQ(lesson->isRunning(), m.running);
    }

    std::int64_t shownAt_ = 0;
};

// A line takes its limit plus one tick, and the limit may be longer than the text. Label1 has 47
// characters and limit 48: typed on 1 to 47, idle on 48, ended on 49. Label2 has 23 of each, so it
// runs from 50 to 72 and ends on 73. The last line ends on 401, and 600 shows that nothing changes
// afterwards.
TEST_F(DepolarizationLessons, TheOxygenLessonTypesItsLinesTickForTick) {
    // Every step boundary: first tick, last appending tick, the tick that ends the step.
    const std::vector<Moment> moments{
        {0, 0, "", 0},
        {1, 0, "К", 0},
        {47, 0, "Коррозия металлов с кислородной деполяризацией ", 0},
        {48, 0, "Коррозия металлов с кислородной деполяризацией ", 0}, // limit 48: an idle tick
        {49, 1, "", 0},
        {50, 1, "(", 0},
        {73, 2, "", 0},
        {74, 2, "К", 1}, // the drop comes in
        {132, 2, "Коррозия металла с участием раcтворенного кислорода в воде.", 1},
        {133, 3, "", 1},
        {134, 3, "Р", 1},
        {185, 4, "", 1},
        {186, 4, "п", 1},
        {196, 5, "", 1},
        {197, 5, "а", 1},
        {209, 6, "", 1},
        {210, 6, " ", 1},
        {229, 7, "", 1},
        {230, 7, "к", 1},
        {243, 8, "", 1},
        {244, 8, " ", 1},
        {281, 8, " -восстановление растворенного в воде", 1}, // limit 38: an idle tick
        {282, 9, "", 1},
        {283, 9, "к", 2}, // the half-reactions and signs
        {292, 10, "", 2},
        {293, 10, "О", 2},
        {374, 11, "", 2},
        {375, 11, "ж", 3}, // the rust scheme
        {400, 11, "железа (III)  (ржавчины) :", 3},
        {401, 12, "", 3, false},
        {600, 12, "", 3, false},
    };
    openLesson(32);
    for (const Moment& m : moments) {
        SCOPED_TRACE(testing::Message() << "tick " << m.tick);
        toTick(m.tick);
        expectLesson(32, oxygenLines, oxygenReveals, m);
    }
}

// Here the limits equal the text lengths. The heading is Label9 with 36 characters, ended on tick
// 37; Label1 follows with 67, ended on 105. The single group comes in on 186 with the first letter
// of Label3, and the script stops on 364.
TEST_F(DepolarizationLessons, TheHydrogenLessonTypesItsLinesTickForTick) {
    const std::vector<Moment> moments{
        {0, 0, "", 0},
        {1, 0, "К", 0},
        {36, 0, "Коррозия с водородной деполяризацией", 0},
        {37, 1, "", 0},
        {38, 1, "К", 0},
        {105, 2, "", 0},
        {106, 2, "н", 0},
        {185, 3, "", 0},
        {186, 3, "к", 1}, // the whole cell comes in
        {227, 4, "", 1},
        {228, 4, "В", 1},
        {240, 5, "", 1},
        {241, 5, "р", 1},
        {296, 6, "", 1},
        {297, 6, "В", 1},
        {304, 7, "", 1},
        {305, 7, "в", 1},
        {363, 7, "выделяется на оловянной пластинке, выполняющей роль катода.", 1},
        {364, 8, "", 1, false},
    };
    openLesson(36);
    for (const Moment& m : moments) {
        SCOPED_TRACE(testing::Message() << "tick " << m.tick);
        toTick(m.tick);
        expectLesson(36, hydrogenLines, hydrogenReveals, m);
    }
}

TEST_F(DepolarizationLessons, BackLeavesTheRunGoingUnseenAndTheNextShowingStartsItAfresh) {
    for (const int screen : {32, 36}) {
        SCOPED_TRACE(testing::Message() << "Form" << screen);
        const auto& lines = screen == 32 ? oxygenLines : hydrogenLines;
        const auto& reveals = screen == 32 ? oxygenReveals : hydrogenReveals;
        openLesson(screen);
        toTick(125); // 5 s in
        realClick(control<ui::SpeedButton>(screen, "SpeedButton1"));
        EXPECT_EQ(visibleScreens(), std::vector<int>{14});
        EXPECT_TRUE(form(screen).revealScript()->isRunning());
        // Tick 625 is past both ends, 401 and 364, so the hidden lesson has to be complete by
        // then, which shows that leaving stops nothing.
        toTick(125 + 500); // 20 s later
        expectLesson(screen, lines, reveals,
                     {0, static_cast<int>(lines.size()), "", static_cast<int>(reveals.size()), false});

        realClick(control<ui::SpeedButton>(14, screen == 32 ? "SpeedButton4" : "SpeedButton5"));
        shownAt_ = clock->now();
        // The clock has not been moved since shownAt_ was set, so the clearing has to happen in
        // the showing itself and not on the first tick.
        expectLesson(screen, lines, reveals, {0, 0, "", 0});
        toTick(1);
        expectLesson(screen, lines, reveals, {1, 0, "К", 0});
    }
}

// The reaction pictures of the three lessons: each set at its own size in its box, never shrunk
// or cut, with the values the lessons teach.
TEST_F(DepolarizationLessons, EveryReactionPictureFitsItsBoxAndShowsTheRightValues) {
    struct Screen {
        int number;
        const std::vector<theory::Formula>& formulas;
    };
    const std::vector<Screen> lessons{
        {14, TForm14::formulas()}, {32, TForm32::formulas()}, {36, TForm36::formulas()}};
    for (const Screen& lesson : lessons) {
        form(lesson.number).Show();
        for (const theory::Formula& row : lesson.formulas) {
            SCOPED_TRACE(testing::Message() << "Form" << lesson.number << " " << row.image);
            const auto& image = control<ui::Image>(lesson.number, row.image);
            EXPECT_EQ(image.geometry(), row.place);
            // The size the text takes in its font when not scaled; a box smaller than this in
            // either direction would force the picture to be shrunk.
            const QSize natural = formula::naturalSize(row.text, ui::makeFont(row.font));
            EXPECT_LE(natural.width(), row.place.width()) << "shrunk to fit";
            EXPECT_LE(natural.height(), row.place.height()) << "shrunk to fit";

            // Ink everywhere it belongs and nowhere on the box's edge, where it would be cut.
            const QImage pixels = image.picture();
            // Picture and box must match pixel for pixel, otherwise the picture's outermost pixels
            // would not be the box's edge.
            ASSERT_EQ(pixels.size(), row.place.size());
            int inked = 0;
            int onEdge = 0;
            for (int y = 0; y < pixels.height(); ++y)
                for (int x = 0; x < pixels.width(); ++x)
                    if (qAlpha(pixels.pixel(x, y)) > 40) {
                        ++inked;
                        // The condition adds 0 or 1, so a corner pixel counts once. Pixels with an
                        // alpha of 40 or less are too faint to count as ink.
                        onEdge += x == 0 || y == 0 || x == pixels.width() - 1 || y == pixels.height() - 1;
                    }
            // An empty picture would pass the edge check, so some ink is required first.
            EXPECT_GT(inked, 20);
            EXPECT_EQ(onEdge, 0) << "ink cut at the box's edge";
        }
    }
    // The potentials as the lessons state them, with their unit; oxygen in neutral water is
    // reduced at +0,40 V.
    const std::vector<std::tuple<int, const char*, QString>> values{
        {32, "Image2", "⁰"},
        {32, "Image2", "−0,44 В"},
        {32, "Image2", "| 2"},
        {32, "Image3", "+0,40 В"},
        {32, "Image3", "O₂ + 2H₂O + 4e⁻ = 4OH⁻"},
        {32, "Image3", "| 1"},
        {32, "Image2", "Fe(тв) − 2e⁻ = Fe²⁺"},
        {32, "Image4", "2Fe + O₂ + 2H₂O = 2Fe(OH)₂"},
        {32, "Image6", "4Fe(OH)₂ + O₂ + 2H₂O = 4Fe(OH)₃"},
        {32, "Image9", "Fe₂O₃"},
        {32, "Image10", "2H₂O"},
        {36, "Image15", "−0,44 В"},
        {36, "Image16", "−0,14 В"},
        {36, "Image16", "Sn"},
        {36, "Image4", "2H⁺ + 2e⁻ → H₂↑"},
        {36, "Image12", "Fe + 2H⁺ → Fe²⁺ + H₂↑"},
        {14, "Image5", "½O₂"},
        {14, "Image7", "H₂↑"},
    };
    // Each row looks for a part of the picture's description, so several rows can check one
    // picture: screen 32's Image2 has four. The match is by exact characters, including the
    // decimal comma and the minus sign.
    for (const auto& [screen, image, expected] : values)
        EXPECT_TRUE(control<ui::Image>(screen, image).source().description().contains(expected))
            << "Form" << screen << " " << image << ": "
            << qPrintable(control<ui::Image>(screen, image).source().description());
    EXPECT_FALSE(control<ui::Image>(32, "Image3").source().description().contains("1,23"));
}

} // namespace

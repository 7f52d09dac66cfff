#include "ProtectionLessons.h"

#include "ui/Image.h"
#include "ui/Label.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>

namespace {

// The text lines of each protection screen once everything is typed, and its figure, if any.
struct Screen {
    int number;
    std::vector<const char*> lines;
    const char* figure = nullptr;
};
const std::vector<Screen> finishedScreens{
    {5, {"Label1", "Label2"}},
    {6,
     {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9", "Label11",
      "Label12", "Label14", "Label15", "Label16"}},
    {7,
     {"Label1", "Label2", "Label3", "Label4", "Label8", "Label5", "Label9", "Label10", "Label6", "Label7"},
     "Image2"},
    {8,
     {"Label1", "Label2", "Label3", "Label4", "Label9", "Label5", "Label7", "Label8", "Label6", "Label10"},
     "Image2"},
    {9, {"Label1", "Label2", "Label3", "Label4"}},
    {10, {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label9", "Label10", "Label11"}},
    {11, {"Label3", "Label1", "Label2", "Label4", "Label5", "Label6", "Label7", "Label8"}, "Image2"},
    {30, {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"}, "Image8"},
};

// More than the few rows below the baseline that a large heading's box reaches into the next line.
bool overlap(const QRect& a, const QRect& b) {
    const QRect common = a & b;
    return common.width() > 5 && common.height() > 5;
}

// Where a line's words stand: the box of each of its characters, in the window.
std::vector<QRect> wordsOf(const ui::Label& line) {
    std::vector<QRect> boxes;
    for (int i = 0; i < line.caption().size(); ++i)
        if (line.caption().at(i) != QLatin1Char(' '))
            boxes.push_back(line.characterBox(i).translated(line.pos()).toAlignedRect());
    return boxes;
}

bool overlap(const ui::Label& a, const ui::Label& b) {
    for (const QRect& x : wordsOf(a))
        for (const QRect& y : wordsOf(b))
            if (overlap(x, y))
                return true;
    return false;
}

class ProtectionLayout : public ProtectionLessons {};

TEST_F(ProtectionLayout, EveryFinishedLineLiesInsideItsWindowClearOfTheOtherLinesAndOfTheFigures) {
    for (const Screen& screen : finishedScreens) {
        SCOPED_TRACE(testing::Message() << "Form" << screen.number);
        backToMainScreenOnly();
        form(screen.number).Show();
        advance(20000);
        const QRect window(QPoint(), form(screen.number).designClientSize());
        const QRect figure =
            screen.figure ? control<ui::Image>(screen.number, screen.figure).geometry() : QRect();
        for (std::size_t i = 0; i < screen.lines.size(); ++i) {
            const auto& line = control<ui::Label>(screen.number, screen.lines[i]);
            ASSERT_FALSE(line.caption().isEmpty()) << screen.lines[i];
            EXPECT_TRUE(window.contains(line.geometry())) << screen.lines[i];
            for (std::size_t j = i + 1; j < screen.lines.size(); ++j)
                EXPECT_FALSE(overlap(line, control<ui::Label>(screen.number, screen.lines[j])))
                    << screen.lines[i] << " and " << screen.lines[j];
            const std::vector<QRect> words = wordsOf(line);
            EXPECT_TRUE(
                std::none_of(words.begin(), words.end(), [&](const QRect& w) { return overlap(w, figure); }))
                << screen.lines[i] << " and the figure";
        }
    }
}

} // namespace

namespace {

// What the finished example screens show right of the two half-reactions, told apart by the colours
// the design gives them: the reactions yellow-green (#D8EC41), the balance bracket money green
// (#C0DCC0) in a black outline, the coefficients white.
bool near(QRgb pixel, QRgb colour, int within) {
    return std::abs(qRed(pixel) - qRed(colour)) <= within &&
           std::abs(qGreen(pixel) - qGreen(colour)) <= within &&
           std::abs(qBlue(pixel) - qBlue(colour)) <= within;
}
bool reactionInk(QRgb p) {
    return near(p, qRgb(0xD8, 0xEC, 0x41), 40);
}
bool bracketInk(QRgb p) {
    return near(p, qRgb(0xC0, 0xDC, 0xC0), 16) || near(p, qRgb(0, 0, 0), 40);
}
bool coefficientInk(QRgb p) {
    return near(p, qRgb(0xFF, 0xFF, 0xFF), 40);
}

// The columns, left and right, in which pixels of a kind lie within `rows`, from `fromX` on.
std::pair<int, int> columnsOf(const QImage& shot, int top, int bottom, int fromX, bool (*kind)(QRgb)) {
    int left = shot.width(), right = -1;
    for (int y = std::max(top, 0); y <= std::min(bottom, shot.height() - 1); ++y)
        for (int x = fromX; x < shot.width(); ++x)
            if (kind(shot.pixel(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

} // namespace

// Each half-reaction, then the bracket's vertical bar right of it, then its coefficient "1" right of
// the bar, with clear background between them, as the finished example screens show them.
TEST_F(ProtectionLayout, TheBalanceBracketStandsClearBetweenTheHalfReactionsAndTheirCoefficients) {
    // Columns of background at least between two of them: with less than a word space between, the
    // bar reads as a stroke of the formula ("Zn²⁺|") or of the coefficient.
    constexpr int clear = 5;
    struct Line {
        const char* reaction;
        const char* coefficient;
    };
    const Line lines[] = {{"Image3", "Label15"}, {"Image4", "Label16"}};
    for (const int screen : {7, 8}) {
        backToMainScreenOnly();
        form(screen).Show();
        advance(20000);
        const QImage shot = form(screen).client()->grab().toImage();
        for (const Line& line : lines) {
            SCOPED_TRACE(testing::Message()
                         << "Form" << screen << " " << line.reaction << " " << line.coefficient);
            const QRect reaction = control<ui::Image>(screen, line.reaction).geometry();
            const QRect coefficient = control<ui::Label>(screen, line.coefficient).geometry();
            ASSERT_EQ(control<ui::Label>(screen, line.coefficient).caption(), QStringLiteral("1"));
            const auto [inkLeft, inkRight] =
                columnsOf(shot, reaction.top(), reaction.bottom(), reaction.left(), reactionInk);
            const auto [barLeft, barRight] =
                columnsOf(shot, coefficient.top(), coefficient.bottom(), reaction.left(), bracketInk);
            const auto [oneLeft, oneRight] =
                columnsOf(shot, coefficient.top(), coefficient.bottom(), reaction.left(), coefficientInk);
            ASSERT_LT(inkLeft, inkRight) << "the half-reaction is in sight";
            ASSERT_LT(barLeft, barRight) << "the bracket is in sight";
            ASSERT_LT(oneLeft, oneRight) << "the coefficient is in sight";
            EXPECT_LT(inkRight + clear, barLeft) << "the reaction reaches the bracket";
            EXPECT_LT(barRight + clear, oneLeft) << "the coefficient touches the bracket";
            EXPECT_LT(barRight - barLeft, 6) << "one bar, not the coefficient's ink taken for it";
        }
    }
}

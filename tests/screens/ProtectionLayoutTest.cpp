#include "ProtectionLessons.h"

#include "ui/Image.h"
#include "ui/Label.h"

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

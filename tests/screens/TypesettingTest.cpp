#include "TrainerFixture.h"

#include "support/Printing.h"
#include "support/Program.h"
#include "support/RealClick.h"

#include "app/Screen.h"
#include "ui/Control.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Shape.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// A state the student reaches: the screen shown, its lesson typed to the end, then the clicks in
// order. The screen is checked before the first click and after each one.
struct Visit {
    int screen;
    std::vector<const char*> clicks = {};
};

// clang-format off
const std::vector<Visit> visits{
    // The training test: every option of every question, top to bottom; each question's right
    // answer brings up the next, and the feedback of the others stays in view.
    {22, {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4", "RadioButton5", "RadioButton6",
          "RadioButton7", "RadioButton8", "RadioButton9", "RadioButton10", "RadioButton11", "RadioButton12",
          "RadioButton13", "RadioButton14", "RadioButton15", "RadioButton16"}},
    {23, {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4", "RadioButton5", "RadioButton6",
          "RadioButton7", "RadioButton8", "RadioButton9", "RadioButton10", "RadioButton11", "RadioButton12",
          "RadioButton13", "RadioButton14", "RadioButton15"}},
    {24, {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4", "RadioButton9",
          "RadioButton5", "RadioButton7", "RadioButton6", "RadioButton8"}},
    {10},
    // The final test: each question answered with its first option, which brings up the next.
    {25, {"RadioButton1", "RadioButton5", "RadioButton8", "RadioButton9"}},
    {26, {"RadioButton1", "RadioButton5", "RadioButton8", "RadioButton12"}},
    {27, {"RadioButton1", "RadioButton3", "RadioButton7"}},
    // Every other screen once typed, but for the photographs of Form17 and Form19 that start at
    // the window's top edge.
    {1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}, {11}, {12}, {13}, {14}, {15}, {18}, {20}, {21}, {28},
    {29}, {30}, {31}, {32}, {33}, {34}, {35}, {36}, {37},
};

// A formula set in a line of text, and a label of that line.
struct OnOneLine {
    int screen;
    const char* formula;
    const char* text;
};
const std::vector<OnOneLine> inlineFormulas{
    {22, "Image10", "Label30"}, {22, "Image11", "Label31"}, {22, "Image12", "Label41"},
    {23, "Image9", "Label15"},  {23, "Image10", "Label15"}, {23, "Image11", "Label22"},
    {10, "Image4", "Label6"},   {10, "Image5", "Label7"},   {10, "Image6", "Label9"},
};
// clang-format on

// The half-reactions of a block, one picture a line: their equals signs or arrows stand at one x.
struct Block {
    int screen;
    std::vector<const char*> lines;
};
const std::vector<Block> blocks{
    {7, {"Image3", "Image4"}},  {8, {"Image3", "Image4"}},  {31, {"Image3", "Image4"}},
    {32, {"Image2", "Image3"}}, {36, {"Image3", "Image4"}},
};

// Pairs that may come closer than a word space: a comma right after its formula, the tips of a
// tree's arrows at their branches; none of them share ink but the arrows of Form10's tree, which
// grow out of its heading's underline, what is written on the trainer's cell and Form13's two Back
// buttons.
struct Close {
    int screen;
    const char* first;
    const char* second;
    bool shareInk = false;
};
// clang-format off
const std::vector<Close> closePairs{
    {10, "Image4", "Label7"}, {10, "Image5", "Label8"},
    {10, "Label1", "Image2", true}, {10, "Label1", "Image3", true}, {10, "Image2", "Label4"}, {10, "Image3", "Label2"},
    {6, "Label1", "Image2"}, {6, "Label1", "Image3"}, {6, "Image2", "Label2"}, {6, "Image3", "Label3"},
    {16, "Image2", "Label16", true}, {16, "Image2", "Label17", true}, // written on the cell's plates
    {16, "Image2", "Label15", true}, {16, "Image2", "Label14", true}, // its signs beside their tops
    {13, "SpeedButton1", "SpeedButton4", true},                      // two Back buttons, one on the other
};
// clang-format on

const Close* closePair(int screen, const QString& a, const QString& b) {
    const auto found = std::find_if(closePairs.begin(), closePairs.end(), [&](const Close& pair) {
        return pair.screen == screen &&
               ((a == QLatin1String(pair.first) && b == QLatin1String(pair.second)) ||
                (b == QLatin1String(pair.first) && a == QLatin1String(pair.second)));
    });
    return found == closePairs.end() ? nullptr : &*found;
}

// What a control puts on the window: the pixels it paints itself, in window coordinates.
struct Ink {
    QString name;
    QRect place;  // of the control in its window
    QImage alpha; // the control's own painting, Format_Alpha8, over `place`
    QRect box;    // of the painted pixels, in window coordinates
    QRect faint;  // of every pixel painted at all, the faintest edges too
};

constexpr int inkAlpha = 96; // fainter edges of anti-aliased letters do not count as ink

Ink inkOf(ui::Control& control, QWidget& window) {
    QImage painted(control.size(), QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    control.render(&painted, QPoint(), QRegion(), QWidget::DrawChildren);
    Ink ink{control.objectName(),
            QRect(control.mapTo(&window, QPoint()), control.size()),
            painted.convertToFormat(QImage::Format_Alpha8),
            {},
            {}};
    for (int y = 0; y < ink.alpha.height(); ++y)
        for (int x = 0; x < ink.alpha.width(); ++x) {
            const int alpha = ink.alpha.constScanLine(y)[x];
            const QRect pixel(ink.place.topLeft() + QPoint(x, y), QSize(1, 1));
            if (alpha >= inkAlpha)
                ink.box |= pixel;
            if (alpha > 16)
                ink.faint |= pixel;
        }
    return ink;
}

bool inked(const Ink& ink, QPoint inWindow) {
    const QPoint at = inWindow - ink.place.topLeft();
    return ink.alpha.rect().contains(at) && ink.alpha.constScanLine(at.y())[at.x()] >= inkAlpha;
}

// Two inks side by side with fewer clear pixels between them than a word space at the course's
// text sizes read as one ("правы!Это"); lines one above the other need a little leading.
constexpr int wordSpace = 5;
constexpr int leading = 2;

// Where the two come closer than that to each other, if they do; with no room given, where they
// share ink.
std::optional<QPoint> touching(const Ink& a, const Ink& b, bool roomBetween) {
    const int across = roomBetween ? wordSpace : 0;
    const int down = roomBetween ? leading : 0;
    const QRect near = a.box.adjusted(-across, -down, across, down) & b.box;
    for (int y = near.top(); y <= near.bottom(); ++y)
        for (int x = near.left(); x <= near.right(); ++x) {
            if (!inked(b, {x, y}))
                continue;
            for (int dy = -down; dy <= down; ++dy)
                for (int dx = -across; dx <= across; ++dx)
                    if (inked(a, {x + dx, y + dy}))
                        return QPoint(x, y);
        }
    return std::nullopt;
}

// The baseline a reader sees: the row on which most columns of ink end.
int baselineOf(const Ink& ink) {
    std::map<int, int> endings;
    for (int x = 0; x < ink.alpha.width(); ++x)
        for (int y = ink.alpha.height() - 1; y >= 0; --y)
            if (ink.alpha.constScanLine(y)[x] >= 128) {
                ++endings[ink.place.top() + y];
                break;
            }
    if (endings.empty())
        return -1;
    return std::max_element(endings.begin(), endings.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// Where the first equals sign or reaction arrow of a line of ink begins: the first run of columns,
// wider than a letter's stem, that hold nothing but two thin bars one above the other, or the
// first run longer than a minus sign of columns that hold one thin bar.
std::optional<int> signOf(const Ink& ink) {
    auto bars = [&](int x) {
        std::vector<std::pair<int, int>> runs;
        for (int y = 0; y < ink.alpha.height(); ++y) {
            if (ink.alpha.constScanLine(y)[x] < 128)
                continue;
            if (!runs.empty() && runs.back().second == y - 1)
                runs.back().second = y;
            else
                runs.emplace_back(y, y);
        }
        const bool thin =
            std::all_of(runs.begin(), runs.end(), [](const auto& r) { return r.second - r.first < 3; });
        if (!thin || runs.empty() || runs.size() > 2)
            return 0;
        if (runs.size() == 1)
            return 1;
        const int gap = runs[1].first - runs[0].second;
        return gap >= 3 && gap <= 9 ? 2 : 0;
    };
    constexpr int equalsWidth = 6;
    constexpr int arrowShaft = 24;
    int run = 0;
    int kind = 0;
    for (int x = 0; x < ink.alpha.width(); ++x) {
        const int now = bars(x);
        run = now != 0 && now == kind ? run + 1 : (now != 0 ? 1 : 0);
        kind = now;
        if ((kind == 2 && run == equalsWidth) || (kind == 1 && run == arrowShaft))
            return ink.place.left() + x - run + 1;
    }
    return std::nullopt;
}

std::string where(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// The picture under everything: from the window's corner over nearly the whole of it.
bool isBackground(const ui::Control& control, app::Screen& screen) {
    const QRect window(QPoint(), screen.designClientSize());
    const QRect covered = control.geometry() & window;
    return qobject_cast<const ui::Image*>(&control) && control.geometry().contains(QPoint()) &&
           covered.width() * 10 >= window.width() * 9 && covered.height() * 10 >= window.height() * 9;
}

class Typesetting : public testing_support::TrainerTest {
protected:
    // Every text and picture in view on the screen but its background, and the containers that
    // only hold other controls.
    std::vector<Ink> inksInView(app::Screen& screen) {
        std::vector<Ink> inks;
        QWidget& window = *screen.client();
        for (ui::Control* each : window.findChildren<ui::Control*>()) {
            if (isBackground(*each, screen) || qobject_cast<ui::Panel*>(each) ||
                qobject_cast<ui::Shape*>(each) || !each->isVisibleTo(&window))
                continue;
            Ink ink = inkOf(*each, window);
            if (!ink.box.isEmpty())
                inks.push_back(std::move(ink));
        }
        return inks;
    }

    void check(const Visit& visit) {
        app::Screen& screen = form(visit.screen);
        QApplication::processEvents();
        const std::vector<Ink> inks = inksInView(screen);
        const QRect inside = QRect(QPoint(), screen.designClientSize()).adjusted(4, 4, -4, -4);
        for (std::size_t i = 0; i < inks.size(); ++i) {
            EXPECT_TRUE(inside.contains(inks[i].faint))
                << "Form" << visit.screen << " " << inks[i].name.toStdString() << " reaches "
                << where(inks[i].faint);
            for (std::size_t j = i + 1; j < inks.size(); ++j)
                if (const Close* close = closePair(visit.screen, inks[i].name, inks[j].name);
                    close && close->shareInk)
                    continue;
                else if (const auto at = touching(inks[i], inks[j], !close))
                    ADD_FAILURE() << "Form" << visit.screen << " " << inks[i].name.toStdString() << " and "
                                  << inks[j].name.toStdString() << " touch at " << at->x() << "," << at->y();
        }
        for (const Block& block : blocks) {
            if (block.screen != visit.screen)
                continue;
            std::optional<int> first;
            for (const char* line : block.lines) {
                auto& picture = control<ui::Control>(block.screen, line);
                if (!picture.isVisibleTo(screen.client()))
                    continue;
                const std::optional<int> equals = signOf(inkOf(picture, *screen.client()));
                ASSERT_TRUE(equals) << "Form" << block.screen << " " << line
                                    << " shows no equals sign or arrow";
                if (!first)
                    first = equals;
                EXPECT_NEAR(*equals, *first, 1) << "Form" << block.screen << " " << line << "'s sign";
            }
        }
        for (const OnOneLine& line : inlineFormulas) {
            if (line.screen != visit.screen)
                continue;
            auto& formula = control<ui::Control>(line.screen, line.formula);
            auto& text = control<ui::Control>(line.screen, line.text);
            if (!formula.isVisibleTo(screen.client()) || !text.isVisibleTo(screen.client()))
                continue;
            // A label draws its line's baseline at its font's ascent.
            const int textBaseline =
                text.mapTo(screen.client(), QPoint()).y() + QFontMetrics(text.font()).ascent();
            EXPECT_NEAR(baselineOf(inkOf(formula, *screen.client())), textBaseline, 1)
                << "Form" << line.screen << " " << line.formula << " on the line of " << line.text;
        }
    }
};

TEST_F(Typesetting, NothingTouchesEverythingStaysInsideItsWindowAndFormulasSitOnTheirLine) {
    for (const Visit& visit : visits) {
        SCOPED_TRACE(testing::Message() << "Form" << visit.screen);
        for (app::Screen* each : screens->all())
            if (each->number() != 1)
                each->Hide();
        app::Screen& screen = form(visit.screen);
        screen.Show();
        advance(60'000); // every lesson typed to its end
        check(visit);
        for (const char* click : visit.clicks) {
            SCOPED_TRACE(click);
            testing_support::realClickInView(control<ui::Control>(visit.screen, click));
            check(visit);
        }
    }
}

// Each verdict of the trainer: a wrong couple, a right one with its cell, and the cell's film.
TEST_F(Typesetting, TheTrainersVerdictsAndCellKeepClearOfEachOther) {
    openTrainer();
    const Visit trainer{16};
    check(trainer);
    pickAnode(QStringLiteral("Cu"));
    pickCathode(QStringLiteral("Zn"));
    check(trainer);
    reopen();
    pickAnode(QStringLiteral("Zn"));
    pickCathode(QStringLiteral("Cu"));
    ASSERT_TRUE(cellShown());
    check(trainer);
    testing_support::realClickInView(control<ui::Control>(16, "SpeedButton17")); // the film plays
    advance(2000);
    check(trainer);
}

} // namespace

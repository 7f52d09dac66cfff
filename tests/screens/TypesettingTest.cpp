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

#include "screens/common/SignMark.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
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

// The half-reactions of a block, one picture a line: their equals signs or arrows stand at one x.
struct Block {
    int screen;
    std::vector<const char*> lines;
};
const std::vector<Block> blocks{
    {7, {"Image3", "Image4"}},  {8, {"Image3", "Image4"}},  {31, {"Image3", "Image4"}},
    {32, {"Image2", "Image3"}}, {36, {"Image3", "Image4"}}, {14, {"Image5", "Image4", "Image7"}},
};

// Pairs that may come closer than a word space: a comma right after its formula, the tips of a
// tree's arrows at their branches; none of them share ink but the arrows of Form10's tree, which
// grow out of its heading's underline, what is written on the trainer's cell, Form13's two Back
// buttons and the signs in their rings.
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
    {13, "Image2", "Label6"},                                        // "CO₂, оксид серы"
    {27, "Image8", "Label13"},                                       // "Al(OH)₃..."
    // Each sign in its ring, the ring's inside filled dark under it.
    {7, "Image12", "Label11", true}, {7, "Image13", "Label13", true}, {7, "Image14", "Label12", true},
    {7, "Image15", "Label14", true}, {8, "Image8", "Label11", true},  {8, "Image9", "Label12", true},
    {8, "Image10", "Label13", true}, {8, "Image11", "Label14", true}, {36, "Image10", "Label4", true},
    {36, "Image11", "Label5", true},
};
// clang-format on

// What stands nearer its window's edge than 8 px by design: the picture of Form30, as tall as its
// window.
const std::set<std::pair<int, std::string>> insideExceptions{{30, "Image8"}};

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

// Where the ink before a sign ends: the rightmost column left of it that holds any, in window
// coordinates.
std::optional<int> inkEndBefore(const Ink& ink, int sign) {
    for (int x = std::min(sign - ink.place.left(), ink.alpha.width()) - 1; x >= 0; --x)
        for (int y = 0; y < ink.alpha.height(); ++y)
            if (ink.alpha.constScanLine(y)[x] >= inkAlpha)
                return ink.place.left() + x;
    return std::nullopt;
}

// What a reader takes for text: a label, or a picture the typesetter drew a formula into.
enum class Text { None, Words, Formula, Sign };
Text textOf(const ui::Control& control) {
    if (dynamic_cast<const SignMark*>(&control))
        return Text::Sign;
    // Brackets or a sign alone have no foot on the baseline to measure by.
    if (qobject_cast<const ui::Label*>(&control)) {
        const QString caption = control.caption();
        return std::any_of(caption.begin(), caption.end(), [](QChar c) { return c.isLetterOrNumber(); })
                   ? Text::Words
                   : Text::Sign;
    }
    if (const auto* image = qobject_cast<const ui::Image*>(&control))
        return image->source().key().startsWith(QLatin1String("drawn:formula:")) ? Text::Formula : Text::None;
    return Text::None;
}

// A line of a text's ink: the rows it takes (the ink of two lines never meets), its extent across
// and its baseline, the row on which most of its glyphs (pieces of ink) end, weighed by their width:
// descenders, subscripts and raised charges are fewer, and bars (an arrow's shaft, a minus, an
// equals sign) and dots stand on no line. In a line of words, `which` names the character each
// glyph belongs to, so that those that reach below the line (д, р, a comma) are left out.
struct Band {
    int top;
    int bottom;
    int left;
    int right;
    int baseline;
};

std::vector<Band> bandsOf(const Ink& ink, const std::function<QChar(QPoint)>& which = {}) {
    static const QString reachingBelow = QStringLiteral("дцщруфДЦЩgjpqyQ,;()");
    std::vector<Band> bands;
    const QImage& alpha = ink.alpha;
    auto at = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < alpha.width() && y < alpha.height() &&
               alpha.constScanLine(y)[x] >= 128;
    };
    auto rowInked = [&](int y) {
        for (int x = 0; x < alpha.width(); ++x)
            if (at(x, y))
                return true;
        return false;
    };
    for (int y = 0; y < alpha.height();) {
        if (!rowInked(y)) {
            ++y;
            continue;
        }
        const int top = y;
        // The accent of a й or ё stands a row or two above its letter.
        int bottom = y;
        for (; y < alpha.height() && y <= bottom + 3; ++y)
            if (rowInked(y))
                bottom = y;
        const int height = bottom - top + 1;
        std::vector<char> seen(static_cast<std::size_t>(alpha.width() * height), 0);
        auto seenAt = [&](QPoint p) -> char& {
            return seen[static_cast<std::size_t>((p.y() - top) * alpha.width() + p.x())];
        };
        std::map<int, int> standing; // bottom row: the width of the glyphs that end there
        for (int x0 = 0; x0 < alpha.width(); ++x0)
            for (int y0 = top; y0 <= bottom; ++y0) {
                if (!at(x0, y0) || seenAt({x0, y0}))
                    continue;
                QRect glyph;
                std::vector<QPoint> todo{{x0, y0}};
                seenAt({x0, y0}) = 1;
                while (!todo.empty()) {
                    const QPoint p = todo.back();
                    todo.pop_back();
                    glyph |= QRect(p, QSize(1, 1));
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            const QPoint q = p + QPoint(dx, dy);
                            if (q.y() >= top && q.y() <= bottom && at(q.x(), q.y()) && !seenAt(q)) {
                                seenAt(q) = 1;
                                todo.push_back(q);
                            }
                        }
                }
                if (glyph.height() * 10 < height * 3)
                    continue;
                if (which && reachingBelow.contains(which(glyph.center() + ink.place.topLeft())))
                    continue;
                standing[glyph.bottom()] += glyph.width();
            }
        int left = alpha.width();
        int right = -1;
        for (int row = top; row <= bottom; ++row)
            for (int x = 0; x < alpha.width(); ++x)
                if (alpha.constScanLine(row)[x] >= inkAlpha) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        const auto most = std::max_element(standing.begin(), standing.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        const int baseline = most == standing.end() ? bottom : most->first;
        const QPoint origin = ink.place.topLeft();
        bands.push_back({top + origin.y(), bottom + origin.y(), left + origin.x(), right + origin.x(),
                         baseline + origin.y()});
    }
    return bands;
}

// The character of a label whose place holds a point of the window.
QChar characterAt(const ui::Label& label, QPoint labelAt, QPoint point) {
    const QString text = label.caption();
    for (int i = 0; i < text.size(); ++i)
        if (label.characterBox(i).translated(labelAt).contains(point))
            return text.at(i);
    return {};
}

bool onOneLine(const Band& a, const Band& b) {
    const int overlap = std::min(a.bottom, b.bottom) - std::max(a.top, b.top) + 1;
    return overlap * 2 >= std::min(a.bottom - a.top, b.bottom - b.top) + 1;
}

// Texts far apart on one line are of different columns, which need not share a baseline, but for
// those the design sets side by side as one line across the window.
struct AcrossTheWindow {
    int screen;
    const char* first;
    const char* second;
};
const std::vector<AcrossTheWindow> acrossTheWindow{
    {16, "Label2", "Label4"}, // the trainer's headings "анод:" and "катод:"
};

bool readTogether(int screen, const QString& a, const QString& b, const Band& first, const Band& second,
                  int em) {
    const int apart = std::max(first.left, second.left) - std::min(first.right, second.right);
    if (apart <= 4 * em)
        return true;
    return std::any_of(acrossTheWindow.begin(), acrossTheWindow.end(), [&](const AcrossTheWindow& pair) {
        return pair.screen == screen &&
               ((a == QLatin1String(pair.first) && b == QLatin1String(pair.second)) ||
                (b == QLatin1String(pair.first) && a == QLatin1String(pair.second)));
    });
}

// WCAG's relative luminance and contrast ratio.
double luminance(QRgb rgb) {
    auto channel = [](int c) {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}
double contrast(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A text's colour where its ink is solid, on its own painting, the most frequent first.
std::vector<QRgb> solidColours(ui::Control& control) {
    QImage painted(control.size(), QImage::Format_ARGB32);
    painted.fill(Qt::transparent);
    control.render(&painted, QPoint(), QRegion(), QWidget::DrawChildren);
    std::map<QRgb, int> counts;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x)
            if (const QRgb pixel = painted.pixel(x, y); qAlpha(pixel) == 255)
                ++counts[pixel];
    // A colour of a pixel or two is an edge's blend, not the text's.
    std::vector<QRgb> colours;
    for (const auto& [colour, count] : counts)
        if (count >= 3)
            colours.push_back(colour);
    std::sort(colours.begin(), colours.end(), [&](QRgb a, QRgb b) { return counts[a] > counts[b]; });
    return colours;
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

    ui::Control& controlNamed(app::Screen& screen, const QString& name) {
        return *screen.client()->findChild<ui::Control*>(name);
    }

    // The items of one line stand on one baseline, and a word and a formula beside it a word space
    // apart, or close together where a mark of punctuation stands between them.
    void checkLines(app::Screen& screen, const std::vector<Ink>& inks) {
        struct Line {
            const Ink* ink;
            Text text;
            Band band;
        };
        std::vector<Line> lines;
        for (const Ink& ink : inks) {
            ui::Control& control = controlNamed(screen, ink.name);
            const Text text = textOf(control);
            if (text == Text::Words || text == Text::Formula)
                for (const Band& band : text == Text::Words
                                            ? bandsOf(ink,
                                                      [&](QPoint at) {
                                                          return characterAt(static_cast<ui::Label&>(control),
                                                                             ink.place.topLeft(), at);
                                                      })
                                            : bandsOf(ink)) {
                    lines.push_back({&ink, text, band});
                }
        }
        const std::string form = "Form" + std::to_string(screen.number()) + " ";
        for (const Line& a : lines)
            for (const Line& b : lines) {
                // The texts of one box (the mark column's numbers) make a column of their own.
                if (a.ink == b.ink || !onOneLine(a.band, b.band) ||
                    controlNamed(screen, a.ink->name).parentWidget() !=
                        controlNamed(screen, b.ink->name).parentWidget() ||
                    !readTogether(screen.number(), a.ink->name, b.ink->name, a.band, b.band,
                                  a.band.bottom - a.band.top + 1))
                    continue;
                if (a.ink < b.ink) {
                    EXPECT_NEAR(a.band.baseline, b.band.baseline, 1)
                        << form << a.ink->name.toStdString() << " and " << b.ink->name.toStdString()
                        << " side by side at " << a.band.top << " and " << b.band.top;
                }
                if (a.text == Text::Words && b.text == Text::Formula)
                    checkSpace(screen, *a.ink, a.band, b.band);
            }
    }

    // Between a word and the formula beside it: a word space of 0.25 to 0.4 em between their ink,
    // or less than a quarter of an em where a comma or a bracket stands next to the formula.
    void checkSpace(app::Screen& screen, const Ink& words, const Band& word, const Band& formula) {
        auto& label = static_cast<ui::Label&>(controlNamed(screen, words.name));
        const int em = label.fontSpec().pixels;
        const bool formulaFirst = formula.right < word.left;
        const int gap = formulaFirst ? word.left - formula.right - 1 : formula.left - word.right - 1;
        const QString caption = label.caption();
        if (gap < 0 || gap > 1.2 * em ||
            std::none_of(caption.begin(), caption.end(), [](QChar c) { return c.isLetter(); }))
            return; // a column apart, or a number beside an equation, not words
        // The character of the words that stands next to the formula.
        QChar next;
        qreal nearest = std::numeric_limits<qreal>::max();
        const QString text = label.caption();
        for (int i = 0; i < text.size(); ++i) {
            if (text.at(i) == QLatin1Char(' '))
                continue;
            const QRectF box = label.characterBox(i).translated(words.place.topLeft());
            if (box.center().y() < word.top || box.center().y() > word.bottom)
                continue;
            const qreal distance = formulaFirst ? box.left() - formula.right : formula.left - box.right();
            if (distance > -2 && distance < nearest) {
                nearest = distance;
                next = text.at(i);
            }
        }
        const bool tight = formulaFirst ? QStringLiteral(",.;:!?)").contains(next) : next == QLatin1Char('(');
        const std::string what = "Form" + std::to_string(screen.number()) + " " + words.name.toStdString() +
                                 " and the formula at " + std::to_string(formula.left) + "," +
                                 std::to_string(formula.top);
        if (tight) {
            EXPECT_LT(gap, 0.25 * em) << what << ": a mark of punctuation right after the formula";
            return;
        }
        EXPECT_GE(gap, 0.25 * em) << what;
        EXPECT_LE(gap, 0.4 * em) << what;
    }

    // Every text reads at a contrast of 4.5:1 or more against what lies behind it: its solid ink
    // against the pixels around it that no text covers.
    void checkContrast(app::Screen& screen, const std::vector<Ink>& inks) {
        QWidget& client = *screen.client();
        QImage shown(client.size(), QImage::Format_ARGB32);
        shown.fill(Qt::black);
        client.render(&shown, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        QImage covered(client.size(), QImage::Format_Alpha8);
        covered.fill(0);
        for (const Ink& ink : inks)
            if (textOf(controlNamed(screen, ink.name)) != Text::None)
                for (int y = 0; y < ink.alpha.height(); ++y)
                    for (int x = 0; x < ink.alpha.width(); ++x) {
                        const QPoint at = ink.place.topLeft() + QPoint(x, y);
                        // Drawn on the window, a letter's edge reaches a pixel further than alone.
                        if (ink.alpha.constScanLine(y)[x] > 0)
                            for (int dy = -1; dy <= 1; ++dy)
                                for (int dx = -1; dx <= 1; ++dx)
                                    if (covered.rect().contains(at + QPoint(dx, dy)))
                                        covered.scanLine(at.y() + dy)[at.x() + dx] = 255;
                    }
        for (const Ink& ink : inks) {
            ui::Control& control = controlNamed(screen, ink.name);
            if (textOf(control) == Text::None)
                continue;
            double worst = 21;
            const std::vector<QRgb> colours = solidColours(control);
            // A sign that paints its own ground (the dark inside of its ring) reads on that.
            if (const auto* sign = dynamic_cast<const SignMark*>(&control); sign && sign->ringRadius() > 0) {
                ASSERT_GE(colours.size(), 2u) << ink.name.toStdString();
                double best = 1;
                for (std::size_t c = 1; c < colours.size(); ++c)
                    best = std::max(best, contrast(colours[0], colours[c]));
                EXPECT_GE(best, 4.5) << "Form" << screen.number() << " " << ink.name.toStdString()
                                     << " on its ring";
                continue;
            }
            // What lies right around the ink: within three pixels of it, where no text is.
            const QRect around = ink.box.adjusted(-3, -3, 3, 3) & shown.rect();
            auto nearInk = [&](int x, int y) {
                for (int dy = -3; dy <= 3; ++dy)
                    for (int dx = -3; dx <= 3; ++dx)
                        if (inked(ink, {x + dx, y + dy}))
                            return true;
                return false;
            };
            // What the design sets close to it (an arrow grown out of an underline) is no ground.
            std::vector<const Ink*> partners;
            for (const Ink& other : inks)
                if (closePair(screen.number(), ink.name, other.name))
                    partners.push_back(&other);
            auto partnerInk = [&](int x, int y) {
                return std::any_of(partners.begin(), partners.end(), [&](const Ink* p) {
                    const QPoint at = QPoint(x, y) - p->place.topLeft();
                    return p->alpha.rect().contains(at) && p->alpha.constScanLine(at.y())[at.x()] > 0;
                });
            };
            for (int y = around.top(); y <= around.bottom(); ++y)
                for (int x = around.left(); x <= around.right(); ++x) {
                    if (covered.constScanLine(y)[x] != 0 || !nearInk(x, y) || partnerInk(x, y))
                        continue;
                    for (const QRgb colour : colours)
                        worst = std::min(worst, contrast(colour, shown.pixel(x, y)));
                }
            EXPECT_GE(worst, 4.5) << "Form" << screen.number() << " " << ink.name.toStdString() << " in "
                                  << QColor(colours.empty() ? 0 : colours.front()).name().toStdString();
        }
    }

    void check(const Visit& visit) {
        app::Screen& screen = form(visit.screen);
        QApplication::processEvents();
        const std::vector<Ink> inks = inksInView(screen);
        const QRect window(QPoint(), screen.designClientSize());
        for (std::size_t i = 0; i < inks.size(); ++i) {
            if (!insideExceptions.contains({visit.screen, inks[i].name.toStdString()})) {
                EXPECT_TRUE(window.adjusted(8, 8, -8, -8).contains(inks[i].faint))
                    << "Form" << visit.screen << " " << inks[i].name.toStdString() << " reaches "
                    << where(inks[i].faint);
            }
            for (std::size_t j = i + 1; j < inks.size(); ++j)
                if (const Close* close = closePair(visit.screen, inks[i].name, inks[j].name);
                    close && close->shareInk)
                    continue;
                else if (const auto at = touching(inks[i], inks[j], !close))
                    ADD_FAILURE() << "Form" << visit.screen << " " << inks[i].name.toStdString() << " and "
                                  << inks[j].name.toStdString() << " touch at " << at->x() << "," << at->y();
        }
        checkLines(screen, inks);
        checkContrast(screen, inks);
        for (const Block& block : blocks) {
            if (block.screen != visit.screen)
                continue;
            // Each left side stands flush against the column of signs, whatever its length; its
            // last glyph (a charge, a letter) may sit a pixel further in or out.
            std::optional<int> first;
            std::optional<int> firstEnd;
            for (const char* line : block.lines) {
                auto& picture = control<ui::Control>(block.screen, line);
                if (!picture.isVisibleTo(screen.client()))
                    continue;
                const Ink ink = inkOf(picture, *screen.client());
                const std::optional<int> equals = signOf(ink);
                ASSERT_TRUE(equals) << "Form" << block.screen << " " << line
                                    << " shows no equals sign or arrow";
                const std::optional<int> end = inkEndBefore(ink, *equals);
                ASSERT_TRUE(end) << "Form" << block.screen << " " << line << " has no left side";
                if (!first) {
                    first = equals;
                    firstEnd = end;
                }
                EXPECT_NEAR(*equals, *first, 1) << "Form" << block.screen << " " << line << "'s sign";
                EXPECT_NEAR(*end, *firstEnd, 2)
                    << "Form" << block.screen << " " << line << "'s left side ends at " << *end
                    << ", not against its sign";
            }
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

// The final test's screens once every question is answered: the lines of a question at 1.3 times
// their size or more, the options of every question on one pitch, the same on all three screens;
// the eleven numbers of each mark column on a pitch of their own, each mark level with its number.
TEST_F(Typesetting, TheFinalTestStandsOnAGrid) {
    // clang-format off
    const std::vector<std::pair<int, std::vector<std::vector<const char*>>>> options{
        {25, {{"Image10", "Image11", "Image12", "Image13"}, {"Label8", "Label9", "Label23"}, {"Label11", "Label12"},
              {"Label15", "Label14", "Label16", "Label25"}}},
        {26, {{"Image2", "Image3", "Image4", "Image5"}, {"Label8", "Label9", "Label10"},
              {"Image14", "Image15", "Image16", "Image17"}, {"Label18", "Label19"}}},
        {27, {{"Label4", "Label5", "Label12"}, {"Label7", "Label8", "Label9", "Label10"},
              {"Label14", "Label15", "Label16", "Label17"}}},
    };
    const std::vector<std::pair<int, std::vector<const char*>>> firstOptions{
        {25, {"RadioButton1", "RadioButton5", "RadioButton8", "RadioButton9"}},
        {26, {"RadioButton1", "RadioButton5", "RadioButton8", "RadioButton12"}},
        {27, {"RadioButton1", "RadioButton3", "RadioButton7"}},
    };
    // clang-format on
    for (const auto& [number, radios] : firstOptions) {
        form(number).Show();
        for (const char* radio : radios)
            testing_support::realClickInView(control<ui::Control>(number, radio));
    }
    // The lines of each question a third more apart than its type is tall.
    const std::vector<std::pair<int, std::vector<const char*>>> questionLines{
        {25, {"Label1", "Label2"}},   {25, {"Label10", "Label24", "Label26"}}, {26, {"Label1", "Label2"}},
        {26, {"Label16", "Label17"}}, {27, {"Label1", "Label2", "Label3"}},
    };
    std::optional<int> pitch;
    for (const auto& [number, lines] : questionLines) {
        form(number).Show();
        QApplication::processEvents();
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const int above =
                bandsOf(inkOf(control<ui::Control>(number, lines[i - 1]), *form(number).client()))
                    .front()
                    .baseline;
            const int below = bandsOf(inkOf(control<ui::Control>(number, lines[i]), *form(number).client()))
                                  .front()
                                  .baseline;
            EXPECT_GE(below - above, 1.3 * 17)
                << "Form" << number << " " << lines[i - 1] << " and " << lines[i];
        }
    }
    for (const auto& [number, questions] : options) {
        SCOPED_TRACE(testing::Message() << "Form" << number);
        for (app::Screen* each : screens->all())
            if (each->number() != 1)
                each->Hide();
        app::Screen& screen = form(number);
        screen.Show();
        QApplication::processEvents();
        QWidget& window = *screen.client();
        for (const std::vector<const char*>& rows : questions)
            for (std::size_t i = 1; i < rows.size(); ++i) {
                const int above =
                    bandsOf(inkOf(control<ui::Control>(number, rows[i - 1]), window)).front().baseline;
                const int below =
                    bandsOf(inkOf(control<ui::Control>(number, rows[i]), window)).front().baseline;
                if (!pitch)
                    pitch = below - above;
                EXPECT_NEAR(below - above, *pitch, 1) << rows[i - 1] << " and " << rows[i];
            }
        // The column's numbers, top to bottom, and each one's mark.
        auto* column = window.findChild<ui::Panel*>(QStringLiteral("Panel1"));
        ASSERT_NE(column, nullptr);
        std::vector<std::pair<int, const Ink*>> numbers;
        std::vector<Ink> inks;
        for (ui::Control* each : column->findChildren<ui::Control*>())
            if (each->isVisibleTo(column) && !inkOf(*each, window).box.isEmpty())
                inks.push_back(inkOf(*each, window));
        std::vector<const Ink*> labels;
        std::vector<const Ink*> marks;
        for (const Ink& ink : inks)
            (qobject_cast<ui::Label*>(column->findChild<ui::Control*>(ink.name)) ? labels : marks)
                .push_back(&ink);
        ASSERT_EQ(labels.size(), 11u);
        // Every question answered so far shows its mark: those of this screen and the earlier ones.
        const std::map<int, std::size_t> answeredBy{{25, 4}, {26, 8}, {27, 11}};
        ASSERT_EQ(marks.size(), answeredBy.at(number));
        auto byTop = [](const Ink* a, const Ink* b) { return a->box.top() < b->box.top(); };
        std::sort(labels.begin(), labels.end(), byTop);
        std::sort(marks.begin(), marks.end(), byTop);
        const int numberPitch = labels[1]->box.center().y() - labels[0]->box.center().y();
        for (std::size_t i = 0; i < labels.size(); ++i) {
            if (i > 0) {
                EXPECT_NEAR(labels[i]->box.center().y() - labels[i - 1]->box.center().y(), numberPitch, 1)
                    << labels[i]->name.toStdString();
            }
            if (i < marks.size()) {
                EXPECT_NEAR(marks[i]->box.center().y(), labels[i]->box.center().y(), 1)
                    << marks[i]->name.toStdString() << " beside " << labels[i]->name.toStdString();
            }
        }
    }
}

// The options of a training test's question, whether words or formulas, start at one x: a column
// under their question, whatever leading blank or script a design's text begins with.
TEST_F(Typesetting, TheTrainingTestsOptionsStandInOneColumn) {
    // clang-format off
    struct Screen {
        int number;
        std::vector<const char*> rightAnswers; // which bring up every question
        std::vector<std::vector<const char*>> questions;
    };
    const std::vector<Screen> trainingTests{
        {22, {"RadioButton1", "RadioButton8", "RadioButton12"},
             {{"Image2", "Image3", "Image4", "Image5"}, {"Label8", "Label9", "Label10", "Label11"},
              {"Label14", "Label15", "Label16", "Label17"}, {"Image6", "Image7", "Image8", "Image9"}}},
        {23, {"RadioButton1", "RadioButton7", "RadioButton11"},
             {{"Label2", "Label3", "Label4", "Label5"}, {"Image2", "Image3", "Image4", "Image5"},
              {"Image6", "Label8", "Image7", "Image8"}, {"Label18", "Label19", "Label20"}}},
        {24, {"RadioButton9"},
             {{"Label5", "Label6", "Label7", "Label8", "Label2"}, {"Image2", "Image3", "Image4", "Image5"}}},
    };
    // clang-format on
    for (const auto& [number, rightAnswers, options] : trainingTests) {
        app::Screen& screen = form(number);
        screen.Show();
        for (const char* answer : rightAnswers)
            testing_support::realClickInView(control<ui::Control>(number, answer));
        QApplication::processEvents();
        for (const std::vector<const char*>& question : options) {
            const int first =
                inkOf(control<ui::Control>(number, question.front()), *screen.client()).box.left();
            for (const char* option : question) {
                auto& shown = control<ui::Control>(number, option);
                ASSERT_TRUE(shown.isVisibleTo(screen.client())) << "Form" << number << " " << option;
                // Letters start their ink a pixel or two apart from where they are set ("В" after
                // its side bearing, "A" at once); a blank or a stray indent moves a whole letter.
                EXPECT_NEAR(inkOf(shown, *screen.client()).box.left(), first, 2)
                    << "Form" << number << " " << option << " against " << question.front();
            }
        }
        screen.Hide();
    }
}

// Text drawn inside a framed strip keeps the margin text keeps inside a window: the symbols of the
// activity series (yellow, hydrogen red, on dark blue) 8 px or more clear of the strip's edges.
TEST_F(Typesetting, TheSymbolsOfAFramedStripKeepAMarginInsideItsFrame) {
    app::Screen& screen = form(29);
    screen.Show();
    auto& strip = control<ui::Control>(29, "Image7");
    const QImage painted = strip.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(painted.isNull());
    const qreal ratio = painted.devicePixelRatio();
    int left = painted.width();
    int right = -1;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x) {
            const QColor colour = painted.pixelColor(x, y);
            // The symbols' inks are warm, the strip's ground and frame blue.
            if (colour.red() > 150 && colour.blue() < 120) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    ASSERT_LE(left, right) << "the strip shows no symbols";
    EXPECT_GE(left / ratio, 8) << "the first symbol from the frame";
    EXPECT_GE((painted.width() - 1 - right) / ratio, 8) << "the last symbol from the frame";
    screen.Hide();
}

// A lesson's running text reads as a book page: every line of a paragraph but its first starts at
// one left edge, and the paragraphs' first lines all at one x (an indent, or the edge); where no
// formula is displayed between them, the lines stand on one pitch, a blank line a whole pitch.
TEST_F(Typesetting, ALessonsTextHasOneLeftEdgeAndOneLinePitch) {
    // clang-format off
    struct Page {
        int screen;
        std::vector<std::vector<const char*>> paragraphs; // the labels of each, in order
        bool onePitch;
    };
    const std::vector<Page> pages{
        // The example's heading is left out: its underline runs into the descender of its "р",
        // which the measure of a baseline would take for the line.
        {13, {{"Label1", "Label2"}, {"Label3", "Label4", "Label5", "Label6"},
              {"Label8", "Label9", "Label10", "Label11", "Label12"}}, true},
        // The processes, their equations displayed between them.
        {14, {{"Label6", "Label7"}, {"Label8", "Label9", "Label10", "Label11"}}, false},
    };
    // clang-format on
    // Letters start their ink a pixel or two apart from where they are set ("П" after its side
    // bearing, "О" at once).
    constexpr int bearings = 2;
    for (const Page& page : pages) {
        const std::string where = "Form" + std::to_string(page.screen);
        app::Screen& screen = form(page.screen);
        screen.Show();
        advance(60'000); // the lesson typed to its end
        struct Line {
            int left;
            int baseline;
            bool first;
        };
        std::vector<Line> lines;
        for (const std::vector<const char*>& paragraph : page.paragraphs) {
            std::vector<Line> own;
            for (const char* name : paragraph) {
                auto& label = control<ui::Label>(page.screen, name);
                const Ink ink = inkOf(label, *screen.client());
                for (const Band& band :
                     bandsOf(ink, [&](QPoint at) { return characterAt(label, ink.place.topLeft(), at); })) {
                    const auto same = std::find_if(own.begin(), own.end(), [&](const Line& line) {
                        return std::abs(line.baseline - band.baseline) <= 1;
                    });
                    if (same == own.end())
                        own.push_back({band.left, band.baseline, false});
                    else
                        same->left = std::min(same->left, band.left);
                }
            }
            ASSERT_FALSE(own.empty()) << where << " " << paragraph.front() << " shows nothing";
            std::sort(own.begin(), own.end(),
                      [](const Line& a, const Line& b) { return a.baseline < b.baseline; });
            own.front().first = true;
            lines.insert(lines.end(), own.begin(), own.end());
        }
        std::optional<int> edge;
        std::optional<int> indent;
        for (const Line& line : lines) {
            if (line.first)
                continue;
            if (!edge)
                edge = line.left;
            EXPECT_NEAR(line.left, *edge, bearings) << where << " line on " << line.baseline;
        }
        for (const Line& line : lines) {
            if (!line.first)
                continue;
            if (!indent)
                indent = line.left;
            EXPECT_NEAR(line.left, *indent, bearings) << where << " paragraph on " << line.baseline;
        }
        if (page.onePitch) {
            std::sort(lines.begin(), lines.end(),
                      [](const Line& a, const Line& b) { return a.baseline < b.baseline; });
            int pitch = std::numeric_limits<int>::max();
            for (std::size_t i = 1; i < lines.size(); ++i)
                pitch = std::min(pitch, lines[i].baseline - lines[i - 1].baseline);
            for (std::size_t i = 1; i < lines.size(); ++i) {
                const int step = lines[i].baseline - lines[i - 1].baseline;
                const int pitches = (step + pitch / 2) / pitch;
                EXPECT_NEAR(step, pitches * pitch, 1)
                    << where << " from the line on " << lines[i - 1].baseline << " to " << lines[i].baseline
                    << ", the pitch being " << pitch;
            }
        }
        screen.Hide();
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

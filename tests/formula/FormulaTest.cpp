#include "support/Printing.h"

#include "formula/Formula.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace {

// Ink colours that tell the parts of a formula apart: the formula's own colour is blue, a part
// coloured red or lime in the text form shows where that part was set.
enum class Ink { Blue, Red, Green };

QFont textFace(int pixels) {
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(pixels);
    return font;
}

formula::Style blueOnNothing(int pixels = 40) {
    return {textFace(pixels), QColor(0, 0, 255), Qt::AlignLeft | Qt::AlignVCenter, Qt::transparent};
}

std::optional<Ink> inkAt(const QImage& image, int x, int y, int minimumAlpha = 96) {
    const QColor c = QColor::fromRgba(image.pixel(x, y));
    if (c.alpha() < minimumAlpha)
        return std::nullopt;
    if (c.blue() >= c.red() && c.blue() >= c.green())
        return Ink::Blue;
    return c.red() >= c.green() ? Ink::Red : Ink::Green;
}

// The bounding box of every pixel of one ink (or of any ink), in image pixels.
QRect inkBox(const QImage& image, std::optional<Ink> which = std::nullopt, int minimumAlpha = 96) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QRect box;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (const auto ink = inkAt(argb, x, y, minimumAlpha); ink && (!which || *ink == *which))
                box |= QRect(x, y, 1, 1);
    return box;
}

std::string describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

QImage natural(const QString& text) {
    const formula::Style style = blueOnNothing();
    return formula::render(text, formula::naturalSize(text, style.font), style);
}

TEST(Formula, ASubscriptAndASuperscriptOnOneSymbolStandOneAboveTheOtherClearOfEachOther) {
    // The base "x" shows the baseline (its ink's foot) and the x-height (its ink's top).
    const std::vector<const char*> formulas{
        "x_{\\color{lime}{4}}^{\\color{red}{2-}}",
        "x_{\\color{lime}{2}}^{\\color{red}{+}}",
        "x^{\\color{red}{3+}}_{\\color{lime}{12}}",
        "x_{\\color{lime}{(тв)}}^{\\color{red}{0}}",
    };
    for (const char* text : formulas) {
        SCOPED_TRACE(text);
        const QImage image = natural(QString::fromUtf8(text));
        const QRect base = inkBox(image, Ink::Blue);
        const QRect sub = inkBox(image, Ink::Green);
        const QRect sup = inkBox(image, Ink::Red);
        ASSERT_FALSE(base.isEmpty() || sub.isEmpty() || sup.isEmpty());
        EXPECT_LE(std::abs(sub.left() - sup.left()), 3) << "both start where the symbol ends";
        EXPECT_GT(sub.left(), base.right() - 2);
        EXPECT_LT(sup.bottom(), base.top()) << "the superscript stands above the x-height";
        EXPECT_GT(sub.bottom(), base.bottom() + 3) << "the subscript hangs below the baseline";
        EXPECT_GT(sub.top(), sup.bottom() + 2) << "the two never touch";
        EXPECT_LT(sup.height(), base.height() * 1.2) << "scripts are set smaller";
    }
}

TEST(Formula, WhatFollowsAScriptStandsClearOfItAndASlashOrSignAThinSpaceFurther) {
    // The script is lime, what follows it red; at 40 px a thin space is at least 3 pixels.
    struct Case {
        const char* text;
        int leastGap;
    };
    const std::vector<Case> cases{
        {"H_{\\color{lime}{2}}\\color{red}{O}", 1},
        {"O_{\\color{lime}{2}}\\color{red}{O}", 1},
        {"x^{+}_{\\color{lime}{12}}\\color{red}{y}", 1}, // the subscript is the wider script
        {"x_{2}^{\\color{lime}{3+}}\\color{red}{y}", 1}, // the superscript is
        {"Fe(OH)_{\\color{lime}{3}}\\color{red}{\\down}", 1},
        {"Zn^{\\color{lime}{2+}}\\color{red}{//}2H^+/H_2", 3},
        {"2H^{\\color{lime}{+}}\\color{red}{/}H_2", 3},
        {"Fe_{\\color{lime}{(тв)}}\\color{red}{-} 2\\e", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QImage image = natural(QString::fromUtf8(c.text));
        const QRect script = inkBox(image, Ink::Green);
        const QRect after = inkBox(image, Ink::Red);
        ASSERT_FALSE(script.isEmpty() || after.isEmpty());
        EXPECT_GE(after.left() - script.right() - 1, c.leastGap)
            << describe(script) << " then " << describe(after);
    }
}

TEST(Formula, AFormulaForASmallBoxIsSetAtTheTypeSizeThatFitsNotAtALargerOneScaledDown) {
    struct Case {
        const char* text;
        QSizeF box;
        int most; // pixels: what the box leaves room for
    };
    const std::vector<Case> cases{
        {"H_2O", {60, 12}, 11},
        {"Fe^{2+}", {40, 13}, 11},
        {"2H^+ + 2\\e = H_2", {70, 20}, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const formula::Placement placement =
            formula::place(QString::fromUtf8(c.text), c.box, blueOnNothing());
        EXPECT_LE(placement.pixelSize, c.most);
        EXPECT_GE(placement.pixelSize, 7);
        EXPECT_DOUBLE_EQ(placement.scale, 1.0);
        EXPECT_TRUE(QRectF(QPointF(), c.box).contains(placement.rect));
    }
}

// The baseline a reader sees: the row where most columns of ink end.
int inkBaseline(const QImage& image, std::optional<Ink> which = std::nullopt) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    std::map<int, int> endings;
    for (int x = 0; x < argb.width(); ++x)
        for (int y = argb.height() - 1; y >= 0; --y)
            if (const auto ink = inkAt(argb, x, y, 128); ink && (!which || *ink == *which)) {
                ++endings[y];
                break;
            }
    return std::max_element(endings.begin(), endings.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

TEST(Formula, AFormulaGivenABaselineSitsOnItAndReportsWhereItLies) {
    struct Case {
        const char* text;
        QSize box;
        qreal baseline;
    };
    const std::vector<Case> cases{
        {"Cu/Cu^{2+}", {200, 60}, 44},
        {"NaNO_2", {200, 60}, 30},
        {"Fe/Fe^{2+}", {200, 40}, 20}, // too little room above: set smaller, still on the line
        {"K_2CrO_4", {120, 50}, 36},   // too little room across
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        formula::Style style = blueOnNothing();
        style.baseline = c.baseline;
        const QString text = QString::fromUtf8(c.text);
        const formula::Placement placement = formula::place(text, QSizeF(c.box), style);
        EXPECT_NEAR(placement.baseline, c.baseline, 0.01);
        const QImage image = formula::render(text, c.box, style);
        EXPECT_NEAR(inkBaseline(image), c.baseline, 1);
        const QRect ink = inkBox(image, std::nullopt, 1);
        EXPECT_GT(ink.top(), 0) << "nothing is cut off at the top";
        EXPECT_LT(ink.bottom(), c.box.height() - 1);
        EXPECT_LT(ink.right(), c.box.width() - 1);
    }
}

TEST(Formula, LinesOfABlockSetWithTheSameTabStopsAlignTheirColumns) {
    // Each line's equals sign is lime and its potential red: drawn apart, they stand at one x.
    const std::vector<const char*> block{
        "Fe - 2e^- \\tab{7.5}\\color{lime}{=} Fe^{2+} \\tab{12}| 2 \\tab{14}\\color{red}{E^0_{Fe^{2+}/Fe}}",
        "O_2 + 2H_2O + 4e^- \\tab{7.5}\\color{lime}{=} 4OH^- \\tab{12}| 1 "
        "\\tab{14}\\color{red}{E^0_{O_2/OH^-}}",
        "2H^+ + 2e^- \\tab{7.5}\\color{lime}{=} H_2 \\tab{12}| 1 \\tab{14}\\color{red}{E^0_{2H^+/H_2}}",
    };
    std::optional<QRect> firstEquals, firstPotential;
    for (const char* text : block) {
        SCOPED_TRACE(text);
        const QImage image = natural(QString::fromUtf8(text));
        const QRect equals = inkBox(image, Ink::Green);
        const QRect potential = inkBox(image, Ink::Red);
        ASSERT_FALSE(equals.isEmpty() || potential.isEmpty());
        if (!firstEquals) {
            firstEquals = equals;
            firstPotential = potential;
            continue;
        }
        EXPECT_NEAR(equals.left(), firstEquals->left(), 1);
        EXPECT_NEAR(potential.left(), firstPotential->left(), 1);
    }
    EXPECT_NEAR(firstEquals->left(), 7.5 * 40 + 2, 3) << "a stop counts from the line's start, in ems";
    // A line already past its stop goes on where it is, clear of what it has set.
    const QImage past = natural(QStringLiteral("\\color{red}{O_2 + 2H_2O + 4e^-} \\tab{2}\\color{lime}{=}"));
    EXPECT_GT(inkBox(past, Ink::Green).left(), inkBox(past, Ink::Red).right());
}

TEST(Formula, ScriptsOfAScriptAreSetInsideItsOwnPlace) {
    // The standard potential: E with 0 above and the couple Fe²⁺/Fe below.
    const QImage image = natural(QString::fromUtf8("E^{\\color{red}{0}}_{\\color{lime}{Fe^{2+}/Fe}}"));
    const QRect e = inkBox(image, Ink::Blue);
    const QRect zero = inkBox(image, Ink::Red);
    const QRect couple = inkBox(image, Ink::Green);
    EXPECT_LT(zero.bottom(), couple.top()) << "the couple's own charge stays below the E's zero";
    EXPECT_GT(couple.bottom(), e.bottom());
    EXPECT_GT(couple.width(), zero.width() * 3);
}

TEST(Formula, AReactionArrowIsLongerThanWhatStandsOnItAndAnEquilibriumHasTwoShafts) {
    const QImage labelled = natural(QString::fromUtf8("A \\color{lime}{->^{\\color{red}{t°, кат}}} B"));
    const QRect arrow = inkBox(labelled, Ink::Green);
    const QRect label = inkBox(labelled, Ink::Red);
    const QRect letters = inkBox(labelled, Ink::Blue);
    EXPECT_GT(arrow.width(), label.width());
    EXPECT_LT(label.bottom(), arrow.top());
    EXPECT_GT(arrow.top(), letters.top()) << "the shaft runs at the height of a minus sign";
    EXPECT_LT(arrow.bottom(), letters.bottom());

    const QImage plain = natural(QStringLiteral("A \\color{lime}{->} B"));
    EXPECT_GE(inkBox(plain, Ink::Green).width(), 40 * 1.4) << "an arrow is longer than an em and a half";
    // What follows an arrow written close up stands clear of its head, as what comes before stands
    // clear of its tail.
    const QImage close = natural(QStringLiteral("\\color{red}{A}\\color{lime}{->}B"));
    EXPECT_GE(inkBox(close, Ink::Blue).left() - inkBox(close, Ink::Green).right(), 0.1 * 40);
    EXPECT_GE(inkBox(close, Ink::Green).left() - inkBox(close, Ink::Red).right(), 0.1 * 40);

    const QImage both = natural(QStringLiteral("A \\color{lime}{<=>} B"));
    const QRect shafts = inkBox(both, Ink::Green);
    const QImage argb = both.convertToFormat(QImage::Format_ARGB32);
    int runs = 0;
    bool inRun = false;
    for (int y = shafts.top(); y <= shafts.bottom(); ++y) {
        const bool ink = inkAt(argb, shafts.center().x(), y) == Ink::Green;
        runs += ink && !inRun;
        inRun = ink;
    }
    EXPECT_EQ(runs, 2) << "⇄ is a forward and a backward harpoon, one above the other";
}

TEST(Formula, ALineBreakSetsTheSecondLineBelowTheFirst) {
    const QImage image = natural(QStringLiteral("\\color{red}{2H^+ + 2\\e} \\\\ \\color{lime}{-> H_2\\up}"));
    const QRect first = inkBox(image, Ink::Red);
    const QRect second = inkBox(image, Ink::Green);
    EXPECT_GT(second.top(), first.bottom());
    EXPECT_LE(std::abs(first.left() - second.left()), 8) << "both lines start at the left";
    // Two lines of capitals a textbook's leading apart: their baselines more than 1.25 em apart.
    const QImage capitals = natural(QStringLiteral("\\color{red}{H} \\\\ \\color{lime}{H}"));
    EXPECT_GE(inkBox(capitals, Ink::Green).bottom() - inkBox(capitals, Ink::Red).bottom(), 1.25 * 40);
}

// A block of lines of unequal width set centred: each line's middle on the block's middle.
TEST(Formula, TheLinesOfACentredBlockShareTheirMiddle) {
    formula::Style style = blueOnNothing();
    style.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    const QImage image = formula::render(
        QStringLiteral("\\color{red}{2H_2O + O_2 + 4\\e} \\\\ \\color{lime}{4OH^-}"), {500, 140}, style);
    EXPECT_NEAR(inkBox(image, Ink::Red).center().x(), inkBox(image, Ink::Green).center().x(), 2);
    EXPECT_NEAR(inkBox(image, Ink::Red).center().x(), 250, 3);
}

// A picture at the formula's natural size holds all its ink with clear pixels round it, wherever
// in the picture it is set: the parts below the line (a bracket, an index, an italic j) are never
// cut off.
TEST(Formula, ANaturalPictureHoldsEveryInkWithClearEdges) {
    for (const char* text : {"Fe(OH)_3", "y_p^q", "\\i{jf}_2", "H_2SO_4\\down"}) {
        for (const Qt::Alignment corner : {Qt::AlignLeft | Qt::AlignTop, Qt::AlignRight | Qt::AlignBottom}) {
            SCOPED_TRACE(testing::Message() << text << " set at " << corner);
            formula::Style style = blueOnNothing();
            style.alignment = corner;
            const QString formula = QString::fromUtf8(text);
            const QImage image = formula::render(formula, formula::naturalSize(formula, style.font), style);
            const QRect ink = inkBox(image, std::nullopt, 1);
            EXPECT_TRUE(image.rect().adjusted(1, 1, -1, -1).contains(ink))
                << describe(ink) << " in " << describe(image.rect());
        }
    }
}

// Scripts are set at three quarters of their symbol's size, large enough to read on a screen.
TEST(Formula, ScriptsAreThreeQuartersOfTheirSymbolsSize) {
    const QImage image = natural(QStringLiteral("2_{\\color{lime}{2}}^{\\color{red}{2}}"));
    const double base = inkBox(image, Ink::Blue).height();
    EXPECT_NEAR(inkBox(image, Ink::Green).height() / base, 0.76, 0.04);
    EXPECT_NEAR(inkBox(image, Ink::Red).height() / base, 0.76, 0.04);
}

// A face given in points is set as the same face given in pixels: 30 pt is 40 px on the screen.
TEST(Formula, AFaceInPointsIsSetAsTheSameFaceInPixels) {
    QFont points(QStringLiteral("Liberation Serif"));
    points.setPointSizeF(30);
    for (const char* text : {"Fe^{2+} + 2\\e -> Fe", "SO_4^{2-} \\\\ H_2O"}) {
        SCOPED_TRACE(text);
        const QSize inPixels = formula::naturalSize(QString::fromUtf8(text), textFace(40));
        const QSize inPoints = formula::naturalSize(QString::fromUtf8(text), points);
        EXPECT_NEAR(inPoints.width(), inPixels.width(), 2);
        EXPECT_NEAR(inPoints.height(), inPixels.height(), 2);
    }
}

TEST(Formula, AFormulaTooBigForItsBoxIsShrunkWholeWithAllItsInkInside) {
    struct Case {
        const char* text;
        QSize box;
    };
    const std::vector<Case> cases{
        {"4Fe(OH)_2 + O_2 + 2H_2O = 4Fe(OH)_3", {177, 33}},
        {"4Fe + 3O_2 -> 2Fe_2O_3", {120, 24}},
        {"E^0_{Fe^{2+}/Fe} = -0,44 в", {113, 33}},
        {"2H^+ + 2\\e \\\\ -> H_2\\up", {60, 30}},
        {"SO_4^{2-}", {30, 14}},
        {"\\i{jf} + \\b{\\i{Wf}}^{\\i{f}}", {90, 40}}, // italic ink overhangs its advance
        {"2H_2O + O_2 + 4\\e = 4OH^- + 2H_2O + O_2 + 4\\e = 4OH^-", {90, 12}}, // below legible type
    };
    for (const Case& c : cases) {
        for (const qreal ratio : {1.0, 2.0}) {
            SCOPED_TRACE(testing::Message() << c.text << " at ratio " << ratio);
            // Drawn into a box in the middle of a larger canvas, so that any ink outside shows.
            QImage canvas(QSize(c.box.width() + 100, c.box.height() + 100) * ratio,
                          QImage::Format_ARGB32_Premultiplied);
            canvas.setDevicePixelRatio(ratio);
            canvas.fill(Qt::transparent);
            const QRectF box(QPointF(50, 50), QSizeF(c.box));
            {
                QPainter painter(&canvas);
                formula::paint(painter, QString::fromUtf8(c.text), box, blueOnNothing());
            }
            const QRect ink = inkBox(canvas, std::nullopt, 1); // the faintest edge counts
            const QRect inPixels(QPoint(50, 50) * ratio, c.box * ratio);
            ASSERT_FALSE(ink.isEmpty());
            EXPECT_TRUE(inPixels.contains(ink)) << describe(ink) << " outside " << describe(inPixels);
            EXPECT_TRUE(ink.width() > inPixels.width() * 0.75 || ink.height() > inPixels.height() * 0.6)
                << "shrunk no further than it has to be";
        }
    }
}

TEST(Formula, ASharperPictureAtTwiceTheDevicePixelsHasTheSameLayout) {
    const QString text = QStringLiteral("Fe^{2+} + 2\\e -> Fe");
    const QSize box(113, 33);
    const QImage once = formula::render(text, box, blueOnNothing(24), 1.0);
    const QImage twice = formula::render(text, box, blueOnNothing(24), 2.0);
    EXPECT_EQ(once.size(), box);
    EXPECT_EQ(twice.size(), box * 2);
    EXPECT_EQ(twice.devicePixelRatio(), 2.0);
    const QRect small = inkBox(once);
    const QRect large = inkBox(twice);
    EXPECT_NEAR(large.left(), 2 * small.left(), 3);
    EXPECT_NEAR(large.width(), 2 * small.width(), 4);
    EXPECT_NEAR(large.height(), 2 * small.height(), 4);
}

TEST(Formula, ASyntaxErrorNamesWhereItLies) {
    struct Case {
        const char* text;
        int position;
    };
    const std::vector<Case> cases{
        {"Fe^{2+", 6},           {"SO_4}", 4},   {"H^", 2},           {"_2O", 0},           {"2H \\plus", 4},
        {"\\color{nope}{H}", 6}, {"H_2^2^3", 5}, {"x^{a \\\\ b}", 5}, {"a \\tab{x}= b", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            formula::plainText(QString::fromUtf8(c.text));
            ADD_FAILURE() << "no error";
        } catch (const formula::SyntaxError& error) {
            EXPECT_EQ(error.position(), c.position) << error.what();
            EXPECT_NE(QString::fromUtf8(error.what()).indexOf(QString::fromUtf8(c.text)), -1);
        }
    }
}

TEST(Formula, ReadsBackAsPlainUnicodeText) {
    struct Case {
        const char* text;
        const char* plain;
    };
    const std::vector<Case> cases{
        {"Fe^{2+} + 2\\e -> Fe", "Fe²⁺ + 2e⁻ → Fe"},
        {"SO_4^{2-}", "SO₄²⁻"},
        {"2H^+ + 2e^- <=> H_2", "2H⁺ + 2e⁻ ⇄ H₂"},
        {"Zn - 2\\e = Zn^{2+}", "Zn − 2e⁻ = Zn²⁺"},
        {"Zn + 2H^+ -> Zn^{2+} + H_2\\up", "Zn + 2H⁺ → Zn²⁺ + H₂↑"},
        {"Me - ne^- -> Me^{n+}", "Me − ne⁻ → Meⁿ⁺"},
        {"Fe(OH)_3\\down", "Fe(OH)₃↓"},
        {"E^0_{Fe^{2+}/Fe} = -0,44 в", "E⁰_(Fe²⁺/Fe) = −0,44 в"},
        {"\\color{clYellow}{CO_2}", "CO₂"},
        {"окислительно-восстановительный", "окислительно-восстановительный"},
        {"a \\\\ b", "a\nb"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formula::plainText(QString::fromUtf8(c.text)), QString::fromUtf8(c.plain)) << c.text;
}

} // namespace

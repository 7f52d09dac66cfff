/*
 * Sets short paragraphs of words and formulas with setParagraph and checks where the pieces land.
 * One test turns the placed pieces back into lines of text and compares those with the expected
 * ones, so it judges line breaks and spacing by what a reader would see. The other measures the
 * gaps of ink round a formula, taking the ink's extent from inlineFormula and the letters' from
 * the font metrics. Both rest on the same 20 pixel face and on the page described by measure,
 * whose numbers recur in their checks.
 */
#include "formula/Paragraph.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>

namespace {

using formula::Run;

QFont face() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(20);
    return font;
}

Run words(const char* text) {
    return {Run::Kind::Words, QString::fromUtf8(text), face()};
}
Run formula(const char* text) {
    return {Run::Kind::Formula, QString::fromUtf8(text), face()};
}

// Lines start at x = 10 and stand on baselines 30, 56, 82 and so on. The tests use 30 and 26 as
// literals, so these values and those must change together.
formula::Measure measure(qreal right) {
    formula::Measure m;
    m.firstLeft = 10;
    m.left = 10;
    m.right = right;
    m.firstBaseline = 30;
    m.pitch = 26;
    return m;
}

// The text that stands on each line, runs' pieces joined by single blanks, formulas by their text.
std::vector<QString> linesOf(const std::vector<Run>& runs, const formula::SetParagraph& set) {
    std::vector<std::pair<QPointF, QString>> placed;
    for (std::size_t r = 0; r < runs.size(); ++r)
        for (const formula::Placed& piece : set.runs[r])
            placed.emplace_back(piece.origin, runs[r].text.mid(piece.from, piece.to - piece.from));
    // Sorting by y and then x gives reading order, whichever run a piece came from. The y values
    // are compared exactly, so a piece set even slightly lower counts as another line.
    std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
        return a.first.y() != b.first.y() ? a.first.y() < b.first.y() : a.first.x() < b.first.x();
    });
    std::vector<QString> lines;
    // The first baseline is at 30, so -1 matches no piece and the first one opens a line.
    qreal y = -1;
    for (const auto& [at, text] : placed) {
        if (at.y() != y)
            lines.emplace_back();
        else
            lines.back() += QLatin1Char(' ');
        lines.back() += text;
        y = at.y();
    }
    return lines;
}

// In the one-letter case the right edge is 12 plus the width of "кислород и" while lines start at
// 10. The two words would fit with 2 pixels to spare, so only the rule about short words can move
// "и" down.
TEST(Paragraph, WordsAndFormulasShareEachLinesBaselineAndBreakOnlyBetweenWords) {
    struct Case {
        const char* why;
        std::vector<formula::Run> runs;
        qreal right;
        std::vector<QString> lines;
    };
    // clang-format off
    const std::vector<Case> cases{
        {"a comparison of two couples is never broken at its sign",
         {words("Это катодное покрытие, т.к. потенциал "), formula("Cu/Cu^{2+}"), words(">"), formula("Fe/Fe^{2+}")},
         420, {"Это катодное покрытие, т.к. потенциал", "Cu/Cu^{2+} > Fe/Fe^{2+}"}},
        {"a comma follows its formula",
         {words("оксид углерода "), formula("CO_2"), words(", оксид серы")}, 2000,
         {"оксид углерода CO_2 , оксид серы"}},
        {"a word of one letter is not left at a line's end, though the line has room for it",
         {words("кислород и водород")}, 12 + QFontMetricsF(face()).horizontalAdvance(QStringLiteral("кислород и")),
         {"кислород", "и водород"}},
        {"a verdict run into its explanation, or a dash into a word, is parted by a space",
         {words("Вы не правы!Это анодный процесс, окислитель— кислород")}, 2000,
         {"Вы не правы! Это анодный процесс, окислитель — кислород"}},
        {"several blanks are one word space, and the blanks that begin a line are not set",
         {words("  ЭДС  пары   Zn-Ag больше")}, 2000, {"ЭДС пары Zn-Ag больше"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const formula::SetParagraph set = formula::setParagraph(c.runs, measure(c.right));
        EXPECT_EQ(linesOf(c.runs, set), c.lines);
        EXPECT_EQ(set.lines, static_cast<int>(c.lines.size()));
        for (std::size_t r = 0; r < c.runs.size(); ++r)
            for (const formula::Placed& piece : set.runs[r]) {
                // A piece at y = 56 gives (56 - 30) / 26 = 1, the second line. The tolerance of
                // 0.3 allows 7.8 pixels off the pitch.
                const qreal line = (piece.origin.y() - 30) / 26;
                EXPECT_NEAR(line, std::round(line), 0.3) << "on a line of the pitch, or a little below it";
                EXPECT_LE(piece.origin.x() + piece.width, c.right + 0.5) << "inside the measure";
            }
    }
}

TEST(Paragraph, AFormulaStandsAWordSpaceFromTheWordsAroundIt) {
    const std::vector<formula::Run> runs{words("окисляется до"), formula("Fe(OH)_3"), words("сразу")};
    const formula::SetParagraph set = formula::setParagraph(runs, measure(2000));
    const QFontMetricsF metrics(face());
    const formula::InlineFormula inline_ = formula::inlineFormula(runs[1].text, face());
    const formula::Placed& before = set.runs[0].back();
    const formula::Placed& formulaAt = set.runs[1].front();
    const formula::Placed& after = set.runs[2].front();
    // Between the ink of the word and of the formula, a quarter to two fifths of an em.
    const qreal gapBefore = formulaAt.origin.x() + inline_.inkLeft -
                            (before.origin.x() + before.width - metrics.rightBearing(QChar(0x043E)));
    // U+0441 is the "с" that begins "сразу", and U+043E above is the "о" that ends "до". Other
    // words in the runs need other letters here.
    const qreal gapAfter =
        after.origin.x() + metrics.leftBearing(QChar(0x0441)) - (formulaAt.origin.x() + inline_.inkRight);
    for (const qreal gap : {gapBefore, gapAfter}) {
        // At 20 pixels to the em the gap must lie between 5 and 8 pixels.
        EXPECT_GE(gap, 0.25 * 20);
        EXPECT_LE(gap, 0.4 * 20);
    }
    EXPECT_EQ(before.origin.y(), formulaAt.origin.y());
    EXPECT_EQ(after.origin.y(), formulaAt.origin.y());

    // A comma after a formula follows it close, as after a word.
    const std::vector<formula::Run> listed{formula("CO_2"), words(", оксид серы")};
    const formula::SetParagraph list = formula::setParagraph(listed, measure(2000));
    const formula::InlineFormula co2 = formula::inlineFormula(listed[0].text, face());
    const qreal comma = list.runs[1].front().origin.x() + metrics.leftBearing(QLatin1Char(',')) -
                        (list.runs[0].front().origin.x() + co2.inkRight);
    EXPECT_LT(comma, 0.1 * 20);
}

} // namespace

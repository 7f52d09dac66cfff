#pragma once

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

// A sentence of words and formulas set as one paragraph: every run of words and every formula on
// the shared baseline of its line, a word space between a word and a formula, lines broken only
// between words and never inside a formula, flush left in its measure.
namespace formula {

struct Run {
    enum class Kind { Words, Formula };
    Kind kind = Kind::Words;
    QString text; // the words as they will finally read, or the formula in its text form
    QFont font;   // a formula is set in the face, size and weight of the text around it
};

// Where the lines go, in the coordinates of whatever holds the paragraph.
struct Measure {
    qreal firstLeft = 0;     // where the first line starts
    qreal left = 0;          // where every further line starts
    qreal right = 0;         // no line reaches further
    qreal firstBaseline = 0; // of the first line
    qreal pitch = 0;         // from one baseline to the next, unless their ink would come closer
                             // than `clearance` (a charge under a descender): then further apart
    qreal clearance = 0;
    // What the lines stop short of, as text flows around a figure: a line that would meet one of
    // these ends before it.
    std::vector<QRectF> keepClear = {};
};

// Characters [from, to) of a run of words drawn from `origin`, a point on their baseline; a
// formula is one piece, its origin where its first line's baseline meets its left edge.
struct Placed {
    int from = 0;
    int to = 0;
    QPointF origin;
    qreal width = 0;
};

struct SetParagraph {
    std::vector<std::vector<Placed>> runs; // the pieces of each run, in order
    int lines = 0;
};

SetParagraph setParagraph(const std::vector<Run>& runs, const Measure& measure);

// How far a formula set in a line of text advances it, and how its picture lies around the point
// where the formula meets the baseline: `lead` to the left of it, `baseline` above it.
struct InlineFormula {
    qreal advance = 0;
    qreal lead = 0;
    qreal baseline = 0;
    qreal width = 0; // of the picture
    qreal height = 0;
    qreal inkAscent = 0; // how far its ink reaches above and below the baseline
    qreal inkDescent = 0;
    qreal inkLeft = 0;  // where its ink begins, from the point where it meets the baseline
    qreal inkRight = 0; // and where it ends
    std::vector<QRectF> glyphs = {}; // the ink of its pieces, from that point
};
InlineFormula inlineFormula(const QString& text, const QFont& font);

} // namespace formula

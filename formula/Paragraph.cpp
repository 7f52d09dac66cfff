#include "Paragraph.h"

#include "Layout.h"
#include "Parser.h"

#include <QFontMetricsF>

#include <cmath>

namespace formula {

namespace {

// A word, or a formula: what a line is never broken inside.
struct Token {
    std::size_t run = 0;
    int from = 0;
    int to = 0;
    qreal width = 0;
    qreal glue = 0;         // the space before it, if it stands on the line after another token
    bool breakable = false; // whether the line may end before it instead
    qreal inkAscent = 0;
    qreal inkDescent = 0;
    qreal inkLeft = 0;  // from the token's start to its first ink
    qreal inkRight = 0; // from its last ink to its end
    bool formula = false;
    std::vector<QRectF> glyphs = {}; // the ink of each glyph, from the token's start on the baseline
};

const QString closing = QStringLiteral(",.;:!?)»…%");
const QString opening = QStringLiteral("(«");
const QString relations = QStringLiteral("<>=≤≥≈");
const QChar dash(0x2014);
// Ems between the ink of a word and of a formula, as the font's ink boxes give it: those boxes
// reach to whole pixels, so the space seen between the drawn pixels is a little wider.
constexpr qreal wordToFormula = 0.32;

bool isRelation(const QString& text, const Token& token) {
    return token.to - token.from == 1 && relations.contains(text.at(token.from));
}

qreal spaceOf(const QFont& font) {
    return QFontMetricsF(font).horizontalAdvance(QLatin1Char(' '));
}

class Tokenizer {
public:
    explicit Tokenizer(const std::vector<Run>& runs) : runs_(runs) {}

    std::vector<Token> tokens() {
        for (std::size_t r = 0; r < runs_.size(); ++r) {
            if (runs_[r].kind == Run::Kind::Formula)
                formula(r);
            else
                words(r);
        }
        bindRelations();
        return std::move(tokens_);
    }

private:
    // A run that begins without a space still stands a word space from the one before, unless it
    // begins with a mark that closes what came before (a comma after a formula) or the run before
    // ends with one that opens what follows.
    void boundary(std::size_t run, QChar first) {
        if (tokens_.empty() || pendingSpace_ >= 0)
            return;
        const Token& before = tokens_.back();
        const Run& previous = runs_[before.run];
        const bool previousOpens = previous.kind == Run::Kind::Words && before.to > before.from &&
                                   opening.contains(previous.text.at(before.to - 1));
        if (closing.contains(first) || previousOpens) {
            pendingSpace_ = 0;
            pendingBreak_ = false;
            return;
        }
        pendingSpace_ = spaceOf(runs_[run].kind == Run::Kind::Words ? runs_[run].font : previous.font);
        pendingBreak_ = true;
    }

    void push(Token token) {
        if (!tokens_.empty()) {
            token.glue = std::max<qreal>(0, pendingSpace_);
            token.breakable = pendingBreak_;
            const Token& before = tokens_.back();
            // Between a word and a formula the space is measured between their ink, as a
            // setter judges it, whatever the letters' side bearings.
            if (token.glue > 0 && (token.formula || before.formula)) {
                const QFont& words = runs_[(token.formula ? before : token).run].font;
                token.glue =
                    std::max<qreal>(0, wordToFormula * emOf(words) - before.inkRight - token.inkLeft);
            }
        }
        tokens_.push_back(token);
        pendingSpace_ = -1;
        pendingBreak_ = false;
    }

    void formula(std::size_t r) {
        boundary(r, QChar());
        const InlineFormula set = inlineFormula(runs_[r].text, runs_[r].font);
        push({r, 0, static_cast<int>(runs_[r].text.size()), set.advance, 0, false, set.inkAscent,
              set.inkDescent, set.inkLeft, set.advance - set.inkRight, true, set.glyphs});
    }

    void words(std::size_t r) {
        const QString& text = runs_[r].text;
        const QFontMetricsF metrics(runs_[r].font);
        const qreal space = spaceOf(runs_[r].font);
        int i = 0;
        while (i < text.size()) {
            if (text.at(i) == QLatin1Char(' ')) {
                // Several blanks in a row are one word space.
                if (!tokens_.empty())
                    pendingSpace_ = space, pendingBreak_ = true;
                ++i;
                continue;
            }
            if (pendingSpace_ < 0)
                boundary(r, text.at(i));
            const int start = i;
            while (i < text.size() && text.at(i) != QLatin1Char(' ')) {
                const QChar c = text.at(i);
                const bool nextIsLetter = i + 1 < text.size() && text.at(i + 1).isLetter();
                // A dash stands between word spaces; the line is not broken before it.
                if (c == dash && i > start) {
                    break;
                }
                ++i;
                // A sentence's mark run into the next word ("правы!Это") is followed by a space.
                if ((QStringLiteral("!?,;:").contains(c) || c == dash) && nextIsLetter)
                    break;
            }
            const QString word = text.mid(start, i - start);
            const QRectF ink = metrics.tightBoundingRect(word);
            std::vector<QRectF> glyphs;
            for (int c = 0; c < word.size(); ++c)
                glyphs.push_back(metrics.tightBoundingRect(word.at(c))
                                     .translated(metrics.horizontalAdvance(word.left(c)), 0));
            push({r, start, i, metrics.horizontalAdvance(word), 0, false, -ink.top(), ink.bottom(),
                  metrics.leftBearing(word.front()), metrics.rightBearing(word.back()), false, glyphs});
            if (i < text.size() && text.at(i) != QLatin1Char(' ')) {
                pendingSpace_ = space;
                pendingBreak_ = text.at(i) != dash;
            }
        }
    }

    // "Cu/Cu²⁺ > Fe/Fe²⁺" is one comparison: never broken at its sign. A word of one letter (и, в,
    // с) is not left at the end of a line, but goes on with the word after it.
    void bindRelations() {
        for (std::size_t i = 0; i < tokens_.size(); ++i) {
            const Run& run = runs_[tokens_[i].run];
            if (run.kind == Run::Kind::Words && tokens_[i].to - tokens_[i].from == 1 &&
                run.text.at(tokens_[i].from).isLetter() && i + 1 < tokens_.size())
                tokens_[i + 1].breakable = false;
            if (run.kind != Run::Kind::Words || !isRelation(run.text, tokens_[i]))
                continue;
            tokens_[i].breakable = false;
            if (i + 1 < tokens_.size())
                tokens_[i + 1].breakable = false;
        }
    }

    const std::vector<Run>& runs_;
    std::vector<Token> tokens_;
    qreal pendingSpace_ = -1; // the glue before the next token; negative: none decided yet
    bool pendingBreak_ = false;
};

} // namespace

namespace {

// How far a line may reach: to the measure's right, or short of what it must keep clear of.
qreal rightOfLine(const std::vector<Run>& runs, const Measure& measure, qreal baseline) {
    qreal ascent = 0;
    qreal descent = 0;
    for (const Run& run : runs) {
        const QFontMetricsF metrics(run.font);
        ascent = std::max(ascent, metrics.ascent());
        descent = std::max(descent, metrics.descent());
    }
    qreal right = measure.right;
    for (const QRectF& clear : measure.keepClear)
        if (clear.top() < baseline + descent && clear.bottom() > baseline - ascent)
            right = std::min(right, clear.left());
    return right;
}

// Moves a line down from its place on the pitch where its ink would come closer to the ink of the
// line above than the clearance (a charge under a descender), and every line after it with it.
void spreadLines(const std::vector<Token>& tokens, const Measure& measure, qreal em, SetParagraph& set) {
    std::vector<std::vector<QRectF>> ink(static_cast<std::size_t>(set.lines));
    std::vector<std::size_t> pieceOf(set.runs.size(), 0);
    auto lineOf = [&](const Placed& placed) {
        return static_cast<std::size_t>(
            std::lround((placed.origin.y() - measure.firstBaseline) / measure.pitch));
    };
    for (const Token& token : tokens) {
        const Placed& placed = set.runs[token.run][pieceOf[token.run]++];
        for (const QRectF& glyph : token.glyphs)
            ink[lineOf(placed)].push_back(glyph.translated(placed.origin.x(), 0));
    }
    // Ink a word space apart across counts as above one another.
    const qreal slack = 0.3 * em;
    std::vector<qreal> shift(ink.size(), 0);
    for (std::size_t line = 1; line < ink.size(); ++line) {
        qreal needed = 0;
        for (const QRectF& above : ink[line - 1])
            for (const QRectF& below : ink[line])
                if (above.left() < below.right() + slack && below.left() < above.right() + slack)
                    needed = std::max(needed, above.bottom() - below.top() + measure.clearance);
        shift[line] = shift[line - 1] + std::max<qreal>(0, std::ceil(needed - measure.pitch));
    }
    for (std::vector<Placed>& pieces : set.runs)
        for (Placed& placed : pieces)
            placed.origin.ry() += shift[lineOf(placed)];
}

} // namespace

SetParagraph setParagraph(const std::vector<Run>& runs, const Measure& measure) {
    const std::vector<Token> tokens = Tokenizer(runs).tokens();
    SetParagraph set;
    set.runs.resize(runs.size());
    if (tokens.empty())
        return set;
    set.lines = 1;
    qreal x = measure.firstLeft;
    bool lineEmpty = true;
    for (std::size_t i = 0; i < tokens.size();) {
        // The words bound together from here on go onto a line together.
        std::size_t end = i + 1;
        qreal width = tokens[i].width;
        while (end < tokens.size() && !tokens[end].breakable) {
            width += tokens[end].glue + tokens[end].width;
            ++end;
        }
        qreal baseline = measure.firstBaseline + (set.lines - 1) * measure.pitch;
        if (!lineEmpty && x + tokens[i].glue + width > rightOfLine(runs, measure, baseline)) {
            ++set.lines;
            x = measure.left;
            lineEmpty = true;
            baseline += measure.pitch;
        }
        for (std::size_t t = i; t < end; ++t) {
            const Token& token = tokens[t];
            if (!lineEmpty)
                x += token.glue;
            set.runs[token.run].push_back({token.from, token.to, QPointF(x, baseline), token.width});
            x += token.width;
            lineEmpty = false;
        }
        i = end;
    }
    spreadLines(tokens, measure, emOf(runs.front().font), set);
    return set;
}

InlineFormula inlineFormula(const QString& text, const QFont& font) {
    const Laid laid = layOut(parse(text), font);
    InlineFormula set;
    set.lead = laid.margin;
    set.advance = laid.size.width() - 2 * laid.margin;
    set.baseline = laid.baselines.front();
    set.width = laid.size.width();
    set.height = laid.size.height();
    set.inkAscent = laid.lines.front().inkAscent;
    set.inkDescent = laid.lines.front().inkDescent;
    // The formula meets the baseline at its picture's margin; its ink lies within its pieces.
    set.inkLeft = set.advance;
    set.inkRight = 0;
    for (const Piece& piece : laid.lines.front().pieces) {
        QRectF ink;
        if (piece.kind == Piece::Kind::Text)
            ink = QFontMetricsF(piece.font).tightBoundingRect(piece.text).translated(piece.at);
        else
            ink = QRectF(piece.at.x(), piece.at.y() - 0.15 * piece.em, std::max(piece.length, 0.5 * piece.em),
                         0.3 * piece.em);
        set.inkLeft = std::min(set.inkLeft, ink.left());
        set.inkRight = std::max(set.inkRight, ink.right());
        set.glyphs.push_back(ink);
    }
    return set;
}

} // namespace formula

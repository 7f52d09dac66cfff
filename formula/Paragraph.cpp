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
};

const QString closing = QStringLiteral(",.;:!?)»…%");
const QString opening = QStringLiteral("(«");
const QString relations = QStringLiteral("<>=≤≥≈");
const QChar dash(0x2014);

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
        }
        tokens_.push_back(token);
        pendingSpace_ = -1;
        pendingBreak_ = false;
    }

    void formula(std::size_t r) {
        boundary(r, QChar());
        const InlineFormula set = inlineFormula(runs_[r].text, runs_[r].font);
        push({r, 0, static_cast<int>(runs_[r].text.size()), set.advance, 0, false, set.inkAscent,
              set.inkDescent});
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
            push({r, start, i, metrics.horizontalAdvance(word), 0, false, -ink.top(), ink.bottom()});
            if (i < text.size() && text.at(i) != QLatin1Char(' ')) {
                pendingSpace_ = space;
                pendingBreak_ = text.at(i) != dash;
            }
        }
    }

    // "Cu/Cu²⁺ > Fe/Fe²⁺" is one comparison: never broken at its sign.
    void bindRelations() {
        for (std::size_t i = 0; i < tokens_.size(); ++i) {
            const Run& run = runs_[tokens_[i].run];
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

} // namespace

// Moves a line down from its place on the pitch where its ink would come closer to the ink of the
// line above than the clearance, and every line after it with it.
void spreadLines(const std::vector<Token>& tokens, const Measure& measure, SetParagraph& set) {
    std::vector<qreal> ascent(static_cast<std::size_t>(set.lines), 0);
    std::vector<qreal> descent(static_cast<std::size_t>(set.lines), 0);
    std::vector<std::pair<std::size_t, std::size_t>> where; // run, piece of each token
    std::vector<std::size_t> pieceOf(set.runs.size(), 0);
    auto lineOf = [&](const Placed& placed) {
        return static_cast<std::size_t>(
            std::lround((placed.origin.y() - measure.firstBaseline) / measure.pitch));
    };
    for (const Token& token : tokens) {
        const Placed& placed = set.runs[token.run][pieceOf[token.run]++];
        const std::size_t line = lineOf(placed);
        ascent[line] = std::max(ascent[line], token.inkAscent);
        descent[line] = std::max(descent[line], token.inkDescent);
    }
    std::vector<qreal> shift(static_cast<std::size_t>(set.lines), 0);
    for (std::size_t line = 1; line < shift.size(); ++line) {
        const qreal room = measure.pitch + shift[line - 1] - descent[line - 1] - ascent[line];
        shift[line] = shift[line - 1] + std::max<qreal>(0, std::ceil(measure.clearance - room));
    }
    for (std::vector<Placed>& pieces : set.runs)
        for (Placed& placed : pieces)
            placed.origin.ry() += shift[lineOf(placed)];
}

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
    spreadLines(tokens, measure, set);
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
    return set;
}

} // namespace formula

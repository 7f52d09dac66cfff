/*
 * Turns a parsed formula row into placed pieces of text and arrows, and paints them. layOut starts
 * a recursion: layLines sets items side by side, layItem measures each one and lays its groups and
 * scripts through layRow, and append moves finished pieces into their parent's coordinates. layOut
 * then widens the lines to their real ink and stacks the baselines; drawLaid paints from that
 * result without measuring again. Coordinates are pixels with y growing downwards, so what stands
 * above a baseline has a negative y.
 */
#include "Layout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace formula {

// Qt reports a pixel size of -1 for a font set in points; such a size is converted at 96 dots per
// inch, so 12 points make 16 pixels.
qreal emOf(const QFont& font) {
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 4 / 3;
}

namespace {

// Where scripts sit: a superscript stands on the x-height of the symbol it follows, so a charge
// reads as raised (Fe²⁺), and a subscript hangs below the baseline by a part of an em, a little
// lower under a superscript so the two never touch (SO₄²⁻).
constexpr qreal leastSuperscriptRise = 0.40;
constexpr qreal subscriptDrop = 0.16;
constexpr qreal subscriptDropUnderSuperscript = 0.26;
constexpr qreal arrowAxis = 0.30; // the height of a reaction arrow above the baseline, about a minus sign's
constexpr qreal arrowLength = 1.6;
constexpr qreal lineGap = 0.25;
// A raised charge or a lowered index ends its symbol's place: the slash of a couple (Zn²⁺/Zn) or
// the sign of a term that follows it gets a thin space, so that the two never touch.
constexpr qreal spaceAfterScript = 0.12;

// Only the first character counts, and a group is judged by its first child, however deep. Empty
// groups and texts answer false before front() could be called on them.
bool startsWithOperatorOrSlash(const Item& item) {
    static const QString marks = QStringLiteral("/+=<>\u2212\u2192\u2190\u21c4");
    if (item.kind == Item::Kind::Arrow)
        return true;
    if (item.kind == Item::Kind::Group)
        return !item.children.empty() && startsWithOperatorOrSlash(item.children.front());
    return item.kind == Item::Kind::Text && !item.text.isEmpty() && marks.contains(item.text.front());
}

struct Context {
    QFont font;
    QColor colour;
    int level = 0;
};

Context scriptContext(const Context& outer) {
    Context inner = outer;
    inner.level += 1;
    // Scripts a little larger than a text face's, so that a small O₂ stays legible on screen.
    const qreal shrink = inner.level == 1 ? 0.76 : 0.80;
    // setPixelSize takes whole pixels, hence the rounding, and the floor of 6 keeps deep nesting
    // from shrinking away. From 20 pixels the first level gets 15 and the second 12.
    inner.font.setPixelSize(std::max(6, static_cast<int>(std::lround(emOf(outer.font) * shrink))));
    return inner;
}

// Only the pieces move over; the caller must grow the width, ascent and descent of the receiving
// box itself.
void append(Box& into, const Box& part, qreal dx, qreal dy) {
    for (Piece piece : part.pieces) {
        piece.at += QPointF(dx, dy);
        into.pieces.push_back(std::move(piece));
    }
}

std::vector<Box> layLines(const Row& row, const Context& context);

Box layRow(const Row& row, const Context& context) {
    // layLines starts with one line, so front() exists even for an empty row.
    std::vector<Box> lines = layLines(row, context);
    return lines.front(); // a line break only counts at the top level
}

// Text, groups and upright arrows leave the switch with a break and get their scripts attached at
// the end. A horizontal arrow returns from inside it, since its sup and sub are labels over and
// under the shaft.
Box layItem(const Item& item, const Context& outer) {
    Context context = outer;
    if (item.colour.isValid())
        context.colour = item.colour;
    if (item.bold)
        context.font.setBold(true);
    if (item.italic)
        context.font.setItalic(true);
    const qreal em = emOf(context.font);
    Box box;
    switch (item.kind) {
    case Item::Kind::Text: {
        const QFontMetricsF metrics(context.font);
        box.width = metrics.horizontalAdvance(item.text);
        box.ascent = metrics.ascent();
        box.descent = metrics.descent();
        box.pieces.push_back({Piece::Kind::Text, {}, item.text, context.font, context.colour});
        break;
    }
    case Item::Kind::Group:
        box = layRow(item.children, context);
        break;
    case Item::Kind::Arrow: {
        const QFontMetricsF metrics(context.font);
        Piece arrow{Piece::Kind::Arrow, {}, {}, context.font, context.colour, item.arrow};
        arrow.em = em;
        if (item.arrow == Arrow::Up || item.arrow == Arrow::Down) {
            arrow.length = 0.8 * em;
            box.width = 0.5 * em;
            arrow.at = QPointF(box.width / 2, 0);
            box.ascent = std::max(metrics.ascent(), 0.85 * em);
            box.descent = metrics.descent();
            box.pieces.push_back(arrow);
            break;
        }
        Box above;
        if (item.sup)
            above = layRow(*item.sup, scriptContext(context));
        // The shaft grows with the label above it. At an em of 20 it is at least 32 long, and a
        // label 40 wide makes it 50.
        arrow.length = std::max(arrowLength * em, above.width + 0.5 * em);
        const qreal padding = 0.12 * em;
        box.width = arrow.length + 2 * padding;
        arrow.at = QPointF(padding, -arrowAxis * em);
        box.pieces.push_back(arrow);
        box.ascent = metrics.ascent();
        box.descent = metrics.descent();
        if (item.sup) {
            // The descent is taken off so that the label's lowest reach, not its baseline, stays
            // 0.22 em above the shaft. With an em of 20 and a descent of 3 the baseline lies at -6
            // - 4.4 - 3 = -13.4.
            const qreal baseline = -arrowAxis * em - 0.22 * em - above.descent;
            append(box, above, (box.width - above.width) / 2, baseline);
            box.ascent = std::max(box.ascent, -baseline + above.ascent);
        }
        if (item.sub) {
            const Box below = layRow(*item.sub, scriptContext(context));
            const qreal baseline = -arrowAxis * em + 0.22 * em + below.ascent;
            append(box, below, (box.width - below.width) / 2, baseline);
            box.descent = std::max(box.descent, baseline + below.descent);
        }
        return box;
    }
    case Item::Kind::LineBreak:
    case Item::Kind::Tab:
        break;
    }
    if (!item.sub && !item.sup)
        return box;
    // Scripts follow their symbol, one above the other when it has both.
    const Context script = scriptContext(context);
    const qreal start = box.width + 0.03 * em;
    // With an em of 20 and an x-height of 10 the rise is max(8, 10.6) = 10.6.
    const qreal superscriptRise =
        std::max(leastSuperscriptRise * em, QFontMetricsF(context.font).xHeight() + 0.03 * em);
    // Both scripts start at the same x, so the item grows by the wider one, not by their sum.
    qreal scriptsWidth = 0;
    if (item.sup) {
        const Box sup = layRow(*item.sup, script);
        append(box, sup, start, -superscriptRise);
        box.ascent = std::max(box.ascent, superscriptRise + sup.ascent);
        scriptsWidth = std::max(scriptsWidth, sup.width);
    }
    if (item.sub) {
        const Box sub = layRow(*item.sub, script);
        const qreal drop = (item.sup ? subscriptDropUnderSuperscript : subscriptDrop) * em;
        append(box, sub, start, drop);
        box.descent = std::max(box.descent, drop + sub.descent);
        scriptsWidth = std::max(scriptsWidth, sub.width);
    }
    box.width = start + scriptsWidth;
    return box;
}

// The line's width serves as the running pen position. Each line starts with the font's own ascent
// and descent, so an empty one still takes up height.
std::vector<Box> layLines(const Row& row, const Context& context) {
    std::vector<Box> lines(1);
    const QFontMetricsF metrics(context.font);
    lines.back().ascent = metrics.ascent();
    lines.back().descent = metrics.descent();
    const Item* before = nullptr;
    for (const Item& item : row) {
        const bool afterScript = before && (before->sub || before->sup);
        before = &item;
        if (item.kind == Item::Kind::LineBreak) {
            lines.emplace_back();
            lines.back().ascent = metrics.ascent();
            lines.back().descent = metrics.descent();
            continue;
        }
        Box& line = lines.back();
        if (item.kind == Item::Kind::Tab) {
            // A stop counts ems from the line's start and never pulls back: at an em of 20, stop 5
            // moves the pen to 100, but a line already 120 wide stays there.
            line.width = std::max(line.width, item.stop * emOf(context.font));
            continue;
        }
        if (afterScript && startsWithOperatorOrSlash(item))
            line.width += spaceAfterScript * emOf(context.font);
        const Box part = layItem(item, context);
        append(line, part, line.width, 0);
        line.width += part.width;
        line.ascent = std::max(line.ascent, part.ascent);
        line.descent = std::max(line.descent, part.descent);
    }
    return lines;
}

// The point given is the left end of a horizontal arrow and the baseline end of an upright one: Up
// grows from it, Down has its tip there.
void drawArrow(QPainter& painter, const Piece& arrow, QPointF at, const QColor& colour) {
    const qreal em = arrow.em;
    const qreal pen = std::max(1.0, em / 15);
    const qreal head = 0.32 * em;
    const qreal wing = 0.13 * em;
    painter.setPen(QPen(colour, pen, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(colour);
    auto line = [&](QPointF from, QPointF to) { painter.drawLine(from, to); };
    auto headAt = [&](QPointF tip, QPointF direction, bool upperHalf, bool lowerHalf) {
        const QPointF back = tip - direction * head;
        const QPointF normal(-direction.y(), direction.x());
        QPainterPath path;
        path.moveTo(tip);
        path.lineTo(upperHalf ? back - normal * wing : back);
        // The notch lies a quarter of the head forward of its back. Shafts end between notch and
        // tip, so no gap shows and their flat end does not blunt the point: at an em of 20 the
        // notch is 4.8 behind the tip and a full arrow's shaft ends 3.2 behind it.
        path.lineTo(back + direction * (0.25 * head));
        path.lineTo(lowerHalf ? back + normal * wing : back);
        path.closeSubpath();
        // The head is filled without an outline, which would enlarge it. The pen is restored
        // afterwards because Equilibrium draws another shaft after a head.
        painter.setPen(Qt::NoPen);
        painter.drawPath(path);
        painter.setPen(QPen(colour, pen, Qt::SolidLine, Qt::FlatCap));
    };
    const QPointF right(1, 0);
    const QPointF up(0, -1);
    switch (arrow.arrow) {
    case Arrow::Right:
        line(at, at + right * (arrow.length - 0.5 * head));
        headAt(at + right * arrow.length, right, true, true);
        break;
    case Arrow::Left:
        line(at + right * (0.5 * head), at + right * arrow.length);
        headAt(at, -right, true, true);
        break;
    case Arrow::Equilibrium: {
        // Two harpoons, the forward one above: the textbook sign of a reversible reaction.
        const QPointF gap(0, 0.11 * em);
        line(at - gap, at - gap + right * (arrow.length - 0.3 * head));
        headAt(at - gap + right * arrow.length, right, true, false);
        line(at + gap + right * (0.3 * head), at + gap + right * arrow.length);
        headAt(at + gap, -right, false, true);
        break;
    }
    case Arrow::Up: {
        const QPointF foot = at + QPointF(0, 0.02 * em);
        line(foot, foot + up * (arrow.length - 0.5 * head));
        headAt(foot + up * arrow.length, up, true, true);
        break;
    }
    case Arrow::Down: {
        const QPointF top = at + up * arrow.length;
        line(top, top - up * (arrow.length - 0.5 * head));
        headAt(top - up * arrow.length, -up, true, true);
        break;
    }
    }
}

} // namespace

Laid layOut(const Row& row, const QFont& font) {
    Context context{font, {}, 0};
    Laid laid;
    laid.lines = layLines(row, context);
    const qreal em = emOf(font);
    laid.pixelSize = static_cast<int>(std::lround(em));
    laid.margin = std::max(1.0, 0.06 * em);
    // Italic and swash letters reach past their advance and their font's ascent: the box takes
    // in their ink, so that a formula fitted to it is never clipped.
    qreal overhang = 0;
    for (Box& line : laid.lines)
        for (const Piece& piece : line.pieces) {
            // An arrow's ink is estimated from its em instead of measured. A horizontal one on the
            // main line, at -0.30 em, reaches 0.25 + 0.30 = 0.55 em above the baseline.
            if (piece.kind != Piece::Kind::Text) {
                const qreal above = piece.arrow == Arrow::Up || piece.arrow == Arrow::Down
                                        ? piece.length + 0.05 * piece.em
                                        : 0.25 * piece.em;
                line.inkAscent = std::max(line.inkAscent, above - piece.at.y());
                line.inkDescent = std::max(line.inkDescent, piece.at.y() + 0.05 * piece.em);
                continue;
            }
            const QRectF ink = QFontMetricsF(piece.font).tightBoundingRect(piece.text).translated(piece.at);
            line.inkAscent = std::max(line.inkAscent, -ink.top());
            line.inkDescent = std::max(line.inkDescent, ink.bottom());
            overhang = std::max(overhang, -ink.left());
            line.width = std::max(line.width, ink.right());
            line.ascent = std::max(line.ascent, -ink.top());
            line.descent = std::max(line.descent, ink.bottom());
        }
    // All lines shift by the largest overhang, not each by its own, so that their left edges stay
    // aligned: ink reaching out 1.5 pixels on one line moves every line by 1.5.
    if (overhang > 0)
        for (Box& line : laid.lines) {
            for (Piece& piece : line.pieces)
                piece.at.rx() += overhang;
            line.width += overhang;
        }
    qreal width = 0;
    qreal y = laid.margin;
    for (std::size_t i = 0; i < laid.lines.size(); ++i) {
        const Box& line = laid.lines[i];
        if (i > 0)
            y += lineGap * em;
        // With an em of 20, a margin of 1.2 and two lines of ascent 18 and descent 5, the
        // baselines fall at 19.2 and 24.2 + 5 + 18 = 47.2, and the whole height is 53.4.
        y += line.ascent;
        laid.baselines.push_back(y);
        y += line.descent;
        width = std::max(width, line.width);
    }
    laid.size = QSizeF(width + 2 * laid.margin, y + laid.margin);
    return laid;
}

// The painter's font, pen and brush may be changed and are not put back, so a caller that relies
// on them has to save and restore them.
void drawLaid(QPainter& painter, const Laid& laid, QPointF topLeft, const QColor& colour,
              Qt::Alignment alignment) {
    const qreal inner = laid.size.width() - 2 * laid.margin;
    for (std::size_t i = 0; i < laid.lines.size(); ++i) {
        const Box& line = laid.lines[i];
        qreal x = topLeft.x() + laid.margin;
        // Each line is aligned by its own width: 60 in an inner width of 100 shifts by 20 when
        // centred and by 40 when right aligned. Without either flag it stays left.
        if (alignment & Qt::AlignHCenter)
            x += (inner - line.width) / 2;
        else if (alignment & Qt::AlignRight)
            x += inner - line.width;
        const QPointF origin(x, topLeft.y() + laid.baselines[i]);
        for (const Piece& piece : line.pieces) {
            const QColor ink = piece.colour.isValid() ? piece.colour : colour;
            if (piece.kind == Piece::Kind::Arrow) {
                drawArrow(painter, piece, origin + piece.at, ink);
                continue;
            }
            painter.setFont(piece.font);
            painter.setPen(ink);
            painter.drawText(origin + piece.at, piece.text);
        }
    }
}

} // namespace formula

/*
 * Turns a formula's text form into a picture whose drawing is left to a callback, which sets the
 * type at the pixel ratio it is handed. Each picture's key starts with its box, font and alignment
 * and ends with the formula's own text, which formulaSource() later cuts back out. Pictures set by
 * alignment, on a label's line or on a given baseline share typeset(); the two that depend on
 * other formulas build longer keys and measure those formulas inside the callback.
 */
#include "FormulaPicture.h"

#include "formula/Alignment.h"
#include "formula/Formula.h"
#include "formula/Spoken.h"

#include <QFontMetrics>

#include <cmath>
#include <optional>
#include <utility>

namespace app {

ui::FontSpec formulaFont(int pixels, const QColor& colour) {
    return {QStringLiteral("Times New Roman"), pixels, false, false, colour};
}

QRect inlineFormulaBox(QPoint lineStart, int width, int pixels) {
    // Room for a charge above the capitals and an index below the baseline, in parts of the size.
    constexpr double riseAboveLine = 0.45;
    constexpr double heightOfLine = 1.75;
    // At 20 pixels the rise is 9 and the height 35, so for a label at y 100 the box runs from 91
    // to 126; inlineFormulaPicture() then needs 9 as its `lineTop`.
    const int rise = static_cast<int>(std::lround(riseAboveLine * pixels));
    return {lineStart.x(), lineStart.y() - rise, width, static_cast<int>(std::lround(heightOfLine * pixels))};
}

namespace {

// formulaSource() searches for this and for the mark below, so neither may turn up earlier in a
// key by chance.
const QString formulaKey = QStringLiteral("formula:");
// The formula's own text ends its picture's key, after this mark.
const QString sourceMark = QStringLiteral("|text:");

// A label draws its text's baseline at its font's ascent below its top.
int labelBaseline(const ui::FontSpec& font) {
    return QFontMetrics(ui::makeFont(font)).ascent();
}

// The start of the key of a picture set in a box of `size`, in `font`, as `alignment` says: every
// property of the font is in it, so pictures differing only in weight, slant or underline are drawn
// apart.
QString keyOf(QSize size, const ui::FontSpec& font, Qt::Alignment alignment) {
    // A 120 by 30 box in bold 20-pixel Arial, opaque black, alignment 129, gives
    // "formula:120x30|Arial|20|b|#ff000000|129|"; callers append their own parts after the last
    // bar.
    return formulaKey + QStringLiteral("%1x%2|%3|%4|%5%6%7|%8|%9|")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(font.family)
                            .arg(font.pixels)
                            .arg(font.bold ? "b" : "")
                            .arg(font.italic ? "i" : "")
                            .arg(font.underline ? "u" : "")
                            .arg(font.color.name(QColor::HexArgb))
                            .arg(static_cast<int>(alignment));
}

// `line` is a label's font and its top within the picture, `baseline` a distance from the
// picture's top; with neither, the style's baseline is left unset here.
ui::Picture typeset(const QString& text, QSize size, const ui::FontSpec& font, Qt::Alignment alignment,
                    std::optional<std::pair<ui::FontSpec, int>> line, std::optional<qreal> baseline = {}) {
    const QString key = keyOf(size, font, alignment) +
                        (line ? QStringLiteral("on %1 %2 at %3")
                                    .arg(line->first.family)
                                    .arg(line->first.pixels)
                                    .arg(line->second)
                              : QString()) +
                        (baseline ? QStringLiteral("|baseline %1").arg(*baseline) : QString()) + sourceMark +
                        text;
    ui::Picture picture =
        ui::Picture::drawn(key, size, [text, size, font, alignment, line, baseline](qreal ratio) {
            // Runs after typeset() has returned, hence the captures by value. Fonts are made and
            // measured here, not when the picture is created.
            formula::Style style{ui::makeFont(font), font.color, alignment};
            if (line)
                style.baseline = line->second + labelBaseline(line->first);
            // Comes second, so an explicit baseline would win over one worked out from a label.
            if (baseline)
                style.baseline = *baseline;
            return formula::render(text, size, style, ratio);
        });
    picture.describedAs(formula::plainText(text)).spokenAs(formula::spokenForm(text));
    return picture;
}

} // namespace

ui::Picture formulaPicture(const QString& text, QSize size, const ui::FontSpec& font,
                           Qt::Alignment alignment) {
    return typeset(text, size, font, alignment, std::nullopt);
}

ui::Picture inlineFormulaPicture(const QString& text, QSize size, const ui::FontSpec& lineFont, int lineTop,
                                 Qt::Alignment alignment) {
    // The formula takes only size and colour from the line's font, not its face; the whole font
    // still goes along, since its ascent fixes the baseline.
    return typeset(text, size, formulaFont(lineFont.pixels, lineFont.color), alignment,
                   std::pair{lineFont, lineTop});
}

ui::Picture formulaPictureOnBaseline(const QString& text, QSize size, const ui::FontSpec& font,
                                     qreal baseline) {
    return typeset(text, size, font, Qt::AlignLeft, std::nullopt, baseline);
}

qreal formulaBaseline(const QString& text, QSize size, const ui::FontSpec& font, Qt::Alignment alignment) {
    // Agrees with formulaPicture() only for the same text, box, font and alignment, as all four go
    // into the placing.
    return formula::place(text, QSizeF(size), {ui::makeFont(font), font.color, alignment}).baseline;
}

ui::Picture formulaPictureOnLineOf(const QString& text, QSize size, const ui::FontSpec& font,
                                   Qt::Alignment alignment, const QString& other, QSize otherSize,
                                   const ui::FontSpec& otherFont, Qt::Alignment otherAlignment) {
    // The other formula stands before the mark, so formulaSource() returns this formula's text and
    // not its neighbour's.
    const QString key = keyOf(size, font, alignment) +
                        QStringLiteral("on the line of %1x%2 %3 %4 %5 ")
                            .arg(otherSize.width())
                            .arg(otherSize.height())
                            .arg(otherFont.family)
                            .arg(otherFont.pixels)
                            .arg(static_cast<int>(otherAlignment)) +
                        other + sourceMark + text;
    ui::Picture picture = ui::Picture::drawn(key, size, [=](qreal ratio) {
        formula::Style style{ui::makeFont(font), font.color, alignment};
        // Used unconverted: a baseline 22.5 below the other picture's top is put 22.5 below this
        // one's, which is why both tops must be level.
        style.baseline = formulaBaseline(other, otherSize, otherFont, otherAlignment);
        return formula::render(text, size, style, ratio);
    });
    picture.describedAs(formula::plainText(text)).spokenAs(formula::spokenForm(text));
    return picture;
}

ui::Picture blockFormulaPicture(const QStringList& block, int line, QSize size, const ui::FontSpec& font,
                                Qt::Alignment alignment) {
    // `line` counts from 0 and must be within the block.
    const QString text = block.at(line);
    // The whole block is in the key because a change in another line can move this line's arrow.
    const QString key = keyOf(size, font, alignment) + QStringLiteral("line %1 of ").arg(line) +
                        block.join(QStringLiteral(" ; ")) + sourceMark + text;
    ui::Picture picture = ui::Picture::drawn(key, size, [=](qreal ratio) {
        // The aligned form serves the drawing alone; key, description and spoken form keep the
        // line as it was given.
        const QString aligned = formula::alignedOnArrows(block, ui::makeFont(font)).at(line);
        return formula::render(aligned, size, {ui::makeFont(font), font.color, alignment}, ratio);
    });
    picture.describedAs(formula::plainText(text)).spokenAs(formula::spokenForm(text));
    return picture;
}

QString formulaSource(const ui::Picture& picture) {
    // The picture's key holds the one typeset() made, behind the kind of picture it is.
    const QString key = picture.key();
    const qsizetype kind = key.indexOf(formulaKey);
    const qsizetype mark = key.indexOf(sourceMark);
    // A missing mark is -1 and so falls below any found `kind`, which makes this one comparison
    // cover both a missing and a misplaced mark.
    return kind < 0 || mark < kind ? QString() : key.mid(mark + sourceMark.size());
}

} // namespace app

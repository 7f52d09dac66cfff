#include "FormulaPicture.h"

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
    const int rise = static_cast<int>(std::lround(riseAboveLine * pixels));
    return {lineStart.x(), lineStart.y() - rise, width, static_cast<int>(std::lround(heightOfLine * pixels))};
}

namespace {

const QString formulaKey = QStringLiteral("formula:");
// The formula's own text ends its picture's key, after this mark.
const QString sourceMark = QStringLiteral("|text:");

// A label draws its text's baseline at its font's ascent below its top.
int labelBaseline(const ui::FontSpec& font) {
    return QFontMetrics(ui::makeFont(font)).ascent();
}

ui::Picture typeset(const QString& text, QSize size, const ui::FontSpec& font, Qt::Alignment alignment,
                    std::optional<std::pair<ui::FontSpec, int>> line) {
    const QString key = formulaKey +
                        QStringLiteral("%1x%2|%3|%4|%5%6|%7|%8|%9") // then the text itself
                            .arg(size.width())
                            .arg(size.height())
                            .arg(font.family)
                            .arg(font.pixels)
                            .arg(font.bold ? "b" : "")
                            .arg(font.italic ? "i" : "")
                            .arg(font.color.name(QColor::HexArgb))
                            .arg(static_cast<int>(alignment))
                            .arg(line ? QStringLiteral("on %1 %2 at %3")
                                            .arg(line->first.family)
                                            .arg(line->first.pixels)
                                            .arg(line->second)
                                      : QString()) +
                        sourceMark + text;
    ui::Picture picture = ui::Picture::drawn(key, size, [text, size, font, alignment, line](qreal ratio) {
        formula::Style style{ui::makeFont(font), font.color, alignment};
        if (line)
            style.baseline = line->second + labelBaseline(line->first);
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
    return typeset(text, size, formulaFont(lineFont.pixels, lineFont.color), alignment,
                   std::pair{lineFont, lineTop});
}

QString formulaSource(const ui::Picture& picture) {
    // The picture's key holds the one typeset() made, behind the kind of picture it is.
    const QString key = picture.key();
    const qsizetype kind = key.indexOf(formulaKey);
    const qsizetype mark = key.indexOf(sourceMark);
    return kind < 0 || mark < kind ? QString() : key.mid(mark + sourceMark.size());
}

} // namespace app

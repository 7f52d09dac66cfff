#include "Alignment.h"

#include "Layout.h"
#include "Parser.h"

#include <algorithm>
#include <optional>

namespace formula {

namespace {

// Where the first of the marks stands outside braces, if anywhere.
std::optional<qsizetype> firstOutsideBraces(const QString& text, const QStringList& marks) {
    int depth = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\')) {
            ++i; // an escaped character or the start of a command
            continue;
        }
        if (c == QLatin1Char('{'))
            ++depth;
        else if (c == QLatin1Char('}'))
            --depth;
        else if (depth == 0)
            for (const QString& mark : marks)
                if (QStringView(text).mid(i).startsWith(mark))
                    return i;
    }
    return std::nullopt;
}

qreal emOf(const QFont& font) {
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 4 / 3;
}

// How far the text's first line reaches, in ems.
qreal widthInEms(const QString& text, const QFont& font) {
    if (text.trimmed().isEmpty())
        return 0;
    return layOut(parse(text), font).lines.front().width / emOf(font);
}

// Puts the mark of every line that has one at one tab stop.
void alignAt(QStringList& lines, const QStringList& marks, const QFont& font) {
    std::vector<std::optional<qsizetype>> at;
    qreal stop = 0;
    for (const QString& line : lines) {
        at.push_back(firstOutsideBraces(line, marks));
        if (at.back())
            stop = std::max(stop, widthInEms(line.left(*at.back()), font));
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(lines.size()); ++i)
        if (at[i])
            lines[static_cast<qsizetype>(i)].insert(*at[i], QStringLiteral("\\tab{%1}").arg(stop, 0, 'f', 3));
}

} // namespace

QStringList alignedOnArrows(const QStringList& lines, const QFont& font) {
    QStringList aligned = lines;
    alignAt(aligned, {QStringLiteral("<=>"), QStringLiteral("->"), QStringLiteral("<-"), QStringLiteral("=")},
            font);
    alignAt(aligned, {QStringLiteral("|")}, font);
    return aligned;
}

} // namespace formula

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

// How far the text's first line reaches, in ems.
qreal widthInEms(const QString& text, const QFont& font) {
    if (text.trimmed().isEmpty())
        return 0;
    return layOut(parse(text), font).lines.front().width / emOf(font);
}

// Sets the lines that have one of the marks as a textbook sets a block: the marks one under another
// at one tab stop, and what comes before each (a label such as "A:" with it) flush right against
// them, so that no line leaves a gap before its mark or inside its left side. The longest line
// starts where the block does.
// Marks that close a line instead (the bars) stand `room` ems clear of the longest line's words.
void alignAt(QStringList& lines, const QStringList& marks, const QFont& font, bool flushRight,
             qreal room = 0) {
    std::vector<std::optional<qsizetype>> at;
    qreal stop = 0;
    for (const QString& line : lines) {
        at.push_back(firstOutsideBraces(line, marks));
        if (!at.back())
            continue;
        const QString before = line.left(*at.back());
        stop =
            std::max(stop, room > 0 ? widthInEms(before.trimmed(), font) + room : widthInEms(before, font));
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(lines.size()); ++i) {
        if (!at[i])
            continue;
        QString& line = lines[static_cast<qsizetype>(i)];
        const qsizetype mark = *at[i];
        const qreal shift = stop - widthInEms(line.left(mark), font);
        line.insert(mark, QStringLiteral("\\tab{%1}").arg(stop, 0, 'f', 3));
        if (flushRight && shift > 0)
            line.insert(0, QStringLiteral("\\tab{%1}").arg(shift, 0, 'f', 3));
    }
}
} // namespace

QStringList alignedOnArrows(const QStringList& lines, const QFont& font) {
    QStringList aligned = lines;
    alignAt(aligned, {QStringLiteral("<=>"), QStringLiteral("->"), QStringLiteral("<-"), QStringLiteral("=")},
            font, true);
    // What follows the marks reads on from them; only the bars stand in a column after it, a little
    // more than a word space clear.
    alignAt(aligned, {QStringLiteral("|")}, font, false, 0.6);
    return aligned;
}

} // namespace formula

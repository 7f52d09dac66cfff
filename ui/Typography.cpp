/*
 * Swaps hyphens and straight double quotes for typographic signs, one character for one, so
 * positions in the result match those in the source. typographic walks the text and hands each
 * hyphen to hyphenAsShown, which judges it by its neighbours and, for a spaced one, by the words
 * on either side.
 */
#include "Typography.h"

namespace ui {

namespace {

const QChar minusSign(0x2212);
const QChar emDash(0x2014);
const QChar enDash(0x2013);

// Positions outside the text count as blank, so its start and end act like word boundaries.
bool blank(const QString& text, int at) {
    return at < 0 || at >= text.size() || text.at(at) == QLatin1Char(' ');
}

// The word that ends just before `end` (exclusive) or begins at `start`, blanks skipped.
QString wordBefore(const QString& text, int end) {
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    int start = end;
    while (start > 0 && text.at(start - 1) != QLatin1Char(' '))
        --start;
    return text.mid(start, end - start);
}

QString wordAfter(const QString& text, int start) {
    while (start < text.size() && text.at(start) == QLatin1Char(' '))
        ++start;
    int end = start;
    while (end < text.size() && text.at(end) != QLatin1Char(' '))
        ++end;
    return text.mid(start, end - start);
}

// Fe, Cu, Al: a capital Latin letter and at most one small one.
bool chemicalSymbol(const QString& word) {
    // Plain A-Z and a-z ranges, so Cyrillic letters of the same look do not make a symbol.
    auto latin = [](QChar c, bool capital) {
        return capital ? (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                       : (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
    };
    // The size test comes first, so at(0) is not read from an empty word.
    return (word.size() == 1 || word.size() == 2) && latin(word.at(0), true) &&
           (word.size() == 1 || latin(word.at(1), false));
}

QChar hyphenAsShown(const QString& text, int at) {
    // Past either end the neighbour is a null character, which matches none of the tests below.
    const QChar before = at > 0 ? text.at(at - 1) : QChar();
    const QChar after = at + 1 < text.size() ? text.at(at + 1) : QChar();
    const bool afterBlank = blank(text, at + 1);
    // The sign of an electrode "(-)", "(- )", and of a negative number.
    if (before == QLatin1Char('(') || after == QLatin1Char(')') ||
        (afterBlank && at + 2 < text.size() && text.at(at + 2) == QLatin1Char(')')))
        return minusSign;
    // "-0,44" at the start and "x=-5" get a minus; in "5-3" the digit before rules it out and the
    // hyphen stays.
    if (after.isDigit() && (blank(text, at - 1) || before == QLatin1Char('=')))
        return minusSign;
    if (before.isLetterOrNumber() && after.isLetterOrNumber())
        return QLatin1Char('-');
    if (blank(text, at - 1) || afterBlank) {
        // The en dash needs blanks on both sides: "Al - Cu" gets one, "Al- Cu" an em dash.
        if (blank(text, at - 1) && afterBlank && chemicalSymbol(wordBefore(text, at)) &&
            chemicalSymbol(wordAfter(text, at + 1)))
            return enDash;
        return emDash;
    }
    return QLatin1Char('-');
}

} // namespace

QString typographic(const QString& text) {
    QString shown = text;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('-'))
            shown[i] = hyphenAsShown(text, i);
        else if (c == QLatin1Char('"'))
            shown[i] =
                blank(text, i - 1) || text.at(i - 1) == QLatin1Char('(') ? QChar(0x00AB) : QChar(0x00BB);
    }
    return shown;
}

} // namespace ui

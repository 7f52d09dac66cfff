/*
 * Decides whether a typed name may go into the journal, and in what form. Tables of code-point
 * spans, built on first use and kept until the process ends, feed three yes-or-no tests on decoded
 * text, and checkStudentName runs those tests in a fixed order. Hidden characters and piled marks
 * are looked for in the text as typed, a letter and the length in the text after its blanks are
 * collapsed.
 */
#include "StudentName.h"

#include <QList>

#include <algorithm>

namespace journal {

namespace {

bool within(const std::vector<CharacterRange>& ranges, char32_t c) {
    return std::any_of(ranges.begin(), ranges.end(),
                       [c](const CharacterRange& range) { return c >= range.first && c <= range.last; });
}

// Every code point that `belongs`, as spans.
template <typename Belongs> std::vector<CharacterRange> rangesOf(Belongs belongs) {
    std::vector<CharacterRange> ranges;
    // Starting at 1 keeps code point 0 out of the tables, so hasHiddenCharacters tests for it
    // separately.
    for (char32_t c = 1; c <= QChar::LastValidCodePoint; ++c) {
        if (!belongs(c))
            continue;
        // Code points come in ascending order, so a hit either lengthens the last span or opens a
        // new one: hits at 5, 6 and 9 give {5, 6} and {9, 9}.
        if (!ranges.empty() && ranges.back().last + 1 == c)
            ranges.back().last = c;
        else
            ranges.push_back({c, c});
    }
    return ranges;
}

} // namespace

const std::vector<CharacterRange>& hiddenCharacters() {
    static const std::vector<CharacterRange> ranges = rangesOf([](char32_t c) {
        // The block of invisible operators and deprecated format controls is refused whole, the
        // places not yet assigned in it too.
        return c <= 0x1F || (c >= 0x7F && c <= 0x9F) || (c >= 0x2060 && c <= 0x206F) ||
               QChar::category(c) == QChar::Other_Format;
    });
    return ranges;
}

const std::vector<CharacterRange>& nameLetters() {
    // The gaps are deliberate limits of the table: 0x00D7 and 0x00F7 are the multiplication and
    // division signs, and 0x0483 to 0x0489 are combining marks.
    static const std::vector<CharacterRange> ranges{
        {u'A', u'Z'},     {u'a', u'z'},     {0x00C0, 0x00D6}, {0x00D8, 0x00F6}, {0x00F8, 0x024F},
        {0x0386, 0x0386}, {0x0388, 0x03FF}, {0x0400, 0x0481}, {0x048A, 0x052F},
    };
    return ranges;
}

const std::vector<CharacterRange>& combiningMarks() {
    static const std::vector<CharacterRange> ranges = rangesOf([](char32_t c) {
        const QChar::Category category = QChar::category(c);
        return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
               category == QChar::Mark_Enclosing;
    });
    return ranges;
}

bool hasHiddenCharacters(const QString& text) {
    const QList<uint> characters = text.toUcs4();
    return std::any_of(characters.begin(), characters.end(),
                       [](uint c) { return c == 0 || within(hiddenCharacters(), c); });
}

bool hasLetter(const QString& text) {
    const QList<uint> characters = text.toUcs4();
    return std::any_of(characters.begin(), characters.end(), [](uint c) { return within(nameLetters(), c); });
}

bool hasPiledMarks(const QString& text) {
    int inARow = 0;
    for (const char32_t c : text.toUcs4()) {
        // Any character that is not a mark starts the count again. A letter with three marks
        // passes; a fourth in a row is refused.
        inARow = within(combiningMarks(), c) ? inARow + 1 : 0;
        if (inARow > kMostMarksPerLetter)
            return true;
    }
    return false;
}

StudentName checkStudentName(const QString& typed) {
    // This must come before simplified(), which turns a tab or line break into a plain space and
    // would hide it from the test.
    if (hasHiddenCharacters(typed))
        return {{},
                QStringLiteral("В имени есть невидимые или управляющие символы (они бывают в скопированном "
                               "тексте).\\\\Введите фамилию и имя с клавиатуры заново.")};
    if (hasPiledMarks(typed))
        return {{},
                QStringLiteral("В имени над одной буквой больше %1 знаков (так бывает в скопированном "
                               "тексте).\\\\Введите фамилию и имя с клавиатуры заново.")
                    .arg(kMostMarksPerLetter)};
    const QString name = typed.simplified();
    if (name.isEmpty()) // the caller asks for one
        return {name, {}};
    if (!hasLetter(name))
        return {{}, QStringLiteral("В имени нет ни одной буквы.\\\\Введите фамилию и имя.")};
    // Measured after blanks are collapsed, so surplus spaces do not count; a size of exactly 100
    // passes.
    if (name.size() > kLongestName)
        return {{},
                QStringLiteral("Имя длиннее %1 знаков.\\\\Введите фамилию и имя короче.").arg(kLongestName)};
    return {name, {}};
}

} // namespace journal

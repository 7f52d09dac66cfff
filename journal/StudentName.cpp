#include "StudentName.h"

#include <algorithm>

namespace journal {

namespace {

bool within(const std::vector<CharacterRange>& ranges, QChar c) {
    return std::any_of(ranges.begin(), ranges.end(), [c](const CharacterRange& range) {
        return c.unicode() >= range.first && c.unicode() <= range.last;
    });
}

} // namespace

const std::vector<CharacterRange>& hiddenCharacters() {
    static const std::vector<CharacterRange> ranges{
        {0x0001, 0x001F}, {0x007F, 0x009F}, {0x202A, 0x202E}, {0x2066, 0x2069}};
    return ranges;
}

const std::vector<CharacterRange>& nameLetters() {
    static const std::vector<CharacterRange> ranges{
        {u'A', u'Z'},     {u'a', u'z'},     {0x00C0, 0x00D6}, {0x00D8, 0x00F6}, {0x00F8, 0x024F},
        {0x0386, 0x0386}, {0x0388, 0x03FF}, {0x0400, 0x0481}, {0x048A, 0x052F},
    };
    return ranges;
}

bool hasHiddenCharacters(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() == 0 || within(hiddenCharacters(), c); });
}

bool hasLetter(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return within(nameLetters(), c); });
}

StudentName checkStudentName(const QString& typed) {
    if (hasHiddenCharacters(typed))
        return {{},
                QStringLiteral("В имени есть невидимые или управляющие символы (они бывают в скопированном "
                               "тексте).\\\\Введите фамилию и имя с клавиатуры заново.")};
    const QString name = typed.simplified();
    if (name.isEmpty()) // the caller asks for one
        return {name, {}};
    if (!hasLetter(name))
        return {{}, QStringLiteral("В имени нет ни одной буквы.\\\\Введите фамилию и имя.")};
    if (name.size() > kLongestName)
        return {{},
                QStringLiteral("Имя длиннее %1 знаков.\\\\Введите фамилию и имя короче.").arg(kLongestName)};
    return {name, {}};
}

} // namespace journal

/*
 * Screens the typed name as a whole: a single unwanted character refuses it, and only text without
 * one is tidied and returned.
 */
#include "StudentName.h"

#include <algorithm>

namespace trainer {

namespace {

bool misleading(QChar c) {
    const char16_t u = c.unicode();
    const bool control = u < 0x20 || (u >= 0x7F && u <= 0x9F);
    const bool reorders = (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
    return control || reorders;
}

} // namespace

StudentName checkStudentName(const QString& typed) {
    // The raw text is tested, because simplified() would first turn a tab or line break into an
    // ordinary space.
    if (std::any_of(typed.begin(), typed.end(), misleading))
        return {{},
                QStringLiteral("В имени есть невидимые или управляющие символы (они бывают в скопированном "
                               "тексте).\\\\Введите фамилию и имя с клавиатуры заново.")};
    return {typed.simplified(), {}};
}

} // namespace trainer

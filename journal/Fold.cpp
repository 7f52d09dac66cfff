#include "Fold.h"

#include <QHash>

namespace journal {

namespace {

std::vector<FoldedCharacter> makeTable() {
    std::vector<FoldedCharacter> table;
    // Russian capitals and the letters of the neighbouring alphabets a class may hold.
    for (char16_t c = u'А'; c <= u'Я'; ++c)
        table.push_back({c, char16_t(c + (u'а' - u'А'))});
    for (char16_t c = u'Ѐ'; c <= u'Џ'; ++c) // Ѐ Ё Ђ … Џ: their small letters lie 80 places on
        table.push_back({c, char16_t(c + (u'ѐ' - u'Ѐ'))});
    table.push_back({u'ё', u'е'});
    table.push_back({u'Ё', u'е'}); // replaces the capital's entry above
    table.push_back({u'Ґ', u'ґ'});
    // Latin letters that look like Cyrillic ones become those, capitals and small letters alike;
    // the other Latin capitals become small.
    const std::vector<FoldedCharacter> lookAlikes{
        {u'A', u'а'}, {u'B', u'в'}, {u'C', u'с'}, {u'E', u'е'}, {u'H', u'н'}, {u'K', u'к'}, {u'M', u'м'},
        {u'O', u'о'}, {u'P', u'р'}, {u'T', u'т'}, {u'X', u'х'}, {u'Y', u'у'}, {u'a', u'а'}, {u'c', u'с'},
        {u'e', u'е'}, {u'k', u'к'}, {u'o', u'о'}, {u'p', u'р'}, {u'x', u'х'}, {u'y', u'у'},
    };
    for (char16_t c = u'A'; c <= u'Z'; ++c)
        table.push_back({c, char16_t(c + (u'a' - u'A'))});
    table.insert(table.end(), lookAlikes.begin(), lookAlikes.end());
    // Every other space Unicode has (no-break, thin, ideographic...) is a plain one.
    for (char16_t c = 1; c != 0; ++c)
        if (c != u' ' && QChar::category(char32_t(c)) == QChar::Separator_Space)
            table.push_back({c, u' '});

    // A later entry for the same character wins; each character once, in the order first met.
    std::vector<FoldedCharacter> once;
    QHash<char16_t, std::size_t> at;
    for (const FoldedCharacter& entry : table) {
        if (const auto found = at.constFind(entry.from); found != at.constEnd()) {
            once[*found].to = entry.to;
            continue;
        }
        at.insert(entry.from, once.size());
        once.push_back(entry);
    }
    return once;
}

} // namespace

const std::vector<FoldedCharacter>& foldTable() {
    static const std::vector<FoldedCharacter> table = makeTable();
    return table;
}

QString folded(const QString& text) {
    static const QHash<char16_t, char16_t> map = [] {
        QHash<char16_t, char16_t> m;
        for (const FoldedCharacter& entry : foldTable())
            m.insert(entry.from, entry.to);
        return m;
    }();
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t mapped = map.value(c.unicode(), c.unicode());
        if (mapped == u' ' && (out.isEmpty() || out.endsWith(QLatin1Char(' '))))
            continue;
        out += QChar(mapped);
    }
    if (out.endsWith(QLatin1Char(' ')))
        out.chop(1);
    return out;
}

} // namespace journal

/*
 * Spells whole numbers and comma decimals as Russian words. cardinal splits a number into
 * millions, thousands and the rest, has belowThousand spell each group from the word tables, and
 * asks agreeing for the form of the group's noun. quantity takes a text apart at the comma and
 * builds on both, handing back unchanged what it cannot read as a number. cardinalGenitive works
 * from tables of its own, since each word of the number changes with the case.
 */
#include "Numerals.h"

#include <QStringList>

#include <array>

namespace formula::numerals {

namespace {

// Indexed by the number itself. The masculine forms stand here; unitWord replaces the two that
// differ in the feminine.
const std::array<const char*, 20> belowTwenty{
    "ноль",         "один",       "два",         "три",        "четыре",       "пять",        "шесть",
    "семь",         "восемь",     "девять",      "десять",     "одиннадцать",  "двенадцать",  "тринадцать",
    "четырнадцать", "пятнадцать", "шестнадцать", "семнадцать", "восемнадцать", "девятнадцать"};
// belowThousand looks here only from 20 up, so places 0 and 1 are never read; nor is place 0 of
// the hundreds.
const std::array<const char*, 10> tens{"",          "",           "двадцать",  "тридцать",    "сорок",
                                       "пятьдесят", "шестьдесят", "семьдесят", "восемьдесят", "девяносто"};
const std::array<const char*, 10> hundreds{"",        "сто",      "двести",  "триста",    "четыреста",
                                           "пятьсот", "шестьсот", "семьсот", "восемьсот", "девятьсот"};

QString unitWord(int n, Gender gender) {
    if (gender == Gender::Feminine && n == 1)
        return QStringLiteral("одна");
    if (gender == Gender::Feminine && n == 2)
        return QStringLiteral("две");
    return QString::fromUtf8(belowTwenty[n]);
}

// 1 to 999; nothing for 0.
QStringList belowThousand(int n, Gender gender) {
    QStringList words;
    if (n >= 100)
        words << QString::fromUtf8(hundreds[n / 100]);
    n %= 100;
    // Numbers from 10 to 19 are one word, so they skip the tens and reach unitWord whole: 312
    // gives "триста двенадцать", 345 "триста сорок пять".
    if (n >= 20) {
        words << QString::fromUtf8(tens[n / 10]);
        n %= 10;
    }
    if (n > 0)
        words << unitWord(n, gender);
    return words;
}

const std::array<const char*, 20> belowTwentyGenitive{
    "нуля",         "одного",     "двух",        "трёх",       "четырёх",      "пяти",        "шести",
    "семи",         "восьми",     "девяти",      "десяти",     "одиннадцати",  "двенадцати",  "тринадцати",
    "четырнадцати", "пятнадцати", "шестнадцати", "семнадцати", "восемнадцати", "девятнадцати"};
const std::array<const char*, 10> tensGenitive{"",
                                               "",
                                               "двадцати",
                                               "тридцати",
                                               "сорока",
                                               "пятидесяти",
                                               "шестидесяти",
                                               "семидесяти",
                                               "восьмидесяти",
                                               "девяноста"};
const std::array<const char*, 10> hundredsGenitive{"",           "ста",      "двухсот",  "трёхсот",
                                                   "четырёхсот", "пятисот",  "шестисот", "семисот",
                                                   "восьмисот",  "девятисот"};

// How many places after the comma name the fraction: десятые, сотые, тысячные.
struct Fraction {
    // This form serves 1 and 21; the other serves the rest, 2 to 4 included: "две десятых".
    const char* one;
    const char* many;
};
const std::array<Fraction, 3> fractions{
    {{"десятая", "десятых"}, {"сотая", "сотых"}, {"тысячная", "тысячных"}}};

} // namespace

QString agreeing(long long n, const QString& one, const QString& few, const QString& many) {
    const long long lastTwo = n % 100;
    const long long last = n % 10;
    // Tested first because 11 to 14 break the rule of the last digit: 112 ends in 2 but takes
    // many, while 122 takes few.
    if (lastTwo >= 11 && lastTwo <= 14)
        return many;
    if (last == 1)
        return one;
    if (last >= 2 && last <= 4)
        return few;
    return many;
}

QString cardinal(long long n, Gender gender) {
    // belowThousand gives no word for 0, so without this the result would be empty.
    if (n == 0)
        return QStringLiteral("ноль");
    QStringList words;
    if (n < 0) {
        words << QStringLiteral("минус");
        n = -n;
    }
    // This limit also keeps the millions within the 999 that belowThousand can index.
    if (n >= 1000000000)
        return QString::number(n); // beyond anything the course counts
    if (const int millions = static_cast<int>(n / 1000000); millions > 0)
        words << belowThousand(millions, Gender::Masculine)
              << agreeing(millions, QStringLiteral("миллион"), QStringLiteral("миллиона"),
                          QStringLiteral("миллионов"));
    // "тысяча" is feminine whatever the caller's gender, which applies to the last group alone:
    // 2021 in the masculine is "две тысячи двадцать один".
    if (const int thousands = static_cast<int>(n / 1000 % 1000); thousands > 0)
        words << belowThousand(thousands, Gender::Feminine)
              << agreeing(thousands, QStringLiteral("тысяча"), QStringLiteral("тысячи"),
                          QStringLiteral("тысяч"));
    // For round thousands this adds an empty list, so 3000 ends without a stray space.
    words << belowThousand(static_cast<int>(n % 1000), gender);
    return words.join(QLatin1Char(' '));
}

QString cardinalGenitive(long long n) {
    if (n < 0 || n >= 1000)
        return cardinal(n); // beyond what the course compares with
    if (n < 20)
        return QString::fromUtf8(belowTwentyGenitive[static_cast<size_t>(n)]);
    QStringList words;
    if (n >= 100)
        words << QString::fromUtf8(hundredsGenitive[static_cast<size_t>(n / 100)]);
    // Tens and units are declined along with the hundreds: 345 gives "трёхсот сорока пяти". A
    // remainder of 0 adds nothing, so 200 is just "двухсот".
    if (n % 100 >= 20) {
        words << QString::fromUtf8(tensGenitive[static_cast<size_t>(n % 100 / 10)]);
        if (n % 10)
            words << QString::fromUtf8(belowTwentyGenitive[static_cast<size_t>(n % 10)]);
    } else if (n % 100) {
        words << QString::fromUtf8(belowTwentyGenitive[static_cast<size_t>(n % 100)]);
    }
    return words.join(QLatin1Char(' '));
}

QString times(long long n) {
    switch (n) {
    case 2:
        return QStringLiteral("дважды");
    case 3:
        return QStringLiteral("трижды");
    case 4:
        return QStringLiteral("четырежды");
    default:
        return cardinal(n) + QStringLiteral(" раз");
    }
}

QString quantity(const QString& digits, const QString& one, const QString& few, const QString& many) {
    // Only a comma parts the number; "0.76" with a point fails to read as a whole number and comes
    // back as written.
    const int comma = digits.indexOf(QLatin1Char(','));
    const QString whole = comma < 0 ? digits : digits.left(comma);
    const QString part = comma < 0 ? QString() : digits.mid(comma + 1);
    bool wholeRead = false;
    const long long wholeValue = whole.isEmpty() ? 0 : whole.toLongLong(&wholeRead);
    bool partRead = false;
    const long long partValue = part.toLongLong(&partRead);
    auto withNoun = [](QString words, const QString& noun) {
        return noun.isEmpty() ? words : words + QLatin1Char(' ') + noun;
    };
    if (!whole.isEmpty() && !wholeRead)
        return digits;
    // Tested before the length, so that "2,0000" still reads as "два" although there is no name
    // for four places.
    if (part.isEmpty() || (partRead && partValue == 0))
        return withNoun(cardinal(wholeValue), agreeing(wholeValue, one, few, many));
    if (!partRead || part.size() > static_cast<int>(fractions.size()))
        return digits;
    // The count of digits, leading zeros included, picks the name, while the value drops them:
    // "0,05" has two digits and the value 5, so it reads "ноль целых пять сотых".
    const Fraction& fraction = fractions[part.size() - 1];
    const QString words =
        QStringLiteral("%1 %2 %3 %4")
            .arg(cardinal(wholeValue, Gender::Feminine),
                 agreeing(wholeValue, QStringLiteral("целая"), QStringLiteral("целых"),
                          QStringLiteral("целых")),
                 cardinal(partValue, Gender::Feminine),
                 agreeing(partValue, QString::fromUtf8(fraction.one), QString::fromUtf8(fraction.many),
                          QString::fromUtf8(fraction.many)));
    // A fraction of a unit takes its genitive singular: "сотых вольта".
    return withNoun(words, few);
}

} // namespace formula::numerals

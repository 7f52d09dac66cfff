#pragma once

#include <QString>

// Numbers in Russian words, agreeing with what they count, as a synthesiser must be given them:
// digits are read by each voice its own way, and never with the right case of the noun after them.
namespace formula::numerals {

enum class Gender { Masculine, Feminine };

// 0 "ноль", 2 "два" or "две", 81 "восемьдесят один" or "восемьдесят одна"; up to 999 999 999.
QString cardinal(long long n, Gender gender = Gender::Masculine);

// The same in the genitive, as after "больше", "меньше": 0 "нуля", 1 "одного", 12 "двенадцати".
QString cardinalGenitive(long long n);

// The noun's form after a count: one 1, 21, 101; few 2-4, 22-24; many 0, 5-20, 25-30 ...
QString agreeing(long long n, const QString& one, const QString& few, const QString& many);

// A group taken so many times: 2 "дважды", 3 "трижды", 4 "четырежды", 5 "пять раз".
QString times(long long n);

// A number as written in a Russian text, "0,76" or "12", read as a quantity of a masculine noun
// given in its three forms (empty: no noun): "ноль целых семьдесят шесть сотых вольта",
// "два вольта", "одна целая пять десятых". Zeros after the comma alone read as a whole number.
QString quantity(const QString& digits, const QString& one = {}, const QString& few = {},
                 const QString& many = {});

} // namespace formula::numerals

/*
 * Reads the typesetter's formula text by recursive descent and adds up what it finds. An equation
 * is cut at its arrow into sides and each side at its plus signs into terms; a Reader then walks
 * one formula from left to right. Counts pass upward: subscripts multiply inside the formula,
 * coefficients multiply when a term is added to its side. Text that breaks the grammar ends in
 * fail(), so no half-read result is returned.
 */
#include "AtomCounter.h"

#include <QStringList>

#include <stdexcept>

namespace atoms {

namespace {

[[noreturn]] void fail(const QString& text, const char* why) {
    throw std::invalid_argument(
        (QStringLiteral("cannot read \"%1\": ").arg(text) + QLatin1String(why)).toStdString());
}

// Holds one formula by reference, so the text must outlive the reader. pos_ only moves forward, so
// a reader serves for one call of species().
class Reader {
public:
    explicit Reader(const QString& text) : text_(text) {}

    Species species() {
        Species s;
        s.atoms = group();
        if (peek() == QLatin1Char('^'))
            s.charge = charge();
        // group() also stops at a closing bracket it did not open, so the stray bracket in "Zn)"
        // is caught here.
        if (pos_ != text_.size())
            fail(text_, "unexpected character");
        return s;
    }

private:
    // Past the end this gives a null QChar, which is no digit, letter or bracket, so callers can
    // test it without a bounds check.
    QChar peek() const { return pos_ < text_.size() ? text_[pos_] : QChar(); }

    int number() {
        int value = 0;
        const int start = pos_;
        while (peek().isDigit())
            value = value * 10 + text_[pos_++].digitValue();
        if (pos_ == start)
            fail(text_, "a number expected");
        return value;
    }

    int subscript() {
        if (peek() != QLatin1Char('_'))
            return 1;
        ++pos_;
        if (peek() == QLatin1Char('{')) {
            ++pos_;
            const int n = number();
            if (peek() != QLatin1Char('}'))
                fail(text_, "} expected");
            ++pos_;
            return n;
        }
        return number();
    }

    std::map<QString, int> group() {
        std::map<QString, int> counted;
        // A closing bracket is left unread for the caller that opened the group.
        while (pos_ < text_.size() && peek() != QLatin1Char(')') && peek() != QLatin1Char('^')) {
            std::map<QString, int> part;
            if (peek() == QLatin1Char('(')) {
                ++pos_;
                part = group();
                if (peek() != QLatin1Char(')'))
                    fail(text_, ") expected");
                ++pos_;
            } else if (peek().isUpper() && peek().unicode() < 128) {
                QString element(text_[pos_++]);
                if (peek().isLower() && peek().unicode() < 128)
                    element += text_[pos_++];
                part[element] = 1;
            } else {
                fail(text_, "an element or a bracket expected");
            }
            // The subscript applies to the whole part: in Al_2(SO_4)_3 the bracket counts S 1 and
            // O 4, and times 3 gives S 3 and O 12.
            const int times = subscript();
            for (const auto& [element, n] : part)
                counted[element] += n * times;
        }
        return counted;
    }

    int charge() {
        ++pos_; // ^
        QString body;
        if (peek() == QLatin1Char('{')) {
            const int close = text_.indexOf(QLatin1Char('}'), pos_);
            if (close < 0)
                fail(text_, "} expected");
            // In Zn^{2+} the brace is at 3 and its partner at 6, so this takes the 2 characters
            // from 4: "2+".
            body = text_.mid(pos_ + 1, close - pos_ - 1);
            pos_ = close + 1;
        } else {
            body = peek();
            ++pos_;
        }
        if (body.isEmpty())
            fail(text_, "empty charge");
        const QChar sign = body.back();
        // A bare sign means a charge of 1. toInt() gives 0 for text it cannot read, which the next
        // check refuses.
        const int size = body.size() == 1 ? 1 : body.chopped(1).toInt();
        if (size <= 0 || (sign != QLatin1Char('+') && sign != QLatin1Char('-')))
            fail(text_, "a charge such as 2+ expected");
        return sign == QLatin1Char('+') ? size : -size;
    }

    const QString& text_;
    int pos_ = 0;
};

Side parseSide(const QString& text) {
    Side side;
    // The spaces belong to the separator, so the plus inside Zn^{2+} does not split a term.
    for (QString term : text.split(QStringLiteral(" + "))) {
        term = term.trimmed();
        term.remove(QStringLiteral("\\up")).remove(QStringLiteral("\\down"));
        Term t;
        int digits = 0;
        while (digits < term.size() && term[digits].isDigit())
            ++digits;
        if (digits > 0)
            t.coefficient = term.left(digits).toInt();
        t.formula = term.mid(digits);
        if (t.coefficient <= 0 || t.formula.isEmpty())
            fail(text, "an empty term");
        if (t.formula == QLatin1String("\\e")) {
            t.species.electron = true;
            t.species.charge = -1;
            side.electrons += t.coefficient;
        } else {
            t.species = Reader(t.formula).species();
        }
        // For 3H_2SO_4 this adds H 6, S 3 and O 12.
        for (const auto& [element, n] : t.species.atoms)
            side.atoms[element] += n * t.coefficient;
        side.charge += t.species.charge * t.coefficient;
        side.terms.push_back(t);
    }
    return side;
}

} // namespace

Species parseSpecies(const QString& formula) {
    return Reader(formula).species();
}

Equation parseEquation(const QString& text) {
    const QStringList sides = text.split(QStringLiteral("->"));
    if (sides.size() != 2)
        fail(text, "exactly one arrow expected");
    return {parseSide(sides[0]), parseSide(sides[1])};
}

} // namespace atoms

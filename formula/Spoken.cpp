/*
 * Turns the source of a formula into Russian words to be read aloud. `spokenForm` parses the
 * source into a tree, `flatten` lays the tree out as a list of tokens, and `Reader` walks that
 * list with one cursor, each method taking the tokens it understands and adding words to a
 * `Speech`. Subscripts and superscripts stay outside the list as pointers from their tokens into
 * the tree, so the tree must live as long as its reader. A script that is not a simple count or
 * charge is read by a `Reader` of its own, so the recursion follows the nesting of the scripts.
 */
#include "Spoken.h"

#include "Numerals.h"
#include "Parser.h"

#include <QHash>

#include <algorithm>
#include <optional>

namespace formula {

namespace {

using numerals::agreeing;
using numerals::cardinal;

// The parser puts this in place of a typed hyphen, except for one between two letters.
const QChar minusSign(0x2212);
// The single character ē, an electron without any script.
const QChar electronSign(0x0113);

// A formula's text broken into what is read aloud one by one: a symbol, a number, a word.
struct Token {
    enum class Kind {
        Symbol,   // Fe, H, and the course's "Me" (a metal) and "E" (a potential)
        Letter,   // a Latin small letter standing for a number (n) or named by itself
        Number,   // 2, 0,76
        Half,     // ½
        Electron, // ē, e⁻
        Word,     // Russian words stay as they are
        Space,
        Open,
        Close,
        Arrow,
        Break,
        Sign, // + − = / · and the other marks
    };
    // Tokens are built by position, as in `Token{kind, text, arrow}`, so the order of these fields
    // matters.
    Kind kind = Kind::Sign;
    QString text;
    Arrow arrow = Arrow::Right;
    // Borrowed from the parsed tree and never freed here; null when there is no script.
    const Row* sub = nullptr;
    const Row* sup = nullptr;
};
using Tokens = std::vector<Token>;

bool latinUpper(QChar c) {
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}
bool latinLower(QChar c) {
    return c >= QLatin1Char('a') && c <= QLatin1Char('z');
}
// The range is wider than а–я because ё lies outside it.
bool russianLetter(QChar c) {
    return c.isLetter() && c.unicode() >= 0x0400 && c.unicode() <= 0x04FF;
}

// Appends the tokens of one item's text, so no token spans two items. Every branch moves `i` on by
// at least one character, and whatever no branch knows ends up as a one-character sign.
void tokenise(const QString& text, Tokens& out) {
    int i = 0;
    auto push = [&](Token::Kind kind, const QString& t) { out.push_back(Token{kind, t}); };
    while (i < text.size()) {
        const QChar c = text.at(i);
        const int start = i;
        if (c.isSpace()) {
            while (i < text.size() && text.at(i).isSpace())
                ++i;
            push(Token::Kind::Space, QStringLiteral(" "));
        } else if (c.isDigit()) {
            while (i < text.size() && text.at(i).isDigit())
                ++i;
            // A comma belongs to the number only when a digit follows: "0,76" is one number, while
            // "2, 3" is a number, a sign, a space and a number.
            if (i + 1 < text.size() && text.at(i) == QLatin1Char(',') && text.at(i + 1).isDigit())
                for (++i; i < text.size() && text.at(i).isDigit();)
                    ++i;
            push(Token::Kind::Number, text.mid(start, i - start));
        } else if (latinUpper(c)) {
            ++i;
            // The small letter is taken only when the pair is a known symbol or "Me"; otherwise
            // the capital stands alone and the small letter becomes a token of its own. "CO" is
            // two symbols in any case, its O being a capital.
            if (i < text.size() && latinLower(text.at(i))) {
                const QString pair = text.mid(start, 2);
                if (!symbolReading(pair).isEmpty() || pair == QLatin1String("Me"))
                    ++i;
            }
            push(Token::Kind::Symbol, text.mid(start, i - start));
        } else if (c == QLatin1Char('p') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('H')) {
            // Has to come before the branch for small letters, which would split this into the
            // letter p and the symbol H.
            i += 2;
            push(Token::Kind::Word, QStringLiteral("пэ-аш"));
        } else if (latinLower(c)) {
            ++i;
            push(Token::Kind::Letter, QString(c));
        } else if (c == electronSign) {
            ++i;
            push(Token::Kind::Electron, QString(c));
        } else if (c == QChar(0x00BD)) {
            ++i;
            push(Token::Kind::Half, QString(c));
        } else if (russianLetter(c)) {
            // A word, with the hyphens inside it (р-р, окислительно-восстановительный).
            while (i < text.size() && (russianLetter(text.at(i)) ||
                                       (text.at(i) == QLatin1Char('-') && i + 1 < text.size() &&
                                        russianLetter(text.at(i + 1)) && russianLetter(text.at(i - 1)))))
                ++i;
            // A hyphen is taken only between two Russian letters. Looking back one character stays
            // within the text because the first character taken is a letter.
            push(Token::Kind::Word, text.mid(start, i - start));
        } else if (c == QLatin1Char('(')) {
            ++i;
            push(Token::Kind::Open, QString(c));
        } else if (c == QLatin1Char(')')) {
            ++i;
            push(Token::Kind::Close, QString(c));
        } else {
            ++i;
            // Arrows written as characters give the same tokens as the "->" of the markup.
            static const QHash<QChar, Arrow> arrows{{QChar(0x2192), Arrow::Right},
                                                    {QChar(0x2190), Arrow::Left},
                                                    {QChar(0x21C4), Arrow::Equilibrium},
                                                    {QChar(0x2191), Arrow::Up},
                                                    {QChar(0x2193), Arrow::Down}};
            if (const auto arrow = arrows.constFind(c); arrow != arrows.constEnd()) {
                out.push_back(Token{Token::Kind::Arrow, QString(c), *arrow});
                continue;
            }
            push(Token::Kind::Sign, QString(c));
        }
    }
}

// The tree flattened: every script goes with the token it stands on, the last of its run (the
// ")" of Fe(OH)₃ carries the 3).
void flatten(const Row& row, Tokens& out) {
    for (const Item& item : row) {
        // Where this item's tokens begin, to tell below whether it gave any.
        const size_t first = out.size();
        switch (item.kind) {
        case Item::Kind::Text:
            tokenise(item.text, out);
            break;
        case Item::Kind::Group:
            flatten(item.children, out);
            break;
        case Item::Kind::Arrow:
            out.push_back(Token{Token::Kind::Arrow, {}, item.arrow});
            break;
        case Item::Kind::LineBreak:
            out.push_back(Token{Token::Kind::Break, {}});
            break;
        case Item::Kind::Tab:
            // `tokenise` turns every blank into " ", so the text "\t" marks a tab stop and nothing
            // else.
            out.push_back(Token{Token::Kind::Space, QStringLiteral("\t")});
            break;
        }
        // An item without tokens, such as an empty group, drops its scripts; they would otherwise
        // land on the token of the item before it, or on none at all.
        if (out.size() == first || (!item.sub && !item.sup))
            continue;
        // A script set inside a group wins over the one on the group, which fills only a free
        // slot. In "{SO_4}^{2-}" the O already has its 4 and takes the charge from the group.
        Token& last = out.back();
        if (item.sub && !last.sub)
            last.sub = item.sub.get();
        if (item.sup && !last.sup)
            last.sup = item.sup.get();
        // e⁻ is the electron as the table of potentials writes it.
        if (last.kind == Token::Kind::Letter && last.text == QLatin1String("e") && last.sup &&
            plain(*last.sup) == QString(minusSign)) {
            // The kind now says it all, so the charge is taken off the token.
            last.kind = Token::Kind::Electron;
            last.sup = nullptr;
        }
    }
}

// Declared ahead because `Reader` reads scripts through it while it is itself built on `Reader`.
QString read(const Row& row);

// What is said so far: words apart, the parts of one formula joined by hyphens, marks to the
// word before them.
class Speech {
public:
    void say(const QString& words) { add(words, ' '); }
    void join(const QString& words) { add(words, '-'); }
    void mark(const QString& mark) { add(mark, 0); }
    // Empty text counts as ending in a mark, so speech does not open with a comma or a full stop.
    bool endsInMark() const { return text_.isEmpty() || QStringLiteral(".,:;!?—").contains(text_.back()); }
    QString text() const { return text_; }

private:
    // The glue goes before the new words, not after them, so a mark can still attach to the last
    // word. Saying "аш", joining "два", marking "," and saying "газ" gives "аш-два, газ". Empty
    // words add no glue either, so a script that reads as nothing leaves no stray blank.
    void add(const QString& words, char glue) {
        if (words.isEmpty())
            return;
        // Nothing parts an opening bracket or a hyphen from the word after it.
        if (!text_.isEmpty() && glue && !QStringLiteral("(«-").contains(text_.back()))
            text_ += QLatin1Char(glue);
        text_ += words;
    }
    QString text_;
};

// Empty text has to be ruled out by itself: `all_of` is true for it, and an empty subscript would
// then be read as the count 0.
bool allDigits(const QString& text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

QString letterName(const QString& letter) {
    static const QHash<QString, QString> names{
        {QStringLiteral("a"), QStringLiteral("а")},        {QStringLiteral("b"), QStringLiteral("бэ")},
        {QStringLiteral("c"), QStringLiteral("цэ")},       {QStringLiteral("d"), QStringLiteral("дэ")},
        {QStringLiteral("e"), QStringLiteral("е")},        {QStringLiteral("f"), QStringLiteral("эф")},
        {QStringLiteral("g"), QStringLiteral("гэ")},       {QStringLiteral("h"), QStringLiteral("аш")},
        {QStringLiteral("i"), QStringLiteral("и")},        {QStringLiteral("j"), QStringLiteral("йот")},
        {QStringLiteral("k"), QStringLiteral("ка")},       {QStringLiteral("l"), QStringLiteral("эль")},
        {QStringLiteral("m"), QStringLiteral("эм")},       {QStringLiteral("n"), QStringLiteral("эн")},
        {QStringLiteral("o"), QStringLiteral("о")},        {QStringLiteral("p"), QStringLiteral("пэ")},
        {QStringLiteral("q"), QStringLiteral("ку")},       {QStringLiteral("r"), QStringLiteral("эр")},
        {QStringLiteral("s"), QStringLiteral("эс")},       {QStringLiteral("t"), QStringLiteral("тэ")},
        {QStringLiteral("u"), QStringLiteral("у")},        {QStringLiteral("v"), QStringLiteral("вэ")},
        {QStringLiteral("w"), QStringLiteral("дубль-вэ")}, {QStringLiteral("x"), QStringLiteral("икс")},
        {QStringLiteral("y"), QStringLiteral("игрек")},    {QStringLiteral("z"), QStringLiteral("зэт")},
    };
    // A letter missing from the table comes back as it was written.
    return names.value(letter.toLower(), letter);
}

// A symbol read by itself: an element's reading or the course's general metal. Any other stays as
// written, for a synthesiser to spell.
QString symbolWords(const QString& symbol) {
    if (symbol == QLatin1String("Me"))
        return QStringLiteral("металл");
    const QString reading = symbolReading(symbol);
    return reading.isEmpty() ? symbol : reading;
}

// The state of a substance written in parentheses after it: Fe(тв).
std::optional<QString> stateWord(const QString& abbreviation) {
    // No value means that the parentheses are ordinary ones, and the callers go on to read them as
    // such.
    static const QHash<QString, QString> states{
        {QStringLiteral("тв"), QStringLiteral("твёрдый")},  {QStringLiteral("ж"), QStringLiteral("жидкость")},
        {QStringLiteral("г"), QStringLiteral("газ")},       {QStringLiteral("р"), QStringLiteral("раствор")},
        {QStringLiteral("р-р"), QStringLiteral("раствор")}, {QStringLiteral("aq"), QStringLiteral("раствор")},
    };
    if (const auto found = states.constFind(abbreviation); found != states.constEnd())
        return *found;
    return std::nullopt;
}

// An empty result means "not a sign of charge"; `charge` and `sign` both branch on it.
QString signWord(const QString& sign) {
    if (sign == QLatin1String("+"))
        return QStringLiteral("плюс");
    if (sign == QString(minusSign) || sign == QLatin1String("-"))
        return QStringLiteral("минус");
    return {};
}

// The cursor `i_` stands on the next token to read. Most methods take an `end`, the index they
// must not read beyond: the end of the list, or the closing parenthesis when `potential` reads a
// couple inside one.
class Reader {
public:
    explicit Reader(const Row& row) { flatten(row, tokens_); }

    QString text() {
        readUpTo(tokens_.size());
        return speech_.text();
    }

private:
    // Null past the last token, so looking ahead needs no bounds check. It knows nothing of `end`,
    // which callers compare with separately.
    const Token* at(size_t i) const { return i < tokens_.size() ? &tokens_[i] : nullptr; }
    bool isAt(size_t i, Token::Kind kind) const { return at(i) && at(i)->kind == kind; }
    bool isWord(size_t i, const char* word) const {
        return isAt(i, Token::Kind::Word) && at(i)->text == QString::fromUtf8(word);
    }

    // `open` must be the index of an opening parenthesis. Depth rises and falls with nesting: in
    // "(a(b)c)" it goes 1, 2, 1, 0 and the last token is the answer. No value means it is never
    // closed.
    std::optional<size_t> closing(size_t open) const {
        int depth = 0;
        for (size_t i = open; i < tokens_.size(); ++i) {
            if (tokens_[i].kind == Token::Kind::Open)
                ++depth;
            else if (tokens_[i].kind == Token::Kind::Close && --depth == 0)
                return i;
        }
        return std::nullopt;
    }

    // Ends because each call of `readOne` takes at least one token; a new branch there has to do
    // the same.
    void readUpTo(size_t end) {
        while (i_ < end)
            readOne(end);
    }

    void readOne(size_t end) {
        // The reference outlives the moves of the cursor below, as the list does not change after
        // the constructor.
        const Token& t = tokens_[i_];
        switch (t.kind) {
        case Token::Kind::Symbol:
            // "E" is tokenised like any symbol but stands for a potential, so it also ends a
            // substance in `species`.
            if (t.text == QLatin1String("E"))
                potential(end);
            else
                species(end);
            return;
        case Token::Kind::Number:
            number(end);
            return;
        case Token::Kind::Half:
            ++i_;
            speech_.say(QStringLiteral("одна вторая"));
            return;
        case Token::Kind::Letter:
            ++i_;
            speech_.say(letterName(t.text));
            // A count given by a letter takes the genitive plural: "nē" is "эн электронов".
            if (isAt(i_, Token::Kind::Electron) && i_ < end) {
                ++i_;
                speech_.say(QStringLiteral("электронов"));
            }
            scripts(t);
            return;
        case Token::Kind::Electron:
            ++i_;
            speech_.say(QStringLiteral("электрон"));
            return;
        case Token::Kind::Word:
            ++i_;
            speech_.say(t.text);
            scripts(t);
            if (t.text == QStringLiteral("больше") || t.text == QStringLiteral("меньше"))
                comparedWith(end);
            return;
        case Token::Kind::Space:
            // A blank says nothing itself, since `Speech` parts the words. A tab gives no comma
            // before a sign or an arrow, which bring their own words; the "|" even brings its own
            // comma.
            ++i_;
            // A block's columns (an equation, its factor, its potential) are parted by a pause.
            if (t.text == QLatin1String("\t") && i_ < end && !isAt(i_, Token::Kind::Sign) &&
                !isAt(i_, Token::Kind::Arrow) && !speech_.endsInMark())
                speech_.mark(QStringLiteral(","));
            return;
        case Token::Kind::Open:
            parenthesis(end);
            return;
        case Token::Kind::Close:
            ++i_;
            speech_.mark(t.text);
            return;
        case Token::Kind::Arrow:
            ++i_;
            arrow(t);
            return;
        case Token::Kind::Break:
            // The cursor now stands on the first token of the next line, whose case decides
            // whether the sentence goes on.
            ++i_;
            // A line that wraps a sentence goes on; one that ends a formula ends where it stops.
            if (!speech_.endsInMark() && !(isAt(i_, Token::Kind::Word) && at(i_)->text.at(0).isLower()))
                speech_.mark(QStringLiteral("."));
            return;
        case Token::Kind::Sign:
            sign(end);
            return;
        }
    }

    // One substance or ion, its symbols and their counts joined: "аш-два-эс-о-четыре", then its
    // charge: "два минус".
    void species(size_t end) {
        // True until the first symbol is said. That symbol is parted from what came before by a
        // blank and the later ones are joined by hyphens; it also keeps a substance from starting
        // with a parenthesis.
        bool first = true;
        while (i_ < end) {
            const Token& t = tokens_[i_];
            if (t.kind == Token::Kind::Symbol && t.text != QLatin1String("E")) {
                first ? speech_.say(symbolWords(t.text)) : speech_.join(symbolWords(t.text));
                first = false;
                ++i_;
                scripts(t, true);
                continue;
            }
            if (t.kind != Token::Kind::Open || first)
                return;
            // A parenthesis that does not close before `end` finishes the substance and is left to
            // `readOne`.
            const std::optional<size_t> close = closing(i_);
            if (!close || *close >= end)
                return;
            const Token& closeToken = tokens_[*close];
            // `flatten` has put the count on the closing parenthesis, so it is known before the
            // group is read.
            if (closeToken.sub && allDigits(plain(*closeToken.sub))) {
                // A group taken several times: (OH)₃ "о-аш-трижды".
                if (!std::all_of(tokens_.begin() + i_ + 1, tokens_.begin() + *close,
                                 [](const Token& part) { return part.kind == Token::Kind::Symbol; }))
                    return;
                // The member cursor itself runs through the group, so the symbols inside are read
                // with their own counts; it is then set past the parenthesis.
                for (++i_; i_ < *close; ++i_) {
                    speech_.join(symbolWords(tokens_[i_].text));
                    scripts(tokens_[i_], true);
                }
                i_ = *close + 1;
                speech_.join(numerals::times(plain(*closeToken.sub).toLongLong()));
                if (closeToken.sup)
                    charge(*closeToken.sup);
                continue;
            }
            // A subscript on the parenthesis rules out a state, and the text is then read as
            // ordinary parentheses.
            if (const auto state = stateWord(innerText(i_, *close)); state && !closeToken.sub) {
                i_ = *close + 1;
                speech_.say(*state);
                if (closeToken.sup)
                    charge(*closeToken.sup);
                continue;
            }
            return;
        }
    }

    // The text between two parentheses, when it is one word.
    QString innerText(size_t open, size_t close) const {
        // One word means exactly three tokens, which puts the closing parenthesis two places after
        // the opening one.
        return close == open + 2 && tokens_[open + 1].kind == Token::Kind::Word ? tokens_[open + 1].text
                                                                                : QString();
    }

    // A token's subscript and superscript: counts joined to a symbol, charges after it.
    void scripts(const Token& t, bool inSpecies = false) {
        // Within a substance a count is joined by a hyphen, and so is the letter n. Any other
        // subscript, and each subscript elsewhere, is read in full as words of their own. The
        // subscript comes before the superscript.
        if (t.sub) {
            const QString sub = plain(*t.sub);
            if (inSpecies && allDigits(sub))
                speech_.join(cardinal(sub.toLongLong()));
            else if (inSpecies && sub == QLatin1String("n"))
                speech_.join(letterName(sub));
            else
                speech_.say(read(*t.sub));
        }
        if (t.sup)
            charge(*t.sup);
    }

    // 2+ "два плюс", − "минус", 0 "ноль", n+ "эн плюс".
    void charge(const Row& sup) {
        // The last character is tried as the sign and the rest as the count: "2+" splits into "2"
        // and "+". A text that does not end in a sign, like "0" or "+2", or whose count is
        // something else, like "2n+", is read as a small formula instead.
        const QString text = plain(sup);
        const QString sign = signWord(text.right(1));
        const QString count = text.chopped(sign.isEmpty() ? 0 : 1);
        if (!sign.isEmpty() && (count.isEmpty() || allDigits(count) || count == QLatin1String("n"))) {
            if (!count.isEmpty())
                speech_.say(allDigits(count) ? cardinal(count.toLongLong()) : letterName(count));
            speech_.say(sign);
            return;
        }
        speech_.say(read(sup));
    }

    // E(Zn²⁺/Zn), E⁰ with its couple below: the electrode potential of the couple.
    void potential(size_t end) {
        // Only a superscript of exactly 0 makes the potential standard; any other is read as a
        // charge.
        const Token& e = tokens_[i_++];
        const bool standard = e.sup && plain(*e.sup) == QLatin1String("0");
        speech_.say(standard ? QStringLiteral("стандартный потенциал") : QStringLiteral("потенциал"));
        if (e.sup && !standard)
            charge(*e.sup);
        if (e.sub) {
            speech_.say(QStringLiteral("пары"));
            speech_.say(read(*e.sub));
        } else if (isAt(i_, Token::Kind::Open)) {
            // The couple is read in place up to its closing parenthesis, and neither parenthesis
            // is said. An unclosed one stays for `readOne`.
            if (const std::optional<size_t> close = closing(i_); close && *close < end) {
                speech_.say(QStringLiteral("пары"));
                ++i_;
                readUpTo(*close);
                i_ = *close + 1;
            }
        }
    }

    // A coefficient, a count of electrons, a potential in volts or a number by itself.
    void number(size_t end) {
        const Token& t = tokens_[i_++];
        // A decimal does not convert and gives 0 here, so `whole` is used only where `integer`
        // holds.
        const long long whole = t.text.toLongLong();
        const bool integer = !t.text.contains(QLatin1Char(','));
        if (integer && isAt(i_, Token::Kind::Electron) && i_ < end) {
            ++i_;
            speech_.say(cardinal(whole) + QLatin1Char(' ') +
                        agreeing(whole, QStringLiteral("электрон"), QStringLiteral("электрона"),
                                 QStringLiteral("электронов")));
            return;
        }
        // A coefficient: only the count is said, and the cursor stays on the symbol or letter,
        // which the next `readOne` takes up. For "2H_2O" the two is said here and the water by
        // `species`.
        if (integer && i_ < end && (isAt(i_, Token::Kind::Symbol) || isAt(i_, Token::Kind::Letter))) {
            speech_.say(cardinal(whole));
            return;
        }
        // "В" after a number is volts; "в" too after a decimal (−0,44 в), not after a whole number,
        // where it may be the preposition.
        if (isAt(i_, Token::Kind::Space) && i_ + 1 < end &&
            (isWord(i_ + 1, "В") || (isWord(i_ + 1, "в") && !integer))) {
            // Skips both the blank and the unit, which is said together with the number so that
            // the two agree.
            i_ += 2;
            speech_.say(numerals::quantity(t.text, QStringLiteral("вольт"), QStringLiteral("вольта"),
                                           QStringLiteral("вольт")));
            return;
        }
        speech_.say(numerals::quantity(t.text));
        scripts(t);
    }

    // "больше нуля", "не меньше одного": a whole number compared with takes the genitive.
    void comparedWith(size_t end) {
        // Looks past one blank without taking it. If the number is a decimal, has a script, or is
        // the coefficient of a symbol or a count of electrons, nothing is consumed and `number`
        // reads it later in the usual way. For "> 0" the blank and the 0 are taken and "нуля" is
        // said.
        const size_t next = isAt(i_, Token::Kind::Space) ? i_ + 1 : i_;
        if (next >= end || !isAt(next, Token::Kind::Number) || at(next)->text.contains(QLatin1Char(',')) ||
            at(next)->sub || at(next)->sup || isAt(next + 1, Token::Kind::Symbol) ||
            isAt(next + 1, Token::Kind::Electron))
            return;
        i_ = next + 1;
        speech_.say(numerals::cardinalGenitive(at(next)->text.toLongLong()));
    }

    void parenthesis(size_t end) {
        const std::optional<size_t> close = closing(i_);
        if (close && *close < end) {
            if (const auto state = stateWord(innerText(i_, *close))) {
                i_ = *close + 1;
                speech_.say(*state);
                return;
            }
        }
        // Only the opening parenthesis is said here. The contents go through `readOne` as usual,
        // and the closing one is attached there as a mark.
        speech_.say(QStringLiteral("("));
        ++i_;
    }

    void arrow(const Token& t) {
        // What stands above the arrow is said before its verb: "при нагревании даёт".
        if (t.sup) {
            const QString above = plain(*t.sup);
            speech_.say(above == QStringLiteral("t°") || above == QLatin1String("t")
                            ? QStringLiteral("при нагревании")
                            : read(*t.sup));
        }
        switch (t.arrow) {
        case Arrow::Right:
            speech_.say(QStringLiteral("даёт"));
            break;
        case Arrow::Left:
            speech_.say(QStringLiteral("получается из"));
            break;
        case Arrow::Equilibrium:
            speech_.say(QStringLiteral("обратимо даёт"));
            break;
        case Arrow::Up:
            // The comma sets the remark apart from the substance before it: "аш-два, газ".
            speech_.mark(QStringLiteral(","));
            speech_.say(QStringLiteral("газ"));
            break;
        case Arrow::Down:
            speech_.mark(QStringLiteral(","));
            speech_.say(QStringLiteral("осадок"));
            break;
        }
    }

    void sign(size_t end) {
        const Token& t = tokens_[i_++];
        const QString& s = t.text;
        // A hyphen that reaches this point stood between two letters in the source and is no
        // minus. It falls through to the last branch and is attached without blanks, so "n-го"
        // comes out as "эн-го".
        if (const QString word = signWord(s); !word.isEmpty() && s != QLatin1String("-")) {
            speech_.say(word);
        } else if (s == QLatin1String("=")) {
            speech_.say(QStringLiteral("равно"));
        } else if (s == QLatin1String("/")) {
            // Fe/Fe²⁺ a boundary of an electrode, // the bridge between two.
            if (isAt(i_, Token::Kind::Sign) && at(i_)->text == s && i_ < end) {
                // Takes the second slash as well, or it would be read as a dash of its own.
                ++i_;
                speech_.mark(QStringLiteral(";"));
            } else {
                speech_.say(QStringLiteral("—"));
            }
        } else if (s == QStringLiteral("·") || s == QStringLiteral("×")) {
            // 2 · 2ē a product; Fe₂O₃ · nH₂O water bound in a crystal.
            if (s == QStringLiteral("×") || previousIsNumber())
                speech_.say(QStringLiteral("умножить на"));
            else if (!previousIs(QStringLiteral("|"))) // "| ·2": the factor is named by the bar already
                speech_.mark(QStringLiteral(","));
        } else if (s == QLatin1String("|")) {
            // The factor gets a name here, so "| ·2" becomes a comma, "множитель" and the number,
            // with the dot left silent.
            speech_.mark(QStringLiteral(","));
            speech_.say(QStringLiteral("множитель"));
        } else if (s == QLatin1String(">") || s == QLatin1String("<")) {
            speech_.say(s == QLatin1String(">") ? QStringLiteral("больше") : QStringLiteral("меньше"));
            comparedWith(end);
        } else if (s == QStringLiteral("°")) {
            speech_.say(QStringLiteral("градусов"));
        } else if (s == QStringLiteral("–")) {
            speech_.say(QStringLiteral("—"));
        } else if (QStringLiteral("«\"“(—").contains(s)) {
            // Opening marks and dashes are parted from the word before them, while the marks in
            // the branch below attach to it.
            speech_.say(s);
        } else {
            speech_.mark(s);
        }
        scripts(t);
    }

    // The token before the sign just read, blanks skipped.
    const Token* previous() const {
        // The cursor is already past the sign, so the sign stands at `i_ - 1` and the search
        // starts one before it. With the sign at 3 the cursor is 4 and the first token tried is 2;
        // for a sign that opens the list there is none. Calling this before any token is taken
        // would wrap the unsigned index.
        for (size_t j = i_ - 1; j-- > 0;)
            if (tokens_[j].kind != Token::Kind::Space)
                return &tokens_[j];
        return nullptr;
    }
    bool previousIsNumber() const {
        const Token* t = previous();
        // A number with a subscript does not count as a factor of a product.
        return t && t->kind == Token::Kind::Number && !t->sub;
    }
    bool previousIs(const QString& sign) const {
        const Token* t = previous();
        return t && t->kind == Token::Kind::Sign && t->text == sign;
    }

    Tokens tokens_;
    size_t i_ = 0;
    Speech speech_;
};

// Each call has its own tokens, cursor and speech, and the text comes back without glue, so the
// caller decides how it is attached. An empty row gives empty text, which `Speech` ignores.
QString read(const Row& row) {
    return Reader(row).text();
}

} // namespace

// The parsed tree is a temporary that lives to the end of this expression, long enough for the
// tokens that point into it. A SyntaxError from `parse` passes through to the caller. `simplified`
// trims the ends and makes single blanks of any longer runs.
QString spokenForm(const QString& source) {
    return read(parse(source)).simplified();
}

} // namespace formula

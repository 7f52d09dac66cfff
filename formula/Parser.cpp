/*
 * Reads the markup of a formula into a tree of items by recursive descent, and writes such a tree
 * back as plain Unicode text. `sequence` runs the main loop; it hands a script to `scriptBody` and
 * a backslash to `command`, and both call it again for what stands in braces. They share one
 * cursor, `pos_`, which is also the position a SyntaxError reports, so code that has read past a
 * fault moves the cursor back before failing. On the way back `plain` and `scripted` call each
 * other, one level deeper for each script within a script.
 */
#include "Parser.h"

#include "Formula.h"

#include <QHash>

namespace formula {

namespace {

// What a typed "-" becomes. The tables in `plain` hold this same code point, so a charge typed
// with a hyphen still finds its raised form.
const QChar minusSign(0x2212);

// The table is asked first and is case-sensitive. Any other name goes to Qt, which knows names
// like "red" and the "#RRGGBB" form and gives an invalid colour for the rest; the caller has to
// test for that.
QColor namedColour(const QString& name) {
    static const QHash<QString, QColor> design{
        {QStringLiteral("clRed"), QColor(0xFF, 0x00, 0x00)},
        {QStringLiteral("clYellow"), QColor(0xFF, 0xFF, 0x00)},
        {QStringLiteral("clLime"), QColor(0x00, 0xFF, 0x00)},
        {QStringLiteral("clWhite"), QColor(0xFF, 0xFF, 0xFF)},
        {QStringLiteral("clBlack"), QColor(0x00, 0x00, 0x00)},
        {QStringLiteral("clNavy"), QColor(0x00, 0x00, 0x80)},
        {QStringLiteral("clBlue"), QColor(0x00, 0x00, 0xFF)},
        {QStringLiteral("clGreen"), QColor(0x00, 0x80, 0x00)},
        {QStringLiteral("clMaroon"), QColor(0x80, 0x00, 0x00)},
        {QStringLiteral("clAqua"), QColor(0x00, 0xFF, 0xFF)},
        {QStringLiteral("clFuchsia"), QColor(0xFF, 0x00, 0xFF)},
    };
    if (const auto found = design.constFind(name); found != design.constEnd())
        return *found;
    return QColor::fromString(name);
}

class Parser {
public:
    // Keeps a reference, not a copy: the text must outlive the parser.
    explicit Parser(const QString& text) : text_(text) {}

    // The top level is neither a group nor a script, so a "}" here is a fault and line breaks are
    // allowed.
    Row document() {
        Row row = sequence(false, false);
        if (pos_ < text_.size())
            fail(QStringLiteral("unmatched \"}\""));
        return row;
    }

private:
    [[noreturn]] void fail(const QString& why) const { throw SyntaxError(text_, pos_, why); }
    bool at(QStringView s) const { return QStringView(text_).mid(pos_).startsWith(s); }
    bool more() const { return pos_ < text_.size(); }
    // A hyphen inside a word (окислительно-восстановительный) stays one; every other "-" is the
    // minus of a half-reaction or a negative potential.
    bool joinsTwoLetters(int at) const {
        // `at` is the index of the hyphen itself. In "р-р" both neighbours are letters and it
        // stays; in "Zn-2" the right one is a digit and it becomes a minus, as does a hyphen at
        // either end of the text.
        return at > 0 && at + 1 < text_.size() && text_.at(at - 1).isLetter() && text_.at(at + 1).isLetter();
    }

    // Items up to the end, or up to the "}" closing a group (which is left for the caller).
    Row sequence(bool inGroup, bool inScript) {
        Row row;
        // Expects the cursor to be already past the character, which is why the hyphen is looked
        // up at `pos_ - 1`. Inside a script every hyphen is a minus, even between letters.
        auto appendChar = [&](QChar c) {
            if (c == QLatin1Char('-') && (inScript || !joinsTwoLetters(pos_ - 1)))
                c = minusSign;
            // A run that has a script is finished, since the script stands at its end. "H_2O"
            // therefore gives two items, "H" with its 2 and a separate "O"; appending to the first
            // would move the 2 behind the O.
            if (row.empty() || row.back().kind != Item::Kind::Text || row.back().sub || row.back().sup)
                row.push_back(Item{});
            row.back().text += c;
        };
        while (more()) {
            const QChar c = text_.at(pos_);
            if (c == QLatin1Char('}')) {
                if (!inGroup)
                    fail(QStringLiteral("unmatched \"}\""));
                return row;
            }
            if (c == QLatin1Char('_') || c == QLatin1Char('^')) {
                // A script belongs to the whole item before it, which may also be a group or an
                // arrow: "->^t" puts the t above the arrow.
                if (row.empty() || row.back().kind == Item::Kind::LineBreak ||
                    row.back().kind == Item::Kind::Tab)
                    fail(QStringLiteral("a script with nothing before it"));
                // The body is read before the slot is checked, so the mark's place is kept to let
                // a second script be reported at its "_" or "^" and not after its body.
                const int caret = pos_++;
                auto script = std::make_shared<Row>(scriptBody());
                auto& slot = c == QLatin1Char('_') ? row.back().sub : row.back().sup;
                if (slot) {
                    pos_ = caret;
                    fail(QStringLiteral("a second %1 on one symbol")
                             .arg(c == QLatin1Char('_') ? "subscript" : "superscript"));
                }
                slot = std::move(script);
                continue;
            }
            if (c == QLatin1Char('{')) {
                ++pos_;
                Item group;
                group.kind = Item::Kind::Group;
                group.children = sequence(true, inScript);
                expectClose();
                row.push_back(std::move(group));
                continue;
            }
            // Arrows are tried before single characters are appended, or the hyphen of "->" would
            // turn into a minus. A lone "<" or ">" matches none of them and stays text.
            if (at(u"<=>")) {
                pos_ += 3;
                row.push_back(arrowItem(Arrow::Equilibrium));
                continue;
            }
            if (at(u"->")) {
                pos_ += 2;
                row.push_back(arrowItem(Arrow::Right));
                continue;
            }
            if (at(u"<-")) {
                pos_ += 2;
                row.push_back(arrowItem(Arrow::Left));
                continue;
            }
            if (c == QLatin1Char('\\')) {
                command(row, inScript, appendChar);
                continue;
            }
            ++pos_;
            appendChar(c);
        }
        if (inGroup)
            fail(QStringLiteral("a \"{\" is never closed"));
        return row;
    }

    void expectClose() {
        if (!more() || text_.at(pos_) != QLatin1Char('}'))
            fail(QStringLiteral("a \"{\" is never closed"));
        ++pos_;
    }

    // The electron as the whole course writes it, e⁻: the sign of its charge makes the balance of a
    // half-reaction's charges readable at a glance (Fe − 2e⁻ = Fe²⁺), as in the table of potentials.
    static Item electronItem() {
        // Built in the same shape that a typed "e^-" gives, so readers of the tree need to know
        // only one form.
        Item electron;
        electron.text = QStringLiteral("e");
        Item charge;
        charge.text = QString(minusSign);
        electron.sup = std::make_shared<Row>(Row{charge});
        return electron;
    }

    static Item arrowItem(Arrow arrow) {
        Item item;
        item.kind = Item::Kind::Arrow;
        item.arrow = arrow;
        return item;
    }

    // A script is one character, one command, or a group in braces.
    Row scriptBody() {
        if (!more())
            fail(QStringLiteral("a script with nothing in it"));
        if (text_.at(pos_) == QLatin1Char('{')) {
            ++pos_;
            Row row = sequence(true, true);
            expectClose();
            return row;
        }
        Row row;
        if (text_.at(pos_) == QLatin1Char('\\')) {
            // `row` is still empty here. An escaped character gets an item of its own, and no
            // hyphen can arrive this way, so nothing is converted.
            command(row, true, [&](QChar c) {
                row.push_back(Item{});
                row.back().text = QString(c);
            });
            return row;
        }
        // Only one character is taken: in "x^23" the 2 is raised and the 3 goes on as text. This
        // path bypasses `appendChar`, so the minus is put in here.
        QChar c = text_.at(pos_++);
        if (c == QLatin1Char('-'))
            c = minusSign;
        Item item;
        item.text = QString(c);
        row.push_back(item);
        return row;
    }

    // Stops at the first character that is not an ASCII letter, so a Russian word or a digit may
    // follow a command directly. The result is empty when no such letter comes first, and
    // `command` then reports it as unknown.
    QString word() {
        const int start = pos_;
        while (more() && text_.at(pos_).isLetter() && text_.at(pos_).unicode() < 128)
            ++pos_;
        return text_.mid(start, pos_ - start);
    }

    // Raw text up to the first "}", with no nesting and no escapes, unlike the group that
    // `styledGroup` parses.
    QString argument() {
        if (!more() || text_.at(pos_) != QLatin1Char('{'))
            fail(QStringLiteral("\"{\" expected"));
        const int start = ++pos_;
        while (more() && text_.at(pos_) != QLatin1Char('}'))
            ++pos_;
        if (!more())
            fail(QStringLiteral("a \"{\" is never closed"));
        // The length is taken before the cursor steps over the "}".
        return text_.mid(start, pos_++ - start);
    }

    // The group comes back without a style; `command` sets its colour, bold or italic. `inScript`
    // is passed on so that the rules for hyphens and line breaks hold at any depth.
    Item styledGroup(bool inScript) {
        if (!more() || text_.at(pos_) != QLatin1Char('{'))
            fail(QStringLiteral("\"{\" expected"));
        ++pos_;
        Item group;
        group.kind = Item::Kind::Group;
        group.children = sequence(true, inScript);
        expectClose();
        return group;
    }

    // Starts on the backslash and either leaves the cursor after the command or throws.
    // `appendChar` differs by caller: `sequence` adds to the running text, `scriptBody` starts a
    // new item.
    template <typename AppendChar> void command(Row& row, bool inScript, AppendChar appendChar) {
        const int backslash = pos_++;
        if (!more())
            fail(QStringLiteral("a \"\\\" at the end"));
        const QChar next = text_.at(pos_);
        if (next == QLatin1Char('\\')) {
            ++pos_;
            if (inScript) {
                pos_ = backslash;
                fail(QStringLiteral("a line break inside a script"));
            }
            // Blanks around a line break would only shift a line off the common left edge.
            if (!row.empty() && row.back().kind == Item::Kind::Text && !row.back().sub && !row.back().sup)
                while (row.back().text.endsWith(QLatin1Char(' ')))
                    row.back().text.chop(1);
            while (more() && text_.at(pos_) == QLatin1Char(' '))
                ++pos_;
            Item item;
            item.kind = Item::Kind::LineBreak;
            row.push_back(item);
            return;
        }
        // Characters that are otherwise markup, and the blank: an escaped blank after a line break
        // is kept, because the skipping above stops at its backslash.
        if (QStringLiteral("{}_^ ").contains(next)) {
            ++pos_;
            appendChar(next);
            return;
        }
        const int start = pos_;
        const QString name = word();
        if (name == QLatin1String("e")) {
            // The item already has its superscript, so "\e^2" fails as a second one.
            row.push_back(electronItem());
        } else if (name == QLatin1String("up")) {
            row.push_back(arrowItem(Arrow::Up));
        } else if (name == QLatin1String("down")) {
            row.push_back(arrowItem(Arrow::Down));
        } else if (name == QLatin1String("color")) {
            // The place of the "{", where an unknown colour is reported.
            const int colourAt = pos_;
            const QColor colour = namedColour(argument());
            if (!colour.isValid()) {
                pos_ = colourAt;
                fail(QStringLiteral("an unknown colour"));
            }
            Item group = styledGroup(inScript);
            group.colour = colour;
            row.push_back(std::move(group));
        } else if (name == QLatin1String("tab")) {
            const int stopAt = pos_;
            bool number = false;
            Item tab;
            tab.kind = Item::Kind::Tab;
            tab.stop = argument().toDouble(&number);
            if (!number || tab.stop < 0) {
                pos_ = stopAt;
                fail(QStringLiteral("a tab stop is a number of ems"));
            }
            row.push_back(tab);
        } else if (name == QLatin1String("b") || name == QLatin1String("i")) {
            Item group = styledGroup(inScript);
            (name == QLatin1String("b") ? group.bold : group.italic) = true;
            row.push_back(std::move(group));
        } else {
            pos_ = start;
            fail(QStringLiteral("an unknown command \"\\%1\"").arg(name));
        }
    }

    const QString& text_;
    int pos_ = 0;
};

// Puts each character of the script through two parallel strings: "2−" is found in `from` at 2 and
// 11 and becomes "²⁻".
QString scripted(const Row& row, const QString& from, const QString& to) {
    QString flat = plain(row);
    for (int i = 0; i < flat.size(); ++i) {
        const int at = from.indexOf(flat.at(i));
        // One character without a counterpart sends the whole script to the bracketed form,
        // "_(Fe)" or "^(Fe)". The mark is told from the first character of `to`, and the text is
        // made afresh because `flat` may be partly replaced by now.
        if (at < 0)
            return (to.startsWith(QChar(0x00B9)) || to.startsWith(QChar(0x2070)) ? QStringLiteral("^")
                                                                                 : QStringLiteral("_")) +
                   QStringLiteral("(") + plain(row) + QStringLiteral(")");
        flat[i] = to.at(at);
    }
    return flat;
}

} // namespace

// Empty text gives an empty row.
Row parse(const QString& text) {
    return Parser(text).document();
}

QString plain(const Row& row) {
    // The three strings must keep the same length and order, since a character is matched by its
    // index.
    static const QString ordinary = QStringLiteral("0123456789+\u2212=()n");
    static const QString superscripts = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹⁺⁻⁼⁽⁾ⁿ");
    static const QString subscripts = QStringLiteral("₀₁₂₃₄₅₆₇₈₉₊₋₌₍₎ₙ");
    QString out;
    for (const Item& item : row) {
        switch (item.kind) {
        case Item::Kind::Text:
            out += item.text;
            break;
        case Item::Kind::Group:
            out += plain(item.children);
            break;
        case Item::Kind::LineBreak:
            out += QLatin1Char('\n');
            break;
        // A tab leaves no trace, so the columns it parts run together in the plain text.
        case Item::Kind::Tab:
            break;
        case Item::Kind::Arrow:
            switch (item.arrow) {
            case Arrow::Right:
                out += QChar(0x2192);
                break;
            case Arrow::Left:
                out += QChar(0x2190);
                break;
            case Arrow::Equilibrium:
                out += QChar(0x21C4);
                break;
            case Arrow::Up:
                out += QChar(0x2191);
                break;
            case Arrow::Down:
                out += QChar(0x2193);
                break;
            }
            break;
        }
        // SO₄²⁻ reads subscript first; a subscript with no Unicode form (E⁰_(Fe²⁺/Fe)) goes last.
        const QString sub = item.sub ? scripted(*item.sub, ordinary, subscripts) : QString();
        const QString sup = item.sup ? scripted(*item.sup, ordinary, superscripts) : QString();
        // Only the bracketed form starts with "_", so this test tells whether the subscript could
        // be lowered.
        out += sub.startsWith(QLatin1Char('_')) ? sup + sub : sub + sup;
    }
    return out;
}

} // namespace formula

#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

#include <optional>
#include <stdexcept>

class QPainter;

// The one typesetter of every chemical formula the course shows: a short text form in, a picture
// with real subscripts, superscripts and reaction arrows out.
//
// The text form:
//   Fe^{2+} + 2e^- -> Fe        ^x or ^{...} a superscript, _x or _{...} a subscript; both may
//   SO_4^{2-}                   follow one symbol and then stand one above the other
//   2H^+ + 2\e <=> H_2          ->  <-  <=>  reaction arrows (→, ←, ⇄); \e the electron e⁻
//   H_2\up  Fe(OH)_3\down       \up ↑ a gas given off, \down ↓ a precipitate
//   ->^{t°}                     a superscript on an arrow stands above it
//   E^0_{Fe^{2+}/Fe} = -0,44 в  scripts of a script: the standard potential of a couple
//   Fe_{(тв)} - 2e^- = Fe^{2+}  a state as a subscript; "-" between terms is a minus sign
//   \color{red}{2H^+}           colours by name (red, #ff0000, clRed, clYellow ...)
//   \b{...} \i{...}             bold, italic
//   first line \\ second line   a line break; blanks around it are dropped
//   Fe − 2e^- \tab{5}= Fe^{2+}   what follows starts 5 ems from the line's start (or where the
//                               line has got to, if further): lines of a block align on it
//   \{ \} \_ \^ \\ ... \\       a brace, underscore or caret as itself; "\\" alone breaks the line
// Any other character, Cyrillic included, stands as typed. A "-" is set as a minus sign (Fe - 2\e,
// -0,44, e^-) except between two letters, where it stays a hyphen.
namespace formula {

class SyntaxError : public std::runtime_error {
public:
    SyntaxError(const QString& text, int position, const QString& why);
    int position() const { return position_; }

private:
    int position_;
};

struct Style {
    QFont font;                // the face and pixel size of the formula's main line
    QColor colour = Qt::black; // wherever the text names none
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter; // within the box
    QColor background = Qt::transparent;
    // When set, the first line's baseline stands this far below the box's top, so that a formula
    // set in a line of text sits on that text's baseline; the vertical alignment is then unused.
    std::optional<qreal> baseline = std::nullopt;
};

// Where a formula fitted into a box is set: the pixel size of its main line, the scale applied
// below the smallest legible type, the rectangle it takes and the y of its first line's baseline,
// all in the box's coordinates.
struct Placement {
    int pixelSize = 0;
    qreal scale = 1;
    QRectF rect;
    qreal baseline = 0;
};
Placement place(const QString& text, const QSizeF& box, const Style& style);

// The size the formula takes at the style's font, with nothing shrunk.
QSize naturalSize(const QString& text, const QFont& font);

// The formula drawn into a picture of exactly `box` (times the device pixel ratio), shrunk as a
// whole where its natural size does not fit, never enlarged. Throws SyntaxError.
QImage render(const QString& text, QSize box, const Style& style, qreal devicePixelRatio = 1.0);

// Paints the formula into `box` of an open painter, shrunk to fit as render() does.
void paint(QPainter& painter, const QString& text, const QRectF& box, const Style& style);

// The formula as plain Unicode text (Fe²⁺ + 2ē → Fe), for screen readers and messages.
QString plainText(const QString& text);

} // namespace formula

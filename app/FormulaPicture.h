#pragma once

#include "ui/Fonts.h"
#include "ui/Picture.h"

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>

namespace app {

// How a formula of the lessons is set unless its design says otherwise: a serif text face, as a
// chemistry textbook sets its equations.
ui::FontSpec formulaFont(int pixels, const QColor& colour);

// A formula picture of the design: the text form (see formula/Formula.h) set by the one typesetter
// into a picture of exactly `size`, see-through around the ink, drawn when its screen is first shown.
ui::Picture formulaPicture(const QString& text, QSize size, const ui::FontSpec& font,
                           Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

// The picture box of a formula in a line of text whose label stands at `lineStart`: `width` wide,
// reaching above and below the label far enough for charges and indices at the text's size.
QRect inlineFormulaBox(QPoint lineStart, int width, int pixels);

// A formula set in a line of text: at the text's size, its first baseline on the text's own, where
// the label of that text stands `lineTop` pixels below the picture's top.
ui::Picture inlineFormulaPicture(const QString& text, QSize size, const ui::FontSpec& lineFont, int lineTop,
                                 Qt::Alignment alignment = Qt::AlignLeft);

// A formula set in a paragraph, in the face of the words around it: its first line's baseline
// `baseline` below the picture's top, its ink from the picture's left margin on.
ui::Picture formulaPictureOnBaseline(const QString& text, QSize size, const ui::FontSpec& font,
                                     qreal baseline);

// Where the first baseline of a formula drawn as formulaPicture() draws it falls, from the picture's
// top. Measures with the fonts: call it when the picture is shown, not when it is made.
qreal formulaBaseline(const QString& text, QSize size, const ui::FontSpec& font, Qt::Alignment alignment);

// A formula drawn on the line of another formula whose picture has the same top (a coefficient
// beside its half-reaction), aligned across as `alignment` says.
ui::Picture formulaPictureOnLineOf(const QString& text, QSize size, const ui::FontSpec& font,
                                   Qt::Alignment alignment, const QString& other, QSize otherSize,
                                   const ui::FontSpec& otherFont, Qt::Alignment otherAlignment);

// Line `line` of a block of equations set one under another, each in a picture of its own: its
// arrow or equals sign at the x where every line of the block has its own (see
// formula/Alignment.h), measured when the picture is first drawn.
ui::Picture blockFormulaPicture(const QStringList& block, int line, QSize size, const ui::FontSpec& font,
                                Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

// The text form a formula picture was set from; null for any other picture.
QString formulaSource(const ui::Picture& picture);

} // namespace app

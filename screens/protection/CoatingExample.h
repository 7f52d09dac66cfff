#pragma once

#include <QColor>
#include <QRect>

class QWidget;

namespace ui {
class Shape;
}

// What the two coating examples share: the colours of their formulas and the bars of the balance
// bracket that leads from the two half-reactions to the overall reaction.
namespace protection {

inline const QColor halfReactionColour{0xD8, 0xEC, 0x41}; // yellow-green

// A bar of the bracket: money green with the default black one-pixel outline.
ui::Shape* addBracketBar(QWidget* parent, const char* name, QRect place);

} // namespace protection

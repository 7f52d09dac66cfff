#pragma once

#include <QColor>
#include <QRect>

#include <vector>

class QWidget;

namespace app {
class Screen;
}

namespace ui {
class Label;
class Shape;
} // namespace ui

// What the two coating examples share: the colours of their formulas and the bars of the balance
// bracket that leads from the two half-reactions to the overall reaction.
namespace protection {

inline const QColor halfReactionColour{0xD8, 0xEC, 0x41}; // yellow-green

// A bar of the bracket: money green with the default black one-pixel outline.
ui::Shape* addBracketBar(QWidget* parent, const char* name, QRect place);

// The example's first sentence, its terms in yellow among its words, its further lines from
// `left`; and its closing sentence.
void setSentences(app::Screen& example, const std::vector<ui::Label*>& first, int left,
                  const std::vector<ui::Label*>& closing);

} // namespace protection

#pragma once

#include "ui/Fonts.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

class QWidget;

namespace ui {
class Image;
class Label;
class Picture;
class SpeedButton;
} // namespace ui

// The few kinds of control the screens are built from (labels, pictures, formulas, buttons at their
// design places), made in one way on every screen.
namespace controls {

struct Look {
    bool bold = false;
    bool italic = false;
    bool underline = false;
};
inline constexpr Look plain{};
inline constexpr Look bold{true, false, false};
inline constexpr Look italic{false, true, false};
inline constexpr Look underlined{false, false, true};
inline constexpr Look boldUnderlined{true, false, true};

ui::FontSpec arial(int pixels, const QColor& colour, Look look = plain);

ui::Label* addLabel(QWidget* parent, const char* name, QPoint place, const ui::FontSpec& font,
                    const QString& caption = {});
// A picture in its design box, drawn from the box's top-left and clipped by it.
ui::Image* addPicture(QWidget* parent, const char* name, QRect box, const ui::Picture& picture,
                      bool transparent);
ui::Image* addPicture(QWidget* parent, const char* name, QRect box, const QString& embedded,
                      bool transparent);
// A see-through embedded picture at its own size, its top-left at `place`.
ui::Image* addKeyedPicture(QWidget* parent, const char* name, QPoint place, const QString& embedded);
// A chemical formula in white, yellow or the lessons' yellow-green, set by the typesetter into a
// see-through picture of `size`.
ui::Image* addFormula(QWidget* parent, const char* name, QRect box, QSize size, const QString& text,
                      int pixels, const QColor& colour,
                      Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
// A formula in a line of text whose label of `lineFont` stands at `lineStart`: set at that text's
// size and colour, on its baseline, in a picture `width` wide.
ui::Image* addInlineFormula(QWidget* parent, const char* name, QPoint lineStart, int width,
                            const QString& text, const ui::FontSpec& lineFont);
ui::SpeedButton* addButton(QWidget* parent, const char* name, QRect place, const QString& caption,
                           const ui::FontSpec& font, bool flat);

} // namespace controls

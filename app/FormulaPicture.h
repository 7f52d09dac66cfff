#pragma once

#include "ui/Fonts.h"
#include "ui/Picture.h"

#include <QColor>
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

} // namespace app

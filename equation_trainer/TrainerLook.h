#pragma once

#include "ui/Colors.h"
#include "ui/Fonts.h"

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

namespace ui {
class SpeedButton;
}

// How the trainer's window looks: its size, where a step's page lies, its faces and colours.
namespace trainer::look {

inline constexpr QSize kClient{790, 640};
inline constexpr int kPageTop = 118;
inline constexpr int kPageHeight = 378;

inline const QColor kRightColour{0x8C, 0xF5, 0xA6};
inline const QColor kWrongColour{0xFF, 0xB4, 0xA2};
inline const QColor kHintColour{0xC8, 0xDC, 0xF5};

inline ui::FontSpec arial(int pixels, const QColor& colour, bool bold = false) {
    return {QStringLiteral("Arial"), pixels, bold, false, colour};
}
// Formulas are set in the course's serif text face, as a chemistry textbook sets them.
inline ui::FontSpec formulaFace(int pixels, const QColor& colour = ui::clWhite) {
    return {QStringLiteral("Times New Roman"), pixels, false, false, colour};
}

// A step's page fills the band between the heading and the verdict; it starts hidden.
void placePage(QWidget* page, const QString& name);
ui::SpeedButton* button(QWidget* parent, const QString& name, QRect place, const QString& caption);

} // namespace trainer::look

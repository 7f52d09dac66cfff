#pragma once

#include <QColor>

#include <vector>

namespace ui {

// WCAG's contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// The design's colour of a text, made to read on its ground at WCAG's AA contrast (4.5:1) with a
// little to spare: its hue and saturation kept, its lightness moved away from the ground's as far as
// it must (a red on dark blue becomes a lighter red). A colour that reads already is kept as it is.
QColor legibleOn(const QColor& text, const QColor& ground);

// A ground made dark enough (or light enough) that texts of these colours read on it, its hue kept.
QColor groundFor(const QColor& ground, const std::vector<QColor>& texts);

// The lightest blue of the shared background, at the top of every window it lies under.
inline const QColor lessonBlue{0x2A, 0x54, 0x7F};

// The design's red made to read on lessonBlue; worked out on first use, not at start-up.
const QColor& lessonRed();

} // namespace ui

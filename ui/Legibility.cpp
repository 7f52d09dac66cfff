#include "Legibility.h"

#include "Colors.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// A little above 4.5:1, so that the dither of a gradient and the rounding of a colour's channels
// never take a text below it.
constexpr double wanted = 4.6;

double luminance(const QColor& colour) {
    auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// The colour with its HSL lightness moved step by step towards white (or black) until it stands far
// enough from `other`.
QColor movedFrom(const QColor& colour, const QColor& other, bool lighter) {
    float hue = 0;
    float saturation = 0;
    float lightness = 0;
    float alpha = 0;
    colour.getHslF(&hue, &saturation, &lightness, &alpha);
    QColor moved = colour;
    while (contrastRatio(moved, other) < wanted && lightness > 0 && lightness < 1) {
        lightness = std::clamp(lightness + (lighter ? 0.005f : -0.005f), 0.0f, 1.0f);
        moved = QColor::fromHslF(hue, saturation, lightness, alpha);
    }
    return moved;
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor legibleOn(const QColor& text, const QColor& ground) {
    return movedFrom(text, ground, luminance(text) >= luminance(ground));
}

QColor groundFor(const QColor& ground, const std::vector<QColor>& texts) {
    QColor made = ground;
    for (const QColor& text : texts)
        made = movedFrom(made, text, luminance(made) > luminance(text));
    return made;
}

const QColor& lessonRed() {
    static const QColor red = legibleOn(clRed, lessonBlue);
    return red;
}

} // namespace ui

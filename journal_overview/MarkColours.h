#pragma once

#include <QColor>

namespace overview {

// A mark's colours as a school journal has them, from 2 in red to 5 in green; the number is always
// written on them in a colour dark enough to read.
struct MarkColours {
    QColor background;
    QColor text;
};
MarkColours markColours(int mark);

} // namespace overview

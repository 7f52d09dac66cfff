#pragma once

#include <QColor>
#include <QString>

namespace overview {

// A mark's colours as a school journal has them, from 2 in red to 5 in green; the number is always
// written on them in a colour dark enough to read.
struct MarkColours {
    QColor background;
    QColor text;
};
MarkColours markColours(int mark);

// A question answered right or wrong, in the tables and the pages written as HTML alike.
inline const QColor kRightAnswer(0x1B, 0x6E, 0x20);
inline const QColor kWrongAnswer(0xB0, 0x00, 0x00);
// What needs the teacher's eye (a noted record, a computer in trouble) is laid on a 2's background,
// what is waiting on a 3's, so the page speaks the journal's colours.
inline QColor needsLookBackground() {
    return markColours(2).background;
}
inline QColor waitingBackground() {
    return markColours(3).background;
}
// A colour as an HTML page writes it.
inline QString htmlColour(const QColor& colour) {
    return colour.name(QColor::HexRgb);
}

} // namespace overview

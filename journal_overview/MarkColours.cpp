/*
 * Picks a background and a text colour for marks 2 to 5; another number, such as 0, gets black on
 * white.
 */
#include "MarkColours.h"

namespace overview {

MarkColours markColours(int mark) {
    switch (mark) {
    case 2:
        return {QColor(0xF6, 0xC1, 0xC1), QColor(0x8B, 0x00, 0x00)};
    case 3:
        return {QColor(0xFC, 0xE3, 0xA6), QColor(0x5C, 0x3D, 0x00)};
    case 4:
        return {QColor(0xD9, 0xEF, 0xB8), QColor(0x2A, 0x50, 0x00)};
    case 5:
        return {QColor(0xB4, 0xE2, 0xBE), QColor(0x0B, 0x4D, 0x1A)};
    default:
        return {QColor(Qt::white), QColor(Qt::black)};
    }
}

} // namespace overview

#pragma once

#include <QColor>
#include <QImage>

namespace assetgen {

// The widget layer makes every pixel that has the colour of a picture's
// bottom-left pixel see-through. Magenta never occurs in our artwork, so it is
// safe as that colour.
inline constexpr QRgb kKeyColour = 0xFFFF00FF;

// Where a keyed picture will be shown; edge pixels that are partly covered are
// blended toward this instead of toward the key colour, because a keyed
// picture cannot carry real partial transparency.
namespace matte {
inline const QColor kButtonFace{0x86, 0x94, 0xA6}; // between light grey and dark blue
inline const QColor kDarkBlue{0x22, 0x45, 0x69};
inline const QColor kRust{0x5E, 0x2C, 0x18};
} // namespace matte

// A transparent premultiplied canvas for drawing a keyed picture.
QImage transparentCanvas(int width, int height);

// An opaque canvas for a picture drawn as shapes and filled edge to edge by its drawing; like the
// transparent one it has twice the pixels while a drawing runs at double scale.
QImage opaqueCanvas(int width, int height);

// Pixels below the coverage threshold become the key colour; the rest are
// composited over the matte and made opaque. Never yields the key colour by
// accident; the art itself must leave the bottom-left pixel uncovered.
QImage flattenOntoKey(const QImage& art, const QColor& matte);

} // namespace assetgen

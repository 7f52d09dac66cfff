#pragma once

#include <QImage>

namespace assetgen {

// Cathodic protection by an external current source: the protected structure in soil water on the
// source's minus pole, a piece of old metal on its plus pole. 250 × 225, opaque on white.
QImage drawCathodicProtectionScheme();

// Protector protection: a steel pipe in soil joined by a conductor to a zinc block. 434 × 365,
// opaque; the screen shows its left 389 columns.
QImage drawProtectorPipeInSoil();

} // namespace assetgen

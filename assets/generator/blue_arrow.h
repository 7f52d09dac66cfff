#pragma once

#include <QImage>

namespace assetgen {

// A small glossy blue arrow pointing right: the bullet before a lesson's heading.
QImage drawSmallBlueArrow();

} // namespace assetgen

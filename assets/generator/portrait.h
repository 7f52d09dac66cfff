#pragma once

#include <QImage>
#include <QSize>

namespace assetgen {

// A neutral portrait for a card whose person has no photograph: the silhouette of a head and
// shoulders on a soft studio ground, like the stand-in photograph of a printed staff list. It shows
// nobody in particular and fits any card size, keeping its proportions.
QImage drawPortrait(QSize size);

} // namespace assetgen

#pragma once

#include <QImage>
#include <QSize>

namespace assetgen {

// The about box's picture: the main screen's gear picture at `size`, with a soft dark veil behind
// the block of text the box lays over it, so yellow and white lines read clearly even where they
// cross a gear's white teeth. `size` is 768 x 512 or a multiple of it.
QImage drawAboutPicture(QSize size);

} // namespace assetgen

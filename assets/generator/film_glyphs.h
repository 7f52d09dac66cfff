#pragma once

#include <QImage>

namespace assetgen {

// The film buttons of the trainer, 18 × 18, flattened onto the key colour: a white triangle
// pointing right in a blue disc (play) and a white bar with a triangle pointing left (rewind).
QImage drawFilmPlayGlyph();
QImage drawFilmRewindGlyph();

} // namespace assetgen

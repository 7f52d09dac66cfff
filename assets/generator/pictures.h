#pragma once

#include <QImage>
#include <QSize>

namespace assetgen {

// The rusty ground with white gears; the composition is laid out for the
// main window and scaled uniformly for any other size (the about box).
QImage drawGearPicture(QSize size);

// The window background: steady blue on top, darkening toward the bottom.
QImage drawBackground(QSize size);

// Navigation-bar glyphs, flattened onto the key colour.
QImage drawBackGlyph();
QImage drawHomeGlyph();
QImage drawNextGlyph();

// List bullets and decorations, flattened onto the key colour.
QImage drawTick();
QImage drawRedArrow();
QImage drawRedBall();
QImage drawPipes();

} // namespace assetgen

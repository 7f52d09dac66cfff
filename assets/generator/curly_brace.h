#pragma once

#include <QImage>

namespace assetgen {

// A wide yellow curly brace, its point upwards and its ends turned down, that gathers the
// three local forms of corrosion above it into the name below.
QImage drawWideYellowBrace();

} // namespace assetgen

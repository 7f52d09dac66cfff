#pragma once

#include <QString>

namespace assetgen {

// Writes the seed corpus of the picture loaders' fuzz targets: a few small pictures of the course
// in every layout the loaders read, one folder per target (bmp/, jpeg/, by_extension/). Returns the
// number of files that could not be written.
int writeFuzzSeeds(const QString& directory);

} // namespace assetgen

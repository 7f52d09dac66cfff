#pragma once

#include <functional>

namespace assetgen {

// Runs body(first, last) over disjoint bands of [0, rows) on all cores; the
// big textures are per-pixel work with no shared state.
void forEachRowBand(int rows, const std::function<void(int first, int last)>& body);

} // namespace assetgen

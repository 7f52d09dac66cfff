/*
 * Splits the rows into at most sixteen contiguous bands, one thread each, and returns only when
 * all have finished, because the jthreads join on destruction.
 */
#include "parallel.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace assetgen {

void forEachRowBand(int rows, const std::function<void(int first, int last)>& body) {
    const int workers = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 16);
    // Rounded up so that no row is left over: 10 rows for 4 workers give bands of 3, 3, 3 and 1.
    const int band = (rows + workers - 1) / workers;
    std::vector<std::jthread> threads;
    for (int first = 0; first < rows; first += band)
        threads.emplace_back(body, first, std::min(rows, first + band));
}

} // namespace assetgen

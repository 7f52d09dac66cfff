#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <utility>
#include <vector>

// Median and worst of `runs` timings of `body`, in milliseconds.
template <typename Body> std::pair<double, double> timed(int runs, Body body) {
    std::vector<double> ms;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        body();
        ms.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

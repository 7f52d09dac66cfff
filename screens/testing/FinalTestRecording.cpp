/*
 * Holds one unowned listener pointer, null until set, for callers to fetch.
 */
#include "FinalTestRecording.h"

namespace assessment {

namespace {
FinalTestListener* listening = nullptr;
}

void setFinalTestListener(FinalTestListener* listener) {
    listening = listener;
}

FinalTestListener* finalTestListener() {
    return listening;
}

} // namespace assessment

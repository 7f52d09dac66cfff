#pragma once

#include <functional>

namespace ui {

// Ends the run: the event loop stops and every window goes with it. Tests install a handler that
// records the request instead.
void endProgram();
void setProgramEndHandler(std::function<void()> handler); // empty brings back the real ending

} // namespace ui

#pragma once

#include <functional>

namespace ui {

// Every handler (click, tick, show, activate, menu choice) runs through here. An error escaping the
// handler skips the rest of it and is shown by the default error report; the program goes on.
void dispatch(const std::function<void()>& handler);

} // namespace ui

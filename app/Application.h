#pragma once

namespace app {

// What the program sets on its application object before it makes any screen: the name windows
// show, and that the run ends when the main screen closes, not when the last visible window
// happens to be closed (a lesson closed while the main screen is hidden leaves the program running).
void setUpApplication();

} // namespace app

#pragma once

namespace app {

class Screen;

// What the keyboard does on a screen beyond its design: Escape closes the reference and information
// screens, as it closes a dialog on every desktop.
void installKeyboard(Screen& screen);

} // namespace app

#pragma once

namespace app {

class Screen;

// Puts the navigation bar (Back, Section home, Next glyph buttons) on a screen that has one; other
// screens are left alone.
void installNavigationBar(Screen& screen);

} // namespace app

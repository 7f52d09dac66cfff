#pragma once

namespace app {

class Screen;

// Puts the section menu (MainMenu1) on a content screen that carries one: the family tree of its
// kind of screen, with the screen's own item names and differences. Other screens are left alone.
void installSectionMenu(Screen& screen);

} // namespace app

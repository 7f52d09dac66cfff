#pragma once

namespace app {

class Screen;

// What the keyboard does on a screen beyond its design: Tab goes through its controls in the order
// they stand on screen, pictures that lead somewhere among them, and through the texts of the
// information screens and of a lesson once typed; Escape closes the reference and
// information screens and the grade, as it closes a dialog on every desktop, and leaves the screens
// whose way back is a control of their own; the focus is on a control of the screen whenever one
// is there to take it.
void installKeyboard(Screen& screen);

} // namespace app

#include "Keyboard.h"

#include "Screen.h"

#include <algorithm>
#include <array>

namespace app {

namespace {

// The table of potentials, the cards, the about box, the help pages, the notes and the grade.
constexpr std::array closedByEscape{4, 17, 18, 19, 20, 21, 28, 33, 34, 35};

} // namespace

void installKeyboard(Screen& screen) {
    screen.setClosesOnEscape(std::find(closedByEscape.begin(), closedByEscape.end(), screen.number()) !=
                             closedByEscape.end());
}

} // namespace app

#include "Program.h"

#include "app/Application.h"

namespace testing_support {

// Set up as main() sets up the program, then started.
ProgramTest::ProgramTest() : screens((app::setUpApplication(), app::startUp())) {}

ProgramTest::~ProgramTest() = default;

std::vector<int> ProgramTest::visibleScreens() const {
    std::vector<int> shown;
    for (const app::Screen* screen : screens->all())
        if (screen->isVisible())
            shown.push_back(screen->number());
    return shown;
}

} // namespace testing_support

#include "Program.h"

namespace testing_support {

ProgramTest::ProgramTest() : screens(app::startUp()) {}

ProgramTest::~ProgramTest() = default;

std::vector<int> ProgramTest::visibleScreens() const {
    std::vector<int> shown;
    for (const app::Screen* screen : screens->all())
        if (screen->isVisible())
            shown.push_back(screen->number());
    return shown;
}

} // namespace testing_support

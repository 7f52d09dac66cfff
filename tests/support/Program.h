#pragma once

#include "Recorders.h"

#include "app/Screen.h"
#include "app/Screens.h"

#include "ui/VirtualClock.h"

#include <gtest/gtest.h>

#include <memory>

namespace testing_support {

// The whole program started in virtual time, with message boxes, launches and the end of the run
// recorded: every test begins at the moment Form1 has just been shown.
class ProgramTest : public ::testing::Test {
protected:
    ProgramTest();
    ~ProgramTest() override;

    void advance(std::int64_t ms) { clock->advance(ms); }
    // The screen Form<n>.
    app::Screen& form(int number) const { return screens->screen(number); }
    // Numbers of the screens that are visible now.
    std::vector<int> visibleScreens() const;

    template <typename T> T& control(int screen, const char* name) const {
        T* found = form(screen).findChild<T*>(QString::fromLatin1(name));
        if (!found)
            throw std::logic_error(std::string("no control ") + name);
        return *found;
    }

    ui::ScopedVirtualClock clock;
    RecordedMessages messages;
    RecordedLaunches launches;
    RecordedEnding ending;
    std::unique_ptr<app::ScreenSet> screens;
};

} // namespace testing_support

#pragma once

#include <QString>

namespace app {
class Screen;
}

// Where the final test tells a classroom journal what happens, when the school has asked for the
// test to be recorded. With nobody listening (the default) the test is exactly what it always was.
namespace assessment {

class FinalTestListener {
public:
    virtual ~FinalTestListener() = default;
    // The test's first screen has been opened.
    virtual void testOpened(app::Screen& firstScreen) = 0;
    // The result button has opened the grade screen, which shows this count and mark.
    virtual void gradeShown(app::Screen& gradeScreen, const QString& rightCount, const QString& mark) = 0;
};

void setFinalTestListener(FinalTestListener* listener); // nullptr: nobody listens
FinalTestListener* finalTestListener();

} // namespace assessment

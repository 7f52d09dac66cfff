#include "TestScreens.h"

#include "ui/Image.h"
#include "ui/Label.h"

namespace {

using testing_support::TestScreens;

// Every text, formula, mark and button of the tests and the quiz, shown or not yet, lies wholly
// inside its window at the window's design size: nothing a student must read is cut off.
TEST_F(TestScreens, EveryControlOfTheTestsLiesInsideItsWindow) {
    for (const int screen : {21, 22, 23, 24, 25, 26, 27, 29}) {
        app::Screen& window = form(screen);
        const QRect client(QPoint(), window.designClientSize());
        for (ui::Label* label : window.client()->findChildren<ui::Label*>())
            label->measure();
        for (const ui::Control* each : window.client()->findChildren<ui::Control*>()) {
            if (each == window.findChild<ui::Image*>("Image1") && each->parentWidget() == window.client())
                continue; // the shared background is larger than every window, and clipped
            const QRect place(each->mapTo(window.client(), QPoint()), each->size());
            EXPECT_TRUE(client.contains(place))
                << "Form" << screen << " " << each->objectName().toStdString();
        }
    }
}

} // namespace

#pragma once

#include <QTest>
#include <QWidget>

namespace testing_support {

// A click where the control lies, delivered to its window, so it reaches whatever is on top there,
// as the student's click would.
inline void realClick(QWidget& control) {
    QWidget* window = control.window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      control.mapTo(window, control.rect().center()));
}

} // namespace testing_support

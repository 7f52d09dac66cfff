#pragma once

#include <gtest/gtest.h>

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

// The same click, failing the test where the control is not in view for the student to click.
inline void realClickInView(QWidget& control) {
    ASSERT_TRUE(control.isVisible()) << qPrintable(control.objectName()) << " is not in view";
    realClick(control);
}

} // namespace testing_support

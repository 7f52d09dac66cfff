#pragma once

#include <QTest>
#include <QWidget>
#include <QWindow>

namespace testing_support {

// A click at a point of a window, delivered to the window as the window system would: it reaches
// whatever control lies on top there, or nothing.
inline void clickWindowAt(QWidget& window, QPoint inWindow) {
    QTest::mouseClick(window.window()->windowHandle(), Qt::LeftButton, {},
                      window.mapTo(window.window(), inWindow));
}

// A click where the control lies, delivered to its window.
inline void realClick(QWidget& control) {
    QWidget* window = control.window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      control.mapTo(window, control.rect().center()));
}

} // namespace testing_support

#pragma once

#include <QCoreApplication>

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <cstdlib>

// Ends the program when the watched window is first painted: what both start-up programs of the
// benchmark measure up to.
class EndAtFirstPaint : public QObject {
public:
    explicit EndAtFirstPaint(QWidget& window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Measured up to here: the process leaves at once, without the time it takes to tear down.
        if (event->type() == QEvent::Paint)
            std::_Exit(0);
        return false;
    }
};

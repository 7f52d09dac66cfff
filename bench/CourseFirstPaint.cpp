// The course's own start-up (all 37 screens, every picture decoded), ended at the main screen's
// first paint.
#include "FirstPaint.h"

#include "app/Screen.h"
#include "app/Screens.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const auto screens = app::startUp();
    EndAtFirstPaint end(screens->screen(1));
    return QApplication::exec();
}

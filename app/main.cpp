#include "app/Screens.h"
#include "app/SingleInstance.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Тавролин вернидал"));
    QApplication::setDesktopFileName(QStringLiteral("tavrolin"));
    // The program ends when the main screen closes, not when the last window happens to be hidden.
    QApplication::setQuitOnLastWindowClosed(false);
    app::SingleInstance instance;
    if (instance.handedOver())
        return 0;
    const auto screens = app::startUp();
    instance.OnAnotherStart = app::bringCourseToFront;
    return QApplication::exec();
}

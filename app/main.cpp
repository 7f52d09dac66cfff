#include "app/Screens.h"
#include "app/SingleInstance.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Тавролин вернидал"));
    QApplication::setDesktopFileName(QStringLiteral("ru.tavrolin.Corrosion"));
    QIcon icon;
    for (const int side : {48, 128, 256})
        icon.addFile(QStringLiteral(":/assets/icon_%1.png").arg(side));
    QApplication::setWindowIcon(icon);
    // The program ends when the main screen closes, not when the last window happens to be hidden.
    QApplication::setQuitOnLastWindowClosed(false);
    app::SingleInstance instance;
    if (instance.handedOver())
        return 0;
    const auto screens = app::startUp();
    instance.OnAnotherStart = app::bringCourseToFront;
    return QApplication::exec();
}

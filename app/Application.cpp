#include "Application.h"

#include <QApplication>
#include <QIcon>

namespace app {

void setUpApplication() {
    QApplication::setApplicationDisplayName(QStringLiteral("Тавролин вернидал"));
    QApplication::setDesktopFileName(QStringLiteral("ru.tavrolin.Corrosion"));
    QIcon icon;
    for (const int side : {48, 128, 256})
        icon.addFile(QStringLiteral(":/assets/icon_%1.png").arg(side));
    QApplication::setWindowIcon(icon);
    QApplication::setQuitOnLastWindowClosed(false);
}

} // namespace app

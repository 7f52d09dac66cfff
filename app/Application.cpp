#include "Application.h"

#include <QApplication>

namespace app {

void setUpApplication() {
    QApplication::setApplicationDisplayName(QStringLiteral("Тавролин вернидал"));
    QApplication::setDesktopFileName(QStringLiteral("tavrolin"));
    QApplication::setQuitOnLastWindowClosed(false);
}

} // namespace app

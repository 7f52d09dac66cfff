#include "Application.h"

#include <QApplication>

namespace app {

void setUpApplication() {
    QApplication::setApplicationDisplayName(QStringLiteral("Тавролин вернидал"));
    QApplication::setQuitOnLastWindowClosed(false);
}

} // namespace app

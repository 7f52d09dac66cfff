#include "app/Screens.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Тавролин вернидал"));
    // The program ends when the main screen closes, not when the last window happens to be hidden.
    QApplication::setQuitOnLastWindowClosed(false);
    const auto screens = app::startUp();
    return QApplication::exec();
}

#include "app/Application.h"
#include "app/Screens.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    app::setUpApplication();
    const auto screens = app::startUp();
    return QApplication::exec();
}

// The yardstick: a Qt program that does nothing but show one window of the main screen's size.
#include "CompleteFirstPaint.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(1013, 679);
    EndAtCompleteFirstPaint end(window);
    window.show();
    return QApplication::exec();
}

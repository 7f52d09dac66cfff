// A second yardstick: the bare window with a one-item menu bar, so that it pays, as every program
// that shows text does, for loading the font database and one font.
#include "FirstPaint.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("Файл"));
    window.resize(1013, 679);
    EndAtFirstPaint end(window);
    window.show();
    return QApplication::exec();
}

// A second yardstick: the bare window with a menu bar of the main screen's top items, so that it
// pays, as every program that shows text does, for the font database and one font.
#include "CompleteFirstPaint.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    for (const char* item :
         {"Файл", "Разделы", "Справочный материал", "Информация", "Как работать с программой"})
        window.menuBar()->addMenu(QString::fromUtf8(item));
    // A client area of the main screen's size below the bar, as the course's window has.
    window.resize(1013, 679 + window.menuBar()->sizeHint().height());
    EndAtCompleteFirstPaint end(window);
    window.show();
    return QApplication::exec();
}

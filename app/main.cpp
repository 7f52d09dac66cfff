/*
 * Runs the course in one copy: a start whose handover a running copy has confirmed returns 0
 * before startUp() is reached, the others stay in the event loop.
 */
#include "app/Application.h"
#include "app/ClassroomJournal.h"
#include "app/Screens.h"
#include "app/SingleInstance.h"

#include "ui/Fonts.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    app::setUpApplication();
    app::SingleInstance instance;
    if (instance.handedOver())
        return 0;
    ui::warnOfMissingFaces();
    const auto screens = app::startUp();
    const auto journal = app::startClassroomJournal();
    instance.OnAnotherStart = app::bringCourseToFront;
    return QApplication::exec();
}

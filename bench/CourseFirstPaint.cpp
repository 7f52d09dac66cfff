// The course's own start-up, as main() makes it, ended at the main screen's complete first paint.
// With BENCH_REPORT set it writes there how many of the embedded pictures were decoded by then.
#include "CompleteFirstPaint.h"
#include "PictureReport.h"

#include "app/Application.h"
#include "app/ClassroomJournal.h"
#include "app/Screen.h"
#include "app/Screens.h"
#include "app/SingleInstance.h"

#include "ui/Fonts.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    app::setUpApplication();
    app::SingleInstance instance;
    if (instance.handedOver())
        return 3; // another course is running: this run would measure nothing
    ui::warnOfMissingFaces();
    const auto screens = app::startUp();
    // As main() does: the journal's settings are read (with the defaults, nothing else happens).
    const auto journal = app::startClassroomJournal();
    EndAtCompleteFirstPaint end(screens->screen(1));
    end.beforeLeaving = writePictureReport;
    return QApplication::exec();
}

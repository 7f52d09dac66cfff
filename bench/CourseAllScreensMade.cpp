// The course's start-up carried on past the main screen's first frame until the other 36 screens,
// which are made after it, are all there and ready for their first showing: what the whole
// start-up costs, though the student sees the main screen at the first frame.
#include "CompleteFirstPaint.h"
#include "PictureReport.h"

#include "app/Application.h"
#include "app/ClassroomJournal.h"
#include "app/Screen.h"
#include "app/Screens.h"
#include "app/SingleInstance.h"

#include "ui/Fonts.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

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
    CompletePaint painted(screens->screen(1), [&screens] {
        // Looked at again after each round of events, so the screens are made and got ready as the
        // course does it, not on this request.
        auto* poll = new QTimer(qApp);
        QObject::connect(poll, &QTimer::timeout, [&screens] {
            if (!screens->allReady())
                return;
            writePictureReport();
            std::fflush(nullptr);
            std::_Exit(0);
        });
        poll->start(0);
    });
    return QApplication::exec();
}

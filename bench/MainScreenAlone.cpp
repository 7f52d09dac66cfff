// The main screen made and shown alone, without the 36 other screens and their pictures: what
// start-up would cost if the rest of the course were not there.
#include "CompleteFirstPaint.h"
#include "PictureReport.h"

#include "app/Application.h"
#include "screens/shell/Unit1.h"
#include "ui/Fonts.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    app::setUpApplication();
    auto fonts = ui::startLoadingFonts();
    TForm1 mainScreen;
    mainScreen.runOnCreate();
    mainScreen.setMainWindow(true);
    fonts.wait();
    EndAtCompleteFirstPaint end(mainScreen);
    end.beforeLeaving = writePictureReport;
    mainScreen.Show();
    return QApplication::exec();
}

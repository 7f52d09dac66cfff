/*
 * Starts the Qt application, installs its translations and runs the overview window on the
 * journal's stored settings until the event loop ends.
 */
#include "OverviewWindow.h"
#include "QtTranslations.h"

#include "journal/Settings.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("tavrolin"));
    QApplication::setApplicationName(QStringLiteral("journal"));
    QApplication::setApplicationDisplayName(QStringLiteral("Журнал класса"));
    overview::installQtTranslations(application);
    overview::OverviewWindow window(journal::readSettings());
    window.show();
    return QApplication::exec();
}

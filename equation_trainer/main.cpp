#include "ConfiguredJournal.h"
#include "OpenJournal.h"
#include "QuitOnSignal.h"
#include "SelfTest.h"
#include "TrainerAccessibility.h"
#include "TrainerWindow.h"

#include "journal/Settings.h"
#include "journal/SqliteJournal.h"

#include "ui/Fonts.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <sys/stat.h>

int main(int argc, char* argv[]) {
    // Whatever the program writes (the journal, its folders, the remembered name, an export) is
    // this user's alone.
    umask(077);
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("tavrolin"));
    QApplication::setApplicationName(QStringLiteral("equation-trainer"));
    QApplication::setApplicationDisplayName(QStringLiteral("Тренажер"));
    trainer::quitOnTerminationSignals();

    // --self-test: draws everything once and exits, touching no journal.
    if (QApplication::arguments().contains(QStringLiteral("--self-test"))) {
        trainer::JournalAccess none = trainer::JournalAccess::none(QStringLiteral("Журнал недоступен."));
        trainer::TrainerWindow window(none);
        window.Show();
        QTimer::singleShot(0, [&window] {
            const QString problems = trainer::selfTest(window);
            if (!problems.isEmpty())
                std::fprintf(stderr, "%s\n", problems.toLocal8Bit().constData());
            QCoreApplication::exit(problems.isEmpty() ? 0 : 1);
        });
        return QApplication::exec();
    }

    // Screen readers hear the trainer as they hear the course: names, roles, states and verdicts.
    trainer::installAccessibility();
    ui::warnOfMissingFaces();
    trainer::ConfiguredJournal configured = trainer::openConfiguredJournal(journal::readSettings());
    trainer::TrainerWindow window(*configured.access);
    window.Show();
    trainer::tellAtStart(configured);
    return QApplication::exec();
}

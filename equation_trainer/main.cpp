#include "OpenJournal.h"
#include "QuitOnSignal.h"
#include "SelfTest.h"
#include "TrainerWindow.h"

#include "journal/SqliteJournal.h"

#include "ui/Fonts.h"
#include "ui/Messages.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("tavrolin"));
    QApplication::setApplicationName(QStringLiteral("equation-trainer"));
    QApplication::setApplicationDisplayName(QStringLiteral("Тренажер"));
    trainer::quitOnTerminationSignals();

    // --self-test: draws everything once and exits, touching no journal.
    if (QApplication::arguments().contains(QStringLiteral("--self-test"))) {
        trainer::TrainerWindow window(nullptr, QString());
        window.Show();
        QTimer::singleShot(0, [&window] {
            const QString problems = trainer::selfTest(window);
            if (!problems.isEmpty())
                std::fprintf(stderr, "%s\n", problems.toLocal8Bit().constData());
            QCoreApplication::exit(problems.isEmpty() ? 0 : 1);
        });
        return QApplication::exec();
    }

    ui::warnOfMissingFaces();
    trainer::OpenedJournal opened = trainer::openJournal(journal::defaultJournalPath());
    trainer::TrainerWindow window(opened.journal.get(), opened.problem);
    window.Show();
    if (!opened.problem.isEmpty())
        QTimer::singleShot(0, [problem = opened.problem] { ui::showMessage(problem); });
    return QApplication::exec();
}

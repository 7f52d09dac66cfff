#include "OpenJournal.h"
#include "QuitOnSignal.h"
#include "SelfTest.h"
#include "TrainerWindow.h"

#include "journal/Courier.h"
#include "journal/OpenStore.h"
#include "journal/Outbox.h"
#include "journal/ServerJournal.h"
#include "journal/Settings.h"
#include "journal/SqliteJournal.h"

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

    // journal.ini chooses the store: the file on this computer, or the school's server, reached
    // through the outbox, which is sent a few seconds after start and every minute.
    const journal::Settings settings = journal::readSettings();
    trainer::OpenedJournal opened;
    std::unique_ptr<journal::Courier> courier;
    if (settings.store == journal::Store::Postgresql) {
        auto server =
            std::make_unique<journal::ServerJournal>(settings.connection, journal::defaultOutboxPath());
        server->onKeptLocally = [](const QString& message) { ui::showMessage(message); };
        opened.journal = std::move(server);
        courier =
            std::make_unique<journal::Courier>(nullptr, journal::defaultOutboxPath(), settings.connection);
        courier->start();
    } else {
        opened = trainer::openJournal(journal::defaultJournalPath());
    }
    if (!settings.problems.isEmpty())
        opened.problem = (QStringList{QStringLiteral("Настройка журнала:")} + settings.problems +
                          QStringList{opened.problem})
                             .join(QLatin1Char('\n'))
                             .trimmed();
    trainer::TrainerWindow window(opened.journal.get(), opened.problem);
    window.Show();
    if (!opened.problem.isEmpty())
        QTimer::singleShot(0, [problem = opened.problem] { ui::showMessage(problem); });
    return QApplication::exec();
}

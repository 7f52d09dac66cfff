/*
 * Turns the journal settings into a ready JournalAccess, either over a server journal or over a
 * local file, and gathers whatever went wrong into one text. Opening only collects that text;
 * tellAtStart shows it later.
 */
#include "ConfiguredJournal.h"

#include "journal/Outbox.h"
#include "journal/SqliteJournal.h"

#include "ui/Messages.h"

#include <QTimer>

namespace trainer {

ConfiguredJournal openConfiguredJournal(const journal::Settings& settings) {
    ConfiguredJournal configured;
    QStringList problems;
    if (!settings.problems.isEmpty())
        problems << QStringLiteral("Настройка журнала:") << settings.problems;
    if (settings.store == journal::Store::Postgresql) {
        configured.server =
            std::make_unique<journal::ServerJournal>(settings.connection, journal::defaultOutboxPath());
        // The notice handler and settings file are set before start(), so they are in place once
        // the server journal begins working.
        configured.server->onNotice = [](const QString& message) { ui::showMessage(message); };
        configured.server->settingsFile = settings.connectionFile;
        configured.access = std::make_unique<JournalAccess>(*configured.server);
        configured.server->start();
    } else {
        configured.access = std::make_unique<JournalAccess>(journal::defaultJournalPath());
        if (const QString atStart = configured.access->checkAtStart(); !atStart.isEmpty())
            problems << atStart;
    }
    configured.problem = problems.join(QLatin1Char('\n'));
    return configured;
}

void tellAtStart(const ConfiguredJournal& configured) {
    // The text is copied into the lambda, which may run after the configured object has gone.
    if (const QString problem = configured.problem; !problem.isEmpty())
        QTimer::singleShot(0, [problem] { ui::showMessage(problem); });
}

} // namespace trainer

#include "ConfiguredJournal.h"

#include "journal/Outbox.h"
#include "journal/ServerJournal.h"
#include "journal/SqliteJournal.h"

#include "ui/Messages.h"

namespace trainer {

ConfiguredJournal openConfiguredJournal(const journal::Settings& settings) {
    ConfiguredJournal configured;
    if (settings.store == journal::Store::Postgresql) {
        auto server =
            std::make_unique<journal::ServerJournal>(settings.connection, journal::defaultOutboxPath());
        server->onKeptLocally = [](const QString& message) { ui::showMessage(message); };
        configured.opened.journal = std::move(server);
        configured.courier =
            std::make_unique<journal::Courier>(nullptr, journal::defaultOutboxPath(), settings.connection);
        configured.courier->start();
    } else {
        configured.opened = openJournal(journal::defaultJournalPath());
    }
    if (!settings.problems.isEmpty())
        configured.opened.problem = (QStringList{QStringLiteral("Настройка журнала:")} + settings.problems +
                                     QStringList{configured.opened.problem})
                                        .join(QLatin1Char('\n'))
                                        .trimmed();
    return configured;
}

} // namespace trainer

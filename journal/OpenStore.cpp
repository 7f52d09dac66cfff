/*
 * Chooses where a student's records go: a server journal with an outbox when the settings name
 * PostgreSQL, otherwise an SQLite file on this computer.
 */
#include "OpenStore.h"

#include "Outbox.h"
#include "ServerJournal.h"
#include "SqliteJournal.h"

#include <QStandardPaths>

namespace journal {

OpenedStore openStudentJournal(const Settings& settings, const QString& sqlitePath,
                               const QString& outboxPath) {
    OpenedStore opened;
    if (settings.store == Store::Postgresql) {
        auto server = std::make_unique<ServerJournal>(settings.connection, outboxPath);
        server->settingsFile = settings.connectionFile;
        // The plain pointer is taken before the move empties `server`; `opened.journal` owns the
        // object.
        opened.server = server.get();
        opened.journal = std::move(server);
        return opened;
    }
    try {
        opened.journal = std::make_unique<SqliteJournal>(sqlitePath);
    } catch (const JournalError& error) {
        // `journal` stays null here, and the message tells why.
        opened.problem = error.message();
    }
    return opened;
}

QString localJournalPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/tavrolin/equation-trainer/journal.sqlite");
}

} // namespace journal

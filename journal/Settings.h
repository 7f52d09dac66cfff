#pragma once

#include <QString>
#include <QStringList>

namespace journal {

enum class Store { Sqlite, Postgresql };

// What journal.ini says, in the standard places: the user's own file
// (~/.config/tavrolin/journal.ini) first, then the computer's (/etc/xdg/tavrolin/journal.ini).
//
//     [journal]
//     store=postgresql                       ; or sqlite, the default
//     connection=host=... port=... dbname=... user=... sslmode=...
//     record_final_test=true                 ; default false
struct Settings {
    Store store = Store::Sqlite;
    QString connection;
    QString connectionFile; // the file that gives `connection`, for the messages that name it
    bool recordFinalTest = false;
    // Each bad setting, in Russian, naming its file and key; the programs go on with the default.
    QStringList problems;
};

Settings readSettings();

} // namespace journal

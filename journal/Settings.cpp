/*
 * Reads the journal's settings from INI files, one key at a time. lookUp() returns a value
 * together with the file that gave it, and readSettings() turns the values into a Settings, adding
 * a message that names the file and key for each value it cannot accept. Nothing is thrown: a bad
 * store or record_final_test leaves the default in place.
 */
#include "Settings.h"

#include "PostgresJournal.h"

#include <QFileInfo>
#include <QSettings>

namespace journal {

namespace {

// The file that gives a key its value, the user's before the computer's.
struct Source {
    QString file;
    QString value;
    bool given = false;
};

Source lookUp(const QString& key) {
    // The search is made afresh for each key, so the user's file may give store while connection
    // comes from the computer's. A key left empty in the user's file still counts as given and
    // hides the other value.
    for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
        QSettings file(QSettings::IniFormat, scope, QStringLiteral("tavrolin"), QStringLiteral("journal"));
        // With fallbacks on, QSettings would answer from other files too, and fileName() would
        // then name the wrong one in the messages.
        file.setFallbacksEnabled(false);
        const QString full = QStringLiteral("journal/") + key;
        if (file.contains(full))
            return {file.fileName(), file.value(full).toString().trimmed(), true};
    }
    return {};
}

QString problem(const Source& source, const QString& key, const QString& what) {
    return QStringLiteral("Файл %1, раздел [journal], ключ %2: %3").arg(source.file, key, what);
}

} // namespace

Settings readSettings() {
    Settings settings;
    const Source store = lookUp(QStringLiteral("store"));
    if (store.given) {
        if (store.value == QLatin1String("postgresql"))
            settings.store = Store::Postgresql;
        else if (store.value != QLatin1String("sqlite"))
            settings.problems << problem(
                store, QStringLiteral("store"),
                QStringLiteral("«%1» — не журнал; можно sqlite или postgresql. Журнал "
                               "ведётся в файле на этом компьютере.")
                    .arg(store.value));
    }
    const Source connection = lookUp(QStringLiteral("connection"));
    settings.connection = connection.value;
    settings.connectionFile = connection.file;
    if (settings.store == Store::Postgresql) {
        // The connection is checked only when the server is chosen. A bad one adds a message but
        // leaves the store as Postgresql.
        const QString wrong = connectionStringProblem(connection.value);
        // When no file gives the key, the message names the file that chose postgresql, since that
        // is where it is wanted.
        if (!wrong.isEmpty())
            settings.problems << problem(connection.given ? connection : store, QStringLiteral("connection"),
                                         wrong +
                                             QStringLiteral(". Результаты сохраняются на этом компьютере и "
                                                            "будут отправлены, когда настройку исправят."));
    }
    const Source record = lookUp(QStringLiteral("record_final_test"));
    if (record.given) {
        if (record.value == QLatin1String("true"))
            settings.recordFinalTest = true;
        else if (record.value != QLatin1String("false"))
            settings.problems << problem(record, QStringLiteral("record_final_test"),
                                         QStringLiteral("«%1» — можно true или false; итоговый тест не "
                                                        "записывается.")
                                             .arg(record.value));
    }
    return settings;
}

} // namespace journal

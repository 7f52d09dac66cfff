#include "OpenJournal.h"

#include "journal/SqliteJournal.h"

#include <QSettings>

namespace trainer {

OpenedJournal openJournal(const QString& path) {
    OpenedJournal opened;
    try {
        auto journal = std::make_unique<journal::SqliteJournal>(path);
        QSettings settings;
        const QString known = settings.value(QStringLiteral("journal/path")).toString();
        if (journal->createdNew() && known == path)
            opened.problem =
                QStringLiteral("Файл журнала не найден: %1.\nНачат новый, пустой журнал; прежние записи "
                               "в нём не видны.")
                    .arg(path);
        settings.setValue(QStringLiteral("journal/path"), path);
        opened.journal = std::move(journal);
    } catch (const journal::JournalError& error) {
        opened.problem =
            error.message() + QStringLiteral("\nТренироваться можно и без журнала, но результат не "
                                             "будет записан.");
    }
    return opened;
}

} // namespace trainer

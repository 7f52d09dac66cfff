#include "Outbox.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

namespace journal {

namespace {

QString nextConnectionName() {
    static QAtomicInt counter;
    return QStringLiteral("outbox-%1").arg(counter.fetchAndAddRelaxed(1));
}

JournalError failure(const QSqlError& error, const QString& path) {
    return {
        JournalError::CannotOpen,
        QStringLiteral("Не удаётся сохранить результат на этом компьютере (%1): %2").arg(path, error.text())};
}

} // namespace

Outbox::Outbox(const QString& path) : path_(path), connection_(nextConnectionName()) {
    // Names and marks wait here: the folder and the file are the user's alone.
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir(folder).exists()) {
        if (!QDir().mkpath(folder))
            throw JournalError(JournalError::CannotOpen,
                               QStringLiteral("Не удаётся создать папку %1.").arg(folder));
        QFile::setPermissions(folder,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    if (!QFileInfo::exists(path)) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    QSqlQuery query(db);
    if (!db.open() || !query.exec(QStringLiteral("PRAGMA synchronous = FULL")) ||
        !query.exec(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS outbox (id TEXT PRIMARY KEY, record TEXT NOT NULL)"))) {
        const JournalError error = failure(db.isOpen() ? query.lastError() : db.lastError(), path);
        query = QSqlQuery();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection_);
        throw error;
    }
}

Outbox::~Outbox() {
    QSqlDatabase::database(connection_, false).close();
    QSqlDatabase::removeDatabase(connection_);
}

// One statement is one transaction in SQLite: the record is there whole or not at all.
void Outbox::put(const Record& record) {
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.prepare(QStringLiteral("INSERT OR IGNORE INTO outbox (id, record) VALUES (?, ?)"));
    query.addBindValue(idOf(record));
    query.addBindValue(QString::fromUtf8(toJson(record)));
    if (!query.exec())
        throw failure(query.lastError(), path_);
}

std::vector<Record> Outbox::pending() const {
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    if (!query.exec(QStringLiteral("SELECT record FROM outbox ORDER BY rowid")))
        throw failure(query.lastError(), path_);
    std::vector<Record> records;
    while (query.next())
        if (auto record = recordFromJson(query.value(0).toString().toUtf8()))
            records.push_back(std::move(*record));
    return records;
}

void Outbox::remove(const QString& id) {
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.prepare(QStringLiteral("DELETE FROM outbox WHERE id = ?"));
    query.addBindValue(id);
    if (!query.exec())
        throw failure(query.lastError(), path_);
}

QString defaultOutboxPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/tavrolin/outbox.sqlite");
}

} // namespace journal

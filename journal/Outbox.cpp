/*
 * Keeps records in an SQLite file from the moment they are put until the caller reports what
 * became of them, and replaces the file when it is damaged. Opening checks the file first; if it
 * is damaged, its rows are read from the raw bytes under a lock file, written to a fresh database
 * and swapped in by renames, and the result is checked again. From then on put() adds rows,
 * pending() hands them out in order, and settle() deletes them or moves them to the second table.
 * These methods share one connection, and each write is a transaction of its own.
 */
#include "Outbox.h"

#include "SqliteErrors.h"
#include "SqliteRows.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

#include <algorithm>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace journal {

namespace {

// Qt keeps its connections in one table by name, and adding a name again replaces the connection
// that had it. The counter gives each object its own name, so two can be open on one file.
QString nextConnectionName() {
    static QAtomicInt counter;
    return QStringLiteral("outbox-%1").arg(counter.fetchAndAddRelaxed(1));
}

// Why the outbox could not do it, in words for the student, naming the file.
JournalError failure(JournalError::Kind kind, const QString& path) {
    switch (kind) {
    case JournalError::DiskFull:
        return {kind, QStringLiteral("на диске нет места (файл %1)").arg(path)};
    case JournalError::ReadOnly:
        return {kind, QStringLiteral("нет права записи в файл %1 или в его папку").arg(path)};
    case JournalError::Locked:
        return {kind, QStringLiteral("файл %1 занят другой программой").arg(path)};
    case JournalError::Corrupt:
        return {kind, QStringLiteral("файл %1 повреждён").arg(path)};
    default:
        return {kind, QStringLiteral("файл %1 не удаётся открыть или записать").arg(path)};
    }
}

JournalError failure(const QSqlError& error, const QString& path) {
    return failure(sqliteErrorKind(error), path);
}

// IF NOT EXISTS lets sound() run both statements when only one table is there: the existing one
// keeps its rows.
const QString kTables[] = {
    QStringLiteral("CREATE TABLE IF NOT EXISTS outbox (id TEXT PRIMARY KEY, record TEXT NOT NULL)"),
    // What the server refused for what it holds, kept here with its reason and no longer sent.
    QStringLiteral("CREATE TABLE IF NOT EXISTS set_aside (id TEXT PRIMARY KEY, record TEXT NOT NULL, "
                   "reason TEXT NOT NULL, set_aside TEXT NOT NULL)"),
};

} // namespace

// One named SQLite connection to the file, closed and let go with this object.
class OutboxConnection {
public:
    explicit OutboxConnection(const QString& path) : name_(nextConnectionName()), path_(path) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        // Another program on the same outbox holds it for a moment at most: wait for it.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (!db.open()) {
            // The destructor does not run when a constructor throws, so the name is taken out of
            // Qt's table by hand. The error is read first, and `db` is emptied before the removal
            // because Qt wants no handle left in use by then.
            const JournalError error = failure(db.lastError(), path);
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name_);
            throw error;
        }
        // Each commit is on the disk before it returns: a record put is there after a power cut.
        exec(QStringLiteral("PRAGMA synchronous = FULL"));
    }
    ~OutboxConnection() {
        // The temporary handle is gone at the end of this line, before the name is removed.
        // Queries made from this connection must be gone by then too.
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    OutboxConnection(const OutboxConnection&) = delete;
    OutboxConnection& operator=(const OutboxConnection&) = delete;

    const QString& name() const { return name_; }
    QSqlQuery query() const { return QSqlQuery(QSqlDatabase::database(name_, false)); }
    void exec(const QString& sql) const {
        QSqlQuery q = query();
        if (!q.exec(sql))
            throw failure(q.lastError(), path_);
    }
    // Runs `body` in one transaction, committed whole or rolled back.
    template <typename Body> void inTransaction(Body body) const {
        // IMMEDIATE takes the write lock at the start, so the wait for another program happens
        // here and not halfway through `body`, when a read would have to become a write.
        exec(QStringLiteral("BEGIN IMMEDIATE"));
        try {
            body();
            exec(QStringLiteral("COMMIT"));
        } catch (...) {
            // The rollback's own result is not looked at: the caller gets the first error, which
            // says what went wrong. A failed COMMIT comes here as well.
            query().exec(QStringLiteral("ROLLBACK"));
            throw;
        }
    }

private:
    QString name_;
    QString path_;
};

namespace {

// A file SQLite reads whole is sound; one it finds damaged is not. Any other failure (busy,
// read-only, no space) is thrown.
bool sound(const OutboxConnection& db, const QString& path) {
    // Returns true for damage and throws for everything else, so `return !damaged(q)` below gives
    // false or does not return at all.
    const auto damaged = [&path](const QSqlQuery& q) {
        const JournalError::Kind kind = sqliteErrorKind(q.lastError());
        if (kind != JournalError::Corrupt)
            throw failure(kind, path);
        return true;
    };
    QSqlQuery check = db.query();
    if (!check.exec(QStringLiteral("PRAGMA quick_check")))
        return !damaged(check);
    // quick_check answers a sound file with the single row "ok", and otherwise with rows that
    // describe the damage.
    if (!check.next() || check.value(0).toString() != QLatin1String("ok"))
        return false;
    // Ends the read, so that this statement is not still open on the file when the tables are made
    // below.
    check.finish();
    QSqlQuery tables = db.query();
    if (!tables.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN "
                                    "('outbox', 'set_aside')")) ||
        !tables.next())
        return !damaged(tables);
    // A newly created file has 0 of the two tables and gets both here. A file that has 2 is only
    // read, so an ordinary opening needs no write lock for this.
    const bool made = tables.value(0).toInt() == 2;
    tables.finish();
    if (!made)
        db.inTransaction([&] {
            for (const QString& table : kTables)
                db.exec(table);
        });
    return true;
}

// The outbox's two kinds of row as found on the pages of a damaged file.
struct Salvaged {
    std::vector<std::pair<qint64, QString>> waiting;      // rowid, record
    std::vector<std::pair<qint64, QStringList>> setAside; // rowid; record, reason, when
};

// Tells the tables apart by the number of columns: 2 values are a waiting record, 4 one set aside.
// Each id is kept once over both lists, so the inserts in salvage() cannot clash on the primary
// key.
Salvaged readableRows(const QByteArray& bytes) {
    Salvaged found;
    std::set<QString> seen;
    std::vector<FoundRow> rows = rowsOnPages(bytes);
    // With the lowest rowid first, the earliest copy of an id wins: found at rowids 3 and 5, the
    // one at 3 is kept. The order also carries over to the fresh file.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const FoundRow& a, const FoundRow& b) { return a.rowid < b.rowid; });
    const auto text = [](const QVariant& value) {
        return value.typeId() == QMetaType::QString ? value.toString() : QString();
    };
    for (const FoundRow& row : rows) {
        if (row.values.size() != 2 && row.values.size() != 4)
            continue;
        const QString id = text(row.values[0]);
        const QString json = text(row.values[1]);
        const auto record = recordFromJson(json.toUtf8());
        // The id column must agree with the id inside the record. `seen` is asked last, so a
        // garbled copy does not use up its id and a good copy further on is still taken.
        if (id.isEmpty() || !record || idOf(*record) != id || !seen.insert(id).second)
            continue;
        if (row.values.size() == 2)
            found.waiting.push_back({row.rowid, json});
        else
            found.setAside.push_back({row.rowid, {json, text(row.values[2]), text(row.values[3])}});
    }
    return found;
}

// A file only this user may read, made empty.
void createPrivateFile(const QString& path) {
    // There is no O_TRUNC: if another program creates the outbox between the caller's check and
    // this line, its content stays. The mode given here counts only for a new file, so fchmod sets
    // it on one that was there already.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        throw failure(errno == ENOSPC                     ? JournalError::DiskFull
                      : errno == EACCES || errno == EROFS ? JournalError::ReadOnly
                                                          : JournalError::CannotOpen,
                      path);
    ::fchmod(fd, 0600);
    ::close(fd);
}

// For "outbox.sqlite" this is "outbox.damaged-". datedName() builds on it and damagedCopies()
// searches by it, so the two must go on sharing it.
QString damagedStem(const QString& path) {
    const QFileInfo file(path);
    return file.completeBaseName() + QStringLiteral(".damaged-");
}

QString datedName(const QString& path) {
    // The year comes first and the seconds last, so sorting by name sorts by time, which
    // damagedCopies() relies on. A second file within the same second gets "-2" before its
    // extension.
    const QString stem = QFileInfo(path).absolutePath() + QLatin1Char('/') + damagedStem(path) +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString name = stem + QStringLiteral(".sqlite");
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = stem + QStringLiteral("-%1.sqlite").arg(n);
    return name;
}

bool renamed(const QString& from, const QString& to) {
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// The fresh outbox is made whole beside the damaged one before either is moved, so a failure on
// the way (a full disk) leaves everything as it was, to be tried again at the next opening.
std::optional<OutboxSalvage> salvage(const QString& path) {
    // Held until this function returns, so the check, the copying and the renames are one step to
    // another program that salvages. lock() waits for its turn; a lock file older than a minute
    // counts as left behind.
    QLockFile lock(path + QStringLiteral(".lock"));
    lock.setStaleLockTime(60'000);
    if (!lock.lock())
        throw failure(JournalError::Locked, path);
    // The damage was found before the lock was held, so the file is checked again. `again` is
    // closed at the end of the block, before the file is read and moved.
    try {
        const OutboxConnection again(path);
        if (sound(again, path))
            return std::nullopt; // another program has salvaged it meanwhile
    } catch (const JournalError& error) {
        if (error.kind() != JournalError::Corrupt)
            throw;
    }
    QFile damaged(path);
    if (!damaged.open(QIODevice::ReadOnly))
        throw failure(JournalError::CannotOpen, path);
    // The bytes are read directly and not through SQL, since SQLite may refuse to read a damaged
    // file.
    const Salvaged rows = readableRows(damaged.readAll());
    damaged.close();

    const QString fresh = path + QStringLiteral(".salvaging");
    // An earlier salvage that was cut short may have left these. createPrivateFile() does not
    // empty a file, so old rows would stay in it and could clash with the inserts below.
    QFile::remove(fresh);
    QFile::remove(fresh + QStringLiteral("-journal"));
    createPrivateFile(fresh);
    {
        // The block closes the connection before the file is renamed, with its transaction
        // committed.
        const OutboxConnection db(fresh);
        db.inTransaction([&] {
            for (const QString& table : kTables)
                db.exec(table);
            // Rows go in by their old rowid, so the new numbers keep the order in which pending()
            // returns them: 4, 9 and 12 become 1, 2 and 3.
            for (const auto& [rowid, json] : rows.waiting) {
                QSqlQuery insert = db.query();
                insert.prepare(QStringLiteral("INSERT INTO outbox (id, record) VALUES (?, ?)"));
                // The optional can be dereferenced unchecked because readableRows() kept only text
                // that parses.
                insert.addBindValue(idOf(*recordFromJson(json.toUtf8())));
                insert.addBindValue(json);
                if (!insert.exec())
                    throw failure(insert.lastError(), path);
            }
            for (const auto& [rowid, values] : rows.setAside) {
                QSqlQuery insert = db.query();
                insert.prepare(QStringLiteral(
                    "INSERT INTO set_aside (id, record, reason, set_aside) VALUES (?, ?, ?, ?)"));
                insert.addBindValue(idOf(*recordFromJson(values[0].toUtf8())));
                // `values` holds record, reason and time in the order of the columns after the id.
                for (const QString& value : values)
                    insert.addBindValue(value);
                if (!insert.exec())
                    throw failure(insert.lastError(), path);
            }
        });
    }
    // Both kinds count as recovered: 3 waiting and 1 set aside give 4.
    OutboxSalvage salvaged{datedName(path), static_cast<int>(rows.waiting.size() + rows.setAside.size())};
    // A journal of a change left beside the damaged file belongs to it, never to the fresh one.
    const QString journalFile = path + QStringLiteral("-journal");
    // The order matters, and `||` stops at the first failure. The damaged file leaves first and
    // its journal follows under the matching name, where SQLite looks for it; only then does the
    // fresh file take the path. With the old journal still there, SQLite could roll its pages back
    // into the fresh file.
    if (!renamed(path, salvaged.keptAs) ||
        (QFileInfo::exists(journalFile) &&
         !renamed(journalFile, salvaged.keptAs + QStringLiteral("-journal"))) ||
        !renamed(fresh, path))
        throw failure(JournalError::CannotOpen, path);
    return salvaged;
}

} // namespace

Outbox::Outbox(const QString& path) : path_(path) {
    // Names and marks wait here: the folder and the file are the user's alone.
    const QString folder = QFileInfo(path).absolutePath();
    // Only a folder made here has its rights narrowed; one that exists keeps the rights it has.
    if (!QDir(folder).exists()) {
        if (!QDir().mkpath(folder))
            throw failure(JournalError::ReadOnly, path);
        QFile::setPermissions(folder,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    if (!QFileInfo::exists(path))
        createPrivateFile(path);
    // `salvaged_` stays empty when another program did the salvage in the meantime, though the
    // file was damaged at the first look. The second check must pass either way, or the
    // constructor throws.
    if (!openSound()) {
        salvaged_ = salvage(path);
        if (!openSound())
            throw failure(JournalError::Corrupt, path);
    }
}

// Damage can show while connecting as well as in the check, so both are inside the try. Other
// errors, such as a busy file or a full disk, go on to the caller: they must not set off a
// salvage.
bool Outbox::openSound() {
    db_.reset();
    try {
        db_ = std::make_unique<OutboxConnection>(path_);
        if (sound(*db_, path_))
            return true;
    } catch (const JournalError& error) {
        if (error.kind() != JournalError::Corrupt)
            throw;
    }
    // Closes the damaged file before salvage() moves it.
    db_.reset();
    return false;
}

const QString& Outbox::connectionName() const {
    return db_->name();
}

// Defined here because the unique_ptr needs the complete OutboxConnection to delete it, and the
// header only declares that class.
Outbox::~Outbox() = default;

// One statement is one transaction in SQLite: the record is there whole or not at all.
void Outbox::put(const Record& record) {
    QSqlQuery query(QSqlDatabase::database(db_->name(), false));
    // OR IGNORE makes a second put with the same id do nothing: the first text and its place in
    // the order stay.
    query.prepare(QStringLiteral("INSERT OR IGNORE INTO outbox (id, record) VALUES (?, ?)"));
    query.addBindValue(idOf(record));
    query.addBindValue(QString::fromUtf8(toJson(record)));
    if (!query.exec())
        throw failure(query.lastError(), path_);
}

// A record whose text is garbled on the disk (the file itself still sound) can be sent to no one:
// it is set aside here, with the reason, and counted with the others set aside.
std::vector<Record> Outbox::pending() {
    std::vector<Record> records;
    // Rowids, not ids, because the id may be the garbled part.
    std::vector<qint64> unreadable;
    {
        QSqlQuery query(QSqlDatabase::database(db_->name(), false));
        query.setForwardOnly(true);
        // A new row gets the highest rowid plus one, so rowid order is the order of putting even
        // after deletions: with 1 and 2 left after 3 is deleted, the next is 3 again, still last.
        if (!query.exec(QStringLiteral("SELECT rowid, id, record FROM outbox ORDER BY rowid")))
            throw failure(query.lastError(), path_);
        while (query.next()) {
            auto record = recordFromJson(query.value(2).toString().toUtf8());
            // A record that parses but carries another id is held back too: settle() deletes by id
            // and would not find its row.
            if (record && idOf(*record) == query.value(1).toString())
                records.push_back(std::move(*record));
            else
                unreadable.push_back(query.value(0).toLongLong());
        }
        // next() returns false at the end and on an error alike; only lastError() tells a complete
        // list from one cut short.
        if (query.lastError().isValid())
            throw failure(query.lastError(), path_);
    }
    if (!unreadable.empty()) {
        const QString when = QDateTime::currentDateTime().toString(Qt::ISODate);
        // Copy and delete are in one transaction, so a row is in one table or the other. If a row
        // fails, all of them stay in the outbox and the next call tries again.
        db_->inTransaction([&] {
            for (const qint64 rowid : unreadable) {
                QSqlQuery aside(QSqlDatabase::database(db_->name(), false));
                aside.prepare(
                    QStringLiteral("INSERT OR IGNORE INTO set_aside (id, record, reason, set_aside) "
                                   "SELECT id, record, ?, ? FROM outbox WHERE rowid = ?"));
                aside.addBindValue(QStringLiteral("запись повреждена на этом компьютере и не читается"));
                aside.addBindValue(when);
                aside.addBindValue(rowid);
                QSqlQuery remove(QSqlDatabase::database(db_->name(), false));
                remove.prepare(QStringLiteral("DELETE FROM outbox WHERE rowid = ?"));
                remove.addBindValue(rowid);
                // When the copy fails the delete is not run, so the error is taken from whichever
                // of the two has one.
                if (!aside.exec() || !remove.exec())
                    throw failure(aside.lastError().isValid() ? aside.lastError() : remove.lastError(),
                                  path_);
            }
        });
    }
    return records;
}

namespace {

// A table name cannot be bound as a value, so it is put into the text; the callers pass fixed
// names only.
int countOf(const QString& connection, const QString& table, const QString& path) {
    QSqlQuery query(QSqlDatabase::database(connection, false));
    if (!query.exec(QStringLiteral("SELECT count(*) FROM %1").arg(table)) || !query.next())
        throw failure(query.lastError(), path);
    return query.value(0).toInt();
}

} // namespace

int Outbox::waiting() const {
    return countOf(db_->name(), QStringLiteral("outbox"), path_);
}

int Outbox::setAsideCount() const {
    return countOf(db_->name(), QStringLiteral("set_aside"), path_);
}

void Outbox::settle(const std::vector<QString>& stored,
                    const std::vector<std::pair<QString, QString>>& refused) {
    if (stored.empty() && refused.empty())
        return;
    const QString when = QDateTime::currentDateTime().toString(Qt::ISODate);
    db_->inTransaction([&] {
        // The copy reads the row from the outbox, so it must come before the deletes. An id that
        // is not there copies nothing, and one already set aside keeps its first reason; neither
        // is an error.
        for (const auto& [id, reason] : refused) {
            QSqlQuery aside(QSqlDatabase::database(db_->name(), false));
            aside.prepare(QStringLiteral("INSERT OR IGNORE INTO set_aside (id, record, reason, set_aside) "
                                         "SELECT id, record, ?, ? FROM outbox WHERE id = ?"));
            aside.addBindValue(reason);
            aside.addBindValue(when);
            aside.addBindValue(id);
            if (!aside.exec())
                throw failure(aside.lastError(), path_);
        }
        // Prepared once and run for each id, as binding starts again at the first placeholder
        // after exec(). With a and b stored and c refused, c is copied above, then all three leave
        // the outbox.
        QSqlQuery remove(QSqlDatabase::database(db_->name(), false));
        remove.prepare(QStringLiteral("DELETE FROM outbox WHERE id = ?"));
        for (const QString& id : stored) {
            remove.addBindValue(id);
            if (!remove.exec())
                throw failure(remove.lastError(), path_);
        }
        for (const auto& [id, reason] : refused) {
            remove.addBindValue(id);
            if (!remove.exec())
                throw failure(remove.lastError(), path_);
        }
    });
}

// The pattern ends in ".sqlite", so a "-journal" file kept beside a damaged copy is not listed as
// another copy.
QStringList damagedCopies(const QString& path) {
    const QDir folder = QFileInfo(path).absoluteDir();
    QStringList copies;
    for (const QString& name :
         folder.entryList({damagedStem(path) + QStringLiteral("*.sqlite")}, QDir::Files, QDir::Name))
        copies << folder.filePath(name);
    return copies;
}

// This only names the place; the Outbox constructor makes the folder. The generic data folder does
// not depend on the application's name, so different programs of one user get the same path.
QString defaultOutboxPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/tavrolin/outbox.sqlite");
}

} // namespace journal

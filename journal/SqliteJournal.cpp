/*
 * Keeps attempts, final tests, class lists, name aliases and the teacher's password hash in one
 * SQLite file. The constructor makes the folder and file, opens a connection under a name of its
 * own, checks the file and adds the tables and columns it lacks; the methods then reach that
 * connection by its name. Records are narrowed by date in SQL and by matches() in C++, while
 * changes to the data go through inTransaction(). SQL errors pass through failure(), which turns
 * them into a JournalError with a message for the user.
 */
#include "SqliteJournal.h"

#include "ClassList.h"
#include "ClassOverview.h"
#include "SqliteErrors.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace journal {

namespace {

// A text never bound as NULL: an empty class is an empty text, as the columns expect.
QString text(const QString& value) {
    return value.isNull() ? QStringLiteral("") : value;
}

// The order is that of rightFirstTime: attempts() selects the columns in this order and reads step
// n from result column 5 + n. The INSERT in add() spells out the same names in the same order, so
// the array, that statement and this list change together.
constexpr const char* kStepColumns[kJudgedSteps] = {"couple_right", "reactions_right", "coefficients_right",
                                                    "overall_right", "product_right"};

QString corruptMessage(const QString& path) {
    return QStringLiteral(
               "Файл журнала повреждён: %1.\nОн оставлен без изменений; сообщите об этом преподавателю.")
        .arg(path);
}

bool writable(const QString& path) {
    // access() asks the kernel, so a file system mounted read-only is noticed as well as missing
    // permission. A path that does not exist also gives false.
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

QString folderOf(const QString& path) {
    return QFileInfo(path).absolutePath();
}

// SQLite writes a journal of each change beside the file, so the folder must be writable too.
std::optional<JournalError> readOnly(const QString& path) {
    // A journal not made yet is no read-only one, so a missing file is passed over here and only
    // its folder is judged.
    if (QFileInfo::exists(path) && !writable(path))
        return JournalError(
            JournalError::ReadOnly,
            QStringLiteral("Журнал доступен только для чтения: %1.\nНет права записи в этот файл.")
                .arg(path));
    if (!writable(folderOf(path)))
        return JournalError(
            JournalError::ReadOnly,
            QStringLiteral("Журнал доступен только для чтения: %1.\nНет права записи в папку %2, "
                           "где он лежит.")
                .arg(path, folderOf(path)));
    return std::nullopt;
}

JournalError failure(const QSqlError& error, const QString& path) {
    // The kind may change on the way: a CannotOpen leaves as ReadOnly when readOnly() finds the
    // file or its folder closed to writing. Otherwise SQLite's own kind stands.
    JournalError::Kind kind = sqliteErrorKind(error);
    // A folder that takes no new file is found by SQLite only as a journal it cannot make.
    if (kind == JournalError::ReadOnly || kind == JournalError::CannotOpen)
        if (auto why = readOnly(path))
            return *why;
    switch (kind) {
    case JournalError::Locked:
        return {
            kind,
            QStringLiteral("Журнал занят другой программой: %1.\nПопробуйте ещё раз чуть позже.").arg(path)};
    case JournalError::ReadOnly:
        return {kind, QStringLiteral("Журнал доступен только для чтения: %1.").arg(path)};
    case JournalError::Corrupt:
        return {kind, corruptMessage(path)};
    case JournalError::DiskFull:
        return {kind, QStringLiteral("На диске нет места для журнала: %1.").arg(path)};
    case JournalError::CannotOpen:
        return {kind, QStringLiteral("Не удаётся открыть журнал: %1.").arg(path)};
    // These share the general message below, the one that carries the driver's text.
    // sqliteErrorKind() gives only Other of the three; they are listed, with no default label, so
    // that a compiler checking switches can point here when a kind is added.
    case JournalError::Other:
    case JournalError::Unreachable:
    case JournalError::Refused:
        break;
    }
    return {kind, QStringLiteral("Ошибка журнала (%1): %2").arg(path, error.text())};
}

QString nextConnectionName() {
    // Qt keeps connections in one table for the whole process, and adding a name already there
    // replaces the older connection. The counter lets several journals be open at once, and being
    // atomic it gives distinct names across threads as well.
    static QAtomicInt counter;
    return QStringLiteral("journal-%1").arg(counter.fetchAndAddRelaxed(1));
}

QSqlQuery prepared(const QString& connection, const QString& sql, const QString& path) {
    // The false stops Qt from opening the connection again if it is closed.
    QSqlQuery query(QSqlDatabase::database(connection, false));
    if (!query.prepare(sql))
        throw failure(query.lastError(), path);
    return query;
}

void run(QSqlQuery& query, const QString& path) {
    if (!query.exec())
        throw failure(query.lastError(), path);
}

void exec(const QString& connection, const QString& sql, const QString& path) {
    QSqlQuery query(QSqlDatabase::database(connection, false));
    if (!query.exec(sql))
        throw failure(query.lastError(), path);
}

// Runs `body` in one transaction: committed whole, or rolled back and reported.
template <typename Body> void inTransaction(const QString& connection, const QString& path, Body body) {
    // Calls cannot be nested: SQLite refuses a BEGIN inside an open transaction. Methods that need
    // to read the journal first do so before they come here.
    QSqlDatabase db = QSqlDatabase::database(connection, false);
    // BEGIN IMMEDIATE takes the write lock at once, so a busy file is found before anything is
    // written rather than at the commit.
    exec(connection, QStringLiteral("BEGIN IMMEDIATE"), path);
    // BEGIN stays outside the try, for when it fails there is nothing to roll back. COMMIT is
    // inside, because a commit that fails as busy leaves the transaction open.
    try {
        body();
        exec(connection, QStringLiteral("COMMIT"), path);
    } catch (...) {
        // The result is not looked at, so that the error that broke the transaction is the one the
        // caller gets.
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        throw;
    }
}

// Fixed width with the largest unit first, so comparing two texts compares the times. The date
// limits and ORDER BY finished in the queries depend on this.
const QString kTimeFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

// The journal holds names, marks and the teacher password's hash: its folders are the user's
// alone (0700), and so is the file (0600), whose journal and WAL files SQLite makes alike.
void makeFolder(const QString& folder) {
    // A folder already there keeps the permissions it has.
    if (QFileInfo(folder).isDir())
        return;
    const QString parent = QFileInfo(folder).absolutePath();
    // The missing parents are made first, from the top down. The root is its own parent, which
    // ends the recursion.
    if (parent != folder)
        makeFolder(parent);
    const QByteArray name = QFile::encodeName(folder);
    // EEXIST is no failure: another program may have made the folder since the check above.
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        throw JournalError(errno == EACCES || errno == EROFS ? JournalError::ReadOnly
                                                             : JournalError::CannotOpen,
                           QStringLiteral("Не удаётся создать папку журнала: %1.").arg(folder));
    ::chmod(name.constData(), 0700);
}

// Makes the empty file before SQLite opens it, so it is private from the start; left to SQLite,
// its permissions would depend on the umask. SQLite takes an empty file as a new database. O_EXCL
// makes the call create a file or fail, and a file that another program made in the meantime is
// simply used.
void createPrivateFile(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::fchmod(fd, 0600);
        ::close(fd);
        return;
    }
    if (errno == EEXIST)
        return;
    // When either the file or its folder refuses writing, the message says which; any other cause
    // gets the general one below.
    if (auto why = readOnly(path))
        throw *why;
    throw JournalError(JournalError::CannotOpen, QStringLiteral("Не удаётся создать журнал: %1.").arg(path));
}

} // namespace

SqliteJournal::SqliteJournal(const QString& path, int busyTimeoutMs)
    : path_(path), connection_(nextConnectionName()) {
    const QFileInfo file(path);
    // Has to be asked before createPrivateFile(), after which the file exists in either case. The
    // answer also decides whether the pages are checked below.
    createdNew_ = !file.exists();
    makeFolder(file.absolutePath());
    if (createdNew_)
        createPrivateFile(path);
    {
        // This handle lives only inside the block: removeDatabase() expects no QSqlDatabase of
        // that name to be still in use, and the code after the block may have to call it.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
        if (!db.isValid())
            throw JournalError(JournalError::CannotOpen,
                               QStringLiteral("Нет драйвера SQLite для журнала (пакет libqt6sql6-sqlite)."));
        db.setDatabaseName(path);
        // Connect options are read when the connection opens, so they come before open(). The
        // timeout is how many milliseconds SQLite keeps trying a locked file before it reports it
        // busy.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
        if (!db.open()) {
            // The error is built while db can still give it; then db is emptied, so that no handle
            // remains when the connection is removed.
            const JournalError error = failure(db.lastError(), path);
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(connection_);
            throw error;
        }
    }
    try {
        // A rollback journal synced at every commit: what was committed survives a crash.
        exec(connection_, QStringLiteral("PRAGMA synchronous = FULL"), path);
        // Reading the schema is what finds a file that is not a journal, before anything is written;
        // a damaged page of the records is found by the quick check of every page.
        exec(connection_, QStringLiteral("SELECT count(*) FROM sqlite_master"), path);
        // A file just made has no pages to check. For the others the check reads the whole file,
        // so opening takes longer as the journal grows.
        if (!createdNew_) {
            QSqlQuery check(QSqlDatabase::database(connection_, false));
            if (!check.exec(QStringLiteral("PRAGMA quick_check")))
                throw failure(check.lastError(), path);
            // A sound file gives the single row "ok" and a damaged one gives rows describing the
            // damage, so the first row is enough.
            if (!check.next() || check.value(0).toString() != QLatin1String("ok"))
                throw JournalError(JournalError::Corrupt, corruptMessage(path));
        }
        // Counting first lets a journal that has both tables open without asking for the write
        // lock.
        QSqlQuery existing =
            prepared(connection_,
                     QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name "
                                    "IN ('attempts', 'settings')"),
                     path);
        run(existing, path);
        existing.next();
        const int tables = existing.value(0).toInt();
        // The read ends before the write begins: a connection still reading cannot wait for the lock.
        existing.finish();
        if (tables < 2) {
            // IF NOT EXISTS matters even after the count: another program may create the tables
            // before this one gets the lock. It also covers a file holding just one of the two.
            inTransaction(connection_, path, [&] {
                // The table is made without record_id, class and computer. addRecordColumns()
                // below adds them to a new file just as to an old one, so there is one path to the
                // full table.
                exec(connection_,
                     QStringLiteral("CREATE TABLE IF NOT EXISTS attempts ("
                                    " id INTEGER PRIMARY KEY,"
                                    " student TEXT NOT NULL,"
                                    " finished TEXT NOT NULL,"
                                    " medium TEXT NOT NULL,"
                                    " anode TEXT NOT NULL,"
                                    " cathode TEXT NOT NULL,"
                                    " couple_right INTEGER NOT NULL,"
                                    " reactions_right INTEGER NOT NULL,"
                                    " coefficients_right INTEGER NOT NULL,"
                                    " overall_right INTEGER NOT NULL,"
                                    " product_right INTEGER NOT NULL,"
                                    " mark INTEGER NOT NULL CHECK (mark BETWEEN 2 AND 5))"),
                     path);
                exec(connection_,
                     QStringLiteral(
                         "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT NOT NULL)"),
                     path);
            });
        }
        addRecordColumns();
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the connection is
        // closed and removed here.
        QSqlDatabase::database(connection_, false).close();
        QSqlDatabase::removeDatabase(connection_);
        throw;
    }
}

// Journals written before records had ids, classes and computers, or before the final test was
// recorded, get what they lack; the attempts already there keep every value they had.
void SqliteJournal::addRecordColumns() {
    QSqlQuery columns =
        prepared(connection_, QStringLiteral("SELECT name FROM pragma_table_info('attempts')"), path_);
    run(columns, path_);
    QStringList have;
    while (columns.next())
        have << columns.value(0).toString();
    QSqlQuery tables = prepared(connection_,
                                QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND "
                                               "name IN ('final_tests', 'class_lists', 'name_aliases')"),
                                path_);
    run(tables, path_);
    tables.next();
    const bool tablesThere = tables.value(0).toInt() == 3;
    // The reads end before the write begins: a connection still reading cannot wait for the lock.
    columns.finish();
    tables.finish();
    // These names go into the SQL text itself, since a column name cannot be bound as a value;
    // they come from this fixed list alone.
    static const char* const added[] = {"record_id", "class", "computer"};
    QStringList missing;
    for (const char* column : added)
        if (!have.contains(QLatin1String(column)))
            missing << QLatin1String(column);
    // A journal that has everything leaves here without writing. Whatever is added to the
    // transaction below needs a sign of its own in this test, or journals that already pass it
    // will not receive the addition.
    if (missing.isEmpty() && tablesThere)
        return;
    inTransaction(connection_, path_, [&] {
        // SQLite adds a NOT NULL column only with a default that is not NULL. The empty text then
        // stands as the id, class and computer of the attempts already there.
        for (const QString& column : missing)
            exec(connection_,
                 QStringLiteral("ALTER TABLE attempts ADD COLUMN %1 TEXT NOT NULL DEFAULT ''").arg(column),
                 path_);
        exec(connection_,
             QStringLiteral("CREATE TABLE IF NOT EXISTS final_tests ("
                            " record_id TEXT PRIMARY KEY,"
                            " student TEXT NOT NULL,"
                            " class TEXT NOT NULL,"
                            " computer TEXT NOT NULL,"
                            " started TEXT NOT NULL,"
                            " finished TEXT NOT NULL,"
                            " answers TEXT NOT NULL,"       // the chosen options, comma-separated
                            " right_answers TEXT NOT NULL," // 1 or 0 for each question, comma-separated
                            " right_count INTEGER NOT NULL,"
                            " mark INTEGER NOT NULL CHECK (mark BETWEEN 2 AND 5))"),
             path_);
        // Attempts written before they had ids keep an empty one, which is never a duplicate.
        exec(connection_,
             QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS attempts_record_id ON attempts (record_id) "
                            "WHERE record_id <> ''"),
             path_);
        // Serves finalTestResults(), which both limits and orders by the finishing time.
        exec(connection_,
             QStringLiteral("CREATE INDEX IF NOT EXISTS final_tests_finished ON final_tests (finished)"),
             path_);
        // The teacher's lists, a row per listed student in the list's order, and the typed names
        // attached to listed students. A class or name is found by its key, worked out here.
        exec(connection_,
             QStringLiteral("CREATE TABLE IF NOT EXISTS class_lists (class TEXT NOT NULL, position INTEGER "
                            "NOT NULL, student TEXT NOT NULL, PRIMARY KEY (class, position))"),
             path_);
        exec(connection_,
             QStringLiteral("CREATE TABLE IF NOT EXISTS name_aliases (class TEXT NOT NULL, typed TEXT NOT "
                            "NULL, student TEXT NOT NULL, PRIMARY KEY (class, typed))"),
             path_);
    });
}

// Looks at the file and folder afresh on each call and writes nothing; an empty result means both
// can be written.
std::optional<JournalError> SqliteJournal::writeProblem() const {
    return readOnly(path_);
}

// Replaces the timeout given to the constructor, for this connection only. With 0 SQLite does not
// wait, and a locked file is reported at once.
void SqliteJournal::setBusyTimeout(int busyTimeoutMs) {
    exec(connection_, QStringLiteral("PRAGMA busy_timeout = %1").arg(busyTimeoutMs), path_);
}

SqliteJournal::~SqliteJournal() {
    // The handle is a temporary that is gone by the end of this statement, so none is left when
    // the next one removes the connection.
    QSqlDatabase::database(connection_, false).close();
    QSqlDatabase::removeDatabase(connection_);
}

void SqliteJournal::add(const Attempt& a) {
    inTransaction(connection_, path_, [&] {
        // Adding an attempt again under the same id changes nothing and is no error, so a caller
        // may repeat an add. DO NOTHING covers uniqueness only: a mark outside 2 to 5 still fails
        // the table's CHECK and throws.
        QSqlQuery insert = prepared(
            connection_,
            QStringLiteral("INSERT INTO attempts (student, finished, medium, anode, cathode, "
                           "couple_right, reactions_right, coefficients_right, overall_right, "
                           "product_right, mark, record_id, class, computer) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING"),
            path_);
        // Values are bound by position, fourteen in the order of the column list above: five
        // texts, the five steps, the mark, then id, class and computer.
        insert.addBindValue(text(a.student));
        insert.addBindValue(a.finished.toString(kTimeFormat));
        insert.addBindValue(text(a.medium));
        insert.addBindValue(text(a.anode));
        insert.addBindValue(text(a.cathode));
        for (const bool right : a.rightFirstTime)
            insert.addBindValue(right ? 1 : 0);
        insert.addBindValue(a.mark);
        insert.addBindValue(a.id);
        insert.addBindValue(text(a.className));
        insert.addBindValue(text(a.computer));
        run(insert, path_);
    });
}

namespace {

// Gives one of two parallel texts. Answers of option 2 (right) and option 0 (wrong) begin "2,0"
// for the chosen options and "1,0" for the rights; finalTestResults() pairs them again by
// position.
QString joined(const std::array<FinalAnswer, kFinalQuestions>& answers, bool rights) {
    QStringList parts;
    for (const FinalAnswer& answer : answers)
        parts << QString::number(rights ? int(answer.right) : answer.chosen);
    return parts.join(QLatin1Char(','));
}

} // namespace

void SqliteJournal::add(const FinalTestResult& r) {
    inTransaction(connection_, path_, [&] {
        // record_id is the primary key, so a test added a second time is passed over and the row
        // stored first stays as it was.
        QSqlQuery insert =
            prepared(connection_,
                     QStringLiteral("INSERT OR IGNORE INTO final_tests (record_id, student, class, computer, "
                                    "started, finished, answers, right_answers, right_count, mark) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     path_);
        insert.addBindValue(r.id);
        insert.addBindValue(text(r.student));
        insert.addBindValue(text(r.className));
        insert.addBindValue(text(r.computer));
        insert.addBindValue(r.started.toString(kTimeFormat));
        insert.addBindValue(r.finished.toString(kTimeFormat));
        insert.addBindValue(joined(r.answers, false));
        insert.addBindValue(joined(r.answers, true));
        insert.addBindValue(r.rightCount);
        insert.addBindValue(r.mark);
        run(insert, path_);
    });
}

std::vector<FinalTestResult> SqliteJournal::finalTestResults(const Filter& filter) const {
    // Without a first date the limit is "0000", a text that sorts before ordinary times.
    const QString from =
        filter.from ? filter.from->startOfDay().toString(kTimeFormat) : QStringLiteral("0000");
    // The limit is the start of the following day, compared with <, so the last day is included
    // whole: for 10 May it is 11 May at 00:00:00, and a test finished on 10 May at 23:59:59 is
    // found.
    const QString to =
        filter.to ? filter.to->addDays(1).startOfDay().toString(kTimeFormat) : QStringLiteral("9999");
    QSqlQuery query =
        prepared(connection_,
                 QStringLiteral("SELECT record_id, student, class, computer, started, finished, "
                                "answers, right_answers, right_count, mark FROM final_tests "
                                "WHERE finished >= ? AND finished < ? ORDER BY finished, rowid"),
                 path_);
    query.addBindValue(from);
    query.addBindValue(to);
    run(query, path_);
    std::vector<FinalTestResult> found;
    while (query.next()) {
        // The numbers below are positions in the SELECT list, so a column added there belongs at
        // its end or shifts them all.
        FinalTestResult r;
        r.id = query.value(0).toString();
        r.student = query.value(1).toString();
        r.className = query.value(2).toString();
        r.computer = query.value(3).toString();
        r.started = QDateTime::fromString(query.value(4).toString(), kTimeFormat);
        r.finished = QDateTime::fromString(query.value(5).toString(), kTimeFormat);
        const QStringList chosen = query.value(6).toString().split(QLatin1Char(','));
        const QStringList rights = query.value(7).toString().split(QLatin1Char(','));
        // The shortest of the three lengths ends the loop, so a row with fewer answers leaves the
        // other questions as FinalTestResult initialises them.
        for (int q = 0; q < kFinalQuestions && q < chosen.size() && q < rights.size(); ++q)
            r.answers[static_cast<size_t>(q)] = {chosen[q].toInt(), rights[q] == QLatin1String("1")};
        r.rightCount = query.value(8).toInt();
        r.mark = query.value(9).toInt();
        if (matches(r, filter))
            found.push_back(r);
    }
    // next() returns false both at the end of the rows and on an error. Without this check a read
    // broken off halfway would pass for a complete list.
    if (query.lastError().isValid())
        throw failure(query.lastError(), path_);
    return found;
}

std::vector<Attempt> SqliteJournal::attempts(const Filter& filter) const {
    // The dates are compared in SQL; the name in Qt, which folds the case of Cyrillic letters too.
    const QString from =
        filter.from ? filter.from->startOfDay().toString(kTimeFormat) : QStringLiteral("0000");
    const QString to =
        filter.to ? filter.to->addDays(1).startOfDay().toString(kTimeFormat) : QStringLiteral("9999");
    // Each name brings its own comma, the last included, because the text is placed directly
    // before "mark" in the SELECT.
    QString columns;
    for (const char* column : kStepColumns)
        columns += QLatin1String(column) + QLatin1Char(',');
    QSqlQuery query = prepared(
        connection_,
        QStringLiteral("SELECT student, finished, medium, anode, cathode, %1 mark, record_id, class, "
                       "computer FROM attempts "
                       "WHERE finished >= ? AND finished < ? "
                       "ORDER BY finished, id")
            .arg(columns),
        path_);
    query.addBindValue(from);
    query.addBindValue(to);
    run(query, path_);
    // The students who took the final test in the class asked for, or are on its list, for the
    // attempts without one.
    QSet<QString> classStudents;
    // An attempt may carry no class of its own, so a filter by class needs another way to tell
    // whose it is. The set stays empty, and is not consulted, when no class is asked for.
    if (!filter.className.trimmed().isEmpty()) {
        Filter inClass;
        // Only the class is carried over, not the dates: a final test taken outside the period
        // asked for still ties the student to the class.
        inClass.className = filter.className;
        for (const FinalTestResult& result : finalTestResults(inClass))
            classStudents.insert(nameKey(result.student));
        for (const QString& key : listedKeys(*this, filter.className))
            classStudents.insert(key);
    }
    std::vector<Attempt> found;
    while (query.next()) {
        Attempt a;
        a.student = query.value(0).toString();
        a.finished = QDateTime::fromString(query.value(1).toString(), kTimeFormat);
        a.medium = query.value(2).toString();
        a.anode = query.value(3).toString();
        a.cathode = query.value(4).toString();
        for (int step = 0; step < kJudgedSteps; ++step)
            a.rightFirstTime[step] = query.value(5 + step).toInt() != 0;
        // The columns after the steps are counted from kJudgedSteps: with five steps the mark is
        // column 10, the id 11, the class 12 and the computer 13.
        a.mark = query.value(5 + kJudgedSteps).toInt();
        a.id = query.value(6 + kJudgedSteps).toString();
        a.className = query.value(7 + kJudgedSteps).toString();
        a.computer = query.value(8 + kJudgedSteps).toString();
        // Drops an attempt without a class unless its student's key is in the set. One that names
        // a class goes straight to matches(), as does one that passes here.
        if (a.className.isEmpty() && !filter.className.trimmed().isEmpty() &&
            !classStudents.contains(nameKey(a.student)))
            continue;
        if (matches(a, filter))
            found.push_back(a);
    }
    if (query.lastError().isValid())
        throw failure(query.lastError(), path_);
    return found;
}

std::vector<ClassList> SqliteJournal::classLists() const {
    // The order matters twice: rows of one class come together, so the loop can start a new list
    // whenever the class changes, and position restores the order of the students. A class with no
    // rows does not appear at all.
    QSqlQuery query =
        prepared(connection_,
                 QStringLiteral("SELECT class, student FROM class_lists ORDER BY class, position"), path_);
    run(query, path_);
    std::vector<ClassList> lists;
    while (query.next()) {
        const QString className = query.value(0).toString();
        if (lists.empty() || lists.back().className != className)
            lists.push_back({className, {}});
        lists.back().students << query.value(1).toString();
    }
    return lists;
}

void SqliteJournal::setClassList(const ClassList& list) {
    // Replaces the whole list of a class. Spellings are compared by classKey(), which SQL cannot
    // do, so the stored spellings with the same key are gathered first and then deleted by their
    // exact text. An empty list of students therefore removes the class.
    const QString key = classKey(list.className);
    std::vector<QString> same;
    for (const ClassList& kept : classLists())
        if (classKey(kept.className) == key)
            same.push_back(kept.className);
    inTransaction(connection_, path_, [&] {
        // The old rows go first, since the new ones count positions from 0 again and would meet
        // them on the primary key. Both steps share a transaction, so a failure keeps the old
        // list.
        for (const QString& className : same) {
            QSqlQuery remove =
                prepared(connection_, QStringLiteral("DELETE FROM class_lists WHERE class = ?"), path_);
            remove.addBindValue(className);
            run(remove, path_);
        }
        for (int position = 0; position < list.students.size(); ++position) {
            QSqlQuery insert = prepared(
                connection_,
                QStringLiteral("INSERT INTO class_lists (class, position, student) VALUES (?, ?, ?)"), path_);
            // Spaces at the ends are dropped and runs of them become one, so "  10   A " is stored
            // as "10 A".
            insert.addBindValue(text(list.className.simplified()));
            insert.addBindValue(position);
            insert.addBindValue(text(list.students[position]));
            run(insert, path_);
        }
    });
}

std::vector<NameAlias> SqliteJournal::aliases() const {
    // The columns are selected in the order of NameAlias's fields, which the loop fills by
    // position.
    QSqlQuery query = prepared(
        connection_, QStringLiteral("SELECT class, typed, student FROM name_aliases ORDER BY class, typed"),
        path_);
    run(query, path_);
    std::vector<NameAlias> found;
    while (query.next())
        found.push_back({query.value(0).toString(), query.value(1).toString(), query.value(2).toString()});
    return found;
}

void SqliteJournal::removeRecords(const QStringList& ids) {
    inTransaction(connection_, path_, [&] {
        // An id does not tell which kind of record it names, so both tables are tried. An id found
        // in neither deletes nothing and is no error.
        for (const char* table : {"final_tests", "attempts"}) {
            QSqlQuery remove = prepared(
                connection_, QStringLiteral("DELETE FROM %1 WHERE record_id = ?").arg(QLatin1String(table)),
                path_);
            // One prepared statement serves all the ids of a table: after each run binding starts
            // again at the first placeholder.
            for (const QString& id : ids) {
                // A record of an older journal has no id, and is not named by one.
                if (id.isEmpty())
                    continue;
                remove.addBindValue(id);
                run(remove, path_);
            }
        }
    });
}

void SqliteJournal::setAlias(const NameAlias& alias) {
    // Aliases are compared by the keys of class and typed name, so a new one replaces those that
    // differ only in spelling. They are read before the transaction, and deleted by the text they
    // were stored with.
    std::vector<NameAlias> same;
    for (const NameAlias& kept : aliases())
        if (classKey(kept.className) == classKey(alias.className) &&
            nameKey(kept.typed) == nameKey(alias.typed))
            same.push_back(kept);
    inTransaction(connection_, path_, [&] {
        for (const NameAlias& kept : same) {
            QSqlQuery remove = prepared(
                connection_, QStringLiteral("DELETE FROM name_aliases WHERE class = ? AND typed = ?"), path_);
            remove.addBindValue(kept.className);
            remove.addBindValue(kept.typed);
            run(remove, path_);
        }
        // An empty student means the alias is only taken away. This return leaves the lambda
        // alone, so inTransaction() still commits the deletions.
        if (alias.student.isEmpty())
            return;
        QSqlQuery insert = prepared(
            connection_, QStringLiteral("INSERT INTO name_aliases (class, typed, student) VALUES (?, ?, ?)"),
            path_);
        insert.addBindValue(text(alias.className.simplified()));
        insert.addBindValue(text(alias.typed));
        insert.addBindValue(text(alias.student));
        run(insert, path_);
    });
}

QString SqliteJournal::teacherPasswordHash() const {
    QSqlQuery query =
        prepared(connection_, QStringLiteral("SELECT value FROM settings WHERE key = ?"), path_);
    query.addBindValue(QStringLiteral("teacher_password"));
    run(query, path_);
    // An empty text means that no password has been set.
    return query.next() ? query.value(0).toString() : QString();
}

void SqliteJournal::setTeacherPasswordHash(const QString& hash) {
    inTransaction(connection_, path_, [&] {
        // The key is the table's primary key, so OR REPLACE keeps a single row and a new hash
        // takes the place of the old.
        QSqlQuery query = prepared(
            connection_, QStringLiteral("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)"), path_);
        query.addBindValue(QStringLiteral("teacher_password"));
        query.addBindValue(hash);
        run(query, path_);
    });
}

QString defaultJournalPath() {
    // Qt builds this folder from the organization and application names, so they must be set
    // before the call, and programs with different names get different journals. Nothing is
    // created here; the constructor makes the folder.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/journal.sqlite");
}

} // namespace journal

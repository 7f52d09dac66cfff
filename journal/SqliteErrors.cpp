/*
 * Sorts SQLite's numeric error codes into the kinds of JournalError.
 */
#include "SqliteErrors.h"

#include <QSqlError>

namespace journal {

JournalError::Kind sqliteErrorKind(const QSqlError& error) {
    bool ok = false;
    // The low byte of an extended code is its primary code: 261 & 0xff is 5, so it counts as busy.
    // Text that is not a number clears ok.
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    if (!ok)
        return JournalError::Other;
    switch (code) {
    case 5: // SQLITE_BUSY
    case 6: // SQLITE_LOCKED
        return JournalError::Locked;
    case 8: // SQLITE_READONLY
        return JournalError::ReadOnly;
    case 11: // SQLITE_CORRUPT
    case 26: // SQLITE_NOTADB
        return JournalError::Corrupt;
    case 13: // SQLITE_FULL
        return JournalError::DiskFull;
    case 14: // SQLITE_CANTOPEN
        return JournalError::CannotOpen;
    default:
        return JournalError::Other;
    }
}

} // namespace journal

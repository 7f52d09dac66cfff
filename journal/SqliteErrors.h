#pragma once

#include "Journal.h"

class QSqlError;

namespace journal {

// What an SQLite error means for the one who wrote: a file busy with another program, one that
// cannot be written, a damaged one, a full disk; from SQLite's primary result code.
JournalError::Kind sqliteErrorKind(const QSqlError& error);

} // namespace journal

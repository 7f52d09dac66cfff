#pragma once

#include "journal/Journal.h"

#include <QString>

#include <memory>

namespace trainer {

// The journal this computer keeps, or why there is none: the student practises either way.
struct OpenedJournal {
    std::unique_ptr<journal::Journal> journal;
    QString problem; // for the student and teacher; empty when all is well
};

// Opens the journal at `path`. A journal that was there before and has gone is reported, so that
// nobody takes the new, empty one for the old.
OpenedJournal openJournal(const QString& path);

} // namespace trainer

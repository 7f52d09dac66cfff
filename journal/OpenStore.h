#pragma once

#include "Journal.h"
#include "Settings.h"

#include <QString>

#include <memory>

namespace journal {

class ServerJournal;

// The journal a student's program writes to, as the settings choose it, or why there is none
// (the settings' own problems are the caller's to tell).
struct OpenedStore {
    std::unique_ptr<Journal> journal;
    ServerJournal* server = nullptr; // the same journal, when it is on a server
    QString problem;                 // for the student and teacher; empty when all is well
};

OpenedStore openStudentJournal(const Settings& settings, const QString& sqlitePath,
                               const QString& outboxPath);

// Where both programs keep the journal on this computer, whichever of them runs.
QString localJournalPath();

} // namespace journal

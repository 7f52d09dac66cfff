#pragma once

#include "OpenJournal.h"

#include "journal/ServerJournal.h"
#include "journal/Settings.h"

#include <memory>

namespace trainer {

// The journal journal.ini chooses: the file on this computer, or the school's server reached
// through the outbox, whose courier sends it a few seconds after start, about every minute and
// as soon as an attempt is written.
struct ConfiguredJournal {
    std::unique_ptr<journal::ServerJournal> server; // when the journal is on a server
    std::unique_ptr<JournalAccess> access;
    QString problem; // what to tell at start: the settings' problems first; empty when all is well
};

ConfiguredJournal openConfiguredJournal(const journal::Settings& settings);
// Tells the problem found at start, if any, once the program's event loop runs: the courier is
// going by then, and the message box holds up nothing but the student.
void tellAtStart(const ConfiguredJournal& configured);

} // namespace trainer

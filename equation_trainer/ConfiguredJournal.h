#pragma once

#include "OpenJournal.h"

#include "journal/Courier.h"
#include "journal/ServerJournal.h"
#include "journal/Settings.h"

#include <memory>

namespace trainer {

// The journal journal.ini chooses: the file on this computer, or the school's server reached
// through the outbox, with the courier that sends the outbox a few seconds after start and every
// minute.
struct ConfiguredJournal {
    std::unique_ptr<journal::ServerJournal> server; // when the journal is on a server
    std::unique_ptr<JournalAccess> access;
    std::unique_ptr<journal::Courier> courier;
    QString problem; // what to tell at start: the settings' problems first; empty when all is well
};

ConfiguredJournal openConfiguredJournal(const journal::Settings& settings);

} // namespace trainer

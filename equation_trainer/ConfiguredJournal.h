#pragma once

#include "OpenJournal.h"

#include "journal/Courier.h"
#include "journal/Settings.h"

#include <memory>

namespace trainer {

// The journal journal.ini chooses: the file on this computer, or the school's server reached
// through the outbox, with the courier that sends the outbox a few seconds after start and every
// minute. The settings' own problems come first in the message.
struct ConfiguredJournal {
    OpenedJournal opened;
    std::unique_ptr<journal::Courier> courier;
};

ConfiguredJournal openConfiguredJournal(const journal::Settings& settings);

} // namespace trainer

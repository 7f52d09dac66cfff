#pragma once

namespace trainer {

// A termination request from the system (SIGTERM at shutdown, SIGINT, SIGHUP) ends the event loop
// as closing the window does, so the program leaves its journal closed and exits with 0. Call once,
// after the application object exists.
void quitOnTerminationSignals();

} // namespace trainer

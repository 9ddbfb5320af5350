#pragma once
// The end of the user's session: a log-out or shut-down ends the program with
// SIGTERM or SIGHUP, or asks it through the session manager to save its data.

#include <functional>

namespace kovr {

// On SIGTERM or SIGHUP: calls save once, on the main thread, then quits the
// application (the handlers only wake the event loop). On the session
// manager's request to commit data: calls save and goes on running, as the
// log-out may still be cancelled. Call once the main window exists.
void InstallSessionEnd(std::function<void()> save);

} // namespace kovr

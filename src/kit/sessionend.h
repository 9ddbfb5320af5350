#pragma once
// The end of the user's session: a log-out or shut-down ends the program with
// SIGTERM or SIGHUP (often both, one after the other), Ctrl+C in the terminal
// that started it with SIGINT, or the session manager asks it to save its data.

#include <functional>

namespace kovr {

struct SessionEndHandlers {
    // The program is about to end: saves what closing the window would.
    std::function<void()> End;
    // The session manager asks for the data; the program goes on running, as
    // the log-out may still be cancelled.
    std::function<void()> CommitData;
};

// On SIGTERM, SIGHUP or SIGINT: calls End once, on the main thread, then
// leaves every event loop running, a modal window's included, so that the
// program ends whatever is open. The handlers stay in place until the
// process has ended: a later signal ends it again without a second save.
// The session manager's end of the session, and any other quit of the
// application, ends it the same way. Call once the main window exists.
void InstallSessionEnd(SessionEndHandlers handlers);

} // namespace kovr

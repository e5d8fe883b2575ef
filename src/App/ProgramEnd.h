#pragma once

#include <functional>

// How the program ends when asked to (the Quit action, a termination signal, the end of the
// desktop session, a production start's request to make way): a running recording is stopped and
// saved first, then the shutdown sequence runs at once and every event loop ends, the nested one
// of an open question among them. No window is asked to close: an editor's unsaved-changes
// question would keep the process alive; the shutdown keeps those edits as sessions instead.
// GUI thread.
namespace ProgramEnd {

// The shutdown sequence to run; main() installs the delegate's for the life of its event loop.
void setShutdown(std::function<void()> shutdown);

// Runs first whenever an end is asked for, before a recording is stopped; main() gives up the
// program's instance there.
void setOnRequest(std::function<void()> onRequest);

// Ends the program as above. Without a shutdown installed only the event loops end.
void request();

}  // namespace ProgramEnd

#pragma once

#include <functional>

// Work the end of the process owes while the application object still exists. An owner that
// outlives it (a process singleton, an object parented to the application) deletes its windows
// here: a widget deleted once the application object is gone crashes. GUI thread.
namespace ApplicationEnd {

// Queues `work` for finish(); the last queued runs first.
void add(std::function<void()> work);

// Runs the queued work once and forgets it; main() calls it when the event loop has ended, before
// the application object is destroyed. Work queued meanwhile runs too.
void finish();

}  // namespace ApplicationEnd

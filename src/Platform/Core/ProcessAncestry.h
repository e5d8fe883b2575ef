#pragma once

#include <QString>

#include <optional>

#include <sys/types.h>

// What the kernel says of a process (/proc/PID/stat and /proc/PID/status). A process that is gone
// or unreadable has no record: it counts as not traced and started by nobody of interest.
namespace ProcessAncestry {

struct ProcessRecord {
    pid_t parent = 0;
    QString commandName;  // the kernel's short name (at most 15 bytes)
    pid_t tracer = 0;     // the tracing process (a debugger), 0 when none
};

std::optional<ProcessRecord> record(pid_t pid);

// Whether a debugger (any tracer) is attached to the process.
bool isBeingTraced(pid_t pid);

// Whether the process or one of its four nearest ancestors is a test program of this project
// ("dz_tests_…") or CTest: the walk stops at the init process.
bool isStartedByTestPrograms(pid_t pid);

} // namespace ProcessAncestry

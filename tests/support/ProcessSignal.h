#pragma once

#include <QProcess>

#include <signal.h>
#include <sys/types.h>

// Sends `signal` to the program `process` runs; false, sending nothing, when none runs: a process
// that ended (or never started) has no id, and kill() with 0 would signal the test's whole
// process group, the test runner and its session with it.
inline bool signalProcess(const QProcess& process, int signal)
{
    const qint64 pid = process.processId();
    return pid > 0 && ::kill(pid_t(pid), signal) == 0;
}

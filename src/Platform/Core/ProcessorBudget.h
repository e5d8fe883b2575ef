#pragma once

#include <QByteArrayView>

#include <optional>

// The processors the process may keep busy: those of its affinity mask (sched_getaffinity),
// fewer where its cgroup (v2) or one above it caps its CPU time ("cpu.max": a quota of 1.5
// periods counts as 2). At least 1. Sizes the thread pools of CPU work; asked again each call,
// as the affinity may change. Any thread.
int usableProcessorCount();

// The processors a cgroup v2 "cpu.max" allows ("150000 100000": 2, rounded up); none for "max"
// or text that is not a quota.
std::optional<int> cgroupQuotaProcessors(QByteArrayView cpuMax);

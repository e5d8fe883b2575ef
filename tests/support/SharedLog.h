#pragma once

#include <QStringList>

// The lines the process's shared logger has written today, after waiting for its queue.
// Tests run with a scratch home, so these are the test's own entries.
QStringList sharedLogLines();

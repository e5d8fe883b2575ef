#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <functional>

// Runs the GUI thread's events until `condition` holds; false when `timeoutMs` ran out first.
// `condition` is tested at least every `pollMs` (also when set by another thread without an event).
inline bool waitFor(const std::function<bool()>& condition, int timeoutMs = 5000, int pollMs = 20)
{
    QDeadlineTimer deadline(timeoutMs);
    QTimer wake;  // WaitForMoreEvents returns at least this often
    wake.start(pollMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

#pragma once

#include "Platform/Core/UserDefaults.h"
#include "Services/Diagnostics/CrashSentinel.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QStringList>
#include <QTemporaryDir>

// A logger of the test's own over a temporary folder, so what a test reads is only what the
// objects it built have logged, alone or with every other test in one process.
class TestLogger {
public:
    TestLogger();

    DiagnosticLogger& logger() { return m_logger; }
    DiagnosticLogger* operator->() { return &m_logger; }
    operator DiagnosticLogger&() { return m_logger; }

    // Every line written so far, after waiting for the logger's queue.
    QStringList lines();

private:
    QTemporaryDir m_dir;
    UserDefaults m_defaults{QString()};
    CrashSentinel m_sentinel{m_defaults};
    DiagnosticLogger m_logger;
};

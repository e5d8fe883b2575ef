#pragma once

#include <QStringView>

#include <array>
#include <optional>

// Severity of a log entry. Levels carry no order: every level is written.
enum class DiagnosticLogLevel { debug, info, warning, error, crash };

struct DiagnosticLogLevelInfo {
    DiagnosticLogLevel level;
    QStringView raw;  // the code written in the log line
};

inline constexpr std::array kDiagnosticLogLevels{
    DiagnosticLogLevelInfo{DiagnosticLogLevel::debug, u"DBG"},
    DiagnosticLogLevelInfo{DiagnosticLogLevel::info, u"INF"},
    DiagnosticLogLevelInfo{DiagnosticLogLevel::warning, u"WRN"},
    DiagnosticLogLevelInfo{DiagnosticLogLevel::error, u"ERR"},
    DiagnosticLogLevelInfo{DiagnosticLogLevel::crash, u"CRS"},
};

constexpr QStringView toRaw(DiagnosticLogLevel level)
{
    return kDiagnosticLogLevels[static_cast<std::size_t>(level)].raw;
}

// Exact, case-sensitive.
std::optional<DiagnosticLogLevel> diagnosticLogLevelFromRaw(QStringView raw);

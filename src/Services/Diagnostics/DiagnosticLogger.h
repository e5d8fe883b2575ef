#pragma once

#include "Platform/Core/SettingLatin1Key.h"
#include "Services/Diagnostics/DiagnosticContext.h"
#include "Services/Diagnostics/DiagnosticError.h"
#include "Services/Diagnostics/DiagnosticLogCategory.h"
#include "Services/Diagnostics/DiagnosticLogLevel.h"
#include "Services/Diagnostics/DiagnosticsSettings.h"

#include <QDate>
#include <QLatin1StringView>
#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <source_location>

class Clock;
class CrashSentinel;
class SerialQueue;
class UserDefaults;
struct DiagnosticSystemSources;

// The process-wide structured log: one UTF-8 file a day ("vuro_yyyy-MM-dd.txt", local calendar
// day of each entry's time stamp) in the log folder, opened by a session header once per process.
//
// Any thread may log. The call reads the enabled setting, stamps the entry with the clock's time
// and hands it to the logger's own serial queue, which formats and appends it; the caller never
// waits for file work. File, function and line come from the call site:
//   DiagnosticLogger::shared().log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture,
//                                  u"Capture started"_s, {{u"mode"_s, u"area"_s}});
// The line shows the source file's name and the calling function's unqualified name followed by
// "()" (see diagnosticFunctionName()). The logger never fails towards its caller and cannot log
// about itself: an entry whose file cannot be opened is dropped, and the next one tries again.
class DiagnosticLogger {
public:
    // `logDirectory` is created when the first file is opened. `sentinel` answers the header's
    // "Previous crash".
    DiagnosticLogger(QString logDirectory, UserDefaults& defaults, Clock& clock, const CrashSentinel& sentinel);
    DiagnosticLogger(QString logDirectory, UserDefaults& defaults, Clock& clock, const CrashSentinel& sentinel,
                     const DiagnosticSystemSources& sources);
    // Writes what is still queued, then closes the file.
    ~DiagnosticLogger();

    DiagnosticLogger(const DiagnosticLogger&) = delete;
    DiagnosticLogger& operator=(const DiagnosticLogger&) = delete;

    // The process's logger over AppPaths::logs(), the user defaults and the system clock; never
    // destroyed.
    static DiagnosticLogger& shared();

    static constexpr QLatin1StringView enabledKey = latin1Key<DiagnosticsSettingKeys::enabled>;
    static constexpr QLatin1StringView filePrefix{"vuro_"};
    static constexpr QLatin1StringView fileExtension{"txt"};

    // DiagnosticsSettingKeys::enabled, read at each call: on unless it holds the Boolean false.
    bool isEnabled() const;
    QString logDirectory() const { return m_directory; }
    // "vuro_2025-03-07.txt" for that day.
    static QString logFileName(QDate day);

    // When enabled: queues the session header, once per process; screens are read here, so call
    // it on the GUI thread. Call it after CrashSentinel::checkAndReset().
    void startSession();

    void log(DiagnosticLogLevel level, DiagnosticLogCategory category, const QString& message,
             const DiagnosticContext& context = {}, std::source_location where = std::source_location::current());

    // An entry of level error: the message, ": " and the error's description (the separator
    // stays when the message is empty), with the details "domain", "code" and, when the error
    // wraps another, "underlying" set over the caller's.
    template <LoggableError E>
    void logError(DiagnosticLogCategory category, const E& error, const QString& message,
                  const DiagnosticContext& context = {}, std::source_location where = std::source_location::current())
    {
        if (isEnabled())
            logErrorInfo(category, diagnosticErrorInfo(error), message, context, where);
    }

    // Waits until every entry queued so far is in the file; false when `timeout` passed first.
    bool flush(std::chrono::milliseconds timeout = std::chrono::seconds(1));
    // For the termination sequence: writes what is queued and closes the file, waiting at most
    // `timeout`; false when the queue did not finish in time. Later entries reopen the file.
    bool shutdown(std::chrono::milliseconds timeout = std::chrono::seconds(1));

private:
    struct Writer;

    void logErrorInfo(DiagnosticLogCategory category, const DiagnosticErrorInfo& error, const QString& message,
                      const DiagnosticContext& context, std::source_location where);
    void enqueue(DiagnosticLogLevel level, DiagnosticLogCategory category, QString message,
                 QMap<QString, QString> context, std::source_location where);
    void post(std::function<void(Writer&)> task);
    bool waitForQueue(std::chrono::milliseconds timeout, bool close);
    // At process exit, before the static data the writer formats with is destroyed: writes what
    // is queued, drops every later entry and ends the queue's thread (left running only when the
    // writing did not end in time).
    void closeForExit();

    QString m_directory;
    UserDefaults& m_defaults;
    Clock& m_clock;
    const CrashSentinel& m_sentinel;
    bool m_systemClock;
    std::unique_ptr<Writer> m_writer;     // lives on the queue; outlives it
    std::unique_ptr<SerialQueue> m_queue;
    std::atomic<bool> m_closedForExit{false};
};

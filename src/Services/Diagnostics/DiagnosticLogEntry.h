#pragma once

#include "Services/Diagnostics/DiagnosticLogCategory.h"
#include "Services/Diagnostics/DiagnosticLogLevel.h"

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QTime>

// One structured log entry, copied by value from the caller's thread to the logger's queue.
struct DiagnosticLogEntry {
    DiagnosticLogEntry() = default;
    DiagnosticLogEntry(DiagnosticLogLevel level, DiagnosticLogCategory category, QString message,
                       QMap<QString, QString> context, QString file, QString function, qint64 line,
                       QDateTime timestamp);

    QDateTime timestamp;  // the moment of the logging call (millisecond resolution)
    DiagnosticLogLevel level = DiagnosticLogLevel::info;
    DiagnosticLogCategory category = DiagnosticLogCategory::system;
    QString message;
    QString file;      // the call site's source file; only its last path component is written
    QString function;  // the calling function, see diagnosticFunctionName()
    qint64 line = 0;
    QMap<QString, QString> context;  // details; empty when there are none

    // The entry's line, line feed included, for example
    // [14:03:07.512][INF][LIFECYCLE][AppCoordinator.cpp:30:applicationDidFinishLaunching()] App launch sequence started {previousCrash=false}
    // The time is local, in the locale current at first use; nothing in the line is escaped.
    QString toLogLine() const;
    // The same with the timestamp's local time of day already worked out.
    QString toLogLine(QTime localTime) const;
};

// The function text of a call site: the unqualified name of the calling function followed by
// "()", from the compiler's signature (std::source_location::function_name()). Lambdas report the
// function they are written in; operators keep their symbol ("operator==()").
//   "void CaptureEngine::start(int) const"  -> "start()"
//   "CaptureEngine::start(int)::<lambda()>" -> "start()"
QString diagnosticFunctionName(const char* compilerSignature);

#pragma once

#include "Platform/Media/MovieWriter.h"
#include "Services/Recording/RecordingSession.h"

#include <QMap>
#include <QString>

#include <functional>
#include <optional>

class DiagnosticLogger;
class QObject;

// What could be read of a finished recording's file.
struct RecordingOutputFileFacts {
    bool exists = false;
    std::optional<qint64> sizeBytes;
    std::optional<MovieFileFacts> movie;  // none: not readable as a movie
};

// The context of "Recording frame diagnostics": the counters with the drop rate, then what the
// file holds, each key only when it was read.
QMap<QString, QString> recordingFrameDiagnosticsContext(int configuredFps, const RecordingSession::VideoWriteStats& stats,
                                                        const std::optional<QString>& outputPath,
                                                        const RecordingOutputFileFacts& file);

// The file's facts (size, then the movie's tracks through `probe`); blocks on the file.
RecordingOutputFileFacts readRecordingOutputFacts(const QString& path, const MovieFileProbe& probe);

// Logs one "Recording frame diagnostics" entry of a stopped recording (nothing when no frame
// arrived and there is no file). The file is read on a pool thread; `done` then runs on
// `context`'s thread, queued, whether an entry was written or not. `probe` outlives the call.
void logRecordingFrameDiagnostics(DiagnosticLogger& logger, const MovieFileProbe& probe,
                                  std::optional<QString> outputPath, RecordingSession::VideoWriteStats stats,
                                  int configuredFps, QObject* context, std::function<void()> done);

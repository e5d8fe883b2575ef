#pragma once

#include "Services/Recording/RecordingSystemError.h"
#include "Services/Recording/VideoFormat.h"

#include <QFuture>
#include <QString>

#include <atomic>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <system_error>
#include <variant>

class DiagnosticLogger;

// Rewrites a movie with several audio tracks so that it holds one stereo AAC mix of them (48 kHz,
// 192 kbit/s) while its video packets pass through untouched; optionally keeps the multi-track
// file as a hidden copy beside it. A file with fewer than two audio tracks is left alone.
//
// The rewrite goes to a hidden file in the movie's folder, which then takes the movie's place in
// one rename: a failure at any step leaves the given file as it was and removes every temporary
// file of the pass.
namespace RecordingAudioCompatibilityExporter {

struct Result {
    QString outputURL;  // always the given file: a rewritten file takes its place
    int audioTrackCount = 0;
    bool didNormalize = false;
    std::optional<QString> audioSourceURL;  // the multi-track copy, when one was asked for and made
};

class ExportError {
public:
    enum class Kind {
        cannotAddReaderOutput,  // payload "video" or "audio"
        cannotAddWriterInput,   // payload "video" or "audio"
        readerStartFailed,      // payload: the reader's words, or "unknown"
        writerStartFailed,      // payload: the writer's words, or "unknown"
        appendFailed,           // payload "video" or "audio"
        readerFailed,           // payload: the reader's words, "unknown" or "cancelled"
        writerFailed,           // payload: the writer's words, or "unknown"
        missingVideoTrack,
    };

    ExportError(Kind kind, QString payload = {}, std::optional<QString> underlying = std::nullopt)
        : m_kind(kind), m_payload(std::move(payload)), m_underlying(std::move(underlying))
    {
    }

    Kind kind() const { return m_kind; }
    Kind code() const { return m_kind; }
    const QString& payload() const { return m_payload; }
    QString description() const;
    // The library's words where the description names only the stream.
    std::optional<QString> underlying() const { return m_underlying; }

    bool operator==(const ExportError&) const = default;

private:
    Kind m_kind;
    QString m_payload;
    std::optional<QString> m_underlying;
};

// An ExportError, or the error of the file system or the video libraries, passed on unchanged.
class Failure {
public:
    Failure(ExportError error) : m_value(std::move(error)) {}
    Failure(RecordingSystemError error) : m_value(std::move(error)) {}

    const ExportError* exportError() const { return std::get_if<ExportError>(&m_value); }
    const RecordingSystemError* systemError() const { return std::get_if<RecordingSystemError>(&m_value); }

    QString description() const
    {
        return std::visit([](const auto& error) { return QString(error.description()); }, m_value);
    }
    QString domain() const;
    qint64 code() const;
    std::optional<QString> underlying() const
    {
        return std::visit([](const auto& error) { return error.underlying(); }, m_value);
    }

private:
    std::variant<ExportError, RecordingSystemError> m_value;
};

struct Request {
    QString path;
    VideoFormat fileType = VideoFormat::mov;  // the container written
    bool preservesAudioSource = false;        // keep the multi-track file as a hidden copy
    bool appliesMixdownHeadroom = false;      // each track at 1 / n instead of full volume
    // Raised by the caller to end the pass early (a readerFailed "cancelled").
    std::shared_ptr<const std::atomic<bool>> cancelled;
    // The share done, 0 to 1, on the working thread.
    std::function<void(double)> progress;
    // Moves the finished rewrite over the given file; none: rename(2), atomic on one volume.
    std::function<std::error_code(const QString& from, const QString& to)> replaceItem;
};

bool requiresMixDown(int audioTrackCount);
float mixdownInputVolume(int audioTrackCount);
// "." + base + "-audio-compatible-" + a new UUID + "." + extension, in the file's folder.
QString normalizedTemporaryURL(const QString& path);
// "." + base + "-audio-sources-" + a new UUID + "." + extension, in the file's folder.
QString preservedAudioSourceTemporaryURL(const QString& path);

// The whole pass on the calling thread; blocks on the disk and the codecs.
std::expected<Result, Failure> normalizeIfNeededBlocking(const Request& request);
// The pass on a worker thread of its own pool; continue with .then(context, …) for the GUI thread.
QFuture<std::expected<Result, Failure>> normalizeIfNeeded(Request request);

}  // namespace RecordingAudioCompatibilityExporter

// What the stop sequence continues with after the compatibility pass.
struct RecordingAudioNormalizationResult {
    std::optional<QString> outputURL;       // the file the recording continues with
    std::optional<QString> audioSourceURL;  // the hidden multi-track copy, when one was made

    bool operator==(const RecordingAudioNormalizationResult&) const = default;
};

// The recording's pass: a copy kept and headroom applied, the outcome logged (category recording).
// Never fails: when the pass fails the recording goes on with the writer's untouched file. The
// future finishes on a worker thread; `logger` must outlive it.
QFuture<RecordingAudioNormalizationResult>
normalizeRecordingAudioForCompatibilityIfNeeded(const std::optional<QString>& writerURL, VideoFormat videoFormat,
                                                DiagnosticLogger& logger);

#pragma once

#include "Common/VideoEditor/VideoEditorExporterValues.h"
#include "Features/VideoEditor/Services/OriginalReplacement.h"
#include "Features/VideoEditor/Services/VideoEditorExportPlan.h"
#include "Features/VideoEditor/Services/ZoomCompositor.h"
#include "Platform/Media/TranscodePipeline.h"
#include "Services/Recording/RecordingAudioCompatibilityExporter.h"

#include <QFuture>
#include <QString>

#include <concepts>
#include <expected>
#include <functional>
#include <optional>
#include <system_error>
#include <variant>

class DiagnosticLogger;
class MovieFileProbe;
class RecordingMetadataStore;
class SandboxFileAccessing;
class VideoEditorExportJournal;
class VideoEditorState;

// Why an export did not give its file: the error of the step that failed, unchanged.
class VideoEditorExportFailure {
public:
    using Value = std::variant<VideoEditorExporter::ExportError,
                               TranscodeError,
                               RecordingAudioCompatibilityExporter::Failure,  // the sound mix-down of the output
                               ZoomCompositorError,
                               OriginalReplacementError,
                               std::error_code>;  // the final rename over the destination

    template <class E>
        requires std::constructible_from<Value, E>
    VideoEditorExportFailure(E error) : m_value(std::move(error))
    {
    }

    const Value& value() const { return m_value; }
    template <class T> const T* as() const { return std::get_if<T>(&m_value); }

    // The file being written: a failure to write it names that file and its folder.
    void setDestination(QString path) { m_destination = std::move(path); }
    const std::optional<QString>& destination() const { return m_destination; }

    // The user-facing text.
    QString description() const;
    // For the log: the error's type (or errno category) and its case (or value).
    QString domain() const;
    qint64 code() const;
    std::optional<QString> underlying() const;

private:
    Value m_value;
    std::optional<QString> m_destination;
};

// The video editor's export operations (the values they share are in Common).
namespace VideoEditorExporter {

// What the exports work with. The references must outlive every export started with them.
struct Dependencies {
    const TranscodePipeline& pipeline;
    SandboxFileAccessing& fileAccess;
    DiagnosticLogger& logger;
    // What the exported file says of its tracks and frame timing; called on a worker thread.
    const MovieFileProbe& probe;
    // replaceOriginal: the recording metadata forgotten after a swap, and its file operations.
    RecordingMetadataStore& metadataStore;
    ReplacementFileSystem& fileSystem;
    // Lists each run's hidden partial files while it runs.
    const VideoEditorExportJournal& journal;
};

using Outcome = std::expected<void, VideoEditorExportFailure>;
// The share of the export done, 0 to 1; never a final 1 of its own.
using Progress = std::function<void(float)>;

// What an export reads of `state`, now. GUI thread; the state is only read.
VideoEditorExportSnapshot exportSnapshot(VideoEditorState& state);

// Writes the edit of `state` to `destination`: the kept range as a plain transcode (with or
// without sound) or, when zooms, a canvas background, speed changes or custom volumes need it,
// every frame through the zoom compositor; then, unless without sound, the output's sound tracks
// mixed into one. The file is written to a hidden temporary beside the destination and renamed
// over it only when everything succeeded; on a failure the temporary is removed and a file
// already at the destination stays as it was.
//
// Call on the GUI thread: the state is read now; the work runs on a worker thread; `progress` and
// the future's result arrive on the GUI thread. The destination's folder is accessed until the
// future finishes.
QFuture<Outcome> exportTrimmed(const Dependencies& dependencies, VideoEditorState& state, const QString& destination,
                               Progress progress = {});
// The same from a snapshot already taken.
QFuture<Outcome> exportSnapshotTo(const Dependencies& dependencies, VideoEditorExportSnapshot snapshot,
                                  const QString& destination, Progress progress = {});

// Replaces the state's original file by the export of its edit (OriginalReplacement): the export
// goes to a hidden temporary in the original's folder and is swapped in when it succeeded; on a
// failure the original keeps its name and content. GUI thread, as exportTrimmed.
QFuture<Outcome> replaceOriginal(const Dependencies& dependencies, VideoEditorState& state, Progress progress = {});

} // namespace VideoEditorExporter

#pragma once

#include "Services/Recording/RecordingFailure.h"
#include "Services/Recording/VideoFormat.h"
#include "Services/Recording/VideoQuality.h"

#include <QString>

#include <expected>
#include <optional>

class DiagnosticLogger;
class MovieWriterFactory;
class RecordingSession;

// What the engine has fixed for the recording's file before its writer is made.
struct RecordingWriterRequest {
    std::optional<QString> outputPath{};  // the file the writer creates
    VideoFormat format = VideoFormat::mp4;
    VideoQuality quality = VideoQuality::high;
    int fps = 30;
    int width = 0;   // output pixels
    int height = 0;  // output pixels
    bool captureSystemAudio = false;
    bool captureMicrophone = false;
};

// Makes the recording's writer and hands it, its tracks and the expected frame size to `session`:
// a left-over file at the path is removed first; video (HEVC falling back to H.264 when its
// encoder is refused), then system audio, then microphone, so the audio tracks come in that
// order. Fails with a RecordingError or with the factory's own error, unchanged; what was
// already stored stays in the session until its reset(). GUI thread; does not start writing.
std::expected<void, RecordingFailure> setupAssetWriter(RecordingSession& session, MovieWriterFactory& writers,
                                                       DiagnosticLogger& logger, const RecordingWriterRequest& request);

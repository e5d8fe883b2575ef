#pragma once

#include "Services/Recording/RecordingMetadata.h"

#include <QFuture>
#include <QString>

#include <optional>
#include <vector>

class DiagnosticLogger;
class RecordingMetadataStore;

// The recording's multi-track audio source for the video editor: the hidden copy the
// compatibility pass left beside the recording goes into the metadata store, its audio tracks are
// matched with the recorded sources, and a stored file that no recording will refer to is removed.
//
// Call on the GUI thread. The store and the track inspection run on the thread pool (the file may
// be as large as the recording); continue with .then(context, …) for the GUI thread. The store
// and the logger must outlive the futures. Entries have the category recording.
class RecordingAudioSourceStorage {
public:
    RecordingAudioSourceStorage(RecordingMetadataStore& store, DiagnosticLogger& logger)
        : m_store(store), m_logger(logger)
    {
    }

    // The stored file, or none when there was nothing to store or storing failed (logged). The
    // temporary copy is removed on the way out in every case.
    QFuture<std::optional<QString>> storeRecordingAudioSourceIfNeeded(const std::optional<QString>& temporaryCopy);
    // The stored file's audio tracks by ascending track id, paired in order with `roles` (the
    // writer's order); empty without a file or roles, when the file cannot be read or when the
    // counts differ (both logged).
    QFuture<std::vector<RecordingAudioSourceTrack>>
    recordingAudioSourceTracks(const std::optional<QString>& storedFile,
                               const std::vector<RecordingAudioSourceTrackRole>& roles);
    // Removes the stored file; the callers know nothing refers to it. One unlink, any thread.
    void deleteStoredRecordingAudioSourceIfUnused(const std::optional<QString>& storedFile);

private:
    RecordingMetadataStore& m_store;
    DiagnosticLogger& m_logger;
};

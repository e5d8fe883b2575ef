#pragma once

#include "Services/Recording/RecordingMetadata.h"

#include <QString>

#include <expected>
#include <system_error>

// Why the recording metadata store did not do what it was asked.
class RecordingMetadataStoreError {
public:
    enum class Kind {
        notAvailable,  // the store is not built into this version
        fileFailed,    // its folder or a file in it could not be written; `code` is the errno
    };

    static RecordingMetadataStoreError notAvailable() { return {Kind::notAvailable, 0}; }
    static RecordingMetadataStoreError fileFailed(std::error_code ec) { return {Kind::fileFailed, ec.value()}; }

    Kind kind() const { return m_kind; }
    int code() const { return m_code; }
    QString description() const;

    bool operator==(const RecordingMetadataStoreError&) const = default;

private:
    RecordingMetadataStoreError(Kind kind, int code) : m_kind(kind), m_code(code) {}

    Kind m_kind;
    int m_code;
};

// The per-recording metadata (pointer track, audio source) that the video editor reads later by
// the video file's path. Its calls touch the disk: call them off the GUI thread.
class RecordingMetadataStore {
public:
    virtual ~RecordingMetadataStore() = default;

    // Stores `metadata` as the entry of the video at `videoPath` (the entry that already points
    // at it, else a new one).
    virtual std::expected<void, RecordingMetadataStoreError> save(const RecordingMetadata& metadata,
                                                                  const QString& videoPath) = 0;
    // Puts the multi-track file at `fromPath` into the store's "AudioSources" folder under a new
    // UUID name with its extension ("mov" without one) and answers the stored file's path;
    // nothing is stored when it fails. The file at `fromPath` stays where it is.
    virtual std::expected<QString, RecordingMetadataStoreError> storeAudioSource(const QString& fromPath) = 0;

    // The process's store. The metadata subsystem is not built yet, so it answers notAvailable.
    static RecordingMetadataStore& shared();
};

// The store of a build without the metadata subsystem: every call fails with notAvailable.
class UnavailableRecordingMetadataStore final : public RecordingMetadataStore {
public:
    std::expected<void, RecordingMetadataStoreError> save(const RecordingMetadata&, const QString&) override;
    std::expected<QString, RecordingMetadataStoreError> storeAudioSource(const QString&) override;
};

// The file work of storeAudioSource for a store folder: a new name of the same data when `from`
// lies on the folder's volume (no bytes copied), else a copy written under a hidden name and
// renamed into place, so the folder never shows a partial file. Creates `folder` when missing;
// `from` stays in place. Blocks on the disk: off the GUI thread.
std::expected<QString, std::error_code> placeRecordingAudioSource(const QString& from, const QString& folder);

#pragma once

#include "Services/Recording/RecordingMetadata.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <chrono>
#include <expected>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

// Why the recording metadata store did not do what it was asked.
class RecordingMetadataStoreError {
public:
    enum class Kind {
        noStoreFolder,    // there is no application-support folder to keep the store in
        fileFailed,       // a folder or file of the store could not be read, written or removed; `code` is the errno
        bookmarkFailed,   // the video file cannot be bookmarked (it does not exist); `code` is the errno
        decodingFailed,   // a record or a sidecar is not valid recording metadata
        encodingFailed,   // the record holds a number JSON cannot carry
        indexUnreadable,  // the index could neither be read nor kept aside, so it is not written over
    };

    static RecordingMetadataStoreError noStoreFolder() { return {Kind::noStoreFolder, ENOENT, {}}; }
    static RecordingMetadataStoreError fileFailed(std::error_code ec) { return {Kind::fileFailed, ec.value(), {}}; }
    static RecordingMetadataStoreError bookmarkFailed(std::error_code ec) { return {Kind::bookmarkFailed, ec.value(), {}}; }
    static RecordingMetadataStoreError decodingFailed(const RecordingMetadataCodingError& error)
    {
        return {Kind::decodingFailed, 0, error.detail};
    }
    static RecordingMetadataStoreError encodingFailed(const RecordingMetadataCodingError& error)
    {
        return {Kind::encodingFailed, 0, error.detail};
    }
    static RecordingMetadataStoreError indexUnreadable(const QString& fileName) { return {Kind::indexUnreadable, 0, fileName}; }

    Kind kind() const { return m_kind; }
    int code() const { return m_code; }
    const QString& detail() const { return m_detail; }
    QString description() const;

    bool operator==(const RecordingMetadataStoreError&) const = default;

private:
    RecordingMetadataStoreError(Kind kind, int code, QString detail) : m_kind(kind), m_code(code), m_detail(std::move(detail)) {}

    Kind m_kind;
    int m_code;
    QString m_detail;
};

// The two places a store has lived in, below the application-support folder.
enum class RecordingMetadataStoreLayout {
    unified,  // "Captures/RecordingMetadata": the store written now
    legacy,   // "RecordingMetadata": read, migrated and cleaned, never created
};

// The three places of one store root.
struct RecordingMetadataStoreLocation {
    QString entriesURL;       // "Entries": one "<UPPER-CASE UUID>.json" record per video
    QString indexURL;         // "index.json"
    QString audioSourcesURL;  // "AudioSources": the stored multi-track audio files

    // Two locations are the same store when their entries folders are.
    bool operator==(const RecordingMetadataStoreLocation& other) const { return entriesURL == other.entriesURL; }
};

// One row of a store's index: which video an entry file belongs to.
struct MetadataIndexEntry {
    QUuid id;               // names the entry file
    QString lastKnownPath;  // the video's normalised path when the row was last written or refreshed
    QByteArray bookmarkData;  // a FileBookmark of the video
    std::optional<QDateTime> staleSince;  // when the clean-up first missed the video (UTC, milliseconds)

    bool operator==(const MetadataIndexEntry&) const = default;
};

// The rows of a store's index, in the order they were added; ids are unique.
struct MetadataIndex {
    std::vector<MetadataIndexEntry> entries;

    bool operator==(const MetadataIndex&) const = default;

    // {"entries": [{"bookmarkData": Base64, "id": UPPER-CASE UUID, "lastKnownPath": …,
    // "staleSince": seconds since 2001-01-01 UTC, only when set}]}.
    static std::expected<MetadataIndex, RecordingMetadataCodingError> fromJson(const QByteArray& json);
    std::expected<QByteArray, RecordingMetadataCodingError> toJson() const;
};

// One record (RecordingMetadata) per recorded video file, found again from the video's path, also
// after the video was renamed or moved on its file system: the index row keeps the path and a
// FileBookmark, matched by path first and then by the file's identity. Older storage is read and
// moved in: the legacy store folder and sidecar files beside the videos
// ("<name>.didorazozavoru-recording.json"), which are never written.
//
// No cache: each operation reads the index from disk and writes back at once; index and entry
// files are replaced atomically, and an index that cannot be read is kept aside ("index.json.
// unreadable") before a new one takes its place, never written over. Thread-safe: operations are
// serialised by one lock. They touch the disk, so callers with large records stay off the GUI
// thread. Failures of its own go to the system log (category "dezavovuru.RecordingMetadata");
// callers log the errors they receive.
class RecordingMetadataStore {
public:
    // The clean-up keeps a record whose video is missing for this long before deleting it.
    static constexpr std::chrono::seconds orphanGracePeriod{86'400};
    // Files from outside the store (sidecars) and entry files are read up to this size.
    static constexpr qint64 maxRecordBytes = 512LL * 1024 * 1024;
    static constexpr qint64 maxIndexBytes = 64LL * 1024 * 1024;

    struct Options {
        // The "Vuro Dezavovuru" folder of the data home; empty: there is none.
        QString applicationSupport;
        // Where the clean-up also looks for a video that left its folder (the home folder), after
        // the folder above the video's last one.
        QStringList searchRoots;
    };

    explicit RecordingMetadataStore(Options options);

    // Over AppPaths::shared(): its application-support folder and home.
    static RecordingMetadataStore& shared();

    // Stores `metadata` (canonicalised) as the record of the video at `videoPath`, replacing the
    // record it has; the video must exist. Its legacy copy and sidecar go.
    std::expected<void, RecordingMetadataStoreError> save(const RecordingMetadata& metadata, const QString& videoPath);
    // The video's record in current form: from the store, else its sidecar, else the legacy
    // store (both moved into the store on the way); none when it has none or reading failed
    // (logged).
    std::optional<RecordingMetadata> load(const QString& videoPath);
    // Removes the video's record everywhere, with its stored audio file, and its sidecar.
    std::expected<void, RecordingMetadataStoreError> deleteMetadata(const QString& videoPath);
    // Makes the record of `from` the record of `to`, after the video got a new name or folder
    // (`to` must exist). A video without a record is no error.
    std::expected<void, RecordingMetadataStoreError> moveAssociation(const QString& from, const QString& to);
    // Places the multi-track file at `fromPath` into "AudioSources" under a new upper-case UUID
    // name with its extension ("mov" without one); the stored path. `fromPath` stays.
    std::expected<QString, RecordingMetadataStoreError> storeAudioSource(const QString& fromPath);
    // One clean-up pass over every store: a record whose video cannot be found is marked stale
    // (`now`), and deleted with its entry file and stored audio file once it has been stale for
    // orphanGracePeriod; a video found again makes it fresh. Index rows without an entry file go.
    std::expected<void, RecordingMetadataStoreError> performOrphanCleanup(const QDateTime& now);

    // The store root's three places for a layout; none without an application-support folder.
    std::optional<RecordingMetadataStoreLocation> location(RecordingMetadataStoreLayout layout) const;
    // The sidecar an older version wrote beside a video: the extension replaced by (or, without
    // one, extended by) "didorazozavoru-recording.json".
    static QString legacySidecarURL(const QString& videoPath);
    // The path with "." and ".." resolved and symbolic links followed.
    static QString normalizedPath(const QString& path);

private:
    struct LoadedIndex {
        MetadataIndex index;
        // False when an unreadable index file could not be kept aside: it is not written over.
        bool replaceable = true;
    };
    struct ResolvedEntry {
        size_t position = 0;
        MetadataIndexEntry entry;  // refreshed for the video
    };
    // What the clean-up does with an index row: keep it (in this form) or delete it.
    using CleanupDisposition = std::variant<MetadataIndexEntry, std::monostate>;

    std::expected<RecordingMetadataStoreLocation, RecordingMetadataStoreError> requiredStoreLocation() const;
    std::vector<std::pair<RecordingMetadataStoreLayout, RecordingMetadataStoreLocation>> allStoreLocationsForRead() const;
    std::vector<RecordingMetadataStoreLocation> allStoreLocationsForMaintenance() const;
    std::optional<RecordingMetadataStoreLocation> legacyLocationIfSeparate() const;
    LoadedIndex loadIndex(const RecordingMetadataStoreLocation& location) const;
    std::expected<void, RecordingMetadataStoreError> saveIndex(const LoadedIndex& index,
                                                               const RecordingMetadataStoreLocation& location) const;
    static QString metadataURL(const QUuid& id, const RecordingMetadataStoreLocation& location);
    std::optional<ResolvedEntry> resolveEntry(const QString& videoPath, const MetadataIndex& index) const;
    std::expected<MetadataIndexEntry, RecordingMetadataStoreError> makeEntry(const QUuid& id, const QString& videoPath) const;
    static MetadataIndexEntry refreshedEntry(const MetadataIndexEntry& entry, const QString& videoPath);
    static void upsert(const MetadataIndexEntry& entry, MetadataIndex& index);
    std::expected<std::optional<RecordingMetadata>, RecordingMetadataStoreError>
    loadStoredMetadata(const QString& videoPath, const RecordingMetadataStoreLocation& location, LoadedIndex& index) const;
    std::expected<void, RecordingMetadataStoreError> deleteStoredMetadata(const QString& videoPath,
                                                                          const RecordingMetadataStoreLocation& location,
                                                                          LoadedIndex& index) const;
    void deleteMetadataFileAndAudioSource(const QString& entryFile, const RecordingMetadataStoreLocation& location) const;
    static bool isStoredAudioSourceURL(const QString& path, const RecordingMetadataStoreLocation& location);
    std::expected<std::optional<RecordingMetadata>, RecordingMetadataStoreError> loadLegacySidecarMetadata(const QString& videoPath) const;
    std::expected<std::optional<RecordingMetadata>, RecordingMetadataStoreError>
    migrateLegacySidecarIfNeeded(const QString& videoPath, const RecordingMetadataStoreLocation& location, LoadedIndex& index) const;
    std::expected<void, RecordingMetadataStoreError> deleteLegacySidecarIfPresent(const QString& videoPath) const;
    // After a record went into the unified store: the legacy row and entry file of the video.
    void removeLegacyCopy(const QString& videoPath) const;
    // A legacy record's audio file moves along into the unified store; left where it is when
    // that fails.
    RecordingMetadata adoptingLegacyAudioSource(RecordingMetadata metadata) const;
    CleanupDisposition cleanupDisposition(const MetadataIndexEntry& entry, const QDateTime& now) const;

    std::expected<void, RecordingMetadataStoreError> saveLocked(const RecordingMetadata& metadata, const QString& videoPath);

    Options m_options;
    mutable std::mutex m_mutex;
};

// The file work of storeAudioSource for a store folder: a new name of the same data when `from`
// lies on the folder's volume (no bytes copied), else a copy written under a hidden name and
// renamed into place, so the folder never shows a partial file. Creates `folder` when missing;
// `from` stays in place. Blocks on the disk: off the GUI thread.
std::expected<QString, std::error_code> placeRecordingAudioSource(const QString& from, const QString& folder);

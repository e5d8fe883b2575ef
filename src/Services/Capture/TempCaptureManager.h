#pragma once

#include "Services/Capture/RecordingSavePlan.h"
#include "Services/Preferences/CaptureType.h"
#include "Services/Recording/RecordingMetadataStore.h"

#include <QByteArray>
#include <QFuture>
#include <QString>

#include <expected>
#include <functional>
#include <optional>
#include <system_error>

class AppPaths;
class DiagnosticLogger;
class PreferencesProviding;
class SandboxFileAccessing;
class UserDefaults;

// The recording metadata kept for a file, moved and deleted with it. Empty members: no store.
struct RecordingMetadataAccess {
    // Called after the file went from `from` to `to`: its record follows it. True when there was one
    // to move (none is no error).
    std::function<std::expected<bool, RecordingMetadataStoreError>(const QString& from, const QString& to)> move;
    std::function<std::expected<void, RecordingMetadataStoreError>(const QString& recording)> remove;
};

// What keeps a temporary capture from the launch sweep besides its age. Empty members answer no.
struct TempCaptureSweepSources {
    // The capture history: whether its database can be read (asked once, on the thread that
    // starts the sweep) and whether a record has exactly this path (asked on a worker thread).
    std::function<bool()> isHistoryDatabaseAvailable;
    std::function<bool(const QString& path)> hasHistoryRecord;
    // Whether a quick-access card, the clipboard entry of ours or an open editor uses the file;
    // asked on the GUI thread just before the file would be removed.
    std::function<bool(const QString& path)> isInUse;
    // Whether a recording still writes into this processing folder (one of another running copy);
    // asked on a worker thread. Nothing in such a folder is judged.
    std::function<bool(const QString& folder)> isRecordingWritingInto;
};

// What one launch sweep did.
struct TempCaptureSweepResult {
    int removed = 0;
    int keptForHistory = 0;
    int keptRecent = 0;
    int keptInUse = 0;
};

// Where a new capture is written, and the captures that are not written to the export folder.
//
// With the after-capture action "save" on for its type a capture goes straight into the export
// folder; otherwise into the temporary captures folder ("Captures" in the application-support
// folder), where it stays until it is saved into the export folder, deleted or swept. Recordings
// are written in a folder of their own under "RecordingProcessing" first.
//
// No mutable state: any thread may call; each operation finishes its file work before returning.
class TempCaptureManager {
public:
    struct Options {
        // The application-support folder; none: the one of the paths. An empty text stands for a
        // system without one, and the captures then go to "DidoRazozavoru_Captures" in the
        // temporary folder.
        std::optional<QString> applicationSupport;
        RecordingMetadataAccess metadata;
    };

    TempCaptureManager(PreferencesProviding& preferences, SandboxFileAccessing& fileAccess, UserDefaults& defaults,
                       const AppPaths& paths, DiagnosticLogger& logger, Options options);
    TempCaptureManager(PreferencesProviding& preferences, SandboxFileAccessing& fileAccess, UserDefaults& defaults,
                       const AppPaths& paths, DiagnosticLogger& logger);

    static TempCaptureManager& shared();

    // The folder the paths give, created by nobody: "<application support>/Captures", else the fallback.
    static QString tempCaptureRootDirectory(const AppPaths& paths, const std::optional<QString>& applicationSupport = std::nullopt);

    QString tempCaptureDirectory() const { return m_tempCaptureDirectory; }
    QString recordingProcessingDirectory() const { return m_recordingProcessingDirectory; }
    UserDefaults& defaults() const { return m_defaults; }

    // The folder to write a capture of `type` into: `exportDirectory` when saving is on, else the
    // temporary captures folder.
    QString resolveSaveDirectory(CaptureType type, const QString& exportDirectory) const;
    // The temporary captures folder itself or anything below it.
    bool isTempFile(const QString& path) const;
    // The folder a save panel opens in for a file at `sourcePath`: the export folder (made when it
    // is missing) for anything in the temporary captures folder or below it, the program's own
    // hidden place (captures not saved yet, drag copies, recordings being processed or
    // recovered); else the file's own folder. Empty (the panel's own choice) for an empty path, or
    // when the export folder is unset or cannot be made.
    QString saveProposalDirectory(const QString& sourcePath) const;
    // Removes a temporary capture and the folders it leaves empty; other files are left alone.
    void deleteTempFile(const QString& path) const;
    // Moves a temporary capture to the same relative place in the export folder, never replacing
    // a file there. The moved file, or none (the capture then stays where it was).
    std::optional<QString> saveToExportLocation(const QString& tempPath) const;
    // Creates the recording's processing folder; its error when that fails.
    std::expected<RecordingSavePlan, std::error_code> makeRecordingSavePlan(const QString& exportDirectory) const;
    // The folder in the temporary captures folder that keeps the recordings their save folder
    // could not take. They are the user's files, not temporary ones: isTempFile() answers no for
    // them and the launch sweep leaves them alone.
    static constexpr const char* kRecoveredRecordingsFolder = "Recovered Recordings";
    QString recoveredRecordingsDirectory() const;
    // A free name in the recovered recordings folder (created by nobody) for a recording that
    // could not reach its folder.
    QString makeRecoveredRecordingURL(const QString& recording) const;
    // Removes a recording's processing folder; refuses anything outside the processing root.
    void deleteRecordingProcessingDirectory(const QString& directory) const;
    // The launch-time sweep: removes the temporary captures of earlier runs that no history
    // record references and the history retention window (HistorySettingKeys::retentionDays, 0: no
    // limit) no longer covers, then the folders this leaves empty; hidden items, the recording
    // metadata store, the recordings' processing folders and files changed since the sweep began
    // are left alone. Call on the GUI
    // thread: the folder is walked on the thread pool, and the removals happen back on the GUI
    // thread, each after asking `sources.isInUse`. The manager must outlive the returned future.
    QFuture<TempCaptureSweepResult> cleanupOrphanedFiles(TempCaptureSweepSources sources) const;

    // The path below the temporary captures folder ("2026/01/shot.png"), or none.
    std::optional<QString> relativeTempPath(const QString& path) const;
    bool isRecordingProcessingSessionDirectory(const QString& directory) const;

private:
    std::expected<QString, std::error_code> createRecordingProcessingDirectory() const;
    void pruneEmptyTempDirectories(const QString& startingAt) const;
    void moveRecordingMetadataIfNeeded(const QString& from, const QString& to) const;

    PreferencesProviding& m_preferences;
    SandboxFileAccessing& m_fileAccess;
    UserDefaults& m_defaults;
    RecordingMetadataAccess m_metadata;
    DiagnosticLogger& m_logger;
    QString m_tempCaptureDirectory;
    QString m_recordingProcessingDirectory;
};

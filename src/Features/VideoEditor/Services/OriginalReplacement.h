#pragma once

#include "Common/VideoEditor/VideoEditorExporterValues.h"
#include "Services/FileAccess/ScopedAccess.h"

#include <QString>
#include <QStringView>

#include <expected>
#include <optional>
#include <system_error>

class DiagnosticLogger;
class RecordingMetadataStore;
class SandboxFileAccessing;

// The files of one replacement, all in the original's folder, so that every move between them is a
// rename(2) within one file system.
struct OriginalReplacementPaths {
    QString target;     // the original file, absolute
    QString temporary;  // where the export is written: hidden, "." + a new UUID + "." + the extension
    QString backup;     // where the original waits until the swap has succeeded: "." + name + ".backup"
};

// The paths for replacing `originalPath` by an export of a source whose extension is
// `fileExtension` (lower-cased here; none appended when empty). A new temporary name each call.
OriginalReplacementPaths originalReplacementPaths(const QString& originalPath, QStringView fileExtension);

// The file operations a replacement makes. Errors are errno's (generic category). Any thread.
class ReplacementFileSystem {
public:
    virtual ~ReplacementFileSystem() = default;
    // Whether anything (a file, a folder, a dangling link) has the path.
    virtual bool exists(const QString& path) = 0;
    // Bytes of the file the path leads to; none when it cannot be read.
    virtual std::optional<qint64> fileSize(const QString& path) = 0;
    // rename(2): replaces a file at `to`.
    virtual std::error_code rename(const QString& from, const QString& to) = 0;
    // unlink(2).
    virtual std::error_code remove(const QString& path) = 0;
};

// The calls themselves.
class PosixReplacementFileSystem : public ReplacementFileSystem {
public:
    bool exists(const QString& path) override;
    std::optional<qint64> fileSize(const QString& path) override;
    std::error_code rename(const QString& from, const QString& to) override;
    std::error_code remove(const QString& path) override;

    static PosixReplacementFileSystem& shared();
};

// Why a replacement did not take place.
class OriginalReplacementError {
public:
    enum class Step {
        exportedFileMissing,    // the export returned but left no file at the temporary path
        restoreLeftoverBackup,  // a backup left beside a missing original could not take its name back
        moveOriginalToBackup,
        moveExportIntoPlace,
    };

    static OriginalReplacementError exportedFileMissing() { return {Step::exportedFileMissing, {}}; }
    static OriginalReplacementError moveFailed(Step step, std::error_code error) { return {step, error}; }

    Step step() const { return m_step; }
    // The failed move's errno; none when the exported file was missing.
    std::error_code error() const { return m_error; }
    // The exporter's error this stands for: exportFailed when the exported file was missing.
    std::optional<VideoEditorExporter::ExportError> exportError() const;

    // The export error's text, else the system's text for the errno ("Permission denied").
    QString description() const;
    // For the log: the export error's domain and case, else the errno's category and value.
    QString domain() const;
    qint64 code() const;
    // EACCES, EPERM or EROFS from a move: the original's folder may not be written, so the caller
    // may offer to save a copy instead.
    bool isPermissionDenied() const;

    bool operator==(const OriginalReplacementError&) const = default;

private:
    OriginalReplacementError(Step step, std::error_code error) : m_step(step), m_error(error) {}

    Step m_step;
    std::error_code m_error;
};

// Replaces a video file by an export of its edit. The export goes to a hidden temporary in the
// original's folder; commit() moves the original to a hidden backup beside it, the export into
// its place, forgets the recording metadata stored for the path and removes the backup. A failed
// move puts the original back under its name. The temporary never outlives the replacement:
// unless commit() moved it into place, abandon() or the destructor removes it.
//
// Use: construct (begins access to the original's folder, which lasts until the replacement
// ends), export into temporaryPath() (asynchronously if need be), then commit(); on an export
// failure, abandon() or let the object go. GUI thread (the file-access service's); every move is a
// rename within one folder.
class OriginalReplacement {
public:
    struct Dependencies {
        SandboxFileAccessing& fileAccess;
        DiagnosticLogger& logger;
        RecordingMetadataStore& metadataStore;
        ReplacementFileSystem& fileSystem;
    };

    // `fileExtension`: the edited source's extension, which the export is written with.
    OriginalReplacement(Dependencies dependencies, const QString& originalPath, QStringView fileExtension);
    ~OriginalReplacement();

    OriginalReplacement(const OriginalReplacement&) = delete;
    OriginalReplacement& operator=(const OriginalReplacement&) = delete;

    const OriginalReplacementPaths& paths() const { return m_paths; }
    const QString& temporaryPath() const { return m_paths.temporary; }

    // Swaps the exported file in. Call once, after the export has returned.
    std::expected<void, OriginalReplacementError> commit();
    // Removes the temporary (when still ours) and ends the folder's access; later calls do nothing.
    void abandon();

private:
    std::expected<void, OriginalReplacementError> failedSwap(OriginalReplacementError error);

    Dependencies m_deps;
    OriginalReplacementPaths m_paths;
    ScopedAccess m_access;
    bool m_ended = false;
    bool m_temporaryMoved = false;
};

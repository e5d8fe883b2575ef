#pragma once

#include <QString>

#include <expected>
#include <functional>
#include <optional>
#include <system_error>

class DiagnosticLogger;
class TempCaptureManager;

// Takes a finished recording from its processing folder to its destination: moved under a free
// name, recovered into the temporary captures folder when the destination cannot take it, left
// where it is (with its folder spared) when neither can. Holds no state of the engine: the
// engine passes what it knows and applies the outcome. Entries have the category recording.
//
// The move is a rename on one volume but a copy across volumes: run finalizeRecordingOutput off
// the GUI thread. Any thread; the manager and the logger must outlive the finalizer.
class RecordingOutputFinalizer {
public:
    RecordingOutputFinalizer(const TempCaptureManager& tempCaptures, DiagnosticLogger& logger)
        : m_tempCaptures(tempCaptures), m_logger(logger)
    {
    }

    struct Request {
        std::optional<QString> writerURL;             // the writer's file
        std::optional<QString> finalOutputURL;        // the destination chosen at preparation
        std::optional<QString> saveDirectory;         // the destination never leaves this folder
        std::optional<QString> processingDirectory;   // the recording's processing folder, if any
        // A read-only descriptor held open on the writer's file since it was created, or -1.
        // When the file is gone from its path (its folder was removed while it was written),
        // its contents are copied from here instead. The finalizer neither closes nor moves it.
        int writerFileDescriptor = -1;
    };
    struct Outcome {
        std::optional<QString> finalURL;  // none: the writer left no file
        // The processing folder was cleaned up (or spared) here: the engine forgets it.
        bool processingDirectoryHandled = false;
        // Both moves failed: the only copy lives in the processing folder, which clean-up keeps.
        bool shouldPreserveProcessingOutputOnCleanup = false;
        // The file is not in its save folder (finalURL is where it was kept): why it could not go
        // there, as the file system said (ENOSPC for a full disk, EROFS for a read-only one).
        std::optional<std::error_code> notSavedError;

        bool operator==(const Outcome&) const = default;
    };

    Outcome finalizeRecordingOutput(const Request& request) const;

    // Moves `from` to the first free name for `to`, creating its folder first; never replaces
    // a file. The path used, or the file system's error with `from` left in place.
    std::expected<QString, std::error_code> moveRecordingOutput(const QString& from, const QString& to) const;

    // Copies the open file `source` to the first free name for `to`, creating its folder first;
    // never replaces a file. The path used, or the file system's error.
    static std::expected<QString, std::error_code> copyOpenRecordingOutput(int source, const QString& to);

    // `url` when nothing is at its path, else base_2.ext, base_3.ext … in its folder.
    static QString uniqueDestinationURL(const QString& url);
    // Both paths, standardised and with symbolic links resolved, are the same.
    static bool sameFilePath(const QString& a, const QString& b);
    // `url` lies below `folder` (both standardised, links resolved).
    static bool isURL(const QString& url, const QString& folder);

    // Removes the processing folder through the temporary captures manager, or spares it when
    // `preserveOutput` is set and `outputURL` is a file inside it. The engine then forgets the
    // folder and clears its preserve flag.
    void cleanupRecordingProcessingDirectoryIfNeeded(const std::optional<QString>& processingDirectory,
                                                     bool preserveOutput,
                                                     const std::optional<QString>& outputURL) const;

private:
    // The move into the save folder failed with `notSaved`: the file goes to the temporary
    // captures folder, or stays in the processing folder.
    Outcome recover(const Request& request, std::error_code notSaved,
                    const std::function<std::expected<QString, std::error_code>(const QString&)>& place) const;

    const TempCaptureManager& m_tempCaptures;
    DiagnosticLogger& m_logger;
};

#pragma once

#include "Features/Annotate/Models/AnnotationSessionData.h"
#include "Features/Annotate/Models/PersistedAnnotationSession.h"
#include "Features/Annotate/Models/PersistedFileSignature.h"
#include "Platform/Core/AtomicDirectorySwap.h"

#include <QByteArray>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <QThreadPool>
#include <QUuid>

#include <chrono>
#include <expected>
#include <functional>
#include <map>
#include <optional>

class AppPaths;
class Clock;
class DiagnosticLogger;
class SandboxFileAccessing;

// Why a session folder could not be written, read, moved or removed.
struct AnnotationSessionStoreError {
    enum class Code { createFolderFailed, writeFailed, readFailed, moveFailed, removeFailed, encodeFailed, unsafeFileName };
    Code code = Code::writeFailed;
    QString message;
    std::optional<QString> underlyingDescription;

    QString description() const { return message; }
    QString domain() const { return QStringLiteral("AnnotationSessionStore"); }
    std::optional<QString> underlying() const { return underlyingDescription; }
};

// One session folder per edited image under the root: named by the SHA-256 of the image's
// normalised path, holding "manifest.json", "original.bin", "cutout.png" when there is a cutout,
// and "assets/<identifier>.bin" for each embedded image. A session is restored only onto the file
// whose path and signature (size, modification time, extension) its manifest recorded.
//
// Paths are local file paths. GUI thread, except persistOffMain's worker part; the file system is
// the only shared state. A folder is written under a hidden staging name and swapped into place in
// one step, so a reader never sees half a session and a failed write keeps the previous one.
class AnnotationSessionStore {
public:
    using SwapDirectory =
        std::function<std::expected<DirectorySwapOutcome, DirectorySwapError>(const QString& source, const QString& target)>;

    struct Dependencies {
        QString rootDirectory;
        DiagnosticLogger& logger;
        SandboxFileAccessing& fileAccess;
        const Clock& clock;
        // The history switch, and whether history records a file; empty ones answer false.
        std::function<bool()> isHistoryEnabled = {};
        std::function<bool(const QString& path)> hasHistoryRecord = {};
        // Empty: swapDirectoryIntoPlace.
        SwapDirectory swapDirectory = {};
    };

    static constexpr QLatin1StringView manifestFileName{"manifest.json"};
    static constexpr QLatin1StringView originalFileName = PersistedAnnotationSession::originalImageFileName;
    static constexpr QLatin1StringView cutoutFileName = PersistedAnnotationSession::cutoutImageFileName;
    static constexpr QLatin1StringView assetsFolderName{"assets"};
    // An empty file in a session folder written for the edits of a window open at quit.
    static constexpr QLatin1StringView keptAtQuitMarkerFileName{"kept-at-quit"};
    // Clean-up leaves staging folders younger than this alone: a write may be filling them.
    static constexpr std::chrono::minutes stagingFolderGracePeriod{10};

    explicit AnnotationSessionStore(Dependencies dependencies);

    // The process's store under defaultRootDirectory(AppPaths::shared()) (App's wiring builds it).
    static AnnotationSessionStore& shared();
    // "AnnotationSessions" in the application-support folder.
    static QString defaultRootDirectory(const AppPaths& paths);
    QString rootDirectory() const { return m_rootDirectory; }

    // The absolute path with "." and ".." resolved (no symbolic links followed); a "file:" URL
    // text is taken as its path.
    static QString normalizedPath(const QString& path);
    // SHA-256 of the UTF-8 bytes of `normalizedPath`, 64 lower-case hex digits.
    static QString pathHash(const QString& normalizedPath);
    QString sessionDirectory(const QString& pathHash) const;
    // "." + folder name + "." + upper-case identifier.
    static QString stagingFolderName(const QString& sessionFolderName, const QUuid& id);
    // Size, modification time (milliseconds, halves away from zero) and lower-case extension;
    // none when the file's attributes cannot be read.
    static std::optional<PersistedFileSignature> readFileSignature(const QString& path);
    // readFileSignature inside a scoped access to the file.
    std::optional<PersistedFileSignature> fileSignature(const QString& path);
    // Whether a manifest's file name may be read or written: "original.bin", "cutout.png", or an
    // identifier followed by ".bin" for an asset.
    enum class FileRole { original, cutout, asset };
    static bool isAllowedFileName(FileRole role, const QString& name);

    // History on, or history records the file.
    bool shouldPersist(const QString& imagePath) const;
    // keptAtQuit: the unsaved edits of a window open when the program quits, which clean-up keeps
    // for an image outside its kept paths too.
    enum class PersistReason { edit, keptAtQuit };
    // Writes the image's session folder; false (logged) when it could not, false (silent) when
    // the image's signature cannot be read.
    bool persist(const AnnotationSessionData& session, const QString& imagePath, PersistReason reason = PersistReason::edit);
    // The same, with the session converted on the calling thread and the file work (signature,
    // previous manifest, package) on the shared worker pool; `completion` runs on the GUI thread
    // with the result.
    void persistOffMain(AnnotationSessionData session, const QString& imagePath, std::function<void(bool)> completion);
    // The session of the image when its manifest belongs to this very file; none otherwise.
    std::optional<AnnotationSessionData> load(const QString& imagePath);
    // Moves the session of a file that now lies at `to`; true when a session belongs to `to`.
    bool moveSession(const QString& from, const QString& to);
    void deleteSession(const QString& imagePath);
    // Removes every entry of the root but the sessions of unchanged files among `keptPaths`,
    // the sessions kept at quit of unchanged files whose manifest was written at or after
    // `keptAtQuitSince` (none: however old), and staging folders within their grace period.
    void cleanup(const QSet<QString>& keepingDadevovizaFilePaths, std::optional<QDateTime> keptAtQuitSince = std::nullopt);

    // The manifest the next write for the image gets: `createdAt` of the folder's current
    // manifest (now when none), `updatedAt` now.
    PersistedAnnotationSession buildManifest(const AnnotationSessionData& session, const QString& imagePath,
                                             const PersistedFileSignature& signature) const;
    std::optional<PersistedAnnotationSession> readManifest(const QString& path) const;

private:
    // Sets the source path, its hash, the signature and the dates of a converted session.
    PersistedAnnotationSession stampedManifest(PersistedAnnotationSession converted, const QString& imagePath,
                                               const PersistedFileSignature& signature) const;
    std::expected<void, AnnotationSessionStoreError> ensureRootDirectory() const;
    std::expected<void, AnnotationSessionStoreError> writeManifest(const PersistedAnnotationSession& manifest,
                                                                   const QString& path) const;
    std::expected<void, AnnotationSessionStoreError> writePackage(const PersistedAnnotationSession& manifest,
                                                                  const AnnotationSessionData& session,
                                                                  const QString& sessionFolder, PersistReason reason) const;
    bool persistWrite(const PersistedAnnotationSession& manifest, const AnnotationSessionData& session,
                      const QString& imagePath, PersistReason reason) const;
    std::expected<AnnotationSessionData, AnnotationSessionStoreError> readPackage(const PersistedAnnotationSession& manifest,
                                                                                  const QString& sessionFolder) const;
    bool isYoungStagingFolder(const QString& path) const;

    QString m_rootDirectory;
    DiagnosticLogger& m_logger;
    SandboxFileAccessing& m_fileAccess;
    const Clock& m_clock;
    std::function<bool()> m_isHistoryEnabled;
    std::function<bool(const QString& path)> m_hasHistoryRecord;
    SwapDirectory m_swapDirectory;
    // persistOffMain's workers; last, so that going waits for their work while the rest is there.
    QThreadPool m_workers;
};

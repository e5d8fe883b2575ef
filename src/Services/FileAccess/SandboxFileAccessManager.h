#pragma once

#include "Services/FileAccess/SandboxFileAccessing.h"

#include <QByteArray>
#include <QLatin1StringView>
#include <QProcessEnvironment>
#include <QString>

#include <expected>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

class AppPaths;
class DiagnosticLogger;
class UserDefaults;

// Why a folder record could not be made or read back.
struct FolderBookmarkError {
    QString reason;
    QString description() const { return reason; }
    QString domain() const { return QStringLiteral("FolderBookmark"); }
};

// A folder record read back: the folder, and whether the record should be written anew.
struct ResolvedFolderBookmark {
    QString path;
    bool isStale = false;
};

// How the folder chooser opens: its caption, the accept button's label, the folder it starts in,
// and whether it lists hidden folders (".config" for the configuration folder).
struct FolderChooserRequest {
    QString message;
    QString prompt;
    QString startFolder;
    bool showsHiddenFiles = false;
};

// The file-system facilities behind the manager; empty members take the real ones.
struct SandboxFileAccessPlatform {
    // A record of the folder ("bookmark"): on Linux the folder's path, kept by the sandbox's
    // document store when it hands the folder out.
    std::function<std::expected<QByteArray, FolderBookmarkError>(const QString& folder)> createBookmark;
    std::function<std::expected<ResolvedFolderBookmark, FolderBookmarkError>(const QByteArray& bookmark)> resolveBookmark;
    // The same for one file: its path, read back only while it names an existing file.
    std::function<std::expected<QByteArray, FolderBookmarkError>(const QString& file)> createFileBookmark;
    std::function<std::expected<ResolvedFolderBookmark, FolderBookmarkError>(const QByteArray& bookmark)> resolveFileBookmark;
    // Whether the sandbox lets us reach the item now; the pair brackets each use.
    std::function<bool(const QString& path)> startAccessing;
    std::function<void(const QString& path)> stopAccessing;
    // The folder chooser (modal): the chosen folder, or none when cancelled.
    std::function<std::optional<QString>(const FolderChooserRequest& request)> chooseDirectory;
    // The modal warning that the folder's access could not be kept.
    std::function<void()> showBookmarkSaveFailedAlert;
};

// `platform` with every empty member set to the real facility.
SandboxFileAccessPlatform completedSandboxFileAccessPlatform(SandboxFileAccessPlatform platform);

// Owns the export folder (where finished captures, recordings and exports are saved) and
// brackets every access to user files outside the program's own folders.
//
// The folder's path lives under GeneralSettingKeys::exportLocation. Inside a sandbox (Flatpak) a
// record of the folder is kept beside it under GeneralSettingKeys::exportLocationBookmark; outside one there is nothing to
// grant, the record is removed and the access brackets start nothing. The folder is asked for at
// most once per run when access is missing. GUI thread.
class SandboxFileAccessManager : public SandboxFileAccessing {
public:
    using ScopedAccess = ::ScopedAccess;
    using Platform = SandboxFileAccessPlatform;

    SandboxFileAccessManager(UserDefaults& defaults, const AppPaths& paths, bool isRunningSandboxed,
                             DiagnosticLogger& logger, Platform platform = {});
    ~SandboxFileAccessManager() override;

    // The process's manager over the settings store and the process environment.
    static SandboxFileAccessManager& shared();
    // Whether `env` says the process runs inside a sandbox ("APP_SANDBOX_CONTAINER_ID" or Flatpak's
    // "FLATPAK_ID").
    static bool isSandboxedEnvironment(const QProcessEnvironment& env);

    bool isRunningSandboxed() const { return m_isRunningSandboxed; }
    bool didPromptForMissingExportPermissionThisSession() const { return m_didPrompt; }

    // "Vuro Dezavovuru" in the user's desktop folder (xdg-user-dirs), else in the home. Not created.
    QString defaultExportDirectory() const;
    // The user's documents folder (xdg-user-dirs), else "Documents" in the home. Not created.
    QString documentsDirectory() const;
    // The stored path, after storing the default when none is stored.
    QString exportLocationPath();
    QString exportLocationURL() { return exportLocationPath(); }
    void ensureExportLocationInitialized();

    QString resolvedExportDirectoryURL() override;
    // Stores a new export folder; false only when its record cannot be made (nothing stored then).
    bool setExportDirectory(const QString& folder);
    // True outside a sandbox; inside, when the stored record resolves and can be reached.
    bool hasPersistedExportPermission();
    // The folder for an operation about to write there, asking the user once per run when access
    // is missing; none means: do not run the operation.
    std::optional<QString> ensureExportDirectoryForOperation(const QString& promptMessage);
    // Runs the folder chooser and stores the chosen folder.
    std::optional<QString> chooseExportDirectory(const QString& message, const QString& prompt,
                                                 const std::optional<QString>& directoryURL = std::nullopt);

    ScopedAccess beginAccessingURL(const QString& path) override;
    // Runs `body` between begin and stop; stops also when `body` throws.
    template <class Body>
    auto withScopedAccess(const QString& path, Body&& body) -> std::invoke_result_t<Body>
    {
        struct Stopper {
            ScopedAccess access;
            ~Stopper() { access.stop(); }
        } stopper{beginAccessingURL(path)};
        return std::forward<Body>(body)();
    }

private:
    std::optional<QString> resolveExportBookmarkURL(bool removeInvalidBookmark);
    void migrateLegacyPathBookmarkIfPossible();
    void showBookmarkSaveFailedAlert();
    QString resolveURLForScopedAccess(const QString& path);

    UserDefaults& m_defaults;
    const AppPaths& m_paths;
    bool m_isRunningSandboxed;
    Platform m_platform;
    DiagnosticLogger& m_logger;
    bool m_didPrompt = false;
    bool m_didAttemptLegacyMigration = false;
};

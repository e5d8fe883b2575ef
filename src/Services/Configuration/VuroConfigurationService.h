#pragma once

#include "Platform/Core/SettingLatin1Key.h"
#include "Services/Configuration/VuroConfigurationResults.h"
#include "Services/Configuration/VuroConfigurationSection.h"
#include "Services/Configuration/VuroConfigurationSettings.h"
#include "Services/Configuration/VuroConfigurationSignature.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Services/FileAccess/ScopedAccess.h"

#include <QLatin1StringView>
#include <QString>

#include <expected>
#include <functional>
#include <optional>

class SerialQueue;

// Owns the managed "config.toml": finds it (the granted file, "config.toml" in the granted folder,
// else the suggested file), exports the settings to it, imports a backup or the defaults into it,
// and keeps it in step with the settings without overwriting a file the user edited.
//
// Every operation is called on the GUI thread, where the exporter and the importer read and change
// the settings and the stores. Each file step (folders, reading, comparing, writing) runs on the
// one queue "com.vuro.dadevoviza.configuration.managed-file", entered synchronously except by the
// background synchronisation. The service writes no log entries; callers report its errors.
class VuroConfigurationService {
public:
    using Error = VuroConfigurationSyncError;
    template <class T>
    using Result = std::expected<T, Error>;

    static constexpr QLatin1StringView fileBookmarkKey = latin1Key<ConfigurationSettingKeys::fileBookmark>;
    static constexpr QLatin1StringView directoryBookmarkKey = latin1Key<ConfigurationSettingKeys::directoryBookmark>;
    static constexpr QLatin1StringView lastAppliedSignatureKey = latin1Key<ConfigurationSettingKeys::lastAppliedSignature>;
    static constexpr QLatin1StringView queueLabel{"com.vuro.dadevoviza.configuration.managed-file"};

    struct Dependencies {
        UserDefaults& defaults;
        // The stores, keychain, home folder and version the exporter and importer work with.
        VuroConfigurationEnvironment environment;
        // Where the file lives when nothing was granted (a path).
        QString suggestedConfigFile;
        // Flatpak: the file is reached only through a granted file or folder.
        bool isRunningSandboxed = false;
        // The path records and access brackets; empty members take the real ones.
        SandboxFileAccessPlatform platform = {};
        // Restoring the defaults also forgets the cloud set-up (credentials, settings password).
        std::function<void()> clearCloudConfiguration = {};
    };

    explicit VuroConfigurationService(Dependencies dependencies);

    // The queue of every configuration file step in the process.
    static SerialQueue& managedConfigFileQueue();
    // The suggested file: "config.toml" under the config home; inside Flatpak, whose config home
    // is the sandbox's own, under ".config" of the real home folder.
    static QString suggestedConfigFile(const QString& configurationFile, bool isRunningSandboxed, const QString& userHome);

    UserDefaults& defaults() const { return m_defaults; }
    const VuroConfigurationEnvironment& environment() const { return m_environment; }
    bool isRunningSandboxed() const { return m_isRunningSandboxed; }
    const SandboxFileAccessPlatform& platform() const { return m_platform; }

    // MARK: Settings text
    QString exportTOML();
    VuroConfigurationImportResult importTOML(const QString& text);

    // MARK: Locations and access
    QString suggestedConfigURL() const { return m_suggestedConfigFile; }
    QString suggestedConfigDirectoryURL() const;
    static QString configFileURL(const QString& directory);
    bool isSuggestedConfigFile(const QString& path) const;
    bool isSuggestedConfigDirectory(const QString& path) const;
    bool isSuggestedConfigParentDirectory(const QString& path) const;
    bool isSuggestedConfigRootDirectory(const QString& path) const;
    // The granted file, else "config.toml" in the granted folder, else the suggested file.
    QString resolvedConfigFileURL();
    // Whether a kept grant covers the managed file and can be used now.
    bool hasPersistedConfigPermission();
    // Sandboxed without a usable grant: the file may not be touched.
    bool needsUserSelectedConfigAccess();
    Result<void> rememberConfigFileAccess(const QString& file);
    Result<void> rememberConfigDirectoryAccess(const QString& directory);
    // Begins access for the file (the managed one when none is given); the caller stops it.
    ScopedAccess beginAccessingConfigFile(const std::optional<QString>& file = std::nullopt);

    // MARK: Managed-file operations
    Result<void> exportTo(const QString& file);
    // Creates the file from the settings when it is missing; an existing file is left as it is.
    Result<QString> ensureConfigExists(const QString& file);
    Result<QString> replaceManagedConfig(const QString& text, const std::optional<QString>& file = std::nullopt);
    // Checks the backup first: with an error nothing changes and the issues come back.
    Result<VuroConfigurationImportResult> importBackupReplacingManagedConfig(const QString& backup,
                                                                            const std::optional<QString>& managedFile = std::nullopt);
    Result<VuroConfigurationImportResult> restoreDefaultsReplacingManagedConfig();
    // Writes the file only when it is missing or still holds what the program last wrote or
    // applied; an edited file is reported needsConfirmation and left alone.
    Result<VuroConfigurationSyncResult> syncManagedConfigIfSafe(const std::optional<QString>& file = std::nullopt);
    // The same with the file step off the GUI thread: `done` runs on the GUI thread afterwards
    // (after this call returns), unless `context` is gone by then.
    void syncManagedConfigIfSafeInBackground(std::function<void(Result<VuroConfigurationSyncResult>)> done,
                                             QObject* context = nullptr,
                                             const std::optional<QString>& file = std::nullopt);
    // The overwrite the user confirmed; fileChangedSinceConfirmation when the file no longer has
    // `expectedFileSignature` (or is gone).
    Result<QString> syncManagedConfigToCurrentSettingsIfUnchanged(const std::optional<QString>& file,
                                                                  const std::optional<QString>& expectedFileSignature);

    // MARK: File steps (on the calling thread; callers run them on the queue)
    // A configuration file or backup is never larger.
    static constexpr qint64 maximumFileBytes = 4 << 20;
    // Strict UTF-8: invalid bytes are an error and nothing is decoded. Only a regular file (a link
    // followed) of at most maximumFileBytes is read; anything else is fileUnreadable at once.
    static Result<QString> readText(const QString& file);
    static Result<void> createParentFolders(const QString& file);
    // Atomic; a symbolic link stays a link and its target is replaced. Anything but a regular file
    // in the place is left alone (fileUnwritable).
    static Result<void> writeText(const QString& file, const QString& text);

private:
    struct SyncOutcome {
        VuroConfigurationSyncResult result;
        std::optional<QString> sourceToMarkApplied;
    };

    static QString normalizedPath(const QString& path);
    static Result<SyncOutcome> syncManagedConfigFile(const QString& currentSource, const QString& file,
                                                     const std::optional<QString>& lastAppliedSignature);
    std::optional<QString> resolveBookmarkURL(const Setting<QByteArray>& bookmarkSetting, bool isFile);
    std::optional<QString> resolvedConfigAccessURL(const QString& file);
    Result<void> rememberAccess(const QString& path, const Setting<QByteArray>& bookmarkSetting, bool isFile);
    qint64 beginManagedConfigOperation();
    void markCurrentFileAppliedIfLatest(const QString& text, qint64 operationID);
    Result<VuroConfigurationImportResult> importReplacingManagedConfig(const QString& text, const std::optional<QString>& file,
                                                                      bool clearsCloud);

    UserDefaults& m_defaults;
    VuroConfigurationEnvironment m_environment;
    QString m_suggestedConfigFile;
    bool m_isRunningSandboxed;
    SandboxFileAccessPlatform m_platform;
    std::function<void()> m_clearCloudConfiguration;
    qint64 m_nextManagedConfigOperationID = 0;
    qint64 m_latestManagedConfigOperationID = 0;
};

#pragma once

#include "Platform/Core/SettingLatin1Key.h"
#include "Services/Migration/MigrationSettings.h"
#include "Services/Migration/SandboxOffDataMigration.h"

#include <QLatin1StringView>
#include <QString>
#include <QtGlobal>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <system_error>
#include <vector>

class AppPaths;
class Clock;
class UserDefaults;

// Moves the data of the old sandboxed (Flatpak) install into the current places, once: the
// application-support folder and the log folder are merged (files already there win), the old
// settings file is imported key by key, the completion is recorded, and what was moved is removed
// from the old folder. Items that could not be copied stay where they were. Progress goes to the
// system log (category "dezavovuru.SandboxOffMigration"), not to the diagnostic log. GUI thread,
// synchronous.
class SandboxOffDataMigrationService final : public SandboxOffDataMigration {
public:
    static constexpr QLatin1StringView completedKey = latin1Key<MigrationSettingKeys::sandboxOffCompleted>;
    static constexpr QLatin1StringView appSupportFolderName{"Vuro Dezavovuru"};
    static constexpr QLatin1StringView markerFileName{".sandbox-off-migration-completed"};

    // The folder operations the merge uses; tests replace some to make failures a root cannot
    // otherwise meet.
    struct FileSystem {
        // Direct children of a folder, hidden ones included.
        std::function<std::vector<std::filesystem::path>(const std::filesystem::path&, std::error_code&)> list;
        // Copies one file or symbolic link (as a link).
        std::function<void(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code&)> copy;
        static FileSystem standard();
    };

    struct Configuration {
        std::optional<QString> bundleIdentifier;
        QString sandboxDataDirectory;          // the old install's data folder
        QString applicationSupportDirectory;   // the new "Vuro Dezavovuru" folder
        QString logsDirectory;                 // the new log folder
        QString preferencesFile;               // the new settings file (only tested for existence)
        UserDefaults* userDefaults = nullptr;
        Clock* clock = nullptr;
        FileSystem fileSystem = FileSystem::standard();
        bool isRunningSandboxed = false;

        // Over `paths`, `defaults` and the system clock; sandboxed inside Flatpak.
        static std::optional<Configuration> live(const AppPaths& paths, UserDefaults& defaults);
        // The old install's places under `sandboxDataDirectory`, the new ones from `paths`.
        static Configuration over(const AppPaths& paths, UserDefaults& defaults, Clock& clock);
    };

    using ConfigurationProvider = std::function<std::optional<Configuration>()>;
    using LogSink = std::function<void(QtMsgType, const QString& message)>;

    explicit SandboxOffDataMigrationService(ConfigurationProvider provider, LogSink log = {});
    static SandboxOffDataMigrationService& shared();

    std::expected<SandboxOffDataMigrationResult, SandboxOffDataMigrationError> runIfNeeded() override;
    std::expected<void, SandboxOffDataMigrationError> skipMigration() override;

    // The old install's places inside its data folder.
    static QString oldApplicationSupportDirectory(const QString& sandboxDataDirectory);
    static QString oldLogsDirectory(const QString& sandboxDataDirectory);
    static QString oldPreferencesFile(const QString& sandboxDataDirectory);

private:
    struct MergeSummary {
        qint64 copiedItems = 0;
        qint64 skippedItems = 0;
        qint64 errorSkippedItems = 0;
        std::set<std::filesystem::path> errorSkipped;  // old items that stay behind
    };
    struct PreferencesSummary {
        qint64 importedKeys = 0;
        qint64 skippedKeys = 0;
    };

    bool hasCompletedMigration(const Configuration& c) const;
    void markCompleted(const Configuration& c) const;
    std::error_code mergeDirectoryIfPresent(const std::filesystem::path& from, const std::filesystem::path& to,
                                            const Configuration& c, MergeSummary& summary) const;
    std::error_code copyItemAtomically(const std::filesystem::path& from, const std::filesystem::path& to,
                                       const Configuration& c) const;
    PreferencesSummary migratePreferences(const Configuration& c) const;
    void cleanupLegacySandboxData(const Configuration& c, const std::set<std::filesystem::path>& keep) const;
    void log(QtMsgType type, const QString& message) const;

    ConfigurationProvider m_provider;
    LogSink m_log;
};

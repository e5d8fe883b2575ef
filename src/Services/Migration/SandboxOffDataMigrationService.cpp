#include "Services/Migration/SandboxOffDataMigrationService.h"

#include "Platform/Core/AppPaths.h"
#include "Platform/Core/AtomicFileWriter.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/CaptureSettingDeclarations.h"
#include "Services/QuickAccess/QuickAccessSettings.h"
#include "Services/Recording/RecordingSettingDeclarations.h"
#include "Shared/Extensions/PermissionError.h"
#include "Shared/Settings/AnnotateSettings.h"
#include "Shared/Settings/GeneralSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcessEnvironment>
#include <QUuid>

#include <algorithm>

Q_LOGGING_CATEGORY(lcSandboxOffMigration, "dezavovuru.SandboxOffMigration")

using namespace Qt::StringLiterals;
namespace fs = std::filesystem;

namespace {

fs::path toPath(const QString& path)
{
    return fs::path(path.toStdString());
}

QString fromPath(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

QString nameOf(const fs::path& path)
{
    return QString::fromStdString(path.filename().string());
}

QString describe(const std::error_code& error)
{
    return QString::fromLocal8Bit(error.message());
}

// Follows links, as the existence tests do.
bool pathExists(const fs::path& path)
{
    std::error_code ignored;
    return fs::exists(path, ignored);
}

bool isUnder(const fs::path& item, const fs::path& folder)
{
    auto [f, i] = std::mismatch(folder.begin(), folder.end(), item.begin(), item.end());
    return f == folder.end();
}

// Removes everything under `item` except the kept paths and the folders that lead to them.
void removeAllBut(const fs::path& item, const std::set<fs::path>& keep, std::error_code& error)
{
    const bool holdsKept = std::any_of(keep.begin(), keep.end(), [&](const fs::path& k) { return isUnder(k, item); });
    if (!holdsKept) {
        fs::remove_all(item, error);
        return;
    }
    if (keep.contains(item) || !fs::is_directory(fs::symlink_status(item)))
        return;
    for (const fs::directory_entry& child : fs::directory_iterator(item, error)) {
        std::error_code childError;
        removeAllBut(child.path(), keep, childError);
        if (childError && !error)
            error = childError;
    }
}

} // namespace

SandboxOffDataMigrationService::FileSystem SandboxOffDataMigrationService::FileSystem::standard()
{
    FileSystem fsys;
    fsys.list = [](const fs::path& folder, std::error_code& error) {
        std::vector<fs::path> children;
        for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
            children.push_back(it->path());
        if (error)
            children.clear();
        return children;
    };
    fsys.copy = [](const fs::path& from, const fs::path& to, std::error_code& error) {
        if (fs::is_symlink(fs::symlink_status(from, error)))
            fs::copy_symlink(from, to, error);
        else if (!error)
            fs::copy_file(from, to, fs::copy_options::none, error);
    };
    return fsys;
}

SandboxOffDataMigrationService::Configuration SandboxOffDataMigrationService::Configuration::over(
    const AppPaths& paths, UserDefaults& defaults, Clock& clock)
{
    Configuration c;
    c.bundleIdentifier = u"com.vuro.dadevoviza"_s;
    c.sandboxDataDirectory = paths.sandboxContainer();
    c.applicationSupportDirectory = paths.applicationSupport();
    c.logsDirectory = paths.logs();
    c.preferencesFile = paths.userDefaultsFile();
    c.userDefaults = &defaults;
    c.clock = &clock;
    return c;
}

std::optional<SandboxOffDataMigrationService::Configuration> SandboxOffDataMigrationService::Configuration::live(const AppPaths& paths,
                                                                                                     UserDefaults& defaults)
{
    if (paths.home().isEmpty())
        return std::nullopt;
    Configuration c = over(paths, defaults, Clock::system());
    c.isRunningSandboxed = QFileInfo::exists(u"/.flatpak-info"_s)
                           || QProcessEnvironment::systemEnvironment().contains(u"FLATPAK_ID"_s);
    return c;
}

// Inside the Flatpak data folder the program's XDG folders were data/, .local/state/ and config/.
QString SandboxOffDataMigrationService::oldApplicationSupportDirectory(const QString& d)
{
    return d + u"/data/"_s + appSupportFolderName;
}

QString SandboxOffDataMigrationService::oldLogsDirectory(const QString& d)
{
    return d + u"/.local/state/DidoRazozavoru/logs"_s;
}

QString SandboxOffDataMigrationService::oldPreferencesFile(const QString& d)
{
    return d + u"/config/didorazozavoru/defaults.json"_s;
}

SandboxOffDataMigrationService::SandboxOffDataMigrationService(ConfigurationProvider provider, LogSink log)
    : m_provider(std::move(provider)), m_log(std::move(log))
{
}

SandboxOffDataMigrationService& SandboxOffDataMigrationService::shared()
{
    static auto* instance = new SandboxOffDataMigrationService(
        [] { return Configuration::live(AppPaths::shared(), UserDefaults::shared()); });
    return *instance;
}

void SandboxOffDataMigrationService::log(QtMsgType type, const QString& message) const
{
    if (m_log) {
        m_log(type, message);
        return;
    }
    if (type == QtInfoMsg)
        qCInfo(lcSandboxOffMigration).noquote() << message;
    else
        qCCritical(lcSandboxOffMigration).noquote() << message;
}

namespace {

const SandboxOffDataMigrationError kConfigurationUnavailable{
    u"Could not resolve user Library paths for sandbox data migration."_s};
const SandboxOffDataMigrationError kMissingBundleIdentifier{
    u"Could not resolve Dezavovuru V bundle identifier for sandbox data migration."_s};

} // namespace

std::expected<SandboxOffDataMigrationResult, SandboxOffDataMigrationError> SandboxOffDataMigrationService::runIfNeeded()
{
    const std::optional<Configuration> c = m_provider ? m_provider() : std::nullopt;
    if (!c || !c->userDefaults || !c->clock)
        return std::unexpected(kConfigurationUnavailable);
    if (c->isRunningSandboxed || hasCompletedMigration(*c))
        return SandboxOffDataMigrationResult{};
    if (!c->bundleIdentifier || c->bundleIdentifier->isEmpty())
        return std::unexpected(kMissingBundleIdentifier);

    const QString d = c->sandboxDataDirectory;
    if (!pathExists(toPath(d))) {
        markCompleted(*c);
        return SandboxOffDataMigrationResult{.didRun = true};
    }

    MergeSummary appSupport;
    if (const std::error_code error = mergeDirectoryIfPresent(toPath(oldApplicationSupportDirectory(d)),
                                                              toPath(c->applicationSupportDirectory), *c, appSupport))
        return std::unexpected(SandboxOffDataMigrationError{describe(error)});

    const PreferencesSummary preferences = migratePreferences(*c);

    MergeSummary logs;
    if (const std::error_code error = mergeDirectoryIfPresent(toPath(oldLogsDirectory(d)), toPath(c->logsDirectory), *c, logs))
        log(QtCriticalMsg, u"Log migration skipped: "_s + describe(error));

    markCompleted(*c);
    std::set<fs::path> keep = appSupport.errorSkipped;
    keep.merge(logs.errorSkipped);
    cleanupLegacySandboxData(*c, keep);

    log(QtInfoMsg, u"Sandbox data migration completed: appSupportCopied=%1, appSupportSkipped=%2, "
                   u"appSupportErrorSkipped=%3, prefsImported=%4, logsCopied=%5"_s.arg(appSupport.copiedItems)
                       .arg(appSupport.skippedItems)
                       .arg(appSupport.errorSkippedItems)
                       .arg(preferences.importedKeys)
                       .arg(logs.copiedItems));
    return SandboxOffDataMigrationResult{true,
                                         appSupport.copiedItems,
                                         appSupport.skippedItems,
                                         appSupport.errorSkippedItems,
                                         preferences.importedKeys,
                                         preferences.skippedKeys,
                                         logs.copiedItems};
}

std::expected<void, SandboxOffDataMigrationError> SandboxOffDataMigrationService::skipMigration()
{
    const std::optional<Configuration> c = m_provider ? m_provider() : std::nullopt;
    if (!c || !c->userDefaults || !c->clock)
        return std::unexpected(kConfigurationUnavailable);
    if (!c->bundleIdentifier || c->bundleIdentifier->isEmpty())
        return std::unexpected(kMissingBundleIdentifier);
    log(QtInfoMsg, u"Migration skipped by user (Start Fresh). Old data preserved at: "_s + c->sandboxDataDirectory);
    markCompleted(*c);
    return {};
}

bool SandboxOffDataMigrationService::hasCompletedMigration(const Configuration& c) const
{
    return c.userDefaults->get(MigrationSettingKeys::sandboxOffCompleted)
           || pathExists(toPath(c.applicationSupportDirectory + u'/' + markerFileName));
}

void SandboxOffDataMigrationService::markCompleted(const Configuration& c) const
{
    const QString text = u"completedAt="_s + c.clock->now().toUTC().toString(Qt::ISODate) + u"\nsource="_s
                         + c.sandboxDataDirectory;
    QString failure;
    if (!QDir().mkpath(c.applicationSupportDirectory)) {
        failure = u"Cannot create the folder "_s + c.applicationSupportDirectory;
    } else {
        if (auto written = writeFileAtomically(c.applicationSupportDirectory + u'/' + markerFileName, text.toUtf8()); !written)
            failure = written.error().description();
    }
    if (!failure.isEmpty())
        log(QtCriticalMsg, u"Sandbox migration marker write failed: "_s + failure);
    c.userDefaults->set(MigrationSettingKeys::sandboxOffCompleted, true);
}

std::error_code SandboxOffDataMigrationService::mergeDirectoryIfPresent(const fs::path& from, const fs::path& to,
                                                                        const Configuration& c, MergeSummary& summary) const
{
    if (!pathExists(from))
        return {};
    std::error_code error;
    fs::create_directories(to, error);
    if (error)
        return error;
    const std::vector<fs::path> children = c.fileSystem.list(from, error);
    if (error) {
        if (!isPermissionDenied(error))
            return error;
        log(QtCriticalMsg, u"Cannot list directory (permission denied), skipping: "_s + nameOf(from));
        ++summary.errorSkippedItems;
        summary.errorSkipped.insert(from);
        return {};
    }
    for (const fs::path& child : children) {
        const fs::path target = to / child.filename();
        std::error_code childError;
        const fs::file_status status = fs::symlink_status(child, childError);
        if (!childError) {
            if (fs::is_directory(status)) {
                if (!pathExists(target) || fs::is_directory(target, childError))
                    childError = mergeDirectoryIfPresent(child, target, c, summary);
                else
                    ++summary.skippedItems;
            } else if (pathExists(target)) {
                ++summary.skippedItems;
            } else if (childError = copyItemAtomically(child, target, c); !childError) {
                ++summary.copiedItems;
            }
        }
        if (childError) {
            if (isPermissionDenied(childError))
                log(QtCriticalMsg, u"Skipping item (permission denied): "_s + nameOf(child));
            else
                log(QtCriticalMsg, u"Skipping item (unexpected error): "_s + nameOf(child) + u" — "_s + describe(childError));
            ++summary.errorSkippedItems;
            summary.errorSkipped.insert(child);
        }
    }
    return {};
}

std::error_code SandboxOffDataMigrationService::copyItemAtomically(const fs::path& from, const fs::path& to,
                                                                   const Configuration& c) const
{
    std::error_code error;
    fs::create_directories(to.parent_path(), error);
    if (error)
        return error;
    const fs::path temporary = to.parent_path()
                               / (".sandbox-migration-" + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toStdString()
                                  + "-" + to.filename().string());
    std::error_code ignored;
    fs::remove_all(temporary, ignored);
    c.fileSystem.copy(from, temporary, error);
    if (!error)
        fs::rename(temporary, to, error);
    if (error)
        fs::remove_all(temporary, ignored);
    return error;
}

namespace {

// The built-in values the program registers ahead of any stored one. Every other setting's default
// is only the declaration's fallback, so an old value of it is still the user's choice to import.
bool hasBuiltInRegisteredValue(const QString& key)
{
    static const QStringView keys[] = {
        GeneralSettingKeys::playSounds.key,
        QuickAccessSettingKeys::playSounds.key,
        QuickAccessSettingKeys::enabled.key,
        CaptureSettingKeys::autoDetectWindowUnderCursor.key,
        CaptureSettingKeys::autoDetectElementUnderCursor.key,
        CaptureSettingKeys::showMagnifierByDefault.key,
        CaptureSettingKeys::showMagnifierColorPanel.key,
        CaptureSettingKeys::ocrSuccessNotification.key,
        RecordingSettingKeys::rememberLastArea.key,
        AnnotateSettingKeys::rememberLastTool.key,
    };
    return std::ranges::find(keys, QStringView(key)) != std::end(keys);
}

} // namespace

SandboxOffDataMigrationService::PreferencesSummary SandboxOffDataMigrationService::migratePreferences(const Configuration& c) const
{
    PreferencesSummary summary;
    const QString oldFile = oldPreferencesFile(c.sandboxDataDirectory);
    if (!QFileInfo(oldFile).isFile())
        return summary;
    // The old install wrote the same settings format; a file that cannot be read is moved aside
    // by the store (never deleted) and imports nothing.
    const UserDefaults old(oldFile);
    if (old.loadReport().outcome == UserDefaultsLoadOutcome::lost)
        return summary;
    // The file as the program found it: the launch writes settings of its own before this runs,
    // and a file made by those writes holds none of the user's choices.
    const UserDefaultsLoadReport& current = c.userDefaults->loadReport();
    const bool newFileExists = current.file == c.preferencesFile ? current.fileFound : QFileInfo::exists(c.preferencesFile);
    for (const QString& key : old.storedKeys()) {
        if (key == MigrationSettingKeys::sandboxOffCompleted.key)
            continue;
        if (newFileExists && (c.userDefaults->hasStoredValue(key) || hasBuiltInRegisteredValue(key))) {
            ++summary.skippedKeys;
            continue;
        }
        c.userDefaults->set(key, old.value(key));
        ++summary.importedKeys;
    }
    return summary;
}

void SandboxOffDataMigrationService::cleanupLegacySandboxData(const Configuration& c, const std::set<fs::path>& keep) const
{
    const QString d = c.sandboxDataDirectory;
    for (const QString& item : {oldApplicationSupportDirectory(d), oldLogsDirectory(d), oldPreferencesFile(d)}) {
        const fs::path path = toPath(item);
        std::error_code error;
        if (!fs::exists(fs::symlink_status(path, error)))
            continue;
        removeAllBut(path, keep, error);
        if (error)
            log(QtCriticalMsg, u"Failed to clean up legacy data at "_s + item + u": "_s + describe(error));
        else if (std::any_of(keep.begin(), keep.end(), [&](const fs::path& k) { return isUnder(k, path); }))
            log(QtCriticalMsg, u"Kept legacy items that were not migrated at: "_s + item);
        else
            log(QtInfoMsg, u"Cleaned up legacy sandbox data at: "_s + nameOf(path));
    }
}

#include "Services/Configuration/VuroConfigurationService.h"

#include "Platform/Core/AtomicFileWriter.h"
#include "Platform/Core/RegularFileReader.h"
#include "Platform/Core/SerialQueue.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Configuration/SimpleTOMLParser.h"
#include "Services/Configuration/VuroConfigurationAutoImporter.h"
#include "Services/Configuration/VuroConfigurationExporter.h"
#include "Services/FileAccess/FilePaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;
using Code = VuroConfigurationSyncError::Code;

namespace {

VuroConfigurationSyncError error(Code code, QString detail)
{
    return {code, std::move(detail)};
}

} // namespace

VuroConfigurationService::VuroConfigurationService(Dependencies d)
    : m_defaults(d.defaults), m_environment(d.environment), m_suggestedConfigFile(FilePaths::standardized(d.suggestedConfigFile)),
      m_isRunningSandboxed(d.isRunningSandboxed), m_platform(completedSandboxFileAccessPlatform(std::move(d.platform))),
      m_clearCloudConfiguration(std::move(d.clearCloudConfiguration))
{
}

SerialQueue& VuroConfigurationService::managedConfigFileQueue()
{
    static SerialQueue queue{QString(queueLabel)};
    return queue;
}

QString VuroConfigurationService::suggestedConfigFile(const QString& configurationFile, bool isRunningSandboxed, const QString& userHome)
{
    if (isRunningSandboxed)
        return QDir::cleanPath(userHome + u"/.config/vuro-screenshot/config.toml"_s);
    return configurationFile;
}

// MARK: - Settings text

QString VuroConfigurationService::exportTOML()
{
    return VuroConfigurationExporter::exportTOML(m_defaults, m_environment);
}

VuroConfigurationImportResult VuroConfigurationService::importTOML(const QString& text)
{
    return VuroConfigurationImporter::importTOML(text, m_defaults, m_environment);
}

// MARK: - Locations

QString VuroConfigurationService::suggestedConfigDirectoryURL() const
{
    return QFileInfo(m_suggestedConfigFile).path();
}

QString VuroConfigurationService::configFileURL(const QString& directory)
{
    return FilePaths::standardized(directory) + u"/config.toml"_s;
}

QString VuroConfigurationService::normalizedPath(const QString& path)
{
    return FilePaths::resolvingSymlinks(path);
}

bool VuroConfigurationService::isSuggestedConfigFile(const QString& path) const
{
    return normalizedPath(path) == normalizedPath(m_suggestedConfigFile);
}

bool VuroConfigurationService::isSuggestedConfigDirectory(const QString& path) const
{
    return normalizedPath(path) == normalizedPath(suggestedConfigDirectoryURL());
}

bool VuroConfigurationService::isSuggestedConfigParentDirectory(const QString& path) const
{
    return normalizedPath(path) == normalizedPath(QFileInfo(suggestedConfigDirectoryURL()).path());
}

bool VuroConfigurationService::isSuggestedConfigRootDirectory(const QString& path) const
{
    const QString parent = QFileInfo(suggestedConfigDirectoryURL()).path();
    return normalizedPath(path) == normalizedPath(QFileInfo(parent).path());
}

// MARK: - Grants

std::optional<QString> VuroConfigurationService::resolveBookmarkURL(const Setting<QByteArray>& bookmarkSetting, bool isFile)
{
    const QString key = bookmarkSetting.name();
    const std::optional<QByteArray> bookmark = m_defaults.data(key);
    if (!bookmark)
        return std::nullopt;
    const auto resolved = isFile ? m_platform.resolveFileBookmark(*bookmark) : m_platform.resolveBookmark(*bookmark);
    if (!resolved) {
        m_defaults.remove(key);
        return std::nullopt;
    }
    const QString path = FilePaths::standardized(resolved->path);
    if (resolved->isStale) {
        const auto fresh = isFile ? m_platform.createFileBookmark(path) : m_platform.createBookmark(path);
        if (fresh)
            m_defaults.set(key, *fresh);
    }
    return path;
}

QString VuroConfigurationService::resolvedConfigFileURL()
{
    if (std::optional<QString> file = resolveBookmarkURL(ConfigurationSettingKeys::fileBookmark, true))
        return *file;
    if (std::optional<QString> directory = resolveBookmarkURL(ConfigurationSettingKeys::directoryBookmark, false))
        return configFileURL(*directory);
    return m_suggestedConfigFile;
}

std::optional<QString> VuroConfigurationService::resolvedConfigAccessURL(const QString& file)
{
    const QString target = normalizedPath(file);
    if (std::optional<QString> bookmarked = resolveBookmarkURL(ConfigurationSettingKeys::fileBookmark, true); bookmarked && normalizedPath(*bookmarked) == target)
        return bookmarked;
    if (std::optional<QString> directory = resolveBookmarkURL(ConfigurationSettingKeys::directoryBookmark, false)) {
        const QString folder = normalizedPath(*directory);
        if (target == folder || FilePaths::liesInside(target, folder))
            return directory;
    }
    return std::nullopt;
}

bool VuroConfigurationService::hasPersistedConfigPermission()
{
    const std::optional<QString> access = resolvedConfigAccessURL(resolvedConfigFileURL());
    if (!access)
        return false;
    if (!m_platform.startAccessing(*access))
        return false;
    m_platform.stopAccessing(*access);
    return true;
}

bool VuroConfigurationService::needsUserSelectedConfigAccess()
{
    return m_isRunningSandboxed && !hasPersistedConfigPermission();
}

VuroConfigurationService::Result<void> VuroConfigurationService::rememberAccess(const QString& path, const Setting<QByteArray>& bookmarkSetting, bool isFile)
{
    const QString standardized = FilePaths::standardized(path);
    const auto bookmark = isFile ? m_platform.createFileBookmark(standardized) : m_platform.createBookmark(standardized);
    if (!bookmark)
        return std::unexpected(error(Code::accessNotKept, bookmark.error().description()));
    m_defaults.set(bookmarkSetting, *bookmark);
    return {};
}

VuroConfigurationService::Result<void> VuroConfigurationService::rememberConfigFileAccess(const QString& file)
{
    return rememberAccess(file, ConfigurationSettingKeys::fileBookmark, true);
}

VuroConfigurationService::Result<void> VuroConfigurationService::rememberConfigDirectoryAccess(const QString& directory)
{
    return rememberAccess(directory, ConfigurationSettingKeys::directoryBookmark, false);
}

ScopedAccess VuroConfigurationService::beginAccessingConfigFile(const std::optional<QString>& file)
{
    const QString target = file ? FilePaths::standardized(*file) : resolvedConfigFileURL();
    const QString accessURL = resolvedConfigAccessURL(target).value_or(target);
    const bool started = m_platform.startAccessing(accessURL);
    return ScopedAccess(target, accessURL, started, m_platform.stopAccessing);
}

// MARK: - File steps

VuroConfigurationService::Result<QString> VuroConfigurationService::readText(const QString& file)
{
    const std::expected<QByteArray, RegularFileReadError> bytes = readRegularFile(file, maximumFileBytes);
    if (!bytes)
        return std::unexpected(error(Code::fileUnreadable, bytes.error().clause()));
    std::optional<QString> text = SimpleTOMLParser::decodeUTF8(*bytes);
    if (!text)
        return std::unexpected(error(Code::fileUnreadable, u"it is not valid UTF-8 text."_s));
    return *std::move(text);
}

VuroConfigurationService::Result<void> VuroConfigurationService::createParentFolders(const QString& file)
{
    const QString folder = QFileInfo(file).path();
    if (!QDir().mkpath(folder))
        return std::unexpected(error(Code::fileUnwritable, u"the folder “%1” could not be created."_s.arg(folder)));
    return {};
}

VuroConfigurationService::Result<void> VuroConfigurationService::writeText(const QString& file, const QString& text)
{
    if (auto made = createParentFolders(file); !made)
        return made;
    // A pipe, a device or a folder in the file's place (a link followed) is never replaced.
    if (const QFileInfo existing(file); existing.exists() && !existing.isFile())
        return std::unexpected(error(Code::fileUnwritable, u"it is not a regular file."_s));
    // The writer replaces a link's target and keeps the link.
    if (auto written = writeFileAtomically(file, text.toUtf8()); !written)
        return std::unexpected(error(Code::fileUnwritable, written.error().description() + u'.'));
    return {};
}

// MARK: - Operation numbers

qint64 VuroConfigurationService::beginManagedConfigOperation()
{
    m_latestManagedConfigOperationID = ++m_nextManagedConfigOperationID;
    return m_latestManagedConfigOperationID;
}

void VuroConfigurationService::markCurrentFileAppliedIfLatest(const QString& text, qint64 operationID)
{
    if (operationID == m_latestManagedConfigOperationID)
        VuroConfigurationAutoImporter::markCurrentFileApplied(text, m_defaults);
}

// MARK: - Managed-file operations

VuroConfigurationService::Result<void> VuroConfigurationService::exportTo(const QString& file)
{
    const QString text = exportTOML();
    const bool suggested = isSuggestedConfigFile(file);
    const qint64 operation = suggested ? beginManagedConfigOperation() : 0;
    Result<void> written;
    managedConfigFileQueue().sync([&] { written = writeText(file, text); });
    if (!written)
        return written;
    if (suggested)
        markCurrentFileAppliedIfLatest(text, operation);
    return {};
}

VuroConfigurationService::Result<QString> VuroConfigurationService::ensureConfigExists(const QString& file)
{
    ScopedAccess access = beginAccessingConfigFile(file);
    const QString text = exportTOML();
    const bool suggested = isSuggestedConfigFile(access.url());
    bool created = false;
    Result<void> done;
    managedConfigFileQueue().sync([&] {
        done = createParentFolders(access.url());
        if (done && !QFileInfo::exists(access.url())) {
            done = writeText(access.url(), text);
            created = bool(done);
        }
    });
    if (done && created && suggested)
        markCurrentFileAppliedIfLatest(text, beginManagedConfigOperation());
    access.stop();
    if (!done)
        return std::unexpected(done.error());
    return access.url();
}

VuroConfigurationService::Result<QString> VuroConfigurationService::replaceManagedConfig(const QString& text,
                                                                                       const std::optional<QString>& file)
{
    ScopedAccess access = beginAccessingConfigFile(file ? file : std::optional<QString>(resolvedConfigFileURL()));
    Result<void> written;
    managedConfigFileQueue().sync([&] { written = writeText(access.url(), text); });
    access.stop();
    if (!written)
        return std::unexpected(written.error());
    return access.url();
}

VuroConfigurationService::Result<VuroConfigurationImportResult>
VuroConfigurationService::importReplacingManagedConfig(const QString& text, const std::optional<QString>& file, bool clearsCloud)
{
    QList<VuroConfigurationIssue> issues = VuroConfigurationImporter::validateTOML(text, m_defaults, m_environment);
    if (std::ranges::any_of(issues, [](const auto& i) { return i.severity == VuroConfigurationIssueSeverity::error; }))
        return VuroConfigurationImportResult{0, std::move(issues)};
    const qint64 operation = beginManagedConfigOperation();
    if (auto replaced = replaceManagedConfig(text, file); !replaced)
        return std::unexpected(replaced.error());
    VuroConfigurationImportResult result = importTOML(text);
    if (!result.hasErrors()) {
        if (clearsCloud && m_clearCloudConfiguration)
            m_clearCloudConfiguration();
        markCurrentFileAppliedIfLatest(text, operation);
    }
    return result;
}

VuroConfigurationService::Result<VuroConfigurationImportResult>
VuroConfigurationService::importBackupReplacingManagedConfig(const QString& backup, const std::optional<QString>& managedFile)
{
    Result<QString> text;
    managedConfigFileQueue().sync([&] { text = readText(backup); });
    if (!text)
        return std::unexpected(text.error());
    return importReplacingManagedConfig(*text, managedFile, false);
}

VuroConfigurationService::Result<VuroConfigurationImportResult> VuroConfigurationService::restoreDefaultsReplacingManagedConfig()
{
    return importReplacingManagedConfig(VuroConfigurationDefaultDocument::toml(m_environment.appVersion), std::nullopt, true);
}

VuroConfigurationService::Result<VuroConfigurationService::SyncOutcome>
VuroConfigurationService::syncManagedConfigFile(const QString& currentSource, const QString& file,
                                                const std::optional<QString>& lastAppliedSignature)
{
    if (auto made = createParentFolders(file); !made)
        return std::unexpected(made.error());
    const QString exported = VuroConfigurationAutoImporter::contentSignature(currentSource);
    VuroConfigurationSyncResult result{VuroConfigurationSyncStatus::synced, file, std::nullopt, exported};
    if (!QFileInfo::exists(file)) {
        if (auto written = writeText(file, currentSource); !written)
            return std::unexpected(written.error());
        return SyncOutcome{result, currentSource};
    }
    const Result<QString> present = readText(file);
    if (!present)
        return std::unexpected(present.error());
    const QString observed = VuroConfigurationAutoImporter::contentSignature(*present);
    result.observedFileSignature = observed;
    if (*present == currentSource) {
        result.status = VuroConfigurationSyncStatus::alreadyCurrent;
        return SyncOutcome{result, *present};
    }
    if (lastAppliedSignature && *lastAppliedSignature == observed) {
        if (auto written = writeText(file, currentSource); !written)
            return std::unexpected(written.error());
        return SyncOutcome{result, currentSource};
    }
    result.status = VuroConfigurationSyncStatus::needsConfirmation;
    return SyncOutcome{result, std::nullopt};
}

VuroConfigurationService::Result<VuroConfigurationSyncResult>
VuroConfigurationService::syncManagedConfigIfSafe(const std::optional<QString>& file)
{
    if (!file && needsUserSelectedConfigAccess())
        return VuroConfigurationSyncResult{VuroConfigurationSyncStatus::permissionRequired, resolvedConfigFileURL(), std::nullopt, std::nullopt};
    const qint64 operation = beginManagedConfigOperation();
    const QString text = exportTOML();
    ScopedAccess access = beginAccessingConfigFile(file);
    const std::optional<QString> lastApplied = VuroConfigurationSignature::lastAppliedSignature(m_defaults);
    Result<SyncOutcome> outcome;
    managedConfigFileQueue().sync([&] { outcome = syncManagedConfigFile(text, access.url(), lastApplied); });
    if (outcome && outcome->sourceToMarkApplied)
        markCurrentFileAppliedIfLatest(*outcome->sourceToMarkApplied, operation);
    access.stop();
    if (!outcome)
        return std::unexpected(outcome.error());
    return outcome->result;
}

void VuroConfigurationService::syncManagedConfigIfSafeInBackground(std::function<void(Result<VuroConfigurationSyncResult>)> done,
                                                                   QObject* context, const std::optional<QString>& file)
{
    if (!file && needsUserSelectedConfigAccess()) {
        Result<VuroConfigurationSyncResult> result =
            VuroConfigurationSyncResult{VuroConfigurationSyncStatus::permissionRequired, resolvedConfigFileURL(), std::nullopt, std::nullopt};
        runOnGuiThread([done = std::move(done), result] { done(result); }, context);
        return;
    }
    const qint64 operation = beginManagedConfigOperation();
    const QString text = exportTOML();
    ScopedAccess access = beginAccessingConfigFile(file);
    const std::optional<QString> lastApplied = VuroConfigurationSignature::lastAppliedSignature(m_defaults);
    managedConfigFileQueue().async([this, done = std::move(done), context, operation, text, access, lastApplied]() mutable {
        Result<SyncOutcome> outcome = syncManagedConfigFile(text, access.url(), lastApplied);
        runOnGuiThread(
            [this, done = std::move(done), operation, access, outcome = std::move(outcome)]() mutable {
                if (outcome && outcome->sourceToMarkApplied)
                    markCurrentFileAppliedIfLatest(*outcome->sourceToMarkApplied, operation);
                access.stop();
                if (!outcome)
                    return done(std::unexpected(outcome.error()));
                done(outcome->result);
            },
            context);
    });
}

VuroConfigurationService::Result<QString>
VuroConfigurationService::syncManagedConfigToCurrentSettingsIfUnchanged(const std::optional<QString>& file,
                                                                        const std::optional<QString>& expectedFileSignature)
{
    const qint64 operation = beginManagedConfigOperation();
    const QString text = exportTOML();
    ScopedAccess access = beginAccessingConfigFile(file ? file : std::optional<QString>(resolvedConfigFileURL()));
    Result<void> written;
    managedConfigFileQueue().sync([&] {
        written = createParentFolders(access.url());
        if (!written)
            return;
        if (expectedFileSignature) {
            if (!QFileInfo::exists(access.url())) {
                written = std::unexpected(error(Code::fileChangedSinceConfirmation, {}));
                return;
            }
            const Result<QString> present = readText(access.url());
            if (!present) {
                written = std::unexpected(present.error());
                return;
            }
            if (VuroConfigurationAutoImporter::contentSignature(*present) != *expectedFileSignature) {
                written = std::unexpected(error(Code::fileChangedSinceConfirmation, {}));
                return;
            }
        }
        written = writeText(access.url(), text);
    });
    if (written)
        markCurrentFileAppliedIfLatest(text, operation);
    access.stop();
    if (!written)
        return std::unexpected(written.error());
    return access.url();
}

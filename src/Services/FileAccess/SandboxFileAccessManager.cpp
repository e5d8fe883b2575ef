#include "Services/FileAccess/SandboxFileAccessManager.h"

#include "Platform/Core/AppPaths.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/FileAccess/FilePaths.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/FileAccess.h"
#include "Shared/Settings/GeneralSettings.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QMessageBox>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcFileAccess, "dezavovuru.SandboxFileAccess")

using FilePaths::liesInside;
using FilePaths::resolvingSymlinks;
using FilePaths::standardized;

QString lastComponent(const QString& path)
{
    return QFileInfo(QDir::cleanPath(path)).fileName();
}

// A folder of the user's from xdg-user-dirs ("$XDG_CONFIG_HOME/user-dirs.dirs", `key` such as
// "XDG_DESKTOP_DIR"), else `fallback` under the home.
QString xdgUserFolder(const AppPaths& paths, QLatin1StringView key, QLatin1StringView fallback)
{
    const QString prefix = QString(key) + u'=';
    QFile file(paths.configHome() + u"/user-dirs.dirs"_s);
    if (file.open(QIODevice::ReadOnly)) {
        for (const QByteArray& rawLine : file.readAll().split('\n')) {
            const QString line = QString::fromUtf8(rawLine).trimmed();
            if (!line.startsWith(prefix))
                continue;
            QString value = line.mid(prefix.size());
            if (value.size() < 2 || !value.startsWith(u'"') || !value.endsWith(u'"'))
                continue;
            value = value.mid(1, value.size() - 2);
            if (value.startsWith(u"$HOME"_s))
                value = paths.home() + value.mid(5);
            if (QDir::isAbsolutePath(value))
                return QDir::cleanPath(value);
        }
    }
    return QDir::cleanPath(paths.home() + u'/' + fallback);
}

// Folder records: the folder's path, kept as JSON so the form can grow.
std::expected<QByteArray, FolderBookmarkError> createPathBookmark(const QString& folder)
{
    if (!QFileInfo(folder).isDir())
        return std::unexpected(FolderBookmarkError{L10n::FileAccess::folderDoesNotExist(lastComponent(folder))});
    QJsonObject record{{u"path"_s, folder}};
    return QJsonDocument(record).toJson(QJsonDocument::Compact);
}

std::expected<ResolvedFolderBookmark, FolderBookmarkError> resolvePathBookmark(const QByteArray& bookmark)
{
    const QJsonDocument document = QJsonDocument::fromJson(bookmark);
    const QString path = document.object().value(u"path"_s).toString();
    if (!document.isObject() || path.isEmpty() || !QDir::isAbsolutePath(path))
        return std::unexpected(FolderBookmarkError{u"The stored folder access record cannot be read."_s});
    if (!QFileInfo(path).isDir())
        return std::unexpected(FolderBookmarkError{u"The folder “%1” no longer exists."_s.arg(lastComponent(path))});
    return ResolvedFolderBookmark{path, false};
}

std::expected<QByteArray, FolderBookmarkError> createFilePathBookmark(const QString& file)
{
    if (!QFileInfo(file).isFile())
        return std::unexpected(FolderBookmarkError{L10n::FileAccess::fileDoesNotExist(lastComponent(file))});
    QJsonObject record{{u"path"_s, file}, {u"kind"_s, u"file"_s}};
    return QJsonDocument(record).toJson(QJsonDocument::Compact);
}

std::expected<ResolvedFolderBookmark, FolderBookmarkError> resolveFilePathBookmark(const QByteArray& bookmark)
{
    const QJsonDocument document = QJsonDocument::fromJson(bookmark);
    const QString path = document.object().value(u"path"_s).toString();
    if (!document.isObject() || document.object().value(u"kind"_s).toString() != u"file"_s || path.isEmpty()
        || !QDir::isAbsolutePath(path))
        return std::unexpected(FolderBookmarkError{u"The stored file access record cannot be read."_s});
    if (!QFileInfo(path).isFile())
        return std::unexpected(FolderBookmarkError{u"The file “%1” no longer exists."_s.arg(lastComponent(path))});
    return ResolvedFolderBookmark{path, false};
}

bool canReach(const QString& path)
{
    return ::access(QFile::encodeName(path).constData(), F_OK) == 0;
}

std::optional<QString> runFolderDialog(const FolderChooserRequest& request)
{
    QFileDialog dialog(nullptr, request.message, request.startFolder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setLabelText(QFileDialog::Accept, request.prompt);
    if (request.showsHiddenFiles)
        dialog.setFilter(dialog.filter() | QDir::Hidden);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

void runBookmarkSaveFailedAlert()
{
    QMessageBox box;
    box.setIcon(QMessageBox::Warning);
    box.setText(L10n::FileAccess::bookmarkSaveFailedTitle());
    box.setInformativeText(L10n::FileAccess::bookmarkSaveFailedMessage());
    box.addButton(L10n::Common::ok(), QMessageBox::AcceptRole);
    box.exec();
}

} // namespace

SandboxFileAccessPlatform completedSandboxFileAccessPlatform(SandboxFileAccessPlatform platform)
{
    if (!platform.createBookmark)
        platform.createBookmark = createPathBookmark;
    if (!platform.resolveBookmark)
        platform.resolveBookmark = resolvePathBookmark;
    if (!platform.createFileBookmark)
        platform.createFileBookmark = createFilePathBookmark;
    if (!platform.resolveFileBookmark)
        platform.resolveFileBookmark = resolveFilePathBookmark;
    if (!platform.startAccessing)
        platform.startAccessing = canReach;
    if (!platform.stopAccessing)
        platform.stopAccessing = [](const QString&) {};
    if (!platform.chooseDirectory)
        platform.chooseDirectory = runFolderDialog;
    if (!platform.showBookmarkSaveFailedAlert)
        platform.showBookmarkSaveFailedAlert = runBookmarkSaveFailedAlert;
    return platform;
}

SandboxFileAccessManager::SandboxFileAccessManager(UserDefaults& defaults, const AppPaths& paths, bool isRunningSandboxed,
                                                   DiagnosticLogger& logger, Platform platform)
    : m_defaults(defaults), m_paths(paths), m_isRunningSandboxed(isRunningSandboxed),
      m_platform(completedSandboxFileAccessPlatform(std::move(platform))), m_logger(logger)
{
}

SandboxFileAccessManager::~SandboxFileAccessManager() = default;

SandboxFileAccessManager& SandboxFileAccessManager::shared()
{
    static SandboxFileAccessManager manager(UserDefaults::shared(), AppPaths::shared(),
                                            isSandboxedEnvironment(QProcessEnvironment::systemEnvironment()),
                                            DiagnosticLogger::shared());
    return manager;
}

bool SandboxFileAccessManager::isSandboxedEnvironment(const QProcessEnvironment& env)
{
    return env.contains(u"APP_SANDBOX_CONTAINER_ID"_s) || env.contains(u"FLATPAK_ID"_s);
}

QString SandboxFileAccessManager::defaultExportDirectory() const
{
    return xdgUserFolder(m_paths, "XDG_DESKTOP_DIR"_L1, "Desktop"_L1) + u"/Vuro Dezavovuru"_s;
}

QString SandboxFileAccessManager::documentsDirectory() const
{
    return xdgUserFolder(m_paths, "XDG_DOCUMENTS_DIR"_L1, "Documents"_L1);
}

void SandboxFileAccessManager::ensureExportLocationInitialized()
{
    if (m_defaults.stored(GeneralSettingKeys::exportLocation).value_or(QString()).isEmpty()) {
        const QString folder = defaultExportDirectory();
        m_defaults.set(GeneralSettingKeys::exportLocation, folder);
        m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::fileAccess, u"Default export location initialized"_s,
                     {{u"directory"_s, lastComponent(folder)}});
    }
    if (m_isRunningSandboxed) {
        migrateLegacyPathBookmarkIfPossible();
        return;
    }
    if (m_defaults.hasStoredValue(GeneralSettingKeys::exportLocationBookmark))
        m_defaults.remove(GeneralSettingKeys::exportLocationBookmark);
}

QString SandboxFileAccessManager::exportLocationPath()
{
    ensureExportLocationInitialized();
    const QString stored = m_defaults.stored(GeneralSettingKeys::exportLocation).value_or(QString());
    return stored.isEmpty() ? defaultExportDirectory() : stored;
}

QString SandboxFileAccessManager::resolvedExportDirectoryURL()
{
    if (m_isRunningSandboxed) {
        if (std::optional<QString> folder = resolveExportBookmarkURL(true))
            return *folder;
    }
    return exportLocationURL();
}

std::optional<QString> SandboxFileAccessManager::resolveExportBookmarkURL(bool removeInvalidBookmark)
{
    const std::optional<QByteArray> bookmark = m_defaults.stored(GeneralSettingKeys::exportLocationBookmark);
    if (!bookmark)
        return std::nullopt;
    const auto resolved = m_platform.resolveBookmark(*bookmark);
    if (!resolved) {
        if (removeInvalidBookmark)
            m_defaults.remove(GeneralSettingKeys::exportLocationBookmark);
        m_logger.logError(DiagnosticLogCategory::fileAccess, resolved.error(), u"Export directory bookmark resolve failed"_s,
                          {{u"removedInvalidBookmark"_s, removeInvalidBookmark}});
        return std::nullopt;
    }
    const QString folder = standardized(resolved->path);
    if (resolved->isStale) {
        setExportDirectory(folder);
        m_logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::fileAccess,
                     u"Export directory bookmark was stale and refreshed"_s, {{u"directory"_s, lastComponent(folder)}});
    }
    return folder;
}

bool SandboxFileAccessManager::setExportDirectory(const QString& folder)
{
    const QString path = standardized(folder);
    if (m_isRunningSandboxed) {
        const auto bookmark = m_platform.createBookmark(path);
        if (!bookmark) {
            m_logger.logError(DiagnosticLogCategory::fileAccess, bookmark.error(), u"Export directory bookmark save failed"_s,
                              {{u"directory"_s, lastComponent(path)}});
            return false;
        }
        m_defaults.set(GeneralSettingKeys::exportLocation, path);
        m_defaults.set(GeneralSettingKeys::exportLocationBookmark, *bookmark);
        m_didPrompt = false;
        m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::fileAccess, u"Export directory bookmark saved"_s,
                     {{u"directory"_s, lastComponent(path)}});
        return true;
    }
    m_defaults.set(GeneralSettingKeys::exportLocation, path);
    m_defaults.remove(GeneralSettingKeys::exportLocationBookmark);
    m_didPrompt = false;
    m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::fileAccess, u"Export directory saved"_s,
                 {{u"directory"_s, lastComponent(path)}});
    return true;
}

void SandboxFileAccessManager::migrateLegacyPathBookmarkIfPossible()
{
    if (m_didAttemptLegacyMigration)
        return;
    m_didAttemptLegacyMigration = true;
    if (m_defaults.stored(GeneralSettingKeys::exportLocationBookmark))
        return;
    const QString stored = m_defaults.stored(GeneralSettingKeys::exportLocation).value_or(QString());
    if (stored.isEmpty())
        return;
    const QString folder = standardized(stored);
    if (!QFileInfo::exists(folder))
        return;
    const bool success = setExportDirectory(folder);
    m_logger.log(success ? DiagnosticLogLevel::info : DiagnosticLogLevel::warning, DiagnosticLogCategory::fileAccess,
                 u"Legacy export path bookmark migration attempted"_s,
                 {{u"directory"_s, lastComponent(folder)}, {u"success"_s, success}});
}

bool SandboxFileAccessManager::hasPersistedExportPermission()
{
    ensureExportLocationInitialized();
    if (!m_isRunningSandboxed)
        return true;
    const std::optional<QString> folder = resolveExportBookmarkURL(true);
    if (!folder)
        return false;
    if (!m_platform.startAccessing(*folder))
        return false;
    m_platform.stopAccessing(*folder);
    return true;
}

std::optional<QString> SandboxFileAccessManager::ensureExportDirectoryForOperation(const QString& promptMessage)
{
    ensureExportLocationInitialized();
    if (!m_isRunningSandboxed)
        return resolvedExportDirectoryURL();
    if (hasPersistedExportPermission()) {
        m_logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::fileAccess,
                     u"Export directory permission already available"_s);
        return resolvedExportDirectoryURL();
    }
    if (!m_didPrompt) {
        m_didPrompt = true;
        m_logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::fileAccess,
                     u"Export directory permission missing; prompting user"_s);
        return chooseExportDirectory(promptMessage, L10n::FileAccess::chooseFolderPrompt(), resolvedExportDirectoryURL());
    }
    m_logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::fileAccess,
                 u"Export directory permission prompt suppressed for session"_s);
    return std::nullopt;
}

std::optional<QString> SandboxFileAccessManager::chooseExportDirectory(const QString& message, const QString& prompt,
                                                                       const std::optional<QString>& directoryURL)
{
    ensureExportLocationInitialized();
    m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::fileAccess, u"Export directory picker opened"_s);
    const std::optional<QString> chosen =
        m_platform.chooseDirectory({message, prompt, directoryURL.value_or(defaultExportDirectory())});
    if (!chosen || chosen->isEmpty()) {
        m_logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::fileAccess, u"Export directory picker cancelled"_s);
        return std::nullopt;
    }
    const QString folder = standardized(*chosen);
    if (!setExportDirectory(folder)) {
        showBookmarkSaveFailedAlert();
        return std::nullopt;
    }
    m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::fileAccess, u"Export directory picker accepted"_s,
                 {{u"directory"_s, lastComponent(folder)}});
    return folder;
}

void SandboxFileAccessManager::showBookmarkSaveFailedAlert()
{
    m_logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::fileAccess, u"Export bookmark save failure alert shown"_s);
    m_platform.showBookmarkSaveFailedAlert();
}

QString SandboxFileAccessManager::resolveURLForScopedAccess(const QString& path)
{
    if (!m_isRunningSandboxed)
        return path;
    const std::optional<QString> folder = resolveExportBookmarkURL(true);
    if (!folder)
        return path;
    const QString target = resolvingSymlinks(path);
    const QString exportPath = resolvingSymlinks(*folder);
    if (target == exportPath || liesInside(target, exportPath))
        return *folder;
    return path;
}

ScopedAccess SandboxFileAccessManager::beginAccessingURL(const QString& path)
{
    // Outside a sandbox every file is reachable as it is: there is nothing to start.
    if (!m_isRunningSandboxed)
        return ScopedAccess(path, path, false);
    const QString target = resolveURLForScopedAccess(path);
    if (m_platform.startAccessing(target))
        return ScopedAccess(path, target, true, m_platform.stopAccessing);
    if (standardized(target) != standardized(path) && m_platform.startAccessing(path))
        return ScopedAccess(path, path, true, m_platform.stopAccessing);
    qCCritical(lcFileAccess, "Failed to start security-scoped access for target: %s", qUtf8Printable(path));
    m_logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::fileAccess, u"Failed to start security-scoped file access"_s,
                 {{u"fileName"_s, lastComponent(path)}});
    return ScopedAccess(path, target, false);
}

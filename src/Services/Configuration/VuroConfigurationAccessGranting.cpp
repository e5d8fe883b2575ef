#include "Services/Configuration/VuroConfigurationAccessGranting.h"

#include "Services/Configuration/VuroConfigurationService.h"
#include "Services/FileAccess/FilePaths.h"
#include "Shared/Localization/Texts/PreferencesAdvanced.h"

#include <QDir>
#include <QFileInfo>

using Error = VuroConfigurationAccessGrantError;

QString VuroConfigurationAccessGrantError::description() const
{
    if (code == Code::unexpectedDirectory)
        return L10n::PreferencesAdvanced::configDirectoryMismatch(expectedPath);
    return underlying ? underlying->description() : QString();
}

QString VuroConfigurationAccessGranting::initialDirectoryURL(const VuroConfigurationService& service)
{
    const QString suggested = service.suggestedConfigDirectoryURL();
    if (QFileInfo::exists(suggested))
        return suggested;
    const QString parent = QFileInfo(suggested).path();
    if (QFileInfo::exists(parent))
        return parent;
    return QFileInfo(parent).path();
}

std::expected<std::optional<VuroConfigurationAccessGrantResult>, VuroConfigurationAccessGrantError>
VuroConfigurationAccessGranting::grantSuggestedConfigAccess(VuroConfigurationService& service, const std::optional<QString>& title,
                                                            const std::optional<QString>& message, const std::optional<QString>& prompt)
{
    const QString suggested = service.suggestedConfigDirectoryURL();
    // Usually refused inside the sandbox before the grant; the chooser still opens.
    QDir().mkpath(suggested);
    const SandboxFileAccessPlatform& platform = service.platform();
    // The chooser has one caption: the message when given, else the title, else the default message.
    const QString caption = message.value_or(title.value_or(L10n::PreferencesAdvanced::configDirectoryPanelMessage(suggested)));
    // Hidden folders are listed, so that ".config" can be chosen.
    const std::optional<QString> chosen = platform.chooseDirectory(
        {caption, prompt.value_or(L10n::PreferencesAdvanced::configDirectoryPanelPrompt()), initialDirectoryURL(service), true});
    if (!chosen || chosen->isEmpty())
        return std::optional<VuroConfigurationAccessGrantResult>{};

    const QString folder = FilePaths::standardized(*chosen);
    const bool didStart = platform.startAccessing(folder);
    struct Stop {
        const SandboxFileAccessPlatform& platform;
        QString folder;
        bool started;
        ~Stop()
        {
            if (started)
                platform.stopAccessing(folder);
        }
    } stop{platform, folder, didStart};

    QString directory;
    if (service.isSuggestedConfigDirectory(folder))
        directory = folder;
    else if (service.isSuggestedConfigParentDirectory(folder) || service.isSuggestedConfigRootDirectory(folder))
        directory = suggested;
    else
        return std::unexpected(Error{Error::Code::unexpectedDirectory, suggested, std::nullopt});

    if (!QDir().mkpath(directory))
        return std::unexpected(Error{Error::Code::fileError, {},
                                     VuroConfigurationSyncError{VuroConfigurationSyncError::Code::fileUnwritable,
                                                                QStringLiteral("the folder “%1” could not be created.").arg(directory)}});
    if (auto kept = service.rememberConfigDirectoryAccess(directory); !kept)
        return std::unexpected(Error{Error::Code::fileError, {}, kept.error()});
    const auto file = service.ensureConfigExists(VuroConfigurationService::configFileURL(directory));
    if (!file)
        return std::unexpected(Error{Error::Code::fileError, {}, file.error()});
    VuroConfigurationAutoImportResult imported = VuroConfigurationAutoImporter::applyIfNeeded(*file, service.defaults(), service.environment());
    return std::optional<VuroConfigurationAccessGrantResult>{VuroConfigurationAccessGrantResult{*file, std::move(imported)}};
}

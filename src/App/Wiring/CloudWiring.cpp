#include "App/Wiring/CloudWiring.h"

#include "Common/Components/AppToastManager.h"
#include "Platform/Core/AppPaths.h"
#include "Platform/Core/PrivateTemporaryFolder.h"
#include "Platform/Core/BuildInfo.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/DelayScheduler.h"
#include "Platform/Desktop/Keychain.h"
#include "Platform/Desktop/UrlOpener.h"
#include "Platform/Core/UserDefaults.h"
#include "Platform/Media/VideoFrameReader.h"
#include "Services/Cloud/CloudKeychainStore.h"
#include "Services/Cloud/CloudManager.h"
#include "Services/Cloud/CloudManagerKeychain.h"
#include "Services/Cloud/CloudManagerState.h"
#include "Services/Cloud/CloudPasswordService.h"
#include "Services/Cloud/CloudProviderFactory.h"
#include "Services/Cloud/CloudUploadHistoryStore.h"
#include "Services/Cloud/CloudUploadThumbnails.h"
#include "Services/Cloud/CloudUsageKeyringSource.h"
#include "Services/Cloud/CloudUsageService.h"
#include "Services/Cloud/GoogleDriveOAuthService.h"
#include "Services/Cloud/GoogleDriveTokens.h"
#include "Services/Cloud/ManualCloudUploadService.h"
#include "Services/Cloud/S3InterruptedUploads.h"
#include "Services/Cloud/VuroCloudAPI.h"
#include "Services/Cloud/VuroCloudDeviceIdentity.h"
#include "Services/Cloud/VuroCloudKeychainTokenStore.h"
#include "Services/Cloud/VuroCloudProvider.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Services/Network/NetworkURLSession.h"
#include "Shared/Extensions/ClipboardChangeCount.h"
#include "Shared/Extensions/ProcessWiring.h"

#include "Platform/ClipboardReader.h"
#include "Platform/PlatformServices.h"

#include <QClipboard>
#include <QGuiApplication>

#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

CloudManager& cloudManagerInstance()
{
    // Lives until the process ends: uploads and deletions in flight hold on to its parts.
    static CloudManager* manager = [] {
        DiagnosticLogger& logger = DiagnosticLogger::shared();
        auto* store = new CloudKeychainStore(Keychain::shared(), logger);
        auto* keychain = new CloudManagerKeychain(*store, logger);
        auto* state = new CloudManagerState(UserDefaults::shared(), *keychain, logger,
            CloudManagerState::Hooks {
                .invalidateUsage = [] { CloudUsageService::shared().invalidateCache(); },
                .removePassword = [] { CloudPasswordService::shared().removePassword(); },
            },
            VuroCloudAPI::baseURL().has_value());
        auto* factory = new CloudProviderFactory(*state, *keychain, logger, CloudProviderFactory::defaultDependencies(*keychain));
        auto* thumbnails = new CloudUploadThumbnails(
            CloudUploadThumbnails::defaultThumbnailsDirectory(AppPaths::shared()), logger, &VideoFrameReader::ffmpeg());
        return new CloudManager(CloudManager::Dependencies {
            .state = *state,
            .activeUploadProvider = [factory](auto done) { factory->activeUploadProvider(std::move(done)); },
            .deletionProvider = [factory](bool hosted, auto done) { factory->deletionProvider(hosted, std::move(done)); },
            .history = CloudUploadHistoryStore::shared(),
            .thumbnails = *thumbnails,
            .logger = logger,
            .scheduler = DelayScheduler::system(),
            .session = NetworkURLSession::shared(),
            .hostedBaseURL = VuroCloudAPI::baseURL(),
            .ownStorageChanged = [] { CloudUsageService::shared().measureAgainIfShown(); },
        });
    }();
    return *manager;
}

CloudProviderFactory::Dependencies cloudProviderFactoryDependencies(CloudManagerKeychain& keychain)
{
    return CloudProviderFactory::Dependencies {
        .session = NetworkURLSession::shared(),
        .clock = Clock::system(),
        .scheduler = DelayScheduler::system(),
        .defaults = UserDefaults::shared(),
        .googleTokens = GoogleDriveOAuthService::shared(),
        .googleEndpoints = GoogleEndpoints::google(),
        .saveGoogleRefreshToken = [&keychain](const QString& token) { keychain.saveGoogleRefreshToken(token, [](auto) {}); },
        .hostedIdentity = VuroCloudDeviceIdentity::shared(),
        .hostedLogger = DiagnosticLogger::shared(),
        .hostedBaseURL = VuroCloudAPI::baseURL(),
        .hostedShareBaseURL = VuroCloudAPI::shareBaseURL(),
        .interruptedUploads = S3InterruptedUploads::shared(),
    };
}

CloudUsageService& cloudUsageServiceInstance()
{
    // Lives until the process ends, as its parts do.
    static CloudUsageService* service = [] {
        DiagnosticLogger& logger = DiagnosticLogger::shared();
        auto* hosted = new VuroCloudProvider(VuroCloudAPI::baseURL(), VuroCloudAPI::shareBaseURL(), NetworkURLSession::shared(),
                                             VuroCloudDeviceIdentity::shared(), logger);
        return new CloudUsageService(UserDefaults::shared(), logger, Clock::system(), CloudUsageKeyringSource::shared(), *hosted,
                                     NetworkURLSession::shared());
    }();
    return *service;
}

CloudUsageKeyringSource& cloudUsageKeyringSourceInstance()
{
    // Lives until the process ends, as the cloud manager's state does.
    static CloudUsageKeyringSource* source = [] {
        DiagnosticLogger& logger = DiagnosticLogger::shared();
        auto* store = new CloudKeychainStore(Keychain::shared(), logger);
        auto* keychain = new CloudManagerKeychain(*store, logger);
        return new CloudUsageKeyringSource(CloudManager::shared().state(), *keychain);
    }();
    return *source;
}

VuroCloudDeviceIdentity& vuroCloudDeviceIdentityInstance()
{
    static VuroCloudKeychainTokenStore* store = new VuroCloudKeychainTokenStore(Keychain::shared(), DiagnosticLogger::shared());
    static VuroCloudDeviceIdentity* identity = [] {
        const QString version = BuildInfo::version();
        return new VuroCloudDeviceIdentity(VuroCloudAPI::baseURL(), NetworkURLSession::shared(), *store,
                                           version == u"?"_s ? std::nullopt : std::optional<QString>(version),
                                           DiagnosticLogger::shared());
    }();
    return *identity;
}

GoogleDriveOAuthService& googleDriveOAuthServiceInstance()
{
    static auto* service = new GoogleDriveOAuthService(NetworkURLSession::shared(), GoogleEndpoints::google(),
                                                       UrlOpener::shared(), DelayScheduler::system());
    return *service;
}

ManualCloudUploadService& manualCloudUploadServiceInstance()
{
    static ManualCloudUploadService service({
        .cloud = CloudManager::shared(),
        .clipboard = *QGuiApplication::clipboard(),
        .clipboardReader = *PlatformServices::shared().clipboard,
        .toasts = AppToastManager::shared(),
        .fileAccess = SandboxFileAccessManager::shared(),
        // A crash leaves the staged copies in this run's folder, which the next start removes.
        .privateFolder = [] { return PrivateTemporaryFolder::shared().folder(); },
        .clipboardChangeCount = &ClipboardChangeCount::current,
    });
    return service;
}

}  // namespace

void installCloudWiring()
{
    ProcessWiring<&CloudManager::shared>::install(&cloudManagerInstance);
    ProcessWiring<&CloudProviderFactory::defaultDependencies>::install(&cloudProviderFactoryDependencies);
    ProcessWiring<&CloudUsageService::shared>::install(&cloudUsageServiceInstance);
    ProcessWiring<&CloudUsageKeyringSource::shared>::install(&cloudUsageKeyringSourceInstance);
    ProcessWiring<&VuroCloudDeviceIdentity::shared>::install(&vuroCloudDeviceIdentityInstance);
    ProcessWiring<&GoogleDriveOAuthService::shared>::install(&googleDriveOAuthServiceInstance);
    ProcessWiring<&ManualCloudUploadService::shared>::install(&manualCloudUploadServiceInstance);
}

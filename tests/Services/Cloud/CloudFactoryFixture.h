#pragma once

#include "CloudKeychainFixture.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Cloud/CloudManagerKeychain.h"
#include "Services/Cloud/CloudManagerState.h"
#include "Services/Cloud/CloudProviderFactory.h"
#include "Services/Cloud/CloudSettings.h"
#include "Services/Cloud/GoogleDriveTokens.h"
#include "Services/Cloud/S3InterruptedUploads.h"
#include "Services/Cloud/VuroCloudDeviceIdentity.h"
#include "Services/Cloud/VuroCloudKeychainTokenStore.h"
#include "Services/Network/NetworkURLSession.h"
#include "support/ManualDelayScheduler.h"
#include "support/UnusedGoogleTokens.h"

#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTimeZone>

#include <memory>

// The provider factory over a keychain in memory, settings in memory and a real URL session.
struct FactoryFixture : CloudKeychainFixture {
    UserDefaults defaults {QString()};
    QTemporaryDir interruptedFolder;
    S3InterruptedUploads interrupted {interruptedFolder.filePath(QStringLiteral("interrupted-uploads.json"))};
    CloudManagerKeychain managerKeychain {store, log};
    QNetworkAccessManager network;
    NetworkURLSession session {network};
    ManualClock clock {QDateTime(QDate(2026, 1, 2), QTime(3, 4), QTimeZone::utc())};
    ManualDelayScheduler scheduler;
    UnusedGoogleTokens tokens;
    VuroCloudKeychainTokenStore tokenStore {keychain, log};
    VuroCloudDeviceIdentity identity {std::nullopt, session, tokenStore, std::nullopt, log};
    std::unique_ptr<CloudManagerState> state;
    std::unique_ptr<CloudProviderFactory> factory;

    CloudProviderFactory& make()
    {
        state = std::make_unique<CloudManagerState>(defaults, managerKeychain, log, CloudManagerState::Hooks {}, true);
        factory = std::make_unique<CloudProviderFactory>(*state, managerKeychain, log,
            CloudProviderFactory::Dependencies {session, clock, scheduler, defaults, tokens, GoogleEndpoints::google(),
                [](const QString&) {}, identity, log, std::nullopt, std::nullopt, interrupted});
        return *factory;
    }
    void saveCustom(CloudProviderType type)
    {
        defaults.set(CloudSettings::storageModeKey, QStringLiteral("custom"));
        defaults.set(CloudSettings::configuredKey, true);
        defaults.set(CloudSettings::providerTypeKey, toRaw(type).toString());
        defaults.set(CloudSettings::bucketKey, QStringLiteral("shots"));
        defaults.set(CloudSettings::regionKey, QStringLiteral("eu-west-1"));
        defaults.set(CloudSettings::expireTimeKey, QStringLiteral("60d"));
    }
    std::optional<CloudProviderFactory::ActiveProvider> active()
    {
        return awaitCompletion<std::optional<CloudProviderFactory::ActiveProvider>>([&](auto done) {
            factory->activeUploadProvider(done);
        }).value_or(std::nullopt);
    }
};


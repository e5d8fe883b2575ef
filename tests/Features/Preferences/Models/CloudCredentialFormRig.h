#pragma once

#include "Features/Preferences/Models/LiveCloudCredentialFormServices.h"
#include "Features/Preferences/Models/PreferencesCloudCredentialFormModel.h"
#include "Platform/Core/Clock.h"
#include "Platform/Desktop/Keychain.h"
#include "Platform/Desktop/UrlOpener.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Cloud/CloudCredentialCheck.h"
#include "Services/Cloud/CloudKeychainPasswordHashStore.h"
#include "Services/Cloud/CloudKeychainStore.h"
#include "Services/Cloud/CloudManagerKeychain.h"
#include "Services/Cloud/CloudManagerState.h"
#include "Services/Cloud/CloudPasswordService.h"
#include "Services/Cloud/CloudProviderFactory.h"
#include "Services/Cloud/S3InterruptedUploads.h"
#include "Services/Cloud/CloudSettings.h"
#include "Services/Cloud/GoogleDriveOAuthService.h"
#include "Services/Cloud/VuroCloudDeviceIdentity.h"
#include "Services/Cloud/VuroCloudKeychainTokenStore.h"
#include "Services/Network/NetworkURLSession.h"
#include "support/CloudAwait.h"
#include "support/LoopbackHttpServer.h"
#include "support/ManualDelayScheduler.h"
#include "support/TestLogger.h"

#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

// The browser of the Google sign-in: remembers the pages it was sent to.
struct RecordingBrowser final : UrlOpener {
    bool open(const QUrl& url) override
    {
        opened.push_back(url);
        return true;
    }
    std::vector<QUrl> opened;
};

// The program's services, with a count of the calls that test or store.
struct CountingFormServices final : CloudCredentialFormServices {
    std::shared_ptr<CloudCredentialFormServices> real;
    int validations = 0, lifecycleRules = 0, configurationSaves = 0, passwordSaves = 0, authorizationAnswers = 0;

    explicit CountingFormServices(std::shared_ptr<CloudCredentialFormServices> services) : real(std::move(services)) { }
    std::optional<CloudConfiguration> loadConfiguration() override { return real->loadConfiguration(); }
    void loadCredentials(CloudProviderType provider, std::function<void(StoredCredentials)> done) override
    {
        real->loadCredentials(provider, std::move(done));
    }
    bool hasPasswordConfigured() const override { return real->hasPasswordConfigured(); }
    void validateCredentials(const CloudConfiguration& config, const QString& accessKey, const QString& secretKey,
                             const std::optional<QString>& token, Completion done) override
    {
        ++validations;
        real->validateCredentials(config, accessKey, secretKey, token, std::move(done));
    }
    void applyLifecycleRule(const CloudConfiguration& config, const QString& accessKey, const QString& secretKey, Completion done) override
    {
        ++lifecycleRules;
        real->applyLifecycleRule(config, accessKey, secretKey, std::move(done));
    }
    void saveConfiguration(const CloudConfiguration& config, const QString& accessKey, const QString& secretKey,
                           const std::optional<QString>& token, Completion done) override
    {
        ++configurationSaves;
        real->saveConfiguration(config, accessKey, secretKey, token, std::move(done));
    }
    void savePassword(const QString& password, Completion done) override
    {
        ++passwordSaves;
        real->savePassword(password, std::move(done));
    }
    void refreshUsage() override { real->refreshUsage(); }
    void authorizeGoogle(const QString& id, const QString& secret, TokensCompletion done) override
    {
        real->authorizeGoogle(id, secret, [this, done = std::move(done)](std::expected<GoogleDriveTokens, CloudError> tokens) {
            ++authorizationAnswers;
            done(std::move(tokens));
        });
    }
    void fetchGoogleEmail(const QString& token, EmailCompletion done) override { real->fetchGoogleEmail(token, std::move(done)); }
};

// The credential form over the program's own cloud parts: settings in a file of a temporary
// folder, the given keychain, the real providers over a real URL session, the real password
// service and the Google sign-in against a loopback server of the test's own. The pause after a
// success moves only with `scheduler`.
struct CloudCredentialFormRig {
    Keychain& keychain;
    QTemporaryDir folder;
    UserDefaults defaults {folder.filePath(QStringLiteral("defaults.json"))};
    TestLogger log;
    CloudKeychainStore store {keychain, log};
    CloudManagerKeychain managerKeychain {store, log};
    CloudManagerState state {defaults, managerKeychain, log, CloudManagerState::Hooks {}, true};
    QNetworkAccessManager network;
    NetworkURLSession session {network};
    ManualDelayScheduler scheduler;       // the form's pause
    ManualDelayScheduler googleScheduler; // the sign-in's time limits
    LoopbackHttpServer google;
    RecordingBrowser browser;
    GoogleDriveOAuthService oauth {session, googleEndpoints(), browser, googleScheduler};
    VuroCloudKeychainTokenStore tokenStore {keychain, log};
    VuroCloudDeviceIdentity identity {std::nullopt, session, tokenStore, std::nullopt, log};
    S3InterruptedUploads interrupted {folder.filePath(QStringLiteral("interrupted-uploads.json"))};
    CloudProviderFactory factory {state, managerKeychain, log,
        CloudProviderFactory::Dependencies {session, Clock::system(), googleScheduler, defaults, oauth, googleEndpoints(),
            [](const QString&) {}, identity, log, std::nullopt, std::nullopt, interrupted}};
    CloudCredentialCheck check {factory.builder(), log};
    CloudKeychainPasswordHashStore hashes {keychain};
    CloudPasswordService passwords {hashes, defaults, log};
    int usageRefreshes = 0;
    std::shared_ptr<CountingFormServices> services = std::make_shared<CountingFormServices>(std::make_shared<LiveCloudCredentialFormServices>(
        LiveCloudCredentialFormServices::Parts {state, managerKeychain, check, passwords, oauth, [this] { ++usageRefreshes; }}));
    int saves = 0;
    int cancels = 0;
    std::unique_ptr<PreferencesCloudCredentialFormModel> model;

    explicit CloudCredentialFormRig(Keychain& chain) : keychain(chain) { }

    GoogleEndpoints googleEndpoints() const
    {
        const QUrl origin = google.url(QString());
        return {origin, origin, origin, origin, origin};
    }

    PreferencesCloudCredentialFormModel& makeForm(bool editing, std::optional<CloudCredentialTransferPayload> payload = std::nullopt)
    {
        PreferencesCloudCredentialFormModel::Inputs inputs;
        inputs.isEditing = editing;
        inputs.importedPayload = std::move(payload);
        inputs.onSave = [this] { ++saves; };
        inputs.onCancel = [this] { ++cancels; };
        model = std::make_unique<PreferencesCloudCredentialFormModel>(
            PreferencesCloudCredentialFormModel::Dependencies {services, defaults, scheduler, log}, std::move(inputs));
        model->appear();
        return *model;
    }

    // Waits until the run in flight has ended (succeeded, failed or gone).
    bool settle(int timeoutMs = 30000)
    {
        return QTest::qWaitFor([&] { return !model || !model->isValidating(); }, timeoutMs);
    }

    std::optional<QString> secret(CloudKeychainItem item)
    {
        const auto outcome = awaitCompletion<CloudKeychainReadOutcome>([&](auto done) { store.read(item, QStringLiteral("test"), done); });
        if (!outcome || outcome->kind != CloudKeychainReadOutcome::Kind::value)
            return std::nullopt;
        return outcome->value;
    }
    void storeSecret(CloudKeychainItem item, const QString& value)
    {
        const auto written = awaitCompletion<CloudKeychainStore::UpsertResult>([&](auto done) { store.upsert(item, value, done); });
        ASSERT_TRUE(written && written->has_value());
    }
    void removeSecret(CloudKeychainItem item)
    {
        awaitCompletion<QList<CloudKeychainDeleteIssue>>([&](auto done) { store.remove(item, done); });
    }
    // Nothing of a custom storage is stored: no settings, no key pair.
    bool nothingStored()
    {
        return !defaults.hasStoredValue(CloudSettings::providerTypeKey) && !defaults.hasStoredValue(CloudSettings::configuredKey)
            && !secret(CloudKeychainItem::accessKey) && !secret(CloudKeychainItem::secretKey);
    }
};

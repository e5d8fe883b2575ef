#pragma once

#include "Features/Preferences/Components/ScriptedPaneDialogs.h"
#include "Features/Preferences/Models/CloudSettingsSheets.h"
#include "Features/Preferences/Models/PreferencesCloudSettingsModel.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Cloud/CloudKeychainPasswordHashStore.h"
#include "Services/Cloud/CloudKeychainStore.h"
#include "Services/Cloud/CloudManagerKeychain.h"
#include "Services/Cloud/CloudManagerState.h"
#include "Services/Cloud/CloudPasswordService.h"
#include "Services/Cloud/CloudSettings.h"
#include "Services/Cloud/CloudUsageService.h"
#include "support/CloudAwait.h"
#include "support/CloudUsageStandIns.h"
#include "support/MemoryKeychain.h"
#include "support/TestLogger.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <memory>
#include <vector>

// The pane's sheets: every request is kept with its callbacks, for the test to answer.
struct RecordingCloudSheets final : CloudSettingsSheets {
    struct Gate {
        QString purpose;
        std::function<void()> onVerified, onReset, onCancel;
    };
    struct Export {
        CloudCredentialTransferPayload payload;
        std::function<void(const QString&)> onExported;
        std::function<void()> onCancel;
    };
    struct Import {
        QString filePath;
        std::function<void(const CloudCredentialTransferPayload&)> onImported;
        std::function<void()> onCancel;
    };
    std::vector<Gate> gates;
    std::vector<Export> exports;
    std::vector<Import> imports;

    void showPasswordGate(QWidget*, const QString& purpose, std::function<void()> onVerified, std::function<void()> onReset,
                          std::function<void()> onCancel) override
    {
        gates.push_back({purpose, std::move(onVerified), std::move(onReset), std::move(onCancel)});
    }
    void showExportSheet(QWidget*, const CloudCredentialTransferPayload& payload, std::function<void(const QString&)> onExported,
                         std::function<void()> onCancel) override
    {
        exports.push_back({payload, std::move(onExported), std::move(onCancel)});
    }
    void showImportSheet(QWidget*, const QString& filePath, std::function<void(const CloudCredentialTransferPayload&)> onImported,
                         std::function<void()> onCancel) override
    {
        imports.push_back({filePath, std::move(onImported), std::move(onCancel)});
    }
};

// The Cloud pane's model over the program's cloud state and password service, with settings in a
// file of a temporary folder and secrets in a keychain in memory; the hosted usage and the
// export payload answer when the test says so.
struct CloudSettingsPaneRig {
    QTemporaryDir folder;
    UserDefaults defaults {folder.filePath(QStringLiteral("defaults.json"))};
    TestLogger log;
    MemoryKeychain keychain;
    CloudKeychainStore store {keychain, log};
    CloudManagerKeychain managerKeychain {store, log};
    CloudKeychainPasswordHashStore hashes {keychain};
    CloudPasswordService passwords {hashes, defaults, log};
    ManualClock clock {QDateTime(QDate(2026, 3, 2), QTime(10, 0), QTimeZone::utc())};
    FakeUsageConfiguration usageConfiguration;
    HeldHostedUsage hosted;
    HeldSession session;
    std::unique_ptr<CloudUsageService> usage;
    std::unique_ptr<CloudManagerState> state;
    RecordingCloudSheets sheets;
    ScriptedPaneDialogs dialogs;
    std::optional<PreferencesCloudSettingsModel::PayloadResult> exportAnswer;
    int exportRequests = 0;
    int usageRefreshes = 0;
    bool ownUsageRefresh = true;  // false: the model's own forced count
    std::vector<CloudUploadFloatingPosition> moves;
    std::unique_ptr<PreferencesCloudSettingsModel> model;

    CloudSettingsPaneRig() { startState(); }

    void startState()
    {
        model.reset();
        usage = std::make_unique<CloudUsageService>(defaults, log, clock, usageConfiguration, hosted, session);
        state = std::make_unique<CloudManagerState>(defaults, managerKeychain, log,
            CloudManagerState::Hooks {.invalidateUsage = [this] { usage->invalidateCache(); },
                                      .removePassword = [this] { passwords.removePassword(); }},
            true);
    }

    // The usage service counts over `network` from here on.
    void countOver(URLSessionProtocol& network)
    {
        model.reset();
        usage = std::make_unique<CloudUsageService>(defaults, log, clock, usageConfiguration, hosted, network);
        ownUsageRefresh = false;
    }

    PreferencesCloudSettingsModel& makeModel(bool appear = true)
    {
        model = std::make_unique<PreferencesCloudSettingsModel>(PreferencesCloudSettingsModel::Dependencies {
            .state = *state,
            .usage = *usage,
            .passwords = passwords,
            .defaults = defaults,
            .sheets = sheets,
            .dialogs = dialogs,
            .exportPayload = [this](auto done) {
                ++exportRequests;
                const auto answer = exportAnswer.value_or(std::unexpected(CloudError::notConfigured()));
                QTimer::singleShot(0, [done, answer] { done(answer); });
            },
            .refreshUsage = ownUsageRefresh ? std::function<void()>([this] { ++usageRefreshes; }) : std::function<void()>(),
            .updateUploadsWindowPosition = [this](CloudUploadFloatingPosition p) { moves.push_back(p); },
        });
        if (appear)
            model->appear();
        return *model;
    }

    static CloudConfiguration s3Config()
    {
        CloudConfiguration config;
        config.providerType = CloudProviderType::awsS3;
        config.bucket = QStringLiteral("shots");
        config.region = QStringLiteral("eu-west-1");
        config.expireTime = CloudExpireTime::sevenDays;
        return config;
    }

    // A saved own-storage setup, as Save & Test leaves it.
    void saveSetup(const CloudConfiguration& config = s3Config())
    {
        const auto saved = awaitCompletion<std::expected<void, CloudError>>([&](auto done) {
            state->saveConfiguration(config, QStringLiteral("AKIDSAVED1234"), QStringLiteral("saved-secret"), std::nullopt, done);
        });
        ASSERT_TRUE(saved && saved->has_value());
    }
    void setMode(CloudStorageMode mode) { state->setStorageMode(mode); }
    void setPasswordStored() { defaults.set(CloudSettings::passwordEnabledKey, true); }

    // Lets the queued answers (keyring, timers of the flows) arrive.
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    bool waitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 10000); }
};

// From an upload's start to its share link on the clipboard: the cloud manager reserves the key
// of a saved S3 configuration (building the provider from the settings and both keys read from
// the keychain, as every upload does) and the link is copied early. Once with the keys in memory
// (our own code alone) and, when a Secret Service answers on the session bus, with the keys in
// the keyring (run it inside `dbus-run-session` with an unlocked gnome-keyring). Target: at most
// 50 ms. Nothing is sent over the network.

#include "Platform/Core/Clock.h"
#include "Platform/Core/DelayScheduler.h"
#include "Platform/Desktop/Keychain.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Cloud/CloudKeychainStore.h"
#include "Services/Cloud/CloudLinkClipboard.h"
#include "Services/Cloud/CloudManager.h"
#include "Services/Cloud/S3InterruptedUploads.h"
#include "Services/Cloud/CloudManagerKeychain.h"
#include "Services/Cloud/CloudManagerState.h"
#include "Services/Cloud/CloudSettings.h"
#include "Services/Cloud/CloudUploadHistoryStore.h"
#include "Services/Cloud/CloudUploadThumbnails.h"
#include "Services/Cloud/Database/DatabaseRegistry.h"
#include "Services/Cloud/GoogleDriveOAuthService.h"
#include "Services/Cloud/VuroCloudDeviceIdentity.h"
#include "Services/Cloud/VuroCloudKeychainTokenStore.h"
#include "Services/Diagnostics/CrashSentinel.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Network/NetworkURLSession.h"
#include "support/MemoryKeychain.h"
#include "support/UnusedGoogleTokens.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

struct Stack {
    QTemporaryDir dir;
    UserDefaults defaults {QString()};
    CrashSentinel sentinel {defaults};
    DiagnosticLogger logger {dir.filePath(u"logs"_s), defaults, Clock::system(), sentinel};
    Keychain& keychain;
    CloudKeychainStore store {keychain, logger};
    CloudManagerKeychain managerKeychain {store, logger};
    CloudManagerState state {defaults, managerKeychain, logger, {}, false};
    QNetworkAccessManager network;
    NetworkURLSession session {network};
    UnusedGoogleTokens tokens;  // a reservation on S3 needs no Google token
    VuroCloudKeychainTokenStore tokenStore {keychain, logger};
    VuroCloudDeviceIdentity identity {std::nullopt, session, tokenStore, std::nullopt, logger};
    S3InterruptedUploads interrupted {dir.filePath(u"interrupted-uploads.json"_s)};
    CloudProviderFactory factory {state, managerKeychain, logger,
        {session, Clock::system(), DelayScheduler::system(), defaults, tokens, GoogleEndpoints::google(), [](const QString&) {}, identity,
            logger, std::nullopt, std::nullopt, interrupted}};
    DatabaseRegistry registry {dir.filePath(u"support"_s), Clock::system()};
    CloudUploadHistoryStore history {registry, logger};
    CloudUploadThumbnails thumbnails {dir.filePath(u"thumbnails"_s), logger, nullptr};
    CloudManager manager {{
        .state = state,
        .activeUploadProvider = [this](auto done) { factory.activeUploadProvider(std::move(done)); },
        .deletionProvider = [this](bool hosted, auto done) { factory.deletionProvider(hosted, std::move(done)); },
        .history = history,
        .thumbnails = thumbnails,
        .logger = logger,
        .scheduler = DelayScheduler::system(),
        .session = session,
        .hostedBaseURL = std::nullopt,
    }};

    explicit Stack(Keychain& keychain) : keychain(keychain)
    {
        defaults.set(CloudSettings::storageModeKey, u"custom"_s);
        defaults.set(CloudSettings::providerTypeKey, u"aws_s3"_s);
        defaults.set(CloudSettings::bucketKey, u"shots"_s);
        defaults.set(CloudSettings::regionKey, u"eu-west-1"_s);
        defaults.set(CloudSettings::expireTimeKey, u"7d"_s);
        defaults.set(CloudSettings::configuredKey, true);
        state.loadState();
    }

    // Stores both keys; false when the keychain refused.
    bool storeKeys()
    {
        bool ok = true;
        for (const auto& [item, value] : {std::pair {CloudKeychainItem::accessKey, u"AKIABENCHMARK00000000"_s},
                 {CloudKeychainItem::secretKey, u"bench/secret/key/000000000000000000000000"_s}}) {
            QEventLoop loop;
            store.upsert(item, value, [&](CloudKeychainStore::UpsertResult result) {
                ok = ok && result.has_value();
                loop.quit();
            });
            loop.exec();
        }
        return ok;
    }

    // One upload start to its early link on the clipboard.
    bool copyEarlyLink()
    {
        CloudLinkClipboard links(*QGuiApplication::clipboard());
        bool copied = false;
        QEventLoop loop;
        manager.reserveUpload(u"dadevoviza-20261219-101010.png"_s, [&](std::optional<CloudUploadReservation> reservation) {
            if (reservation) {
                links.copyEarly({reservation->publicURL});
                copied = true;
            }
            loop.quit();
        });
        loop.exec();
        return copied && QGuiApplication::clipboard()->text().startsWith(u"https://"_s);
    }
};

void run(benchmark::State& bench, Keychain& keychain)
{
    Stack stack(keychain);
    if (!stack.storeKeys()) {
        bench.SkipWithError("the keychain refused the keys");
        return;
    }
    for (auto _ : bench) {
        if (!stack.copyEarlyLink()) {
            bench.SkipWithError("no early link");
            return;
        }
    }
}

void BM_EarlyLinkKeysInMemory(benchmark::State& bench)
{
    MemoryKeychain keychain;
    run(bench, keychain);
}
BENCHMARK(BM_EarlyLinkKeysInMemory)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EarlyLinkKeysInTheKeyring(benchmark::State& bench)
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        bench.SkipWithError("no session bus: run inside dbus-run-session with an unlocked keyring");
        return;
    }
    SecretServiceKeychain keychain;
    run(bench, keychain);
}
BENCHMARK(BM_EarlyLinkKeysInTheKeyring)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

#include "OffscreenBenchMain.h"

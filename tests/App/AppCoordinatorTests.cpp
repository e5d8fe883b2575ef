#include "App/AppCoordinator.h"
#include "App/AppDelegate.h"
#include "App/AppEnvironment.h"
#include "App/SettingsCatalogue.h"
#include "Features/Capture/ScreenCaptureViewModel.h"
#include "Features/FeatureIntro/FeatureIntroManager.h"
#include "Platform/Desktop/NotificationCenter.h"
#include "Platform/Core/UserDefaults.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Status = VuroConfigurationAutoImportStatus;

namespace {

// Records every call as one line, in call order; deferred work waits until run.
class RecordingServices : public AppCoordinatorServices {
public:
    QStringList steps;
    UserDefaults store{QString()};
    NotificationCenter center;
    VuroConfigurationAutoImportResult importResult;
    LegacyBrandingMigration::Result migration;
    bool defaultsMigrated = false;
    bool previousCrash = false;
    std::optional<FeatureIntroCampaign> campaign;
    std::optional<VuroConfigurationSyncError> flushError;
    std::vector<std::function<void()>> deferred;

    void runDeferred()
    {
        // Work scheduled by deferred work runs too, in scheduling order.
        for (size_t i = 0; i < deferred.size(); ++i)
            deferred[i]();
        deferred.clear();
    }

    UserDefaults& defaults() override { return store; }
    NotificationCenter& notificationCenter() override { return center; }
    void log(DiagnosticLogLevel, DiagnosticLogCategory, const QString& message, const DiagnosticContext& context,
             std::source_location) override
    {
        QString line = u"log "_s + message;
        for (auto it = context.map().begin(); it != context.map().end(); ++it)
            line += u" "_s + it.key() + u"="_s + it.value();
        steps << line;
    }
    void setApplicationIcon() override { steps << u"icon"_s; }
    bool raiseCrashSentinel() override { steps << u"raiseCrashSentinel"_s; return previousCrash; }
    void startLogSession() override { steps << u"startLogSession"_s; }
    VuroConfigurationAutoImportResult importConfiguration() override { steps << u"importConfiguration"_s; return importResult; }
    LegacyBrandingMigration::Result runLegacyBrandingMigration() override { steps << u"legacyBrandingMigration"_s; return migration; }
    bool didMigrateDefaultsThisLaunch() override { return defaultsMigrated; }
    void startConfigurationSync() override { steps << u"startConfigurationSync"_s; }
    void scheduleConfigurationSync(VuroConfigurationSyncCoordinator::Reason) override { steps << u"scheduleLaunchSync"_s; }
    void startLogCleanup() override { steps << u"startLogCleanup"_s; }
    void startRecordingMetadataCleanup() override { steps << u"startRecordingMetadataCleanup"_s; }
    void startHistoryRetention() override { steps << u"startHistoryRetention"_s; }
    QString interfaceLanguage() override { return u"de"_s; }
    void startOfflineTools(const QString& language) override { steps << u"startOfflineTools "_s + language; }
    void setupStatusBar(ScreenCaptureViewModel*) override { steps << u"setupStatusBar"_s; }
    void startHotKeys() override { steps << u"startHotKeys"_s; }
    void runAfter(std::chrono::milliseconds delay, std::function<void()> work) override
    {
        steps << u"after %1ms"_s.arg(delay.count());
        deferred.push_back(std::move(work));
    }
    void checkPermission(bool settle, std::function<void()> done) override
    {
        steps << u"checkPermission settle=%1"_s.arg(settle);
        done();
    }
    void showConfigurationAccessOnboarding() override { steps << u"showConfigurationAccess"_s; }
    void showOnboarding(bool force) override { steps << u"showOnboarding force=%1"_s.arg(force); }
    std::optional<FeatureIntroCampaign> pendingFeatureCampaign() override { steps << u"pendingCampaign"_s; return campaign; }
    void showFeatureCampaign(const FeatureIntroCampaign& c) override { steps << u"showCampaign "_s + c.id; }
    void handleDeepLink(ScreenCaptureViewModel*, const QUrl& url) override { steps << u"deepLink "_s + url.toString(); }
    void keepUnsavedEditingSessions() override { steps << u"keepUnsavedEditingSessions"_s; }
    void showConfigurationImportFailure(const QString& message) override { steps << u"toast "_s + message; }
    std::expected<std::optional<VuroConfigurationSyncResult>, VuroConfigurationSyncError>
    flushConfigurationSync(VuroConfigurationSyncCoordinator::Reason) override
    {
        steps << u"flushConfigurationSync"_s;
        if (flushError)
            return std::unexpected(*flushError);
        return std::optional<VuroConfigurationSyncResult>{};
    }
    void lowerCrashSentinel() override { steps << u"lowerCrashSentinel"_s; }
    void stopLogCleanup() override { steps << u"stopLogCleanup"_s; }
    void stopRecordingMetadataCleanup() override { steps << u"stopRecordingMetadataCleanup"_s; }
    void stopConfigurationSync() override { steps << u"stopConfigurationSync"_s; }
    void closeApplicationDatabase() override { steps << u"closeApplicationDatabase"_s; }
    void flushLog() override { steps << u"flushLog"_s; }
};

std::unique_ptr<AppCoordinator> makeCoordinator(RecordingServices& services)
{
    return std::make_unique<AppCoordinator>(std::make_unique<AppEnvironment>(nullptr), services);
}


} // namespace

TEST(AppCoordinator, LaunchAndShutdownRunTheirStepsInOrder)
{
    RecordingServices services;
    services.importResult.status = Status::skippedMissingFile;
    services.importResult.fileURL = u"/home/u/.config/vuro-screenshot/config.toml"_s;
    services.previousCrash = true;
    services.campaign = FeatureIntroCampaign{u"smart"_s, true, std::nullopt, {}};
    auto coordinator = makeCoordinator(services);

    coordinator->applicationDidFinishLaunching();
    const QStringList launch = {
        u"icon"_s,
        u"raiseCrashSentinel"_s,
        u"startLogSession"_s,
        u"log App launch sequence started previousCrash=true"_s,
        u"importConfiguration"_s,
        u"log TOML configuration auto-apply skipped; file missing file=/home/u/.config/vuro-screenshot/config.toml"_s,
        u"legacyBrandingMigration"_s,
        u"startConfigurationSync"_s,
        u"scheduleLaunchSync"_s,
        u"startLogCleanup"_s,
        u"startRecordingMetadataCleanup"_s,
        u"startHistoryRetention"_s,
        u"log Background schedulers started"_s,
        u"startOfflineTools de"_s,
        u"setupStatusBar"_s,
        u"log Status bar controller configured"_s,
        u"startHotKeys"_s,
        u"after 300ms"_s,
        u"log App notifications observed observerCount=1"_s,
    };
    EXPECT_EQ(services.steps, launch);

    services.steps.clear();
    services.store.set(u"hasSeenSmartElementIntro"_s, true);
    services.runDeferred();
    EXPECT_EQ(services.steps, (QStringList{u"checkPermission settle=0"_s, u"log Splash presentation scheduled"_s,
                                           u"showOnboarding force=0"_s, u"after 1500ms"_s, u"pendingCampaign"_s,
                                           u"showCampaign smart"_s}));
    EXPECT_FALSE(services.store.value(u"hasSeenSmartElementIntro"_s).isValid());

    services.steps.clear();
    coordinator->applicationWillTerminate();
    coordinator->applicationWillTerminate();
    EXPECT_EQ(services.steps, (QStringList{u"keepUnsavedEditingSessions"_s, u"flushConfigurationSync"_s,
                                           u"closeApplicationDatabase"_s, u"log App terminated normally"_s, u"lowerCrashSentinel"_s,
                                           u"stopLogCleanup"_s, u"stopRecordingMetadataCleanup"_s, u"stopConfigurationSync"_s,
                                           u"flushLog"_s}));
    EXPECT_EQ(coordinator->observerCount(), 0);
}

TEST(AppCoordinator, WritesOnlyAbsentLaunchDefaults)
{
    RecordingServices services;
    services.store.set(u"history.maxCount"_s, QVariant::fromValue<qint64>(0));
    services.store.set(u"urlSchemeEnabled"_s, u"yes"_s);
    services.store.registerDefaults({{u"history.openOnLaunch"_s, true}});
    makeCoordinator(services)->applicationDidFinishLaunching();

    const struct { const char16_t* key; QVariant value; } expected[] = {
        {u"diagnostics.retentionDays", QVariant::fromValue<qint64>(3)},
        {u"urlSchemeEnabled", u"yes"_s},
        {u"history.enabled", true},
        {u"history.retentionDays", QVariant::fromValue<qint64>(30)},
        {u"history.maxCount", QVariant::fromValue<qint64>(0)},
        {u"history.floating.enabled", true},
        {u"history.floating.position", u"topCenter"_s},
        {u"history.floating.maxDisplayedItems", QVariant::fromValue<qint64>(10)},
    };
    for (const auto& c : expected)
        EXPECT_EQ(services.store.value(QString::fromUtf16(c.key)), c.value) << QString::fromUtf16(c.key);
    // A registered default counts as present.
    EXPECT_FALSE(services.store.hasStoredValue(u"history.openOnLaunch"_s));
}

TEST(AppCoordinator, LaunchDefaultsAreWrittenOverTheRegisteredDeclarations)
{
    RecordingServices services;
    SettingsCatalogue::registerDefaults(services.store);
    makeCoordinator(services)->applicationDidFinishLaunching();

    for (const auto& [key, value] : AppCoordinator::launchDefaultValues()) {
        EXPECT_TRUE(services.store.hasStoredValue(key)) << key;
        EXPECT_EQ(services.store.value(key), value) << key;
    }
}

TEST(AppCoordinator, LaunchSyncAndStartupPresentationFollowTheImport)
{
    const struct {
        Status status;
        bool migrated;
        bool onboardingCompleted;
        bool prompted;
        bool launchSync;
        bool configurationAccess;
    } cases[] = {
        {Status::applied, false, true, false, false, false},
        {Status::applied, true, true, false, true, false},
        {Status::skippedUnchanged, false, true, false, true, false},
        {Status::failed, false, false, false, true, false},
        {Status::skippedPermissionRequired, false, true, false, true, true},
        {Status::skippedPermissionRequired, false, true, true, true, false},
        {Status::skippedPermissionRequired, false, false, false, true, false},
    };
    for (const auto& c : cases) {
        RecordingServices services;
        services.importResult.status = c.status;
        services.migration.didMigrate = c.migrated;
        services.store.set(u"onboardingCompleted"_s, c.onboardingCompleted);
        services.store.set(u"configuration.accessOnboardingPrompted"_s, c.prompted);
        auto coordinator = makeCoordinator(services);
        coordinator->applicationDidFinishLaunching();
        services.runDeferred();
        const auto trace = QStringLiteral("status %1 migrated %2 completed %3 prompted %4")
                               .arg(int(c.status)).arg(c.migrated).arg(c.onboardingCompleted).arg(c.prompted);
        EXPECT_EQ(services.steps.contains(u"scheduleLaunchSync"_s), c.launchSync) << trace;
        EXPECT_EQ(services.steps.contains(u"showConfigurationAccess"_s), c.configurationAccess) << trace;
        EXPECT_EQ(services.steps.contains(u"showOnboarding force=0"_s), !c.configurationAccess) << trace;
        EXPECT_EQ(services.steps.contains(u"pendingCampaign"_s), !c.configurationAccess) << trace;
        EXPECT_EQ(services.steps.contains(QStringLiteral("checkPermission settle=%1").arg(c.onboardingCompleted)), true) << trace;
        if (c.configurationAccess) {
            EXPECT_EQ(services.store.boolValue(u"configuration.accessOnboardingPrompted"_s), true);
        }
    }
}

TEST(AppCoordinator, ImportAndMigrationOutcomesAreLogged)
{
    RecordingServices services;
    services.importResult.status = Status::failed;
    services.importResult.fileURL = u"/c.toml"_s;
    services.importResult.importResult = VuroConfigurationImportResult{
        2, {VuroConfigurationIssue::warning(u"w"_s), VuroConfigurationIssue::error(u"a"_s), VuroConfigurationIssue::error(u"b"_s),
            VuroConfigurationIssue::error(u"c"_s)}};
    services.importResult.errorMessage = u"bad table"_s;
    services.migration.didMigrate = true;
    services.migration.error = LegacyBrandingMigration::Error{u"Desktop is read-only"_s};
    services.flushError = VuroConfigurationSyncError{VuroConfigurationSyncError::Code::fileUnwritable, u"disk full"_s};
    auto coordinator = makeCoordinator(services);
    coordinator->applicationDidFinishLaunching();
    coordinator->applicationWillTerminate();

    const QStringList logs = services.steps.filter(u"log "_s);
    EXPECT_TRUE(logs.contains(u"log TOML configuration auto-apply failed changes=2 error=bad table errors=3 file=/c.toml warnings=1"_s))
        << logs.join(u'\n');
    EXPECT_TRUE(logs.contains(u"log Legacy capture folder and filename defaults migrated"_s));
    const auto migrationFailure = logs.filter(u"Legacy capture folder migration failed: Desktop is read-only"_s);
    ASSERT_EQ(migrationFailure.size(), 1);
    EXPECT_TRUE(migrationFailure[0].contains(u"code=0"_s) && migrationFailure[0].contains(u"domain="_s));
    EXPECT_EQ(logs.filter(u"TOML configuration sync before termination failed: config.toml could not be written: disk full"_s).size(), 1);
    // A failed flush does not stop the rest of the shutdown.
    EXPECT_TRUE(services.steps.contains(u"lowerCrashSentinel"_s));
}

TEST(AppCoordinator, FailedLaunchImportShowsAWarningToastWithTheFirstIssue)
{
    const auto issues = [](QList<VuroConfigurationIssue> list) { return VuroConfigurationImportResult{0, std::move(list)}; };
    const struct {
        Status status;
        std::optional<VuroConfigurationImportResult> import;
        std::optional<QString> errorMessage;
        std::optional<QString> toast;
    } cases[] = {
        {Status::failed,
         issues({VuroConfigurationIssue::error(u"capture.dadevoviza.format must be one of: png, jpeg"_s),
                 VuroConfigurationIssue::error(u"history.enabled must be a boolean"_s)}),
         std::nullopt, u"Config import failed with 2 error(s). capture.dadevoviza.format must be one of: png, jpeg"_s},
        {Status::failed,
         issues({VuroConfigurationIssue::warning(u"shortcuts.x.key ? kept"_s), VuroConfigurationIssue::error(u"Invalid TOML at line 3: [x"_s)}),
         std::nullopt, u"Config import failed with 1 error(s). Invalid TOML at line 3: [x"_s},
        {Status::failed, std::nullopt, u"config.toml could not be read: it is not valid UTF-8 text."_s,
         u"Config import failed. config.toml could not be read: it is not valid UTF-8 text."_s},
        {Status::applied, issues({}), std::nullopt, std::nullopt},
        {Status::skippedUnchanged, std::nullopt, std::nullopt, std::nullopt},
        {Status::skippedMissingFile, std::nullopt, std::nullopt, std::nullopt},
        {Status::skippedPermissionRequired, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        RecordingServices services;
        services.importResult = {c.status, u"/c.toml"_s, c.import, c.errorMessage};
        auto coordinator = makeCoordinator(services);
        coordinator->applicationDidFinishLaunching();
        const QStringList toasts = services.steps.filter(u"toast "_s);
        if (c.toast) {
            EXPECT_EQ(toasts, QStringList{u"toast "_s + *c.toast}) << int(c.status);
        } else {
            EXPECT_TRUE(toasts.isEmpty()) << int(c.status) << toasts.join(u'|');
        }
    }
}

TEST(AppCoordinator, OnboardingNotificationOpensOnboardingUntilShutdown)
{
    RecordingServices services;
    auto coordinator = makeCoordinator(services);
    coordinator->applicationDidFinishLaunching();

    services.steps.clear();
    services.center.post(u"showOnboarding"_s);
    QCoreApplication::processEvents();
    EXPECT_EQ(services.steps, (QStringList{u"log Onboarding requested from notification"_s, u"showOnboarding force=1"_s}));

    coordinator->applicationWillTerminate();
    services.steps.clear();
    services.center.post(u"showOnboarding"_s);
    QCoreApplication::processEvents();
    EXPECT_TRUE(services.steps.isEmpty()) << services.steps.join(u'\n');
}

// MARK: - Delegate

namespace {

struct DelegateFixture {
    RecordingServices services;
    QStringList calls;
    AppLaunchPolicy policy;
    bool databaseReady = true;

    AppDelegateHooks hooks()
    {
        AppDelegateHooks h;
        h.launchPolicyProvider = [this] { calls << u"policy"_s; return policy; };
        h.nonProductionLoginItemCleanup = [this] { calls << u"loginItemCleanup"_s; };
        h.siblingTerminator = [this](const QList<qint64>&) { calls << u"siblings"_s; };
        h.terminateApplication = [this] { calls << u"terminate"_s; };
        h.sandboxDataMigrationGate = [this] { calls << u"migrationGate"_s; return true; };
        h.databaseGate = [this] { calls << u"databaseGate"_s; return databaseReady; };
        h.startDiagnosticSession = [this] { calls << u"diagnosticSession"_s; };
        h.cleanupOrphanedTemporaryCaptures = [this] { calls << u"tempSweep"_s; };
        h.abortInterruptedUploads = [this] { calls << u"interruptedUploads"_s; };
        h.makeCoordinator = [this] { calls << u"coordinator"_s; return makeCoordinator(services); };
        h.applyActivationPolicy = [this] { calls << u"activationPolicy"_s; };
        h.openImages = [this](const QList<QUrl>& urls) {
            QStringList names;
            for (const QUrl& url : urls)
                names << url.fileName();
            services.steps << u"open "_s + names.join(u' ');
        };
        h.viewModel = [] { return nullptr; };
        h.openPreferences = [this](std::optional<PreferencesTab> tab) { calls << (tab ? u"preferences general"_s : u"preferences"_s); };
        return h;
    }
};

QStringList deliveries(const QStringList& steps)
{
    QStringList out;
    for (const QString& s : steps)
        if (s.startsWith(u"deepLink "_s) || s.startsWith(u"open "_s))
            out << s;
    return out;
}

} // namespace

TEST(AppDelegate, QueuedLinksAndFilesReplayInArrivalOrderAfterLaunch)
{
    DelegateFixture f;
    AppDelegate delegate(f.hooks());
    delegate.handleGetURLEvent(u"didorazozavoru://capture/area"_s);
    delegate.openURLs({QUrl(u"https://example.com/a.png"_s), QUrl::fromLocalFile(u"/tmp/one.png"_s)});
    delegate.handleGetURLEvent(u"didorazozavoru://history"_s);
    delegate.openURLs({QUrl::fromLocalFile(u"/tmp/two.png"_s)});
    delegate.handleGetURLEvent(u""_s);
    EXPECT_TRUE(delegate.applicationShouldHandleReopen(false));
    EXPECT_FALSE(f.calls.contains(u"preferences general"_s));
    EXPECT_TRUE(deliveries(f.services.steps).isEmpty());

    delegate.applicationDidFinishLaunching();
    // Only the gates come before the log session; everything that may log comes after it.
    EXPECT_EQ(f.calls, (QStringList{u"policy"_s, u"loginItemCleanup"_s, u"siblings"_s, u"migrationGate"_s, u"databaseGate"_s,
                                    u"diagnosticSession"_s, u"tempSweep"_s, u"interruptedUploads"_s, u"coordinator"_s,
                                    u"activationPolicy"_s}));
    EXPECT_EQ(deliveries(f.services.steps), (QStringList{u"deepLink didorazozavoru://capture/area"_s,
                                                         u"deepLink didorazozavoru://history"_s, u"open one.png two.png"_s}));
    // The replay follows the launch sequence and comes before its deferred presentation.
    EXPECT_LT(f.services.steps.indexOf(u"log App notifications observed observerCount=1"_s),
              f.services.steps.indexOf(u"deepLink didorazozavoru://capture/area"_s));

    f.services.steps.clear();
    delegate.handleGetURLEvent(u"didorazozavoru://settings"_s);
    delegate.openURLs({QUrl::fromLocalFile(u"/tmp/three.png"_s)});
    EXPECT_EQ(deliveries(f.services.steps), (QStringList{u"deepLink didorazozavoru://settings"_s, u"open three.png"_s}));
    EXPECT_TRUE(delegate.pendingDeepLinkURLs().isEmpty());
    EXPECT_TRUE(delegate.pendingOpenFileURLs().isEmpty());
}

// A link that does not parse, of the program's scheme or not, before or after launch, is logged
// as invalid and goes nowhere: neither to the link handler nor to the file opener.
TEST(AppDelegate, ALinkThatDoesNotParseIsLoggedAndGoesNowhere)
{
    DelegateFixture f;
    AppDelegate delegate(f.hooks());
    delegate.handleGetURLEvent(u"didorazozavoru://../../../../dev/zero"_s);
    delegate.handleGetURLEvent(u"https://[::1/a.png"_s);
    EXPECT_TRUE(delegate.pendingDeepLinkURLs().isEmpty());
    delegate.applicationDidFinishLaunching();
    for (const QString text : {u"DidoRazozavoru://a b"_s, u"didorazozavoru://x/%zz"_s, QString()})
        delegate.handleGetURLEvent(text);
    EXPECT_TRUE(deliveries(f.services.steps).isEmpty()) << deliveries(f.services.steps).join(u'\n').toStdString();
}

// A test host starts no interface, and its screens are not asked, unless it is allowed to; then
// a process without a screen, or on the offscreen or minimal platform, starts none either.
TEST(AppLaunchPolicy, ATestHostOrAProcessWithoutAScreenStartsNoInterface)
{
    const struct {
        const char* name;
        std::optional<QString> configuration;
        std::optional<QString> allowance;
        qsizetype screens;
        QString platform;
        bool starts;
        bool screensAsked;
    } cases[] = {
        {"ordinary", std::nullopt, std::nullopt, 1, u"xcb"_s, true, true},
        {"test host", u"/tmp/t.xctestconfiguration"_s, std::nullopt, 1, u"xcb"_s, false, false},
        {"test host, empty path", u""_s, std::nullopt, 1, u"wayland"_s, false, false},
        {"test host allowed", u"/tmp/t"_s, u"1"_s, 2, u"xcb"_s, true, true},
        {"test host allowance not 1", u"/tmp/t"_s, u"yes"_s, 1, u"xcb"_s, false, false},
        {"allowance alone", std::nullopt, u"1"_s, 1, u"xcb"_s, true, true},
        {"no screen", std::nullopt, std::nullopt, 0, u"xcb"_s, false, true},
        {"allowed test host without a screen", u"/tmp/t"_s, u"1"_s, 0, u"xcb"_s, false, true},
        {"offscreen", std::nullopt, std::nullopt, 1, u"offscreen"_s, false, false},
        {"minimal", std::nullopt, std::nullopt, 1, u"minimal"_s, false, false},
    };
    for (const auto& c : cases) {
        QProcessEnvironment environment;
        environment.insert(u"HOME"_s, u"/home/u"_s);
        if (c.configuration)
            environment.insert(u"XCTestConfigurationFilePath"_s, *c.configuration);
        if (c.allowance)
            environment.insert(u"DIDORAZOZAVORU_ALLOW_INTERACTIVE_XCTEST_HOST"_s, *c.allowance);
        bool asked = false;
        const AppLaunchPolicy policy = AppLaunchPolicy::evaluate(environment, [&] { asked = true; return c.screens; }, c.platform);
        EXPECT_EQ(policy.shouldStartInteractiveApplication, c.starts) << c.name;
        EXPECT_EQ(asked, c.screensAsked) << c.name;
    }
}

TEST(AppDelegate, LaunchThatStopsEarlyNeverReplays)
{
    const struct { bool interactive; bool yield; bool databaseReady; const char16_t* last; } cases[] = {
        {false, false, true, u"policy"},
        {true, true, true, u"terminate"},
        {true, false, false, u"databaseGate"},
    };
    for (const auto& c : cases) {
        DelegateFixture f;
        f.policy.shouldStartInteractiveApplication = c.interactive;
        f.policy.shouldYieldToRunningProductionInstance = c.yield;
        f.databaseReady = c.databaseReady;
        AppDelegate delegate(f.hooks());
        delegate.handleGetURLEvent(u"didorazozavoru://capture"_s);
        delegate.openURLs({QUrl::fromLocalFile(u"/tmp/x.png"_s)});
        delegate.applicationDidFinishLaunching();
        EXPECT_EQ(f.calls.last(), QString::fromUtf16(c.last));
        EXPECT_EQ(delegate.coordinator(), nullptr);
        EXPECT_TRUE(deliveries(f.services.steps).isEmpty());
        EXPECT_EQ(delegate.pendingDeepLinkURLs().size(), 1);
        delegate.applicationShouldHandleReopen(false);
        EXPECT_FALSE(f.calls.contains(u"preferences general"_s));
        delegate.applicationWillTerminate();
        EXPECT_FALSE(f.services.steps.contains(u"log App terminated normally"_s));
    }
}

TEST(AppDelegate, ReopenAndDockMenu)
{
    DelegateFixture f;
    AppDelegate delegate(f.hooks());
    delegate.applicationDidFinishLaunching();
    EXPECT_TRUE(delegate.applicationShouldHandleReopen(true));
    EXPECT_FALSE(f.calls.contains(u"preferences general"_s));
    EXPECT_TRUE(delegate.applicationShouldHandleReopen(false));
    EXPECT_EQ(f.calls.count(u"preferences general"_s), 1);

    QStringList names;
    for (const DockMenuItem& item : delegate.dockMenu())
        names << (item.isSeparator() ? u"-"_s : item.actionName + u":"_s + item.title);
    EXPECT_EQ(names, (QStringList{u"capture:Dezavovuru"_s, u"scrollshot:Scrollshot"_s, u"record:Record Screen"_s,
                                  u"image-to-text:Image to Text"_s, u"-"_s, u"preferences:"_s + delegate.dockMenu().last().title}));
    // The launcher offers the same actions under the same titles.
    QFile desktopFile(QStringLiteral(DZ_SOURCE_DIR "/data/com.vuro.dadevoviza.desktop"));
    ASSERT_TRUE(desktopFile.open(QIODevice::ReadOnly));
    QStringList launcherActions;
    QString section, actionList;
    for (const QString& line : QString::fromUtf8(desktopFile.readAll()).split(u'\n')) {
        if (line.startsWith(u'['))
            section = line;
        else if (section == u"[Desktop Entry]"_s && line.startsWith(u"Actions="_s))
            actionList = line.mid(8);
        else if (section.startsWith(u"[Desktop Action "_s) && line.startsWith(u"Name="_s))
            launcherActions << section.mid(16).chopped(1) + u":"_s + line.mid(5);
    }
    QStringList dockActions;
    for (const DockMenuItem& item : delegate.dockMenu())
        if (!item.isSeparator())
            dockActions << item.actionName + u":"_s + item.title;
    EXPECT_EQ(launcherActions, dockActions);
    EXPECT_EQ(actionList, u"capture;scrollshot;record;image-to-text;preferences;"_s);

    // Capture entries without a view model do nothing; an unknown name is refused.
    EXPECT_TRUE(delegate.performDockAction(u"capture"_s));
    EXPECT_FALSE(delegate.performDockAction(u"Capture"_s));
    EXPECT_TRUE(delegate.performDockAction(u"preferences"_s));
    EXPECT_EQ(f.calls.count(u"preferences general"_s), 2);
}

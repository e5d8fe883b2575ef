#include "Services/Configuration/ConfigurationServiceFixture.h"

#include "Platform/Core/Clock.h"
#include "Platform/Core/SerialQueue.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Configuration/VuroConfigurationAutoImporter.h"
#include "Services/Configuration/VuroConfigurationService.h"
#include "Services/Configuration/VuroConfigurationSyncCoordinator.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Services/TextRecognition/OCRKeychainStore.h"
#include "Shared/Settings/GeneralSettings.h"
#include "support/MountedFolder.h"
#include "support/TestLogger.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Coordinator = VuroConfigurationSyncCoordinator;
using Reason = Coordinator::Reason;
using StatusKind = Coordinator::Status::Kind;
using SyncStatus = VuroConfigurationSyncStatus;

namespace {

// A timer that fires only when the test says so.
class FakeTimer final : public VuroConfigurationSyncTimer {
public:
    struct State {
        std::function<void()> fire;
        std::vector<std::chrono::milliseconds> starts;
    };
    explicit FakeTimer(std::shared_ptr<State> state) : m_state(std::move(state)) {}
    void start(std::chrono::milliseconds interval, std::function<void()> fire) override
    {
        m_state->starts.push_back(interval);
        m_state->fire = std::move(fire);
    }
    void cancel() override { m_state->fire = {}; }

private:
    std::shared_ptr<State> m_state;
};

// The coordinator over recorded operations: the settings signature is a field, the background
// runs wait until the test finishes them.
struct CoordinatorFixture {
    UserDefaults defaults{QString()};
    TestLogger logger;
    ManualClock clock{QDateTime(QDate(2026, 3, 7), QTime(9, 30), QTimeZone::utc())};
    std::shared_ptr<FakeTimer::State> timer = std::make_shared<FakeTimer::State>();
    bool presenting = false;
    QString settingsSignature = u"s1"_s;
    SyncStatus serviceStatus = SyncStatus::synced;
    std::optional<VuroConfigurationSyncError> serviceError;
    int syncCalls = 0;
    int backgroundCalls = 0;
    std::vector<std::function<void(Coordinator::SyncResult)>> pendingBackground;
    std::vector<std::pair<std::optional<QString>, std::optional<QString>>> confirmedWrites;
    QList<StatusKind> kinds;
    std::unique_ptr<Coordinator> coordinator;

    CoordinatorFixture()
    {
        Coordinator::Operations operations;
        operations.syncManagedConfigIfSafe = [this] {
            ++syncCalls;
            return result();
        };
        operations.syncManagedConfigIfSafeInBackground = [this](std::function<void(Coordinator::SyncResult)> done) {
            ++backgroundCalls;
            pendingBackground.push_back(std::move(done));
        };
        operations.syncCurrentSettings = [this](const std::optional<QString>& file, const std::optional<QString>& expected)
            -> std::expected<QString, VuroConfigurationSyncError> {
            confirmedWrites.emplace_back(file, expected);
            if (serviceError)
                return std::unexpected(*serviceError);
            return file.value_or(u"/home/u/.config/vuro-screenshot/config.toml"_s);
        };
        operations.currentSettingsSignature = [this] { return settingsSignature; };
        coordinator = std::make_unique<Coordinator>(Coordinator::Dependencies{
            .defaults = defaults,
            .operations = std::move(operations),
            .isAreaSelectionPresenting = [this] { return presenting; },
            .logger = logger,
            .clock = clock,
            .debounceInterval = std::chrono::milliseconds(1200),
            .timer = std::make_unique<FakeTimer>(timer),
        });
        QObject::connect(coordinator.get(), &Coordinator::statusChanged, [this] { kinds << coordinator->status().kind; });
    }

    Coordinator::SyncResult result() const
    {
        if (serviceError)
            return std::unexpected(*serviceError);
        return VuroConfigurationSyncResult{serviceStatus, u"/home/u/.config/vuro-screenshot/config.toml"_s, std::nullopt, settingsSignature};
    }
    Coordinator* operator->() { return coordinator.get(); }
    bool timerPending() const { return bool(timer->fire); }
    void fireTimer()
    {
        ASSERT_TRUE(timerPending());
        std::exchange(timer->fire, {})();
    }
    // Ends the oldest waiting background run with what the service answers now.
    void finishBackground(std::optional<Coordinator::SyncResult> with = std::nullopt)
    {
        ASSERT_FALSE(pendingBackground.empty());
        auto done = std::move(pendingBackground.front());
        pendingBackground.erase(pendingBackground.begin());
        done(with ? *with : result());
    }
    void deliverQueued() { QCoreApplication::processEvents(); }
};

// The process's wiring over a real service, settings file and timer (or the given one), with a
// short wait.
std::unique_ptr<Coordinator> overTheRealService(ConfigurationServiceFixture& f, std::unique_ptr<VuroConfigurationSyncTimer> timer = {})
{
    return std::make_unique<Coordinator>(Coordinator::Dependencies{
        .defaults = f.defaults,
        .operations = Coordinator::operations(*f, nullptr),
        .isAreaSelectionPresenting = [] { return false; },
        .logger = f.logger,
        .clock = Clock::system(),
        .debounceInterval = std::chrono::milliseconds(20),
        .timer = std::move(timer),
    });
}

bool eventually(const std::function<bool()>& done)
{
    return QTest::qWaitFor(done, 20000);
}

} // namespace

TEST(VuroConfigurationSyncCoordinator, ABurstOfChangesGivesOneSyncOneIntervalAfterTheLast)
{
    CoordinatorFixture f;
    f->start();
    for (int i = 0; i < 10; ++i)
        f.defaults.set(u"history.maxCount"_s, i);
    // The changes arrive queued on the GUI thread, not inside set().
    EXPECT_EQ(f->status().kind, StatusKind::idle);
    EXPECT_FALSE(f.timerPending());
    f.deliverQueued();
    EXPECT_EQ(f->status().kind, StatusKind::scheduled);
    EXPECT_EQ(f.timer->starts, std::vector<std::chrono::milliseconds>(10, std::chrono::milliseconds(1200)));
    EXPECT_EQ(f.backgroundCalls, 0);
    f.fireTimer();
    EXPECT_EQ(f.backgroundCalls, 1);
    EXPECT_EQ(f->status().kind, StatusKind::syncing);
    f.finishBackground();
    EXPECT_EQ(f->status(), (Coordinator::Status{StatusKind::synced, f.clock.now()}));
    EXPECT_EQ(f.syncCalls, 0);
    EXPECT_FALSE(f.timerPending());
}

TEST(VuroConfigurationSyncCoordinator, UnchangedExportIsSkippedOnlyForDefaultsChanges)
{
    const struct {
        Reason reason;
        bool syncs;
    } cases[] = {
        {Reason::defaultsChanged, false}, {Reason::explicitChange, true}, {Reason::appLaunch, true}, {Reason::manual, true},
    };
    for (const auto& c : cases) {
        CoordinatorFixture f;
        f->start();
        f->scheduleSync(Reason::appLaunch);
        f.fireTimer();
        f.finishBackground();
        ASSERT_EQ(f->lastAttemptedSettingsSignature(), u"s1"_s);

        f.kinds.clear();
        f->scheduleSync(c.reason);
        f.fireTimer();
        EXPECT_EQ(f.backgroundCalls, c.syncs ? 2 : 1) << Coordinator::toRaw(c.reason);
        if (!c.syncs) {
            EXPECT_EQ(f.kinds, (QList<StatusKind>{StatusKind::scheduled, StatusKind::idle})) << Coordinator::toRaw(c.reason);
        }
    }
}

TEST(VuroConfigurationSyncCoordinator, PostponedWhileTheAreaSelectionIsShown)
{
    CoordinatorFixture f;
    f->start();
    f.presenting = true;
    f->scheduleSync(Reason::defaultsChanged);
    for (int i = 0; i < 3; ++i) {
        f.fireTimer();
        EXPECT_EQ(f.backgroundCalls, 0);
        EXPECT_EQ(f->status().kind, StatusKind::scheduled);
    }
    EXPECT_EQ(f.timer->starts.size(), 4u);
    f.presenting = false;
    f.fireTimer();
    EXPECT_EQ(f.backgroundCalls, 1);
}

TEST(VuroConfigurationSyncCoordinator, ChangesDuringARunAskForOneFollowUpWhenTheSettingsMoved)
{
    for (const bool settingsMoved : {true, false}) {
        CoordinatorFixture f;
        f->start();
        f->scheduleSync(Reason::defaultsChanged);
        f.fireTimer();
        ASSERT_EQ(f->status().kind, StatusKind::syncing);
        f->scheduleSync(Reason::defaultsChanged);
        f->scheduleSync(Reason::defaultsChanged);
        EXPECT_EQ(f->status().kind, StatusKind::syncing);
        EXPECT_FALSE(f.timerPending());

        const auto exported = f.result();
        if (settingsMoved)
            f.settingsSignature = u"s2"_s;
        f.finishBackground(exported);
        EXPECT_EQ(f.timerPending(), settingsMoved);
        EXPECT_EQ(f->status().kind, settingsMoved ? StatusKind::scheduled : StatusKind::synced);
        if (settingsMoved) {
            f.fireTimer();
            EXPECT_EQ(f.backgroundCalls, 2);
        }
    }
}

TEST(VuroConfigurationSyncCoordinator, SyncNowCancelsTheWaitAndReportsEachStep)
{
    CoordinatorFixture f;
    f->start();
    f->scheduleSync(Reason::defaultsChanged);
    const auto result = f->syncNow(Reason::manual);
    ASSERT_TRUE(result);
    EXPECT_EQ(f.kinds, (QList<StatusKind>{StatusKind::scheduled, StatusKind::idle, StatusKind::syncing, StatusKind::synced}));
    EXPECT_FALSE(f.timerPending());
    EXPECT_EQ(f.syncCalls, 1);
    const QStringList lines = f.logger.lines();
    EXPECT_EQ(lines.filter(u"TOML configuration sync checked"_s).size(), 1) << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines.filter(u"reason=manual"_s).size(), 1);
    EXPECT_EQ(lines.filter(u"status=synced"_s).size(), 1);
}

TEST(VuroConfigurationSyncCoordinator, OverlappingRunsShowTheOutcomeOfTheLaterOne)
{
    CoordinatorFixture f;
    f->start();
    f->scheduleSync(Reason::defaultsChanged);
    f.fireTimer();  // run 1, in the background
    f.serviceStatus = SyncStatus::alreadyCurrent;
    ASSERT_TRUE(f->syncNow(Reason::manual));  // run 2 begins later and ends first
    EXPECT_EQ(f->status().kind, StatusKind::upToDate);
    f.finishBackground(VuroConfigurationSyncResult{SyncStatus::needsConfirmation, u"/c.toml"_s, u"x"_s, u"s1"_s});
    EXPECT_EQ(f->status().kind, StatusKind::upToDate);

    // An error of the older run does not show either.
    f->scheduleSync(Reason::explicitChange);
    f.fireTimer();
    ASSERT_TRUE(f->syncNow(Reason::manual));
    f.finishBackground(std::unexpected(VuroConfigurationSyncError{VuroConfigurationSyncError::Code::fileUnwritable, u"disk full"_s}));
    EXPECT_EQ(f->status().kind, StatusKind::upToDate);
}

TEST(VuroConfigurationSyncCoordinator, StopDuringABackgroundRunSilencesIt)
{
    CoordinatorFixture f;
    f->start();
    f->scheduleSync(Reason::defaultsChanged);
    f.fireTimer();
    f->scheduleSync(Reason::defaultsChanged);  // a follow-up, dropped by the stop
    f->stop();
    EXPECT_EQ(f->status().kind, StatusKind::idle);
    f.settingsSignature = u"s2"_s;
    f.finishBackground();
    EXPECT_EQ(f->status().kind, StatusKind::idle);
    EXPECT_FALSE(f.timerPending());
    // Stopped: changes schedule nothing.
    f.defaults.set(u"x"_s, 1);
    f.deliverQueued();
    f->scheduleSync(Reason::explicitChange);
    EXPECT_FALSE(f.timerPending());
    EXPECT_EQ(f->status().kind, StatusKind::idle);
}

TEST(VuroConfigurationSyncCoordinator, RequestsBeforeStartAreIgnoredAndStartTwiceObservesOnce)
{
    CoordinatorFixture f;
    f->scheduleSync(Reason::appLaunch);
    f.defaults.set(u"x"_s, 1);
    f.deliverQueued();
    EXPECT_FALSE(f.timerPending());
    EXPECT_EQ(f->status().kind, StatusKind::idle);
    // The direct operations work all the same.
    EXPECT_TRUE(f->syncNow(Reason::manual));

    f->start();
    f->start();
    f.defaults.set(u"x"_s, 2);
    f.deliverQueued();
    EXPECT_EQ(f.timer->starts.size(), 1u);
}

TEST(VuroConfigurationSyncCoordinator, FlushRunsOnlyWhatIsPending)
{
    CoordinatorFixture f;
    f->start();
    const auto nothing = f->flushPendingSync(Reason::appTerminate);
    ASSERT_TRUE(nothing);
    EXPECT_EQ(*nothing, std::nullopt);
    EXPECT_EQ(f.syncCalls, 0);

    f->scheduleSync(Reason::defaultsChanged);
    const auto flushed = f->flushPendingSync(Reason::appTerminate);
    ASSERT_TRUE(flushed);
    ASSERT_TRUE(flushed->has_value());
    EXPECT_EQ((*flushed)->status, SyncStatus::synced);
    EXPECT_EQ(f.syncCalls, 1);
    EXPECT_FALSE(f.timerPending());

    f->scheduleSync(Reason::defaultsChanged);
    f.serviceError = VuroConfigurationSyncError{VuroConfigurationSyncError::Code::fileUnwritable, u"read-only"_s};
    const auto failed = f->flushPendingSync(Reason::appTerminate);
    ASSERT_FALSE(failed);
    EXPECT_EQ(f->status(), (Coordinator::Status{StatusKind::failed, {}, {}, u"config.toml could not be written: read-only"_s}));
}

TEST(VuroConfigurationSyncCoordinator, ConflictRecordsTheExportSoTheSameSettingsDoNotAskAgain)
{
    CoordinatorFixture f;
    f->start();
    f.serviceStatus = SyncStatus::needsConfirmation;
    f->scheduleSync(Reason::appLaunch);
    f.fireTimer();
    f.finishBackground();
    EXPECT_EQ(f->status(), (Coordinator::Status{StatusKind::conflict, {}, u"/home/u/.config/vuro-screenshot/config.toml"_s}));
    f.kinds.clear();
    f->scheduleSync(Reason::defaultsChanged);
    f.fireTimer();
    EXPECT_EQ(f.backgroundCalls, 1);
    // Nothing ran: the file still waits for the user's review.
    EXPECT_EQ(f.kinds, (QList<StatusKind>{StatusKind::scheduled, StatusKind::conflict}));
    EXPECT_EQ(f->status(), (Coordinator::Status{StatusKind::conflict, {}, u"/home/u/.config/vuro-screenshot/config.toml"_s}));
}

// A wait that ends without a run leaves what the last run found about the file when that still
// holds; after a run that found the file in step it is idle.
TEST(VuroConfigurationSyncCoordinator, AWaitWithoutARunKeepsWhatStillHoldsOfTheFile)
{
    const struct {
        const char* name;
        SyncStatus service;
        bool fails;
        StatusKind after;
    } cases[] = {
        {"conflict", SyncStatus::needsConfirmation, false, StatusKind::conflict},
        {"no grant", SyncStatus::permissionRequired, false, StatusKind::needsPermission},
        {"failed", SyncStatus::synced, true, StatusKind::failed},
        {"synced", SyncStatus::synced, false, StatusKind::idle},
        {"up to date", SyncStatus::alreadyCurrent, false, StatusKind::idle},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CoordinatorFixture f;
        f->start();
        f->scheduleSync(Reason::appLaunch);
        f.fireTimer();
        f.finishBackground();  // records the settings' signature
        f.serviceStatus = c.service;
        if (c.fails)
            f.serviceError = VuroConfigurationSyncError{VuroConfigurationSyncError::Code::fileUnwritable, u"no space left on the device."_s};
        ASSERT_TRUE(f->syncNow(Reason::manual) || c.fails);
        const Coordinator::Status found = f->status();

        // A skipped wait, and a wait cut short by a run that is refused at once.
        f->scheduleSync(Reason::defaultsChanged);
        f.fireTimer();
        EXPECT_EQ(f->status(), c.after == StatusKind::idle ? Coordinator::Status{} : found);
        f->scheduleSync(Reason::defaultsChanged);
        f->cancelPendingSync();
        EXPECT_EQ(f->status(), c.after == StatusKind::idle ? Coordinator::Status{} : found);
    }
}

TEST(VuroConfigurationSyncCoordinator, ConfirmedOverwrite)
{
    CoordinatorFixture f;
    f.serviceError = VuroConfigurationSyncError{VuroConfigurationSyncError::Code::fileChangedSinceConfirmation, {}};
    const auto refused = f->syncCurrentSettingsAfterConfirmation(std::nullopt, u"seen"_s);
    ASSERT_FALSE(refused);
    EXPECT_EQ(f->status(), (Coordinator::Status{StatusKind::failed, {}, {}, u"config.toml changed. Review it and try again."_s}));

    f.serviceError.reset();
    f.settingsSignature = u"s9"_s;
    const auto written = f->syncCurrentSettingsAfterConfirmation(u"/x/config.toml"_s, u"seen"_s);
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, u"/x/config.toml"_s);
    EXPECT_EQ(f.confirmedWrites.back(), std::pair(std::optional(u"/x/config.toml"_s), std::optional(u"seen"_s)));
    EXPECT_EQ(f->status(), (Coordinator::Status{StatusKind::synced, f.clock.now()}));
    EXPECT_EQ(f->lastAttemptedSettingsSignature(), u"s9"_s);
    EXPECT_EQ(f.logger.lines().filter(u"TOML configuration sync confirmed"_s).size(), 1);
}

TEST(VuroConfigurationSyncCoordinator, FailedBackgroundSyncIsLoggedAndStillEndsTheRun)
{
    CoordinatorFixture f;
    f->start();
    f.serviceError = VuroConfigurationSyncError{VuroConfigurationSyncError::Code::fileUnreadable, u"it is not valid UTF-8 text."_s};
    f->scheduleSync(Reason::defaultsChanged);
    f.fireTimer();
    f->scheduleSync(Reason::defaultsChanged);
    f.finishBackground();
    EXPECT_EQ(f->status().kind, StatusKind::scheduled);  // the follow-up asked during the run
    EXPECT_TRUE(f.timerPending());
    const QStringList lines = f.logger.lines();
    const QStringList failed = lines.filter(u"TOML configuration background sync failed: config.toml could not be read: it is not valid UTF-8 text."_s);
    ASSERT_EQ(failed.size(), 1) << lines.join(u'\n').toStdString();
    // Logged as the scheduling function's, whose wait ran the synchronisation.
    EXPECT_TRUE(failed[0].contains(u":scheduleSync()] "_s)) << failed[0].toStdString();
}

// The process's wiring over a real service, settings file and timer in a temporary home.
TEST(VuroConfigurationSyncCoordinator, EndToEndWritesAfterAChangeAndNeverOverwritesAnEdit)
{
    ConfigurationServiceFixture f;
    const std::unique_ptr<Coordinator> owned = overTheRealService(f);
    Coordinator& coordinator = *owned;
    coordinator.start();
    f.defaults.set(u"history.maxCount"_s, 7);
    ASSERT_TRUE(eventually([&] { return coordinator.status().kind == StatusKind::synced; }));
    EXPECT_EQ(f.read(f.configFile()), f.exported().toUtf8());

    // The run's own record of the written text is a settings change too: let it arrive first.
    QCoreApplication::processEvents();
    const QByteArray edited = "# edited by hand while running\n"_ba;
    f.write(f.configFile(), edited);
    coordinator.scheduleSync(Reason::explicitChange);
    ASSERT_TRUE(eventually([&] { return coordinator.status().kind == StatusKind::conflict; })) << int(coordinator.status().kind);
    EXPECT_EQ(coordinator.status().fileURL, f.configFile());
    EXPECT_EQ(f.read(f.configFile()), edited);
    coordinator.stop();
}

// The real service: a file edited by hand while the program runs is a conflict, and a settings
// change that leaves the export as it was (another preferences tab) does not turn it into "synced";
// a change the file should hold asks again, and only a file that agrees with the settings ends it.
TEST(VuroConfigurationSyncCoordinator, AnEditedFileStaysInReviewUntilItAgreesWithTheSettings)
{
    ConfigurationServiceFixture f;
    const std::unique_ptr<Coordinator> owned = overTheRealService(f);
    Coordinator& coordinator = *owned;
    QList<StatusKind> kinds;
    QObject::connect(&coordinator, &Coordinator::statusChanged, [&] { kinds << coordinator.status().kind; });
    coordinator.start();
    coordinator.scheduleSync(Reason::appLaunch);
    ASSERT_TRUE(eventually([&] { return coordinator.status().kind == StatusKind::synced; }));
    QCoreApplication::processEvents();
    const QByteArray edited = f.exported().toUtf8() + "# edited by hand while running\n";
    f.write(f.configFile(), edited);
    coordinator.scheduleSync(Reason::explicitChange);
    ASSERT_TRUE(eventually([&] { return coordinator.status().kind == StatusKind::conflict; }));

    kinds.clear();
    f.defaults.set(u"preferences.lastSelectedTab"_s, u"advanced"_s);
    // The wait ends either way: in a run (syncing) or without one.
    ASSERT_TRUE(eventually([&] { return kinds.size() >= 2; })) << kinds.size();
    EXPECT_EQ(kinds, (QList<StatusKind>{StatusKind::scheduled, StatusKind::conflict}));
    EXPECT_EQ(coordinator.status().fileURL, f.configFile());
    EXPECT_EQ(f.read(f.configFile()), edited);

    f.defaults.set(u"history.maxCount"_s, 321);
    ASSERT_TRUE(eventually([&] { return kinds.contains(StatusKind::syncing) && coordinator.status().kind == StatusKind::conflict; }));
    EXPECT_EQ(f.read(f.configFile()), edited);

    f.write(f.configFile(), f.exported().toUtf8());
    ASSERT_TRUE(coordinator.syncNow(Reason::manual));
    EXPECT_EQ(coordinator.status().kind, StatusKind::upToDate);
    coordinator.stop();
}

// The real service records the text each run writes in the settings: that change is the run's
// own, so the run's result ("updated at ...") stays on show instead of a new wait that ends idle.
TEST(VuroConfigurationSyncCoordinator, ARunsResultStaysAfterItRecordsTheTextItWrote)
{
    enum class Run { afterTheWait, now, confirmed };
    for (const Run run : {Run::afterTheWait, Run::now, Run::confirmed}) {
        SCOPED_TRACE(int(run));
        ConfigurationServiceFixture f;
        auto timer = std::make_shared<FakeTimer::State>();
        const std::unique_ptr<Coordinator> owned = overTheRealService(f, std::make_unique<FakeTimer>(timer));
        Coordinator& coordinator = *owned;
        coordinator.start();
        const std::optional<QString> recordedBefore = f.defaults.string(u"configuration.lastAppliedSignature"_s);
        f.defaults.set(u"history.maxCount"_s, 77);
        QCoreApplication::processEvents();
        ASSERT_EQ(coordinator.status().kind, StatusKind::scheduled);
        switch (run) {
        case Run::afterTheWait:
            ASSERT_TRUE(timer->fire);
            std::exchange(timer->fire, {})();
            ASSERT_TRUE(eventually([&] { return coordinator.status().kind != StatusKind::syncing; }));
            break;
        case Run::now: ASSERT_TRUE(coordinator.syncNow(Reason::manual)); break;
        case Run::confirmed: ASSERT_TRUE(coordinator.syncCurrentSettingsAfterConfirmation(std::nullopt, std::nullopt)); break;
        }
        ASSERT_EQ(coordinator.status().kind, StatusKind::synced);
        ASSERT_NE(f.defaults.string(u"configuration.lastAppliedSignature"_s), recordedBefore);
        const Coordinator::Status result = coordinator.status();
        QCoreApplication::processEvents();
        EXPECT_EQ(coordinator.status(), result) << int(coordinator.status().kind);
        EXPECT_FALSE(timer->fire);

        // A real change after the run still waits and syncs again.
        f.defaults.set(u"history.maxCount"_s, 78);
        QCoreApplication::processEvents();
        EXPECT_EQ(coordinator.status().kind, StatusKind::scheduled);
        EXPECT_TRUE(timer->fire);
        coordinator.stop();
    }
}

TEST(VuroConfigurationSyncCoordinator, ReasonsKeepTheirRawTexts)
{
    using Reason = VuroConfigurationSyncCoordinator::Reason;
    const std::pair<Reason, QString> reasons[] = {
        {Reason::appLaunch, u"appLaunch"_s},   {Reason::appTerminate, u"appTerminate"_s}, {Reason::defaultsChanged, u"defaultsChanged"_s},
        {Reason::explicitChange, u"explicitChange"_s}, {Reason::manual, u"manual"_s},   {Reason::openConfig, u"openConfig"_s},
    };
    for (const auto& [reason, raw] : reasons)
        EXPECT_EQ(VuroConfigurationSyncCoordinator::toRaw(reason), raw);
}

// The real service writing config.toml in a folder on a full volume, the export under and over the
// 16 KiB a buffered file device holds back: the background sync a settings change starts fails,
// is logged, shown with the reason and handed to the one who tells the user, never as synced,
// and the file keeps what it held.
TEST(VuroConfigurationSyncCoordinator, AFullConfigFolderFailsTheSyncAndKeepsTheFile)
{
    for (const qsizetype padding : {qsizetype(0), qsizetype(20000)}) {
        SCOPED_TRACE(padding);
        ConfigurationServiceFixture service;
        MountedFolder volume(u"512k"_s);
        const QString folder = QFileInfo(service.configFile()).path();
        ASSERT_TRUE(QDir().mkpath(QFileInfo(folder).path()));
        ASSERT_TRUE(QFile::link(volume.path(), folder));
        ASSERT_EQ(service->syncManagedConfigIfSafe()->status, SyncStatus::synced);
        const QByteArray before = service.read(service.configFile());
        ASSERT_FALSE(before.isEmpty());

        TestLogger logger;
        ManualClock clock{QDateTime(QDate(2026, 3, 7), QTime(9, 30), QTimeZone::utc())};
        auto timer = std::make_shared<FakeTimer::State>();
        QObject context;
        std::vector<VuroConfigurationSyncError> told;
        Coordinator coordinator(Coordinator::Dependencies{
            .defaults = service.defaults,
            .operations = Coordinator::operations(*service, &context),
            .isAreaSelectionPresenting = [] { return false; },
            .logger = logger,
            .clock = clock,
            .debounceInterval = std::chrono::milliseconds(1200),
            .timer = std::make_unique<FakeTimer>(timer),
            .backgroundSyncFailed = [&](const VuroConfigurationSyncError& error) { told.push_back(error); },
        });
        coordinator.start();
        service.defaults.set(GeneralSettingKeys::exportLocation, u"/home/u/Shots"_s + QString(padding, u'p'));
        ASSERT_EQ(service.exported().toUtf8().size() > 16 * 1024, padding > 0);
        DZ_REQUIRE_FULL_VOLUME(volume);
        QCoreApplication::processEvents();
        ASSERT_TRUE(timer->fire);
        std::exchange(timer->fire, {})();
        ASSERT_TRUE(QTest::qWaitFor([&] { return coordinator.status().kind != StatusKind::syncing; }, 20000));

        const QString reason = u"config.toml could not be written: no space left on the device."_s;
        EXPECT_EQ(coordinator.status(), (Coordinator::Status{StatusKind::failed, {}, {}, reason}));
        const QStringList lines = logger.lines();
        EXPECT_EQ(lines.filter(u"TOML configuration background sync failed"_s).filter(reason).size(), 1) << lines.join(u'\n').toStdString();
        EXPECT_TRUE(lines.filter(u"status=synced"_s).isEmpty());
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told.front().code, VuroConfigurationSyncError::Code::fileUnwritable);
        EXPECT_EQ(told.front().detail, u"no space left on the device."_s);
        EXPECT_EQ(service.read(service.configFile()), before);
        EXPECT_EQ(volume.entries(), QStringList{u"config.toml"_s});
    }
}

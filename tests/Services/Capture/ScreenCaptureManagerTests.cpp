#include "Services/Capture/ScreenCaptureManager.h"

#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/CaptureResult.h"
#include "support/FakeScreenGrabber.h"
#include "support/FakeWindowList.h"
#include "support/TestLogger.h"
#include "support/SyntheticTopologies.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <signal.h>
#include <deque>

using namespace Qt::StringLiterals;

namespace {

// Answers preflights from a script of answers; the last one repeats.
class ScriptedPermission final : public ScreenCapturePermission {
public:
    std::deque<bool> answers{false};
    bool requestAnswer = false;
    int preflights = 0, requests = 0;

    bool preflight() override
    {
        ++preflights;
        const bool answer = answers.front();
        if (answers.size() > 1)
            answers.pop_front();
        return answer;
    }
    bool request() override
    {
        ++requests;
        return requestAnswer;
    }
};

const ScreenGrabError kNoDisplay{ScreenGrabErrorCode::displayUnavailable, u"cannot open display"_s};

struct Fixture {
    QTemporaryDir dir;
    std::shared_ptr<FakeScreenGrabber> grabber = std::make_shared<FakeScreenGrabber>(SyntheticTopologies::sideBySide());
    std::shared_ptr<FakeWindowList> windows = std::make_shared<FakeWindowList>();
    std::shared_ptr<ScriptedPermission> permission = std::make_shared<ScriptedPermission>();
    UserDefaults defaults{QString()};
    ManualClock clock{QDateTime(QDate(2026, 3, 1), QTime(9, 0))};
    TestLogger log;
    InstallHealth health;
    // Content queries wait here until runQueries() while holdQueries is set.
    bool holdQueries = false;
    std::vector<std::function<void()>> queries;
    int queriesStarted = 0;
    int preferencesOpened = 0;

    ScreenCaptureManager::Options options()
    {
        ScreenCaptureManager::Options o;
        o.services = {grabber, grabber, windows, permission};
        o.defaults = &defaults;
        o.clock = &clock;
        o.logger = &log.logger();
        o.observeScreens = false;
        o.probeExecutable = script(u"never"_s, "exit 1\n");
        o.settleInterval = std::chrono::milliseconds(5);
        o.installHealth = [this] { return health; };
        o.runInBackground = [this](std::function<void()> query) {
            ++queriesStarted;
            if (holdQueries)
                queries.push_back(std::move(query));
            else
                query();
        };
        o.openScreenRecordingPreferences = [this] { ++preferencesOpened; };
        return o;
    }

    std::unique_ptr<ScreenCaptureManager> make(std::function<void(ScreenCaptureManager::Options&)> adjust = {})
    {
        auto o = options();
        if (adjust)
            adjust(o);
        auto manager = std::make_unique<ScreenCaptureManager>(std::move(o));
        QCoreApplication::processEvents();
        return manager;
    }

    // An executable shell script of our own in the scratch folder; the probe starts it directly.
    QString script(const QString& name, const QByteArray& body)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("#!/bin/sh\n" + body);
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    void runQueries()
    {
        auto pending = std::exchange(queries, {});
        for (auto& q : pending)
            q();
        QCoreApplication::processEvents();
    }
};

// Runs the event loop until `done` is set.
template <class T>
T await(std::optional<T>& value, int timeoutMs = 5000)
{
    EXPECT_TRUE(QTest::qWaitFor([&] { return value.has_value(); }, timeoutMs));
    return value.value_or(T{});
}

void checkNow(ScreenCaptureManager& m, bool settle = false, ScreenCaptureManager::CancellationCheck cancelled = {})
{
    bool done = false;
    m.checkPermission(settle, [&] { done = true; }, std::move(cancelled));
    EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
}

std::optional<CaptureError> gate(ScreenCaptureManager& m)
{
    std::optional<std::optional<CaptureError>> result;
    m.ensureCaptureAvailability([&](std::optional<CaptureError> e) { result = std::move(e); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 10000));
    return result.value_or(std::nullopt);
}

ShareableContentResult load(ScreenCaptureManager& m, ShareableContentTask task, bool desktop, Fixture* f = nullptr)
{
    std::optional<ShareableContentResult> result;
    m.loadShareableContent(std::move(task), desktop, [&](const ShareableContentResult& r) { result = r; });
    for (int i = 0; i < 10 && !result; ++i) {
        if (f)
            f->runQueries();
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(result.has_value());
    return result.value_or(std::unexpected(ScreenGrabError{}));
}

QStringList contentLoads(Fixture& f)
{
    return f.log.lines().filter(u"Shareable content loaded"_s);
}

int linesIn(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return f.readAll().count('\n');
}

} // namespace

TEST(CaptureTypes, PrimaryResultOfSeveralDisplays)
{
    MultiDisplayDadevovizaResult none;
    EXPECT_EQ(none.primaryCaptureResult(), CaptureResult::failure(CaptureError::noDisplayFound()));

    MultiDisplayDadevovizaResult mixed;
    mixed.savedURLs = {u"/tmp/a.png"_s, u"/tmp/b.png"_s};
    mixed.failures.insert(7, CaptureError::captureFailed(u"boom"_s));
    mixed.acquisitionMilliseconds = 12;
    EXPECT_EQ(mixed.primaryCaptureResult(), CaptureResult::success(u"/tmp/a.png"_s));

    MultiDisplayDadevovizaResult failed;
    failed.failures.insert(3, CaptureError::permissionDenied());
    EXPECT_EQ(failed.primaryCaptureResult(), CaptureResult::failure(CaptureError::permissionDenied()));

    EXPECT_EQ(CaptureError::unavailable(u"Install it first."_s).description(), u"Install it first."_s);
    EXPECT_NE(ScreenRecordingPermissionStatus::grantedButUnavailableDueToAppIdentity(u"a"_s),
              ScreenRecordingPermissionStatus::grantedButUnavailableDueToAppIdentity(u"b"_s));
    EXPECT_EQ(ScreenRecordingPermissionStatus(), ScreenRecordingPermissionStatus::notGranted());
}

TEST(CaptureTypes, CacheModesAndRunningApplications)
{
    for (const auto& info : kShareableContentCacheModes)
        EXPECT_EQ(shareableContentCacheModeFromRaw(toRaw(info.mode)), info.mode);
    EXPECT_EQ(toRaw(shareableContentCacheMode(true)), u"desktop-inclusive");
    EXPECT_EQ(toRaw(shareableContentCacheMode(false)), u"standard");
    EXPECT_EQ(shareableContentCacheModeFromRaw(u"Standard"), std::nullopt);

    auto window = [](std::optional<int32_t> pid, std::optional<QString> name) {
        WindowInfo w;
        w.ownerPid = pid;
        w.ownerName = std::move(name);
        return w;
    };
    const std::vector<WindowInfo> windows{window(10, u"Firefox"_s), window(20, u"XTerm"_s), window(10, u"Firefox"_s),
                                          window(std::nullopt, u"Panel"_s), window(std::nullopt, u"Panel"_s),
                                          window(std::nullopt, std::nullopt)};
    const std::vector<RunningApplication> expected{{10, u"Firefox"_s}, {20, u"XTerm"_s}, {std::nullopt, u"Panel"_s}};
    EXPECT_EQ(ShareableContent::applicationsOf(windows), expected);
}

TEST(ScreenCapturePermission, AnswerOfTheCheckArgument)
{
    FakeScreenCapturePermission permission;
    const QString flag = kCheckScreenCaptureGrantedArgument;
    EXPECT_EQ(screenCaptureGrantedCheckExitCode({}, permission), std::nullopt);
    EXPECT_EQ(screenCaptureGrantedCheckExitCode({u"--other"_s}, permission), std::nullopt);
    EXPECT_EQ(screenCaptureGrantedCheckExitCode({u"--other"_s, flag}, permission), 0);
    permission.granted = false;
    EXPECT_EQ(screenCaptureGrantedCheckExitCode({flag}, permission), 1);
}

TEST(ScreenCaptureManager, CreationReadsThePermissionUnlessTestHost)
{
    Fixture f;
    f.permission->answers = {true};
    auto host = f.make([](auto& o) { o.readsPermissionAtCreation = false; });
    EXPECT_EQ(f.permission->preflights, 0);
    EXPECT_EQ(host->permissionStatus(), ScreenRecordingPermissionStatus::notGranted());
    EXPECT_FALSE(host->hasPermission());

    auto granted = f.make();
    EXPECT_EQ(granted->permissionStatus(), ScreenRecordingPermissionStatus::granted());
    EXPECT_TRUE(granted->hasPermission());
    EXPECT_FALSE(granted->requiresRelaunchToActivate());
    EXPECT_TRUE(granted->shareableContentCacheEntry(ShareableContentCacheMode::standard));
    EXPECT_FALSE(granted->shareableContentCacheEntry(ShareableContentCacheMode::desktopInclusive));

    f.defaults.set(u"hideDesktopWidgets"_s, true);
    auto hiding = f.make();
    EXPECT_TRUE(hiding->shareableContentCacheEntry(ShareableContentCacheMode::desktopInclusive));

    f.permission->answers = {false};
    auto denied = f.make();
    EXPECT_EQ(denied->permissionStatus(), ScreenRecordingPermissionStatus::notGranted());
    EXPECT_FALSE(denied->shareableContentCacheEntry(ShareableContentCacheMode::standard));
}

TEST(ScreenCaptureManager, InstallIssuesMakeCapturingUnavailable)
{
    Fixture f;
    f.permission->answers = {true};
    auto m = f.make();
    ASSERT_TRUE(m->shareableContentCacheEntry(ShareableContentCacheMode::standard));

    f.health.issues = {u"Install Dezavovuru V with its installer before granting permissions."_s};
    checkNow(*m);
    EXPECT_EQ(m->permissionStatus(), ScreenRecordingPermissionStatus::grantedButUnavailableDueToAppIdentity(f.health.summary()));
    EXPECT_FALSE(m->hasPermission());
    EXPECT_FALSE(m->shareableContentCacheEntry(ShareableContentCacheMode::standard));
    EXPECT_FALSE(m->shareableContentCacheEntry(ShareableContentCacheMode::desktopInclusive));
    EXPECT_EQ(gate(*m), CaptureError::unavailable(f.health.summary()));

    // Granted only by the prompt: the install issues are still what the user is told.
    Fixture g;
    g.health.issues = {u"This app still has the quarantine flag."_s};
    auto prompted = g.make();
    ASSERT_EQ(prompted->permissionStatus(), ScreenRecordingPermissionStatus::notGranted());
    EXPECT_EQ(gate(*prompted), CaptureError::unavailable(g.health.summary()));
    EXPECT_EQ(prompted->permissionStatus(), ScreenRecordingPermissionStatus::grantedButUnavailableDueToAppIdentity(g.health.summary()));
}

TEST(ScreenCaptureManager, GatePassesWhenGrantedAndPromptsAtMostOncePerRun)
{
    Fixture f;
    f.permission->answers = {true};
    EXPECT_EQ(gate(*f.make()), std::nullopt);

    // Refused: the content query fails, the probe says no, the request says no.
    f.permission->answers = {false};
    f.grabber->failure = kNoDisplay;
    auto m = f.make();
    EXPECT_EQ(gate(*m), CaptureError::permissionDenied());
    EXPECT_EQ(f.permission->requests, 1);
    EXPECT_EQ(f.preferencesOpened, 1);
    EXPECT_TRUE(m->hasPromptedScreenRecordingThisSession());

    EXPECT_EQ(gate(*m), CaptureError::permissionDenied());
    EXPECT_EQ(f.permission->requests, 1);
    EXPECT_EQ(f.preferencesOpened, 1);

    // Granted later: the flag clears, so after a revocation the next capture may prompt again.
    f.permission->answers = {true};
    EXPECT_EQ(gate(*m), std::nullopt);
    EXPECT_FALSE(m->hasPromptedScreenRecordingThisSession());
    f.permission->requestAnswer = true;
    f.permission->answers = {false, false, false, true};  // check, after probe, request step 2, final check
    EXPECT_EQ(gate(*m), std::nullopt);
    EXPECT_EQ(f.permission->requests, 2);
}

TEST(ScreenCaptureManager, ProbeOfAFreshCopyMeansRelaunchPending)
{
    Fixture f;
    const QString args = f.dir.filePath(u"args"_s);
    auto m = f.make([&](auto& o) {
        o.probeExecutable = f.script(u"probe"_s, "printf '%s\\n' \"$@\" > '" + args.toUtf8() + "'\nexit 0\n");
    });
    QSignalSpy relaunch(m.get(), &ScreenCaptureManager::requiresRelaunchToActivateChanged);
    checkNow(*m);
    EXPECT_TRUE(m->requiresRelaunchToActivate());
    EXPECT_EQ(m->permissionStatus(), ScreenRecordingPermissionStatus::granted());
    EXPECT_TRUE(m->hasPermission());
    EXPECT_EQ(f.queriesStarted, 0) << "no prefetch while a relaunch is pending";
    EXPECT_FALSE(m->shareableContentCacheEntry(ShareableContentCacheMode::standard));
    EXPECT_EQ(relaunch.count(), 1);

    QFile written(args);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), "--check-screen-capture-granted\n");
}

TEST(ScreenCaptureManager, ProbeAnswersNoWithoutStartingWhenItMayNot)
{
    Fixture f;
    const QString marker = f.dir.filePath(u"started"_s);
    const QString probe = f.script(u"probe"_s, "touch '" + marker.toUtf8() + "'\nexit 0\n");
    const QString plain = f.dir.filePath(u"plain"_s);
    QFile(plain).open(QIODevice::WriteOnly);

    const struct {
        const char* name;
        bool testHost;
        QString executable;
    } cases[] = {{"test host", true, probe}, {"not executable", false, plain}, {"missing", false, f.dir.filePath(u"none"_s)}};
    for (const auto& c : cases) {
        auto m = f.make([&](auto& o) {
            o.runsPermissionProbe = !c.testHost;
            o.probeExecutable = c.executable;
        });
        std::optional<bool> answer;
        m->probeScreenCapturePermission([&](bool a) { answer = a; });
        EXPECT_FALSE(await(answer)) << c.name;
        EXPECT_FALSE(QFile::exists(marker)) << c.name;
    }
}

TEST(ScreenCaptureManager, ConcurrentChecksShareOneProbe)
{
    Fixture f;
    const QString starts = f.dir.filePath(u"starts"_s);
    auto m = f.make([&](auto& o) {
        o.probeExecutable = f.script(u"probe"_s, "echo started >> '" + starts.toUtf8() + "'\nsleep 0.3\nexit 0\n");
    });
    int done = 0;
    m->checkPermission(false, [&] { ++done; });
    m->checkPermission(false, [&] { ++done; });
    EXPECT_TRUE(m->isProbeRunning());
    EXPECT_TRUE(QTest::qWaitFor([&] { return done == 2; }, 5000));
    EXPECT_EQ(linesIn(starts), 1);
    EXPECT_FALSE(m->isProbeRunning());
    EXPECT_TRUE(m->requiresRelaunchToActivate());
}

TEST(ScreenCaptureManager, HangingProbeIsEndedAtTheDeadline)
{
    Fixture f;
    const QString pidFile = f.dir.filePath(u"pid"_s);
    auto m = f.make([&](auto& o) {
        o.probeExecutable = f.script(u"probe"_s, "echo $$ > '" + pidFile.toUtf8() + "'\nexec sleep 30\n");
        o.probeTimeout = std::chrono::milliseconds(400);
    });
    QElapsedTimer timer;
    timer.start();
    std::optional<bool> answer;
    m->probeScreenCapturePermission([&](bool a) { answer = a; });
    EXPECT_FALSE(await(answer));
    EXPECT_LT(timer.elapsed(), 4000);
    QFile pid(pidFile);
    ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
    const int child = pid.readAll().trimmed().toInt();
    ASSERT_GT(child, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ::kill(child, 0) != 0; }, 2000)) << "the probe child still runs";
}

TEST(ScreenCaptureManager, SettleWindowAtStartup)
{
    // Already granted: no probe, no waiting.
    {
        Fixture f;
        const QString starts = f.dir.filePath(u"starts"_s);
        f.permission->answers = {true};
        auto m = f.make([&](auto& o) { o.probeExecutable = f.script(u"p"_s, "echo x >> '" + starts.toUtf8() + "'\nexit 1\n"); });
        bool done = false;
        m->checkPermission(true, [&] { done = true; });
        EXPECT_TRUE(done);
        EXPECT_EQ(m->permissionStatus(), ScreenRecordingPermissionStatus::granted());
        EXPECT_EQ(linesIn(starts), 0);
    }
    const struct {
        const char* name;
        std::deque<bool> preflights;
        bool cancelled;
        int expectedPreflights;
        int expectedProbes;
        bool granted;
    } cases[] = {
        // creation, check, after probe, five sleeps, the final preflight, after the final probe
        {"never granted", {false}, false, 1 + 2 + 5 + 1 + 1, 2, false},
        {"granted at the second sleep", {false, false, false, false, true}, false, 1 + 2 + 2, 1, true},
        {"cancelled launch task", {false}, true, 1 + 2, 1, false},
    };
    for (const auto& c : cases) {
        Fixture f;
        const QString starts = f.dir.filePath(u"starts"_s);
        f.permission->answers = c.preflights;
        auto m = f.make([&](auto& o) { o.probeExecutable = f.script(u"p"_s, "echo x >> '" + starts.toUtf8() + "'\nexit 1\n"); });
        checkNow(*m, true, [&] { return c.cancelled; });
        EXPECT_EQ(f.permission->preflights, c.expectedPreflights) << c.name;
        EXPECT_EQ(linesIn(starts), c.expectedProbes) << c.name;
        EXPECT_EQ(m->hasPermission(), c.granted) << c.name;
        EXPECT_FALSE(m->requiresRelaunchToActivate()) << c.name;
    }
}

TEST(ScreenCaptureManager, PublishedStateNotifiesOnChange)
{
    Fixture f;
    f.permission->answers = {true};
    auto m = f.make();
    QSignalSpy status(m.get(), &ScreenCaptureManager::permissionStatusChanged);
    QSignalSpy has(m.get(), &ScreenCaptureManager::hasPermissionChanged);
    QSignalSpy capturing(m.get(), &ScreenCaptureManager::isCapturingChanged);

    checkNow(*m);  // unchanged: no notification
    EXPECT_EQ(status.count(), 0);
    EXPECT_EQ(has.count(), 0);

    f.permission->answers = {false};
    checkNow(*m);
    ASSERT_EQ(has.count(), 1);
    EXPECT_FALSE(has.at(0).at(0).toBool());
    ASSERT_EQ(status.count(), 1);
    EXPECT_EQ(status.at(0).at(0).value<ScreenRecordingPermissionStatus>(), ScreenRecordingPermissionStatus::notGranted());
    EXPECT_FALSE(m->property("hasPermission").toBool());
    EXPECT_FALSE(m->shareableContentCacheEntry(ShareableContentCacheMode::standard));

    m->setCapturing(true);
    m->setCapturing(true);
    m->setCapturing(false);
    EXPECT_EQ(capturing.count(), 2);
    EXPECT_FALSE(m->property("isCapturing").toBool());
}

TEST(ShareableContentCache, PrefetchReusesOrReplacesTheEntry)
{
    Fixture f;
    f.holdQueries = true;
    auto m = f.make();
    EXPECT_EQ(m->prefetchShareableContent(false, false), nullptr) << "no cache without permission";

    f.permission->answers = {true};
    checkNow(*m);
    const ShareableContentTask warmed = m->prefetchShareableContent(false, false);
    ASSERT_TRUE(warmed);
    EXPECT_EQ(m->prefetchShareableContent(false, false), warmed);
    const ShareableContentTask forced = m->prefetchShareableContent(false, true);
    EXPECT_NE(forced, warmed);
    EXPECT_EQ(m->prefetchShareableContent(false, false), forced);
    const ShareableContentTask desktop = m->prefetchShareableContent(true, false);
    EXPECT_NE(desktop, forced);
    EXPECT_EQ(m->shareableContentCacheEntry(ShareableContentCacheMode::desktopInclusive)->mode, ShareableContentCacheMode::desktopInclusive);

    m->invalidateShareableContentCache(ShareableContentCacheMode::standard);
    EXPECT_FALSE(m->shareableContentCacheEntry(ShareableContentCacheMode::standard));
    EXPECT_TRUE(m->shareableContentCacheEntry(ShareableContentCacheMode::desktopInclusive));
    m->invalidateShareableContentCache();
    EXPECT_FALSE(m->shareableContentCacheEntry(ShareableContentCacheMode::desktopInclusive));
}

TEST(ShareableContentCache, LoadSourcesAndTheirLogEntries)
{
    Fixture f;
    WindowInfo desktop;
    desktop.isDesktopElement = true;
    desktop.isOnScreen = true;
    WindowInfo hidden;
    hidden.windowId = 5;
    hidden.isOnScreen = false;
    f.windows->all = {hidden, desktop};

    // Without permission: a direct query each time, nothing cached.
    auto denied = f.make();
    auto direct = load(*denied, nullptr, false, &f);
    ASSERT_TRUE(direct);
    EXPECT_EQ((*direct)->displays().size(), 2u);
    EXPECT_EQ((*direct)->windows.size(), 1u) << "standard: every window but the desktop";
    EXPECT_FALSE(denied->shareableContentCacheEntry(ShareableContentCacheMode::standard));

    f.permission->answers = {true};
    f.holdQueries = true;
    auto m = f.make();
    // The warmed entry answers as "cached", timed by the manager's clock.
    ShareableContentResult cachedResult;
    bool cachedDone = false;
    m->loadShareableContent(nullptr, false, [&](const ShareableContentResult& r) { cachedResult = r, cachedDone = true; });
    f.clock.advance(42);
    f.runQueries();
    ASSERT_TRUE(cachedDone);
    EXPECT_EQ(load(*m, nullptr, false, &f)->get(), cachedResult->get()) << "the same content object";

    // A failed prefetch falls back to a new fetch, reported as "cached".
    const ShareableContentTask desktopTask = m->prefetchShareableContent(true, false);
    f.grabber->failure = kNoDisplay;
    f.runQueries();
    f.grabber->failure.reset();
    auto recovered = load(*m, desktopTask, true, &f);
    ASSERT_TRUE(recovered);
    EXPECT_EQ((*recovered)->windows.size(), 1u) << "desktop-inclusive: the shown windows with the desktop";
    EXPECT_TRUE((*recovered)->windows.front().isDesktopElement);

    // A given task that succeeds is "prefetch".
    const ShareableContentTask given = m->fetchShareableContent(false);
    f.runQueries();
    ASSERT_TRUE(load(*m, given, false, &f));

    const QStringList lines = contentLoads(f);
    ASSERT_EQ(lines.size(), 5) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines[0].endsWith(u"{duration_ms=0, mode=standard, source=direct}"_s)) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith(u"{duration_ms=42, mode=standard, source=cached}"_s)) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].endsWith(u"{duration_ms=0, mode=standard, source=cached}"_s)) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].endsWith(u"{duration_ms=0, mode=desktop-inclusive, source=cached}"_s)) << lines[3].toStdString();
    EXPECT_TRUE(lines[4].endsWith(u"{duration_ms=0, mode=standard, source=prefetch}"_s)) << lines[4].toStdString();
    EXPECT_TRUE(lines[0].contains(u"[DBG][CAPTURE]"_s)) << lines[0].toStdString();
}

TEST(ShareableContentCache, FailedCacheIsRefreshedAndAFailedRefreshReachesTheCaller)
{
    Fixture f;
    f.permission->answers = {true};
    f.holdQueries = true;
    auto m = f.make();

    // The warmed fetch fails: the load forces a refresh, which succeeds.
    f.grabber->failure = kNoDisplay;
    f.runQueries();
    f.grabber->failure.reset();
    auto refreshed = load(*m, nullptr, false, &f);
    ASSERT_TRUE(refreshed);
    EXPECT_TRUE(contentLoads(f).last().endsWith(u"source=refreshed}"_s));

    // Everything fails: the last error is the caller's and the entry is gone.
    m->invalidateShareableContentCache();
    f.grabber->failure = kNoDisplay;
    auto failed = load(*m, m->prefetchShareableContent(false, false), false, &f);
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error(), kNoDisplay);
    EXPECT_FALSE(m->shareableContentCacheEntry(ShareableContentCacheMode::standard));
    EXPECT_EQ(contentLoads(f).size(), 1) << "a failed load writes no entry";
}

TEST(ShareableContentCache, DisplayChangeDropsEntriesButNotRunningFetches)
{
    Fixture f;
    f.permission->answers = {true};
    f.holdQueries = true;
    auto m = f.make();
    const ShareableContentTask before = m->prefetchShareableContent(false, false);
    ASSERT_TRUE(before);

    std::optional<ShareableContentResult> result;
    m->loadShareableContent(before, false, [&](const ShareableContentResult& r) { result = r; });
    m->screenParametersChanged();
    QCoreApplication::processEvents();
    EXPECT_FALSE(m->shareableContentCacheEntry(ShareableContentCacheMode::standard));

    const ShareableContentTask after = m->prefetchShareableContent(false, false);
    EXPECT_NE(after, before);
    ASSERT_EQ(f.queries.size(), 2u);
    f.queries[0]();  // the earlier fetch ends with the old layout
    f.grabber->topology = SyntheticTopologies::single();
    f.queries[1]();
    f.queries.clear();
    QCoreApplication::processEvents();
    ASSERT_TRUE(result && *result);
    EXPECT_EQ(result->value(), before->result()->value()) << "the caller gets the task it passed";
    EXPECT_EQ(result->value()->displays().size(), 2u);
    ASSERT_TRUE(after->result() && *after->result());
    EXPECT_EQ(after->result()->value()->displays().size(), 1u);
}

TEST(ScreenCaptureManager, ProbeEndsWithItsManager)
{
    Fixture f;
    const QString pidFile = f.dir.filePath(u"pid"_s);
    auto m = f.make([&](auto& o) { o.probeExecutable = f.script(u"probe"_s, "echo $$ > '" + pidFile.toUtf8() + "'\nexec sleep 30\n"); });
    bool answered = false;
    m->probeScreenCapturePermission([&](bool) { answered = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(pidFile).size() > 0; }, 3000));
    QFile pid(pidFile);
    ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
    const int child = pid.readAll().trimmed().toInt();
    m.reset();
    QCoreApplication::processEvents();
    EXPECT_FALSE(answered);
    EXPECT_NE(::kill(child, 0), 0) << "the probe child outlived its manager";
}

#include "Services/Capture/WindowSelectionQueryService.h"

#include "Services/Capture/WindowCaptureSelectionPolicy.h"
#include "support/FakeScreenGrabber.h"
#include "support/FakeWindowList.h"
#include "support/SyntheticTopologies.h"
#include "support/TestLogger.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int32_t kOwnPid = 4242;

using SyntheticTopologies::withTopPanel;

WindowInfo window(uint32_t id, QRect rootFrame, int layer = WindowLayer::normal, QString owner = u"Editor"_s, int32_t pid = 100)
{
    return fakeWindow(id, rootFrame, layer, owner, pid);
}

WindowSelectionSnapshot snapshotOf(const std::vector<WindowInfo>& windows, const ScreenTopology& screens, bool excludeOwn = false,
                                   bool popovers = true, const QHash<uint32_t, ShareableWindow>& shareable = {})
{
    return WindowSelectionQueryService::snapshot(WindowSelectionQueryService::rawWindowInfo(windows, screens), shareable, screens, kOwnPid,
                                                 excludeOwn, popovers);
}

std::vector<uint32_t> ids(const WindowSelectionSnapshot& snapshot)
{
    std::vector<uint32_t> out;
    for (const auto& c : snapshot.orderedCandidates)
        out.push_back(c.target.windowID);
    return out;
}

WindowSelectionCandidate candidate(uint32_t id, QRectF frame)
{
    WindowSelectionCandidate c;
    c.target.windowID = id;
    c.target.frame = frame;
    return c;
}

ShareableContentTask finished(ShareableContentResult result)
{
    auto task = SharedTask<ShareableContentResult>::create();
    task->finish(std::move(result));
    return task;
}

ShareableContentResult contentOf(const ScreenTopology& screens, std::vector<WindowInfo> windows)
{
    auto content = std::make_shared<ShareableContent>();
    content->topology = screens;
    content->windows = std::move(windows);
    content->applications = ShareableContent::applicationsOf(content->windows);
    return std::shared_ptr<const ShareableContent>(std::move(content));
}

const ScreenGrabError kRefused{ScreenGrabErrorCode::grabFailed, u"refused"_s};

// A query service over fakes; each fresh content query answers the next of `fresh` (the last repeats).
struct Service {
    std::shared_ptr<FakeScreenGrabber> screens = std::make_shared<FakeScreenGrabber>(withTopPanel());
    std::shared_ptr<FakeWindowList> windows = std::make_shared<FakeWindowList>();
    std::vector<ShareableContentResult> fresh;
    int freshQueries = 0;
    TestLogger log;
    std::unique_ptr<WindowSelectionQueryService> service;

    Service()
    {
        WindowSelectionQueryService::Options o;
        o.windows = windows;
        o.topology = screens;
        o.ownProcessId = kOwnPid;
        o.logger = &log.logger();
        o.runInBackground = [](std::function<void()> work) { work(); };
        o.fetchShareableContent = [this] {
            ++freshQueries;
            const size_t i = std::min(size_t(freshQueries - 1), fresh.size() - 1);
            return finished(fresh.at(i));
        };
        service = std::make_unique<WindowSelectionQueryService>(o);
    }
};

} // namespace

TEST(WindowCaptureTargetKind, RawValues)
{
    EXPECT_EQ(toRaw(WindowCaptureTargetKind::normal), u"normal");
    EXPECT_EQ(toRaw(WindowCaptureTargetKind::menuBarPopover), u"menuBarPopover");
    EXPECT_EQ(windowCaptureTargetKindFromRaw(u"menuBarPopover"), WindowCaptureTargetKind::menuBarPopover);
    EXPECT_EQ(windowCaptureTargetKindFromRaw(u"MenuBarPopover"), std::nullopt);
    EXPECT_EQ(windowCaptureTargetKindFromRaw(u""), std::nullopt);
}

TEST(WindowCaptureSelectionPolicy, SystemOwnedByIdentityOrOwnerName)
{
    const struct {
        std::optional<QString> identifier;
        QString owner;
        bool systemOwned;
    } cases[] = {
        {u"Plasmashell"_s, u"Plasmashell"_s, true}, {u"xfce4-panel"_s, u""_s, true},       {u"com.apple.dock"_s, u""_s, true},
        {std::nullopt, u"Cairo-Dock"_s, true},      {u"x"_s, u"MyDOCKyApp"_s, true},       {u"x"_s, u"Control Center"_s, true},
        {u"x"_s, u"notification center"_s, true},   {u"Firefox"_s, u"Firefox"_s, false},  {std::nullopt, u""_s, false},
        {u"gnome-shell-extension"_s, u"x"_s, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WindowCaptureSelectionPolicy::isSystemOwned(c.identifier, c.owner), c.systemOwned)
            << c.identifier.value_or(u"-"_s).toStdString() << " / " << c.owner.toStdString();
}

TEST(WindowSelectionQueryService, CandidateRules)
{
    const ScreenTopology screens = withTopPanel();
    // Root pixels are top-left points at scale 1; the visible frame's top is root row 30.
    const struct {
        const char* what;
        WindowInfo window;
        std::optional<WindowCaptureTargetKind> kind;
    } cases[] = {
        {"ordinary window", window(1, QRect(100, 100, 400, 300)), WindowCaptureTargetKind::normal},
        {"32 points wide", window(1, QRect(100, 100, 32, 300)), std::nullopt},
        {"32 points high", window(1, QRect(100, 100, 300, 32)), std::nullopt},
        {"33 points each way", window(1, QRect(100, 100, 33, 33)), WindowCaptureTargetKind::normal},
        {"off every display", window(1, QRect(2500, 100, 400, 300)), std::nullopt},
        {"a dock of layer 0", window(1, QRect(100, 100, 400, 300), WindowLayer::normal, u"Dock"_s), WindowCaptureTargetKind::normal},
        {"own window of layer 0", window(1, QRect(100, 100, 400, 300), WindowLayer::normal, u"Dz"_s, kOwnPid), WindowCaptureTargetKind::normal},
        {"menu at the panel", window(1, QRect(1500, 30, 300, 400), WindowLayer::popUpMenu, u"Nm-applet"_s), WindowCaptureTargetKind::menuBarPopover},
        {"menu 8 points below", window(1, QRect(1500, 38, 300, 400), WindowLayer::popUpMenu, u"Nm-applet"_s), WindowCaptureTargetKind::menuBarPopover},
        {"menu 8 points above", window(1, QRect(1500, 22, 300, 400), WindowLayer::popUpMenu, u"Nm-applet"_s), WindowCaptureTargetKind::menuBarPopover},
        {"menu 9 points below", window(1, QRect(1500, 39, 300, 400), WindowLayer::popUpMenu, u"Nm-applet"_s), std::nullopt},
        {"floating window at the panel", window(1, QRect(1500, 30, 300, 400), WindowLayer::floating, u"Notes"_s), WindowCaptureTargetKind::menuBarPopover},
        {"menu of a dock program", window(1, QRect(1500, 30, 300, 400), WindowLayer::popUpMenu, u"xDOCKy"_s), std::nullopt},
        {"menu of the desktop shell", window(1, QRect(1500, 30, 300, 400), WindowLayer::popUpMenu, u"plasmashell"_s), std::nullopt},
        {"the panel itself", window(1, QRect(0, 0, 1920, 30), WindowLayer::dock, u"Tray"_s), std::nullopt},
        {"a tall dock along the top", window(1, QRect(0, 30, 60, 600), WindowLayer::dock, u"Tray"_s), std::nullopt},
        {"a notification at the top", window(1, QRect(1500, 30, 300, 100), WindowLayer::status, u"Notifier"_s), std::nullopt},
        {"own menu", window(1, QRect(1500, 30, 300, 400), WindowLayer::popUpMenu, u"Dz"_s, kOwnPid), std::nullopt},
        {"small menu", window(1, QRect(1500, 30, 32, 400), WindowLayer::popUpMenu, u"Nm-applet"_s), std::nullopt},
        {"tooltip mid-screen", window(1, QRect(500, 500, 300, 100), WindowLayer::help, u"Editor"_s), std::nullopt},
    };
    for (const auto& c : cases) {
        const WindowSelectionSnapshot s = snapshotOf({c.window}, screens);
        std::optional<WindowCaptureTargetKind> kind;
        if (!s.orderedCandidates.empty())
            kind = s.orderedCandidates.front().target.kind;
        EXPECT_EQ(kind, c.kind) << c.what;
    }

    WindowInfo transparent = window(1, QRect(100, 100, 400, 300));
    for (double alpha : {0.0, -0.5})
        EXPECT_TRUE((transparent.alpha = alpha, snapshotOf({transparent}, screens).orderedCandidates.empty())) << alpha;
    transparent.alpha = 0.01;
    EXPECT_EQ(snapshotOf({transparent}, screens).orderedCandidates.size(), 1u);

    // Expansion to whole points: 63 pixels at scale 2 are 31.5 points, expanded to 32 (too small);
    // 63 pixels from an odd row straddle 33 whole points.
    const ScreenTopology doubled = withTopPanel(2.0);
    EXPECT_TRUE(snapshotOf({window(1, QRect(200, 200, 63, 63))}, doubled).orderedCandidates.empty());
    const auto straddling = snapshotOf({window(1, QRect(201, 201, 64, 64))}, doubled);
    ASSERT_EQ(straddling.orderedCandidates.size(), 1u);
    EXPECT_EQ(straddling.orderedCandidates.front().target.frame.size(), QSizeF(33, 33));
}

TEST(WindowSelectionQueryService, TargetFieldsAndOrder)
{
    const ScreenTopology screens = withTopPanel();
    WindowInfo untitled = window(2, QRect(50, 60, 200, 100), WindowLayer::normal, QString(), 7);
    untitled.title = QString();
    untitled.ownerName = std::nullopt;
    const auto s = snapshotOf({window(1, QRect(100, 50, 800, 600)), untitled}, screens);
    ASSERT_EQ(s.orderedCandidates.size(), 2u);
    const WindowSelectionCandidate& front = s.orderedCandidates[0];
    EXPECT_EQ(front.target, (WindowCaptureTarget{1, QRectF(100, 430, 800, 600), displayIdForName(u"screen"_s), u"Window 1"_s,
                                                 u"Editor"_s, 100, WindowCaptureTargetKind::normal}));
    EXPECT_EQ(front.ownerName, u"Editor"_s);
    EXPECT_EQ(front.windowLayer, 0);
    const WindowSelectionCandidate& back = s.orderedCandidates[1];
    EXPECT_EQ(back.target.title, std::nullopt) << "an empty title is none";
    EXPECT_EQ(back.target.bundleIdentifier, std::nullopt);
    EXPECT_EQ(back.ownerName, QString());
}

TEST(WindowSelectionQueryService, DuplicatesOwnWindowsAndPopovers)
{
    const ScreenTopology screens = withTopPanel();
    // The first entry of a number decides, even when it is not taken.
    EXPECT_EQ(ids(snapshotOf({window(7, QRect(100, 100, 10, 10)), window(7, QRect(100, 100, 400, 300))}, screens)), std::vector<uint32_t>{});
    const auto twice = snapshotOf({window(7, QRect(100, 100, 400, 300)), window(7, QRect(900, 100, 400, 300))}, screens);
    ASSERT_EQ(twice.orderedCandidates.size(), 1u);
    EXPECT_EQ(twice.orderedCandidates[0].target.frame.x(), 100);

    const std::vector<WindowInfo> list{window(1, QRect(1500, 30, 300, 400), WindowLayer::popUpMenu, u"Nm-applet"_s),
                                       window(2, QRect(100, 100, 400, 300), WindowLayer::normal, u"Dz"_s, kOwnPid),
                                       window(3, QRect(200, 200, 400, 300))};
    EXPECT_EQ(ids(snapshotOf(list, screens, false, true)), (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(ids(snapshotOf(list, screens, true, true)), (std::vector<uint32_t>{1, 3}));
    EXPECT_EQ(ids(snapshotOf(list, screens, false, false)), (std::vector<uint32_t>{2, 3}));
}

TEST(WindowSelectionQueryService, ShareableWindowsFillLayerTitleAndOwner)
{
    const ScreenTopology screens = withTopPanel();
    WindowSelectionQueryService::RawWindowInfo raw;
    raw.windowID = 5;
    raw.quartzBounds = QRectF(1500, 30, 300, 400);
    raw.ownerPID = 100;
    raw.ownerName = u"listed-name"_s;
    raw.title = u"Listed"_s;

    // Without a layer and without a shareable window the entry counts as layer 0.
    auto alone = WindowSelectionQueryService::snapshot({raw}, {}, screens, kOwnPid, false, true);
    ASSERT_EQ(alone.orderedCandidates.size(), 1u);
    EXPECT_EQ(alone.orderedCandidates[0].windowLayer, 0);
    EXPECT_EQ(alone.orderedCandidates[0].target.title, u"Listed"_s);

    WindowInfo shared = window(5, QRect(1500, 30, 300, 400), WindowLayer::popUpMenu, u"Shared-Class"_s);
    shared.title = u"Shared"_s;
    const auto joined = WindowSelectionQueryService::snapshot({raw}, {{5u, ShareableWindow{shared, u"Shared App"_s}}}, screens, kOwnPid, false, true);
    ASSERT_EQ(joined.orderedCandidates.size(), 1u);
    const auto& c = joined.orderedCandidates[0];
    EXPECT_EQ(c.windowLayer, WindowLayer::popUpMenu);
    EXPECT_EQ(c.target.kind, WindowCaptureTargetKind::menuBarPopover);
    EXPECT_EQ(c.target.title, u"Shared"_s);
    EXPECT_EQ(c.ownerName, u"Shared App"_s);
    EXPECT_EQ(c.target.bundleIdentifier, u"Shared-Class"_s);

    // An empty shareable title and name fall back to the list's.
    shared.title = QString();
    const auto fallback = WindowSelectionQueryService::snapshot({raw}, {{5u, ShareableWindow{shared, QString()}}}, screens, kOwnPid, false, true);
    EXPECT_EQ(fallback.orderedCandidates.at(0).target.title, u"Listed"_s);
    EXPECT_EQ(fallback.orderedCandidates.at(0).ownerName, u"listed-name"_s);

    raw.quartzBounds = std::nullopt;
    EXPECT_TRUE(WindowSelectionQueryService::snapshot({raw}, {}, screens, kOwnPid, false, true).orderedCandidates.empty());
}

TEST(WindowSelectionQueryService, DisplayOfARectangle)
{
    const ScreenTopology pair = SyntheticTopologies::sideBySide();
    const uint32_t left = displayIdForName(u"DP-1"_s), right = displayIdForName(u"HDMI-1"_s);
    EXPECT_EQ(WindowSelectionQueryService::displayID(QRectF(1500, 100, 1000, 300), pair), right) << "midpoint on the right";
    EXPECT_EQ(WindowSelectionQueryService::displayID(QRectF(1000, 100, 1000, 300), pair), left);
    EXPECT_EQ(WindowSelectionQueryService::displayID(QRectF(1420, 100, 1000, 300), pair), right) << "a midpoint on the shared edge";

    // A gap beside the right display's lower edge: midpoints there go to the larger overlap.
    DisplayInfo a{1, u"A"_s, QRect(), QRectF(0, 0, 1000, 1000), QRectF(0, 0, 1000, 1000), 1, true};
    DisplayInfo b{2, u"B"_s, QRect(), QRectF(1000, 500, 1000, 1000), QRectF(1000, 500, 1000, 1000), 1, false};
    const ScreenTopology gap({a, b});
    EXPECT_EQ(WindowSelectionQueryService::displayID(QRectF(900, 300, 400, 340), gap), 2u);
    EXPECT_EQ(WindowSelectionQueryService::displayID(QRectF(900, 300, 400, 300), gap), 1u) << "a tie keeps the earlier display";
    EXPECT_EQ(WindowSelectionQueryService::displayID(QRectF(3000, 3000, 10, 10), gap), std::nullopt);
}

TEST(WindowSelectionSnapshot, HitTestAndMerging)
{
    WindowSelectionSnapshot s{{candidate(1, QRectF(100, 100, 200, 200)), candidate(2, QRectF(150, 150, 300, 300))}};
    const struct {
        QPointF point;
        std::optional<uint32_t> hit;
    } cases[] = {
        {{200, 200}, 1u}, {{100, 100}, 1u}, {{300, 200}, 2u} /* front's maximum x edge */, {{200, 300}, 2u},
        {{120, 300}, std::nullopt},                                                          {{450, 450}, std::nullopt},
        {{449.9, 449.9}, 2u},
    };
    for (const auto& c : cases) {
        const auto hit = s.hitTest(c.point);
        EXPECT_EQ(hit ? std::optional<uint32_t>(hit->target.windowID) : std::nullopt, c.hit) << c.point.x() << "," << c.point.y();
    }
    EXPECT_EQ(WindowSelectionSnapshot{}.hitTest({1, 1}), std::nullopt);

    EXPECT_EQ(s.merging(std::nullopt), s);
    EXPECT_EQ(s.merging(WindowSelectionSnapshot{{candidate(2, QRectF(0, 0, 50, 50)), candidate(1, QRectF())}}), s);
    const WindowSelectionSnapshot other{{candidate(3, QRectF(0, 0, 50, 50)), candidate(1, QRectF()), candidate(3, QRectF(9, 9, 9, 9))}};
    const WindowSelectionSnapshot merged = s.merging(other);
    EXPECT_EQ(ids(merged), (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(merged.orderedCandidates[2].target.frame, QRectF(0, 0, 50, 50));
}

TEST(WindowSelectionQueryService, VisibleWindowIDs)
{
    Service s;
    WindowInfo faded = window(2, QRect(0, 0, 100, 100));
    faded.alpha = 0;
    WindowInfo hidden = window(6, QRect(0, 0, 100, 100));
    hidden.isOnScreen = false;
    s.windows->all = {window(1, QRect(0, 0, 100, 100), 0, u"A"_s, 10), faded, window(3, QRect(5, 5, 0, 40)),
                      window(4, QRect(0, 0, 100, 100), 0, u"B"_s, 11), hidden};
    auto target = [](uint32_t id, std::optional<int32_t> pid) {
        WindowCaptureTarget t;
        t.windowID = id;
        t.ownerPID = pid;
        return t;
    };
    WindowInfo noPid = window(8, QRect(0, 0, 100, 100));
    noPid.ownerPid = std::nullopt;
    s.windows->all.push_back(noPid);
    const QSet<uint32_t> visible = s.service->visibleWindowIDs(
        {target(1, 10), target(2, 10), target(3, 100), target(4, 10), target(5, std::nullopt), target(6, 100), target(8, 99)});
    EXPECT_EQ(visible, (QSet<uint32_t>{1, 8}));
    EXPECT_EQ(s.service->visibleWindowIDs({target(4, std::nullopt)}), QSet<uint32_t>{4}) << "no pid: any owner";
}

TEST(WindowSelectionQueryService, ImmediateAndPreparedSnapshots)
{
    Service s;
    WindowInfo titled = window(2, QRect(100, 100, 400, 300));
    s.windows->all = {window(1, QRect(1500, 30, 300, 400), WindowLayer::popUpMenu, u"Nm-applet"_s), titled,
                      window(3, QRect(300, 300, 400, 300), 0, u"Dz"_s, kOwnPid)};
    EXPECT_EQ(ids(s.service->immediateSnapshot(false)), (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(ids(s.service->immediateSnapshot(true)), (std::vector<uint32_t>{1, 2}));

    titled.title = u"From the content"_s;
    s.fresh = {contentOf(s.screens->topology, {titled})};
    std::optional<std::optional<WindowSelectionSnapshot>> prepared;
    s.service->prepareSnapshot(nullptr, true, [&](std::optional<WindowSelectionSnapshot> r) { prepared = std::move(r); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return prepared.has_value(); }, 5000));
    ASSERT_TRUE(prepared->has_value());
    EXPECT_EQ(ids(**prepared), std::vector<uint32_t>{2}) << "no popovers, no own windows";
    EXPECT_EQ((*prepared)->orderedCandidates[0].target.title, u"From the content"_s);
    EXPECT_EQ(s.freshQueries, 1);

    // A given task is used in place of a query; its failure gives none and one error entry.
    prepared.reset();
    s.service->prepareSnapshot(finished(std::unexpected(kRefused)), false, [&](std::optional<WindowSelectionSnapshot> r) { prepared = std::move(r); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return prepared.has_value(); }, 5000));
    EXPECT_EQ(*prepared, std::nullopt);
    EXPECT_EQ(s.freshQueries, 1);
    const QStringList lines = s.log.lines().filter(u"Failed to prepare application mode window candidates: "_s);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains(kRefused.description())) << lines[0].toStdString();

    // An unreadable window list is an empty snapshot, not a failure.
    s.windows->all.clear();
    prepared.reset();
    s.service->prepareSnapshot(nullptr, false, [&](std::optional<WindowSelectionSnapshot> r) { prepared = std::move(r); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return prepared.has_value(); }, 5000));
    ASSERT_TRUE(prepared->has_value());
    EXPECT_TRUE((*prepared)->orderedCandidates.empty());
}

TEST(WindowSelectionQueryService, ResolveWindow)
{
    Service s;
    WindowInfo late = window(9, QRect(100, 100, 400, 300));
    WindowInfo minimised = window(4, QRect(100, 100, 400, 300));
    minimised.isOnScreen = false;
    const ShareableContentResult before = contentOf(s.screens->topology, {window(1, QRect(0, 0, 50, 50)), minimised});
    s.fresh = {contentOf(s.screens->topology, {minimised, late})};

    auto resolve = [&](uint32_t id, ShareableContentTask task) {
        std::optional<std::optional<WindowInfo>> answer;
        s.service->resolveWindow(id, std::move(task), [&](std::optional<WindowInfo> w) { answer = std::move(w); });
        EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 5000));
        return answer.value_or(std::nullopt);
    };
    EXPECT_EQ(resolve(1, finished(before)).value_or(WindowInfo{}).windowId, 1u);
    EXPECT_EQ(s.freshQueries, 0);
    // Opened after the prefetch: found by the second, fresh query.
    EXPECT_EQ(resolve(9, finished(before)), late);
    EXPECT_EQ(s.freshQueries, 1);
    EXPECT_EQ(resolve(4, finished(before)), std::nullopt) << "not shown";

    s.fresh = {std::unexpected(kRefused)};
    EXPECT_EQ(resolve(9, finished(std::unexpected(kRefused))), std::nullopt);
    EXPECT_EQ(resolve(9, finished(before)), std::nullopt);
    EXPECT_EQ(s.log.lines().filter(u"Failed to resolve shareable window 9: "_s).size(), 2);
}

TEST(WindowSelectionQueryService, AnswersOfAServiceThatIsGoneAreDropped)
{
    Service s;
    s.windows->all = {window(1, QRect(100, 100, 400, 300))};
    auto pending = SharedTask<ShareableContentResult>::create();
    bool answered = false;
    s.service->prepareSnapshot(pending, false, [&](std::optional<WindowSelectionSnapshot>) { answered = true; });
    s.service->resolveWindow(1, pending, [&](std::optional<WindowInfo>) { answered = true; });
    s.service.reset();
    pending->finish(contentOf(s.screens->topology, s.windows->all));
    QCoreApplication::processEvents();
    EXPECT_FALSE(answered);
}

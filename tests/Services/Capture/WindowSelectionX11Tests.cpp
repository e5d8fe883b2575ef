#include "Services/Capture/ActiveWindowResolver.h"
#include "Services/Capture/WindowSelectionQueryService.h"

#include "Platform/X11/XcbScreenCapture.h"
#include "support/PrivateXServer.h"
#include "support/Session.h"
#include "support/TestLogger.h"
#include "support/X11WindowFixture.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Each test runs its own X server: raising windows and focus are the test's alone.

namespace {

const QColor kWindowRed(200, 20, 30), kWindowBlue(10, 60, 220), kWindowGreen(20, 180, 60), kWindowYellow(230, 210, 20);

#define DZ_PRIVATE_SERVER(server)       \
    DZ_REQUIRE_X11();                   \
    PrivateXServer server;              \
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();

// The query service and the resolver over one private server. The fixture's windows are this
// process's; `ownPid` says whose windows count as this program's.
struct Live {
    std::shared_ptr<XcbScreenCapture> capture;
    TestLogger log;
    std::unique_ptr<WindowSelectionQueryService> query;
    std::unique_ptr<ActiveWindowResolver> resolver;

    Live(const PrivateXServer& server, int32_t ownPid)
    {
        XcbScreenCapture::Options o;
        o.displayName = server.displayName();
        o.scaleFactor = 1.0;
        capture = std::make_shared<XcbScreenCapture>(o);
        WindowSelectionQueryService::Options q;
        q.logger = &log.logger();
        q.windows = capture;
        q.topology = capture;
        q.ownProcessId = ownPid;
        q.fetchShareableContent = [c = capture] {
            auto task = SharedTask<ShareableContentResult>::create();
            task->finish(queryShareableContent(*c, *c, ShareableContentCacheMode::standard));
            return task;
        };
        query = std::make_unique<WindowSelectionQueryService>(q);
        resolver = std::make_unique<ActiveWindowResolver>(ActiveWindowResolver::Options{query.get(), capture, capture});
    }

    std::vector<uint32_t> order(const WindowSelectionSnapshot& s) const
    {
        std::vector<uint32_t> ids;
        for (const auto& c : s.orderedCandidates)
            ids.push_back(c.target.windowID);
        return ids;
    }

    // A root pixel as a bottom-left global point.
    QPointF point(QPoint rootPixel) const
    {
        const ScreenTopology t = capture->currentTopology().value();
        return t.bottomLeftFromTopLeft(t.topLeftFromRootPixels(QPointF(rootPixel)));
    }

    std::optional<WindowSelectionSnapshot> prepared(bool excludeOwn)
    {
        std::optional<std::optional<WindowSelectionSnapshot>> answer;
        query->prepareSnapshot(nullptr, excludeOwn, [&](std::optional<WindowSelectionSnapshot> s) { answer = std::move(s); });
        EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 5000));
        return answer.value_or(std::nullopt);
    }

    std::optional<WindowCaptureTarget> active()
    {
        std::optional<std::optional<WindowCaptureTarget>> answer;
        resolver->resolveActiveWindowTarget(nullptr, [&](std::optional<WindowCaptureTarget> t) { answer = std::move(t); });
        EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 5000));
        return answer.value_or(std::nullopt);
    }
};

int indexOf(const std::vector<uint32_t>& ids, uint32_t id)
{
    const auto it = std::find(ids.begin(), ids.end(), id);
    return it == ids.end() ? -1 : int(it - ids.begin());
}

} // namespace

TEST(WindowSelectionX11, OrderFollowsRaisingAndPointsPickTheFrontWindow)
{
    DZ_PRIVATE_SERVER(server);
    X11WindowFixture fixture(server.displayName());
    ASSERT_TRUE(fixture.isConnected());
    X11WindowFixture::Managed editor;
    editor.wmClass = u"Dz-Editor"_s;
    const uint32_t back = fixture.showManaged(QRect(100, 100, 500, 400), kWindowRed, u"Back"_s, editor);
    const uint32_t front = fixture.showManaged(QRect(300, 300, 500, 400), kWindowBlue, u"Front"_s);
    Live live(server, int32_t(getpid()));

    const WindowSelectionSnapshot before = live.query->immediateSnapshot(false);
    std::vector<uint32_t> ids = live.order(before);
    ASSERT_GE(indexOf(ids, back), 0);
    ASSERT_GE(indexOf(ids, front), 0);
    EXPECT_LT(indexOf(ids, front), indexOf(ids, back));
    const WindowSelectionCandidate& b = before.orderedCandidates[size_t(indexOf(ids, back))];
    EXPECT_EQ(b.target.title, u"Back"_s);
    EXPECT_EQ(b.target.bundleIdentifier, u"Dz-Editor"_s);
    EXPECT_EQ(b.target.ownerPID, int32_t(getpid()));
    EXPECT_EQ(b.target.kind, WindowCaptureTargetKind::normal);
    EXPECT_EQ(b.target.displayID, displayIdForName(u"screen"_s));
    // The frame holds the client area, in bottom-left points (1080 high at scale 1).
    const QRect client = fixture.rootGeometry(back);
    EXPECT_TRUE(b.target.frame.contains(QRectF(client.x(), 1080 - client.y() - client.height(), client.width(), client.height())));

    const QPoint overlap(400, 450), backOnly(150, 200);
    EXPECT_EQ(before.hitTest(live.point(overlap)).value().target.windowID, front);
    EXPECT_EQ(before.hitTest(live.point(backOnly)).value().target.windowID, back);
    EXPECT_EQ(before.hitTest(live.point({1800, 1000})), std::nullopt);
    EXPECT_TRUE(live.query->immediateSnapshot(true).orderedCandidates.empty()) << "all of them are this process's";

    ASSERT_TRUE(fixture.activate(back));
    ASSERT_TRUE(X11WindowFixture::waitUntil([&] {
        ids = live.order(live.query->immediateSnapshot(false));
        return indexOf(ids, back) >= 0 && indexOf(ids, back) < indexOf(ids, front);
    }));
    EXPECT_EQ(live.query->immediateSnapshot(false).hitTest(live.point(overlap)).value().target.windowID, back);

    // Minimised: no longer a candidate, no longer visible.
    std::vector<WindowCaptureTarget> targets;
    for (const auto& c : before.orderedCandidates)
        targets.push_back(c.target);
    EXPECT_EQ(live.query->visibleWindowIDs(targets), (QSet<uint32_t>{back, front}));
    ASSERT_TRUE(fixture.minimise(front));
    ASSERT_TRUE(X11WindowFixture::waitUntil([&] { return indexOf(live.order(live.query->immediateSnapshot(false)), front) < 0; }));
    EXPECT_EQ(live.query->visibleWindowIDs(targets), QSet<uint32_t>{back});

    std::optional<std::optional<WindowInfo>> resolved;
    live.query->resolveWindow(back, nullptr, [&](std::optional<WindowInfo> w) { resolved = std::move(w); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return resolved.has_value(); }, 5000));
    ASSERT_TRUE(resolved->has_value());
    EXPECT_EQ((*resolved)->title, u"Back"_s);
}

TEST(WindowSelectionX11, PopoversUnderThePanelAreOfferedOnlyAtOnce)
{
    DZ_PRIVATE_SERVER(server);
    X11WindowFixture fixture(server.displayName());
    ASSERT_TRUE(fixture.isConnected());
    X11WindowFixture::Managed dock;
    dock.windowType = u"_NET_WM_WINDOW_TYPE_DOCK"_s;
    dock.strutTop = 30;
    const uint32_t panel = fixture.showManaged(QRect(0, 0, 1920, 30), kWindowGreen, u"Panel"_s, dock);
    const uint32_t window = fixture.showManaged(QRect(200, 200, 600, 400), kWindowBlue, u"Window"_s);
    const uint32_t popover = fixture.showOverrideRedirect(QRect(1500, 30, 300, 400), kWindowYellow, u"Tray menu"_s, u"_NET_WM_WINDOW_TYPE_POPUP_MENU"_s);
    const uint32_t menu = fixture.showOverrideRedirect(QRect(400, 500, 200, 300), kWindowRed, u"Context menu"_s, u"_NET_WM_WINDOW_TYPE_POPUP_MENU"_s);
    // The fixture's windows count as another program's.
    Live live(server, 0);
    ASSERT_TRUE(X11WindowFixture::waitUntil([&] {
        auto t = live.capture->currentTopology();
        return t && t->mainDisplay() && t->mainDisplay()->visibleFrame.height() == 1050;
    })) << "openbox publishes the work area";

    const WindowSelectionSnapshot now = live.query->immediateSnapshot(true);
    const std::vector<uint32_t> ids = live.order(now);
    ASSERT_EQ(indexOf(ids, popover), 0) << "mapped last, in front";
    EXPECT_EQ(now.orderedCandidates[0].target.kind, WindowCaptureTargetKind::menuBarPopover);
    EXPECT_EQ(now.orderedCandidates[0].windowLayer, WindowLayer::popUpMenu);
    EXPECT_GE(indexOf(ids, window), 0);
    EXPECT_EQ(indexOf(ids, panel), -1);
    EXPECT_EQ(indexOf(ids, menu), -1) << "a menu away from the panel";

    const std::optional<WindowSelectionSnapshot> prepared = live.prepared(true);
    ASSERT_TRUE(prepared);
    EXPECT_EQ(live.order(*prepared), std::vector<uint32_t>{window});
}

TEST(WindowSelectionX11, TheActiveWindowIsResolved)
{
    DZ_PRIVATE_SERVER(server);
    X11WindowFixture fixture(server.displayName());
    ASSERT_TRUE(fixture.isConnected());
    X11WindowFixture::Managed app;
    app.wmClass = u"Dz-Writer"_s;
    const uint32_t first = fixture.showManaged(QRect(100, 100, 500, 400), kWindowRed, u"First"_s, app);
    const uint32_t second = fixture.showManaged(QRect(700, 300, 500, 400), kWindowBlue, u"Second"_s, app);
    X11WindowFixture::Managed other;
    other.wmClass = u"Dz-Other"_s;
    const uint32_t third = fixture.showManaged(QRect(1200, 500, 400, 300), kWindowGreen, u"Third"_s, other);
    Live live(server, int32_t(getpid()));

    for (uint32_t window : {first, third, second}) {
        ASSERT_TRUE(fixture.activate(window));
        ASSERT_TRUE(X11WindowFixture::waitUntil([&] { return live.capture->activeWindow() == window; }));
        const std::optional<WindowCaptureTarget> target = live.active();
        ASSERT_TRUE(target);
        EXPECT_EQ(target->windowID, window);
        EXPECT_EQ(target->kind, WindowCaptureTargetKind::normal);
    }
    // Nothing left to pick.
    for (uint32_t window : {first, second, third})
        fixture.destroy(window);
    ASSERT_TRUE(X11WindowFixture::waitUntil([&] { return live.query->immediateSnapshot(false).orderedCandidates.empty(); }));
    EXPECT_EQ(live.active(), std::nullopt);
}

#undef DZ_PRIVATE_SERVER

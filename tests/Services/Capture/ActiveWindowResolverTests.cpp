#include "Services/Capture/ActiveWindowResolver.h"

#include "Services/Capture/WindowSelectionQueryService.h"
#include "support/FakeScreenGrabber.h"
#include "support/FakeWindowList.h"
#include "support/SyntheticTopologies.h"
#include "support/TestLogger.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

WindowInfo ownedWindow(uint32_t id, QRect rootFrame, QString owner, int layer = WindowLayer::normal)
{
    WindowInfo w;
    w.windowId = id;
    w.frame = rootFrame;
    w.layer = layer;
    w.isOnScreen = true;
    w.ownerPid = int32_t(1000 + id);
    if (!owner.isEmpty())
        w.ownerName = owner;
    return w;
}

WindowSelectionCandidate bundleCandidate(uint32_t id, QRectF frame, std::optional<QString> bundle)
{
    WindowSelectionCandidate c;
    c.target.windowID = id;
    c.target.frame = frame;
    c.target.bundleIdentifier = std::move(bundle);
    return c;
}

// The resolver over one fake platform; the content is the window list itself, or fails.
struct Resolver {
    std::shared_ptr<FakeScreenGrabber> screens = std::make_shared<FakeScreenGrabber>(SyntheticTopologies::single());
    std::shared_ptr<FakeWindowList> windows = std::make_shared<FakeWindowList>();
    bool contentFails = false;
    TestLogger log;
    std::unique_ptr<WindowSelectionQueryService> query;
    std::unique_ptr<ActiveWindowResolver> resolver;

    Resolver()
    {
        WindowSelectionQueryService::Options o;
        o.logger = &log.logger();
        o.windows = windows;
        o.topology = screens;
        o.ownProcessId = 1001;  // the first window's process: this program's windows are candidates too
        o.runInBackground = [](std::function<void()> work) { work(); };
        o.fetchShareableContent = [this] {
            auto task = SharedTask<ShareableContentResult>::create();
            if (contentFails)
                task->finish(std::unexpected(ScreenGrabError{ScreenGrabErrorCode::grabFailed, u"refused"_s}));
            else
                task->finish(queryShareableContent(*screens, *windows, ShareableContentCacheMode::standard));
            return task;
        };
        query = std::make_unique<WindowSelectionQueryService>(o);
        resolver = std::make_unique<ActiveWindowResolver>(ActiveWindowResolver::Options{query.get(), windows, screens});
    }

    std::optional<uint32_t> resolve()
    {
        std::optional<std::optional<WindowCaptureTarget>> answer;
        resolver->resolveActiveWindowTarget(nullptr, [&](std::optional<WindowCaptureTarget> t) { answer = std::move(t); });
        EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 5000));
        if (!answer || !*answer)
            return std::nullopt;
        return (*answer)->windowID;
    }
};

} // namespace

TEST(ActiveWindowResolver, ActiveWindowElseFrontmostCandidate)
{
    Resolver r;
    r.windows->all = {ownedWindow(1, QRect(0, 0, 300, 300), u"Dz"_s), ownedWindow(2, QRect(100, 100, 400, 300), u"Terminal"_s),
                      ownedWindow(3, QRect(200, 200, 800, 600), u"Editor"_s), ownedWindow(4, QRect(600, 600, 20, 20), u"Chat"_s),
                      ownedWindow(5, QRect(1500, 0, 300, 300), u"Chat"_s, WindowLayer::popUpMenu)};
    const struct {
        const char* what;
        std::optional<uint32_t> active;
        std::optional<uint32_t> target;
    } cases[] = {
        {"the active window", 3u, 3u},
        {"our own window", 1u, 1u},
        {"no active window: the frontmost", std::nullopt, 1u},
        {"active window not listed", 77u, 1u},
        {"the active program has only a small window and a popover", 4u, 1u},
    };
    for (const auto& c : cases) {
        r.windows->active = c.active;
        EXPECT_EQ(r.resolve(), c.target) << c.what;
    }

    r.contentFails = true;
    r.windows->active = 3u;
    EXPECT_EQ(r.resolve(), std::nullopt) << "content failed";
    r.contentFails = false;
    r.windows->all = {ownedWindow(4, QRect(600, 600, 20, 20), u"Chat"_s)};
    r.windows->active = 4u;
    EXPECT_EQ(r.resolve(), std::nullopt) << "nothing can be picked";
}

TEST(ActiveWindowResolver, MatchingByApplicationAndFrame)
{
    const WindowSelectionSnapshot s{{bundleCandidate(1, QRectF(0, 0, 500, 500), u"Other"_s),
                                     bundleCandidate(2, QRectF(0, 0, 400, 300), u"Editor"_s),
                                     bundleCandidate(3, QRectF(600, 400, 800, 600), u"Editor"_s),
                                     bundleCandidate(4, QRectF(600, 400, 800, 600), u"Editor"_s),
                                     bundleCandidate(5, QRectF(10, 10, 100, 100), std::nullopt)}};
    auto pick = [&](std::optional<QString> bundle, QRectF frame) -> std::optional<uint32_t> {
        const auto t = ActiveWindowResolver::focusedWindowTarget(s, ActiveWindowResolver::FocusedWindow{std::move(bundle), frame});
        return t ? std::optional<uint32_t>(t->windowID) : std::nullopt;
    };
    EXPECT_EQ(pick(u"Editor"_s, QRectF(610, 400, 790, 600)), 3u) << "the nearer frame, further back; of equal scores the front";
    EXPECT_EQ(pick(u"Editor"_s, QRectF(0, 0, 410, 300)), 2u);
    EXPECT_EQ(pick(std::nullopt, QRectF(0, 0, 500, 500)), 5u) << "no identity matches only no identity";
    EXPECT_EQ(pick(u"Chat"_s, QRectF(0, 0, 500, 500)), std::nullopt);
    EXPECT_EQ(ActiveWindowResolver::focusedWindowTarget(s, std::nullopt), std::nullopt);

    EXPECT_DOUBLE_EQ(ActiveWindowResolver::frameDistance(QRectF(0, 0, 100, 100), QRectF(30, 40, 100, 100)), 50);
    EXPECT_DOUBLE_EQ(ActiveWindowResolver::frameDistance(QRectF(0, 0, 100, 100), QRectF(0, 0, 120, 90)), std::hypot(10, 5) + 20 + 10);
}

TEST(ActiveWindowResolver, FocusedFrameInBottomLeftPoints)
{
    WindowInfo w;
    w.frame = QRect(100, 50, 800, 600);
    EXPECT_EQ(ActiveWindowResolver::focusedWindowFrame(w, SyntheticTopologies::single()), QRectF(100, 430, 800, 600));
    // At scale 2 a frame of odd pixels expands to whole points.
    w.frame = QRect(101, 51, 801, 601);
    EXPECT_EQ(ActiveWindowResolver::focusedWindowFrame(w, SyntheticTopologies::single({1920, 1080}, 2.0)), QRectF(50, 214, 401, 301));
}

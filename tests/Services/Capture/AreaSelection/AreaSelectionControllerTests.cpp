#include "Services/Capture/AreaSelection/AreaSelectionController.h"

#include "Platform/Core/UserDefaults.h"
#include "support/FakeWorkspaceDesktopMonitor.h"
#include "support/TestLogger.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// An overlay window that keeps what the controller told it.
class RecordingWindow : public AreaSelectionPooledWindow {
public:
    RecordingWindow(const AreaSelectionScreen& screen, bool pooled)
        : m_displayID(screen.displayID), m_frame(screen.frame), visible(!pooled) {}

    std::optional<uint32_t> displayID() const override { return m_displayID; }
    QRectF frame() const override { return m_frame; }
    void setFrame(const QRectF& frame) override { m_frame = frame; ++frameChanges; }
    bool isVisible() const override { return visible; }
    Presentation presentation() const override
    {
        return {visible, onActiveSpace, visible && exposed, !covered, alpha, m_frame, windowNumber, visible};
    }
    bool isSharedInCaptures() const override { return sharedInCaptures; }
    void orderFrontRegardless() override { visible = !staysHidden; }
    void orderOut() override { visible = false; ++orderOuts; }
    void updateSelectionMode(SelectionMode mode) override { selectionMode = mode; }
    void setLivePassthroughInputEnabled(bool enabled) override { livePassthrough = enabled; }
    void setReceivesKeyboardInput(bool receives) override { receivesKeys = receives; }
    bool receivesKeyboardInput() const override { return receivesKeys; }
    void activateKeyboardInputIfNeeded() override { if (receivesKeys) isKey = true; }
    void setSelectionDelegate(AreaSelectionController* controller) override { delegate = controller; }
    void invalidateCursorRects() override {}

    void applyBackdrop(const AreaSelectionBackdrop& backdrop, bool animated) override
    {
        shownBackdrop = backdrop;
        lastBackdropAnimated = animated;
    }
    void clearBackdrop() override
    {
        shownBackdrop.reset();
        if (!visible) {
            // Hidden, an opaque overlay takes its picture of the screen beneath it.
            ++picturesTakenWhileHidden;
            liveScreen = true;
        }
    }
    bool showsLiveScreen() const override { return liveScreen; }
    void resetMagnifierZoomForNewSession() override {}
    void setAllowsApplicationWindowSelection(bool allows) override { allowsWindowPicking = allows; }
    void setWindowSelectionSnapshot(const std::optional<WindowSelectionSnapshot>& s) override { snapshot = s; }
    void setRetainedMenuBarPopoverCaptures(const std::vector<ImmediateMenuBarPopoverCapture>& c) override { popovers = c.size(); }
    void setRetainedMenuBarPopoverWindowIDsStillOnScreen(const std::set<uint32_t>& ids) override { popoversStillOnScreen = ids; }
    void setInteractionMode(AreaSelectionInteractionMode mode, bool) override { interactionMode = mode; }
    void setSelectionEnabled(bool enabled) override { selectionEnabled = enabled; }
    void resetSelection() override { selecting = false; }
    void setLivePassthroughDimHidden(bool hidden) override { dimHidden = hidden; }
    void refreshCursor() override {}
    void activatePendingSelectionIfNeeded() override { ++pendingActivations; }
    bool isManualSelectionInProgress() const override
    {
        return selecting && interactionMode == AreaSelectionInteractionMode::manualRegion;
    }
    bool copyMagnifierColorIfActive(const AreaSelectionKeyEvent&) override { return magnifierCopies; }
    void renderManualSelection(const std::optional<QRectF>& rect, const std::optional<QPointF>&) override { renderedRect = rect; }
    void hideSizeIndicator() override {}
    // Like the overlay view, a press in region mode begins the controller's drag.
    void handleLivePassthroughMouseMoved(const QPointF& p) override { passthroughInput << u"move %1,%2"_s.arg(p.x()).arg(p.y()); }
    void handleLivePassthroughMouseDown(const QPointF& p) override
    {
        passthroughInput << u"down %1,%2"_s.arg(p.x()).arg(p.y());
        if (delegate && pressBeginsSelection)
            delegate->areaSelectionWindowManualSelectionBeganAt(*this, p);
    }
    void handleLivePassthroughMouseDragged(const QPointF& p) override { passthroughInput << u"drag %1,%2"_s.arg(p.x()).arg(p.y()); }
    void handleLivePassthroughMouseUp(const QPointF& p) override { passthroughInput << u"up %1,%2"_s.arg(p.x()).arg(p.y()); }
    void handleLivePassthroughScroll(double deltaY, bool, bool) override { passthroughInput << u"scroll %1"_s.arg(deltaY); }
    void hideMagnifier() override { passthroughInput << u"hide"_s; }

    std::optional<uint32_t> m_displayID;
    QRectF m_frame;
    bool visible = false;
    bool sharedInCaptures = false;
    int orderOuts = 0;
    int frameChanges = 0;
    SelectionMode selectionMode = SelectionMode::dadevoviza;
    bool livePassthrough = false;
    bool receivesKeys = false;
    bool isKey = false;
    AreaSelectionController* delegate = nullptr;
    std::optional<AreaSelectionBackdrop> shownBackdrop;
    bool lastBackdropAnimated = false;
    bool allowsWindowPicking = false;
    std::optional<WindowSelectionSnapshot> snapshot;
    size_t popovers = 0;
    AreaSelectionInteractionMode interactionMode = AreaSelectionInteractionMode::manualRegion;
    bool selectionEnabled = false;
    bool selecting = false;
    int pendingActivations = 0;
    bool magnifierCopies = false;
    std::optional<QRectF> renderedRect;
    bool liveScreen = true;
    int picturesTakenWhileHidden = 0;
    // What the presentation watchdog sees.
    bool staysHidden = false;
    bool onActiveSpace = true;
    bool covered = false;
    bool exposed = true;
    double alpha = 1.0;
    uint64_t windowNumber = 0;
    std::optional<std::set<uint32_t>> popoversStillOnScreen;
    // Live pass-through input as it reached the window.
    QStringList passthroughInput;
    // False as over a detected window, where a press waits for the drag to pass a threshold.
    bool pressBeginsSelection = true;
    std::optional<bool> dimHidden;
};

constexpr uint32_t kLeft = 11;
constexpr uint32_t kRight = 22;

AreaSelectionBackdrop backdropFor(uint32_t displayID)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::gray);
    return AreaSelectionBackdrop{displayID, image, 1.0, true};
}

AreaSelectionKeyEvent key(uint32_t keyCode, uint32_t modifiers = 0)
{
    return AreaSelectionKeyEvent{keyCode, modifiers, AreaSelectionKeyEvent::Type::keyDown, false};
}

WindowCaptureTarget windowTarget(uint32_t id, QRectF frame, uint32_t displayID)
{
    WindowCaptureTarget target;
    target.windowID = id;
    target.frame = frame;
    target.displayID = displayID;
    return target;
}

// Two displays side by side: left 1920x1080 at the origin, right 1280x1024 at x 1920.
class AreaSelectionControllerTest : public ::testing::Test {
protected:
    AreaSelectionControllerTest()
    {
        screens = {
            {kLeft, QRectF(0, 0, 1920, 1080), 1.0, nullptr},
            {kRight, QRectF(1920, 0, 1280, 1024), 1.0, nullptr},
        };
        controller = std::make_unique<AreaSelectionController>(dependencies());
    }

    AreaSelectionController::Dependencies dependencies()
    {
        AreaSelectionController::Dependencies d;
        d.screens = [this] { return screens; };
        d.pointerLocation = [this] { return pointer; };
        d.makeWindow = [this](const AreaSelectionScreen& screen, bool pooled) -> std::unique_ptr<AreaSelectionPooledWindow> {
            if (unmakeableDisplays.contains(*screen.displayID))
                return nullptr;
            auto window = std::make_unique<RecordingWindow>(screen, pooled);
            window->staysHidden = brokenDisplays.contains(*screen.displayID);
            window->visible = window->visible && !window->staysHidden;
            window->windowNumber = ++windowsMade;
            windows[*screen.displayID] = window.get();
            return window;
        };
        d.observeScreenChanges = [this](std::function<void()> changed) {
            screensChanged = std::move(changed);
            return std::make_shared<int>(0);
        };
        d.onScreenWindowNumbers = [this]() -> std::optional<std::set<uint64_t>> {
            if (!windowServerListsWindows)
                return std::nullopt;
            std::set<uint64_t> listed;
            for (const auto& [id, window] : windows)
                if (controller && controller->pooledWindow(id) == window && window->visible
                    && !unlistedWindowNumbers.contains(window->windowNumber))
                    listed.insert(window->windowNumber);
            return listed;
        };
        d.visibleWindowIDs = [this](std::vector<WindowCaptureTarget> targets, std::function<void(std::set<uint32_t>)> done) {
            popoverQueries.push_back({std::move(targets), std::move(done)});
        };
        d.presentationWatchdogInterval = std::chrono::milliseconds(0);
        d.popoverVisibilityInterval = std::chrono::milliseconds(0);
        d.suspendQuickAccess = [this] { events.push_back(u"suspend"_s); };
        d.resumeQuickAccess = [this] { events.push_back(u"resume"_s); };
        d.loadLastArea = [this] { return lastArea; };
        d.captureMagnifierBackdrop = [this](uint32_t displayID, AreaSelectionController::BackdropDone done) {
            magnifierRequests.push_back({displayID, std::move(done)});
        };
        d.prepareWindowSnapshot = [this](ShareableContentTask, bool, AreaSelectionController::SnapshotDone done) {
            snapshotRequests.push_back(std::move(done));
        };
        d.matchesApplicationCaptureShortcut = [](const AreaSelectionKeyEvent& event, SelectionMode mode) {
            // A in screenshot sessions, R in recording sessions.
            return event.modifiers == 0 && event.keyCode == (mode == SelectionMode::recording ? 15u : 0u);
        };
        d.installLocalKeyMonitor = [this](AreaSelectionController::KeyHandler handler) {
            const int id = nextKeyMonitor++;
            localKeyHandlers[id] = std::move(handler);
            return std::shared_ptr<void>(new int(id), [this](void* token) {
                localKeyHandlers.erase(*static_cast<int*>(token));
                delete static_cast<int*>(token);
            });
        };
        if (hasGlobalKeyMonitor)
            d.installGlobalKeyMonitor = [this](AreaSelectionController::KeyHandler handler) {
                globalKeyHandler = std::move(handler);
                return std::make_shared<int>(0);
            };
        d.observeDesktopChanges = [this](std::function<void()> changed) { return desktops.observeDesktopChanges(std::move(changed)); };
        d.observeApplicationActivation = [this](std::function<void()> changed) {
            activationChanged = std::move(changed);
            return std::shared_ptr<void>(new int(0), [this](void* token) {
                activationChanged = {};
                delete static_cast<int*>(token);
            });
        };
        d.isApplicationActive = [] { return false; };
        d.startLivePassthroughTap = [this](std::function<bool(const AreaSelectionController::Dependencies::TapEvent&)> handler)
            -> std::shared_ptr<void> {
            if (!tapAvailable)
                return nullptr;
            tap = std::move(handler);
            return std::shared_ptr<void>(new int(0), [this](void* token) {
                tap = {};
                delete static_cast<int*>(token);
            });
        };
        d.hideCursor = [this](uint32_t displayID) { hiddenCursors.insert(displayID); };
        d.showCursor = [this](uint32_t displayID) { hiddenCursors.erase(displayID); };
        d.defaults = &defaults;
        d.logger = &log.logger();
        return d;
    }

    RecordingWindow& window(uint32_t displayID) { return *windows.at(displayID); }

    // Starts a session whose outcome lands in `outcomes`.
    void start(AreaSelectionSessionOptions options = {})
    {
        controller->startSelection(std::move(options), [this](const AreaSelectionOutcome& outcome) { outcomes.push_back(outcome); });
    }

    std::vector<AreaSelectionScreen> screens;
    QPointF pointer{100, 100};
    std::optional<QRectF> lastArea;
    UserDefaults defaults{QString()};
    // What the controllers made here log, and only that.
    TestLogger log;
    std::map<uint32_t, RecordingWindow*> windows;
    int windowsMade = 0;
    QStringList events;
    std::vector<std::pair<uint32_t, AreaSelectionController::BackdropDone>> magnifierRequests;
    std::vector<AreaSelectionController::SnapshotDone> snapshotRequests;
    // A key sent to the program's windows: the local monitors see it first; true when one took it.
    bool sendLocalKey(const AreaSelectionKeyEvent& event)
    {
        auto handlers = localKeyHandlers;
        for (auto& [id, handler] : handlers)
            if (handler(event))
                return true;
        return false;
    }

    std::map<int, AreaSelectionController::KeyHandler> localKeyHandlers;
    int nextKeyMonitor = 0;
    bool hasGlobalKeyMonitor = true;
    AreaSelectionController::KeyHandler globalKeyHandler;
    std::vector<AreaSelectionOutcome> outcomes;
    FakeWorkspaceDesktopMonitor desktops;
    // Another program's window became active: set while a session watches activations.
    std::function<void()> activationChanged;
    // The screens changed: set from the controller's creation on.
    std::function<void()> screensChanged;
    // Displays whose windows never show, or cannot be made at all.
    std::set<uint32_t> brokenDisplays, unmakeableDisplays;
    // The display server's list of shown windows, and the windows it leaves out.
    bool windowServerListsWindows = false;
    std::set<uint64_t> unlistedWindowNumbers;
    std::vector<std::pair<std::vector<WindowCaptureTarget>, std::function<void(std::set<uint32_t>)>>> popoverQueries;
    // Log lines of the presentation watchdog, in order.
    QStringList watchdogLines()
    {
        static const QRegularExpression entry(u"presentation anomaly|presentation recovered|recreated to restore"_s);
        return log.lines().filter(entry);
    }
    // The input tap of live pass-through input while it runs; off: it cannot start.
    bool tapAvailable = false;
    std::function<bool(const AreaSelectionController::Dependencies::TapEvent&)> tap;
    std::set<uint32_t> hiddenCursors;
    std::unique_ptr<AreaSelectionController> controller;
};

TEST(AreaSelectionResult, DisplaySetIsNeverEmpty)
{
    const auto target = AreaSelectionTarget::fromRect(QRectF(1, 2, 3, 4));
    const struct {
        std::optional<std::set<uint32_t>> given;
        std::set<uint32_t> expected;
    } cases[] = {
        {std::nullopt, {7}},
        {std::set<uint32_t>{}, {7}},
        {std::set<uint32_t>{7, 9}, {7, 9}},
        {std::set<uint32_t>{9}, {9}},
    };
    for (const auto& c : cases) {
        const AreaSelectionResult result(target, 7, SelectionMode::recording, c.given);
        EXPECT_EQ(result.displayIDs, c.expected);
        EXPECT_EQ(result.spansMultipleDisplays(), c.expected.size() >= 2);
        EXPECT_EQ(result.rect(), QRectF(1, 2, 3, 4));
    }
    const auto window = windowTarget(5, QRectF(10, 20, 30, 40), 7);
    EXPECT_EQ(AreaSelectionTarget::fromWindow(window).rect(), QRectF(10, 20, 30, 40));
    EXPECT_EQ(AreaSelectionTarget::fromWindow(window).window(), window);
    EXPECT_EQ(target.window(), std::nullopt);
}

TEST(AreaSelectionGeometry, PrimaryDisplayAndDisplaySet)
{
    const std::vector<AreaSelectionScreen> screens{
        {kLeft, QRectF(0, 0, 1920, 1080), 1.0, nullptr},
        {kRight, QRectF(1920, 0, 1920, 1080), 1.0, nullptr},
        {std::nullopt, QRectF(0, 1080, 1920, 1080), 1.0, nullptr},  // no identity: never counted
    };
    const struct {
        QRectF rect;
        std::optional<uint32_t> fallback;
        std::optional<uint32_t> primary;
        std::set<uint32_t> displays;
    } cases[] = {
        {QRectF(100, 100, 200, 200), std::nullopt, kLeft, {kLeft}},
        {QRectF(1800, 100, 400, 100), std::nullopt, kRight, {kLeft, kRight}},    // more of it on the right
        {QRectF(1720, 100, 400, 100), std::nullopt, kLeft, {kLeft, kRight}},     // 200 and 200: the first screen wins
        {QRectF(1700, 100, 400, 100), kRight, kLeft, {kLeft, kRight}},
        {QRectF(5000, 5000, 10, 10), kRight, kRight, {}},                        // on no screen: the fallback
        {QRectF(5000, 5000, 10, 10), std::nullopt, std::nullopt, {}},
        {QRectF(100, 1200, 50, 50), kLeft, kLeft, {}},                           // only on the screen without id
        {QRectF(1920, 0, 0, 0), kLeft, kLeft, {}},                               // an empty rectangle touches nothing
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AreaSelectionGeometry::primaryDisplayID(screens, c.rect, c.fallback), c.primary) << c.rect.x();
        EXPECT_EQ(AreaSelectionGeometry::displayIDsIntersecting(screens, c.rect), c.displays) << c.rect.x();
    }

    const struct {
        QPointF point;
        std::optional<size_t> index;
    } points[] = {
        {QPointF(0, 0), 0}, {QPointF(1919.5, 500), 0}, {QPointF(1920, 500), 1}, {QPointF(3839.9, 1079.9), 1},
        {QPointF(3840, 0), std::nullopt}, {QPointF(100, 1500), std::nullopt}, {QPointF(-1, 0), std::nullopt},
    };
    for (const auto& p : points)
        EXPECT_EQ(AreaSelectionGeometry::screenIndexContaining(screens, p.point), p.index) << p.point.x() << "," << p.point.y();
}

TEST_F(AreaSelectionControllerTest, StartShowsOneOverlayPerDisplayAndCancelHidesThem)
{
    screens.push_back({std::nullopt, QRectF(0, 1080, 800, 600), 1.0, nullptr});
    controller->prepareWindowPool();
    ASSERT_EQ(windowsMade, 2);
    EXPECT_FALSE(window(kLeft).visible);

    start();
    EXPECT_TRUE(controller->isPresenting());
    EXPECT_EQ(events, QStringList{u"suspend"_s});
    for (const uint32_t id : {kLeft, kRight}) {
        EXPECT_TRUE(window(id).visible) << id;
        EXPECT_TRUE(window(id).selectionEnabled) << id;
        EXPECT_EQ(window(id).delegate, controller.get());
    }
    // The pointer is on the left display: it owns the keyboard in a screenshot session.
    EXPECT_EQ(controller->keyboardOwnerDisplayID(), kLeft);
    EXPECT_TRUE(window(kLeft).isKey);
    EXPECT_FALSE(window(kRight).receivesKeys);
    EXPECT_TRUE(localKeyHandlers.empty()) << "the keyboard owner takes the keys";

    controller->cancelSelection();
    EXPECT_FALSE(controller->isPresenting());
    EXPECT_EQ(events, (QStringList{u"suspend"_s, u"resume"_s}));
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0], std::unexpected(CaptureError::cancelled()));
    for (const uint32_t id : {kLeft, kRight}) {
        EXPECT_FALSE(window(id).visible);
        EXPECT_FALSE(window(id).receivesKeys);
    }
    EXPECT_EQ(windowsMade, 2) << "the pool is reused";
    // A second cancel finds no callbacks.
    controller->cancelSelection();
    EXPECT_EQ(outcomes.size(), 1u);
}

TEST_F(AreaSelectionControllerTest, DisplayWithoutPooledWindowGetsOneShownAtOnce)
{
    controller->prepareWindowPool();
    screens.push_back({33, QRectF(-1280, 0, 1280, 1024), 1.0, nullptr});
    start();
    EXPECT_EQ(windowsMade, 3);
    EXPECT_TRUE(window(33).visible);
    EXPECT_EQ(window(33).frame(), QRectF(-1280, 0, 1280, 1024));
    // A moved screen puts its pooled window back onto its frame.
    controller->cancelSelection();
    screens[1].frame = QRectF(1920, 0, 2560, 1440);
    start();
    EXPECT_EQ(window(kRight).frame(), QRectF(1920, 0, 2560, 1440));
    EXPECT_EQ(window(kRight).frameChanges, 1);
    EXPECT_EQ(window(kLeft).frameChanges, 0);
}

TEST_F(AreaSelectionControllerTest, PoolFollowsTheScreensBetweenSessions)
{
    controller->prepareWindowPool();
    EXPECT_EQ(controller->pooledDisplayIDs(), (std::vector<uint32_t>{kLeft, kRight}));
    // A screen unplugged during a session keeps its window until the session is over.
    start();
    const auto unplugged = screens.back();
    screens.pop_back();
    controller->prepareWindowPool();
    EXPECT_EQ(controller->pooledDisplayIDs().size(), 2u);
    controller->cancelSelection();
    controller->prepareWindowPool();
    EXPECT_EQ(controller->pooledDisplayIDs(), std::vector<uint32_t>{kLeft});
    // A new screen gets a hidden window ahead of the next session.
    screens.push_back(unplugged);
    controller->prepareWindowPool();
    EXPECT_EQ(controller->pooledDisplayIDs(), (std::vector<uint32_t>{kLeft, kRight}));
    EXPECT_FALSE(window(kRight).visible);
    EXPECT_EQ(windowsMade, 3);
}

TEST_F(AreaSelectionControllerTest, ReplacingAPresentingSessionCancelsItFirst)
{
    QStringList order;
    controller->startSelection(AreaSelectionSessionOptions{}, [&](const AreaSelectionOutcome& outcome) {
        order.push_back(outcome ? u"first selected"_s : u"first cancelled"_s);
    });
    const QUuid firstID = controller->selectionSessionID();
    AreaSelectionSessionOptions recording;
    recording.mode = SelectionMode::recording;
    controller->startSelection(std::move(recording), [&](const AreaSelectionOutcome& outcome) {
        order.push_back(outcome ? u"second selected"_s : u"second cancelled"_s);
    });
    EXPECT_EQ(order, QStringList{u"first cancelled"_s});
    EXPECT_TRUE(controller->isPresenting());
    EXPECT_EQ(controller->selectionMode(), SelectionMode::recording);
    EXPECT_NE(controller->selectionSessionID(), firstID);

    const QStringList lines = log.lines();
    const auto replacing = lines.indexOf(QRegularExpression(u".*Area selection replacing a presenting session.*previousMode=dadevoviza.*"_s));
    ASSERT_GE(replacing, 0);
    const auto started = lines.lastIndexOf(QRegularExpression(u".*Area selection session started.*mode=recording.*"_s));
    const auto cancelled = lines.lastIndexOf(QRegularExpression(u".*Area selection cancelled.*mode=dadevoviza.*"_s));
    ASSERT_GE(started, 0);
    EXPECT_LT(replacing, cancelled);
    EXPECT_LT(cancelled, started);
}

TEST_F(AreaSelectionControllerTest, CancelCallsEachCallbackOnceInOrder)
{
    QStringList calls;
    controller->startSelectionSession(
        AreaSelectionSessionOptions{},
        [&](std::optional<QRectF> rect) {
            calls.push_back(rect ? u"completion rect"_s : u"completion none"_s);
            controller->cancelSelection();  // re-entrant cancel: no second round
        },
        [&](std::optional<QRectF> rect, SelectionMode mode) {
            calls.push_back(u"withMode %1 %2"_s.arg(rect ? u"rect"_s : u"none"_s, toRaw(mode)));
        },
        [&](const AreaSelectionOutcome& outcome) { calls.push_back(outcome ? u"result"_s : u"no result"_s); });
    controller->cancelSelection();
    EXPECT_EQ(calls, (QStringList{u"completion none"_s, u"withMode none dadevoviza"_s, u"no result"_s}));
}

TEST_F(AreaSelectionControllerTest, CompletionReportsDisplaysAndPrimaryDisplay)
{
    const struct {
        AreaSelectionTarget target;
        uint32_t from;
        uint32_t primary;
        std::set<uint32_t> displays;
    } cases[] = {
        {AreaSelectionTarget::fromRect(QRectF(100, 100, 300, 200)), kLeft, kLeft, {kLeft}},
        {AreaSelectionTarget::fromRect(QRectF(1800, 100, 400, 100)), kLeft, kRight, {kLeft, kRight}},
        {AreaSelectionTarget::fromRect(QRectF(1720, 100, 400, 100)), kRight, kLeft, {kLeft, kRight}},  // a tie: the first screen
        {AreaSelectionTarget::fromRect(QRectF(9000, 9000, 50, 50)), kRight, kRight, {kRight}},       // off every screen: the window's
        // A window spilling onto the right display still belongs to its own display alone.
        {AreaSelectionTarget::fromWindow(windowTarget(42, QRectF(1500, 100, 1000, 500), kLeft)), kRight, kLeft, {kLeft}},
    };
    for (const auto& c : cases) {
        outcomes.clear();
        start();
        if (c.target.isWindow())
            controller->areaSelectionWindowDidSelectWindow(window(c.from), *c.target.window());
        else
            controller->areaSelectionWindowDidSelectRect(window(c.from), c.target.rect());
        ASSERT_EQ(outcomes.size(), 1u);
        ASSERT_TRUE(outcomes[0].has_value()) << c.target.rect().x();
        EXPECT_EQ(outcomes[0]->target, c.target);
        EXPECT_EQ(outcomes[0]->displayID, c.primary) << c.target.rect().x();
        EXPECT_EQ(outcomes[0]->displayIDs, c.displays) << c.target.rect().x();
        EXPECT_EQ(outcomes[0]->mode, SelectionMode::dadevoviza);
        EXPECT_FALSE(controller->isPresenting());
        EXPECT_FALSE(window(kLeft).visible);
    }
}

TEST_F(AreaSelectionControllerTest, SelectionOnNoDisplayIsReportedAsAFailureNotACancellation)
{
    // A window made for a screen without identity has no display id to fall back on.
    AreaSelectionScreen orphan{std::nullopt, QRectF(0, 2000, 100, 100), 1.0, nullptr};
    RecordingWindow stray(orphan, false);
    std::optional<QRectF> reportedRect;
    controller->startSelectionSession(
        AreaSelectionSessionOptions{}, [&](std::optional<QRectF> rect) { reportedRect = rect; }, {},
        [&](const AreaSelectionOutcome& outcome) { outcomes.push_back(outcome); });
    controller->completeSelection(AreaSelectionTarget::fromRect(QRectF(9000, 9000, 40, 40)), &stray);
    ASSERT_EQ(outcomes.size(), 1u);
    ASSERT_FALSE(outcomes[0].has_value());
    EXPECT_EQ(outcomes[0].error(), CaptureError::noDisplayFound());
    EXPECT_NE(outcomes[0].error(), CaptureError::cancelled());
    EXPECT_EQ(reportedRect, QRectF(9000, 9000, 40, 40));
    EXPECT_FALSE(controller->isPresenting());
    EXPECT_GE(log.lines().filter(u"Area selection completed"_s).filter(u"displayID=unknown"_s).size(), 1);
}

// A completed selection ends the session before its caller hears of it: what the caller does then
// (a capture that takes the focus from the hidden overlays) is no activation change the session
// answers, and no overlay is brought back.
TEST_F(AreaSelectionControllerTest, ACompletedSelectionEndsTheSessionBeforeTheCallerHearsOfIt)
{
    const auto recoveries = [&] { return log.lines().filter(u"Area selection session handling space or activation change"_s).size(); };
    std::optional<bool> presentingWhenTold;
    qsizetype recoveriesBefore = 0;
    controller->startSelection(AreaSelectionSessionOptions{}, [&](const AreaSelectionOutcome& outcome) {
        ASSERT_TRUE(outcome.has_value());
        presentingWhenTold = controller->isPresenting();
        recoveriesBefore = recoveries();
        if (activationChanged)
            activationChanged();
    });
    controller->areaSelectionWindowDidSelectRect(window(kLeft), QRectF(10, 10, 100, 100));
    ASSERT_TRUE(presentingWhenTold.has_value());
    EXPECT_FALSE(*presentingWhenTold);
    QCoreApplication::processEvents();
    EXPECT_EQ(recoveries(), recoveriesBefore);
    EXPECT_FALSE(window(kLeft).visible);
    EXPECT_FALSE(window(kRight).visible);
}

TEST_F(AreaSelectionControllerTest, OverlaysStayWhenTheSessionDoesNotDismissThem)
{
    AreaSelectionSessionOptions options;
    options.dismissesAfterSelection = false;
    start(std::move(options));
    controller->areaSelectionWindowDidSelectRect(window(kLeft), QRectF(10, 10, 100, 100));
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(window(kLeft).visible);
    EXPECT_TRUE(window(kRight).visible);
    EXPECT_TRUE(controller->dismissesAfterSelection()) << "the next session dismisses again";
    // The caller takes them down; the callbacks are gone already.
    controller->cancelSelection();
    EXPECT_FALSE(window(kLeft).visible);
    EXPECT_EQ(outcomes.size(), 1u);
}

TEST_F(AreaSelectionControllerTest, FrozenSessionEnablesOnlyDisplaysWithAnImageOrLiveFallback)
{
    AreaSelectionSessionOptions options;
    options.backdrops = {{kLeft, backdropFor(kLeft)}};
    std::vector<uint32_t> activations;
    options.onDisplayActivationRequested = [&](uint32_t id) { activations.push_back(id); };
    start(std::move(options));

    EXPECT_TRUE(window(kLeft).selectionEnabled);
    EXPECT_TRUE(window(kLeft).shownBackdrop.has_value());
    EXPECT_TRUE(window(kRight).visible);
    EXPECT_FALSE(window(kRight).selectionEnabled);
    EXPECT_EQ(controller->keyboardOwnerDisplayID(), kLeft) << "one backdrop: its display owns the keyboard";
    EXPECT_TRUE(magnifierRequests.empty()) << "frozen sessions have their own images";

    // The pointer reaching the right display asks for its image, once per session.
    controller->areaSelectionWindowDidRequestDisplayActivation(window(kRight));
    controller->areaSelectionWindowDidRequestDisplayActivation(window(kRight));
    controller->areaSelectionWindowDidRequestDisplayActivation(window(kLeft));
    EXPECT_EQ(activations, std::vector<uint32_t>{kRight});

    controller->applyBackdrop(backdropFor(kRight), kRight, true);
    EXPECT_TRUE(window(kRight).selectionEnabled);
    EXPECT_TRUE(window(kRight).lastBackdropAnimated);
    EXPECT_EQ(window(kRight).pendingActivations, 1);

    // A display whose image failed selects live instead.
    controller->cancelSelection();
    options = {};
    options.backdrops = {{kLeft, backdropFor(kLeft)}};
    start(std::move(options));
    EXPECT_FALSE(window(kRight).selectionEnabled);
    controller->enableLiveFallbackSelection(kRight);
    EXPECT_TRUE(window(kRight).selectionEnabled);
    EXPECT_FALSE(window(kRight).shownBackdrop.has_value());
    EXPECT_EQ(controller->liveFallbackDisplayIDs(), std::set<uint32_t>{kRight});
    // Its image arriving later takes it off live fallback.
    controller->applyBackdrop(backdropFor(kRight), kRight, false);
    EXPECT_TRUE(controller->liveFallbackDisplayIDs().empty());
    EXPECT_TRUE(window(kRight).selectionEnabled);
}

TEST_F(AreaSelectionControllerTest, PressOnADisplayWithoutItsImageSwitchesItToLiveSelection)
{
    AreaSelectionSessionOptions options;
    options.backdrops = {{kLeft, backdropFor(kLeft)}};
    start(std::move(options));
    controller->areaSelectionWindowDidRequestImmediateManualSelection(window(kRight));
    EXPECT_TRUE(window(kRight).selectionEnabled);
    EXPECT_EQ(window(kRight).pendingActivations, 1) << "the early press starts the drag";
    EXPECT_GE(log.lines().filter(u"Area selection live fallback enabled by user click"_s).size(), 1);
}

TEST_F(AreaSelectionControllerTest, BackdropArrivingDuringADragWaitsForTheDragToEnd)
{
    AreaSelectionSessionOptions options;
    options.backdrops = {{kLeft, backdropFor(kLeft)}};
    start(std::move(options));
    controller->areaSelectionWindowManualSelectionBeganAt(window(kLeft), QPointF(1000, 500));
    controller->areaSelectionWindowManualSelectionChangedTo(window(kLeft), QPointF(2100, 300));
    // The drag reached the right display: it selects live at once.
    EXPECT_TRUE(window(kRight).selectionEnabled);
    EXPECT_EQ(window(kRight).renderedRect, QRectF(1000, 300, 1100, 200));
    EXPECT_EQ(window(kLeft).renderedRect, QRectF(1000, 300, 1100, 200));

    // An image for a display that had none is held back ...
    controller->applyBackdrop(backdropFor(kRight), kRight, true);
    EXPECT_FALSE(window(kRight).shownBackdrop.has_value());
    // ... one for a display that had an image is shown at once, without animation.
    QImage brighter(4, 4, QImage::Format_RGB32);
    brighter.fill(Qt::white);
    controller->applyBackdrop(AreaSelectionBackdrop{kLeft, brighter, 1.0, true}, kLeft, true);
    ASSERT_TRUE(window(kLeft).shownBackdrop.has_value());
    EXPECT_EQ(window(kLeft).shownBackdrop->image, brighter);
    EXPECT_FALSE(window(kLeft).lastBackdropAnimated);

    // A release too small to be a selection abandons the drag, and the held image appears.
    controller->areaSelectionWindowManualSelectionEndedAt(window(kLeft), QPointF(1003, 498));
    EXPECT_TRUE(window(kRight).shownBackdrop.has_value());
    EXPECT_TRUE(controller->isPresenting());
    EXPECT_TRUE(outcomes.empty());
}

TEST_F(AreaSelectionControllerTest, DragCompletesOnlyWhenWiderAndTallerThanFivePoints)
{
    const struct {
        QPointF start, end;
        bool completes;
    } cases[] = {
        {QPointF(100, 100), QPointF(105, 140), false},  // 5 x 40
        {QPointF(100, 100), QPointF(140, 105), false},  // 40 x 5
        {QPointF(100, 100), QPointF(106, 106), true},   // 6 x 6
        {QPointF(300, 300), QPointF(100, 200), true},   // dragged up and left
        {QPointF(1900, 500), QPointF(2000, 600), true},  // into the right display
    };
    for (const auto& c : cases) {
        outcomes.clear();
        start();
        controller->areaSelectionWindowManualSelectionBeganAt(window(kLeft), c.start);
        controller->areaSelectionWindowManualSelectionEndedAt(window(kLeft), c.end);
        ASSERT_EQ(outcomes.size(), c.completes ? 1u : 0u) << c.end.x();
        if (c.completes) {
            ASSERT_TRUE(outcomes[0].has_value());
            EXPECT_EQ(outcomes[0]->rect(), AreaSelectionGeometry::rectFromCorners(c.start, c.end));
        } else {
            EXPECT_TRUE(controller->isPresenting());
        }
        controller->cancelSelection();
    }
}

// The pointer stops on a screen's last point: a drag to its far corner takes the whole screen, a
// drag that stops short of it by more than a point does not.
TEST_F(AreaSelectionControllerTest, ADragToAScreensFarCornerSelectsTheWholeScreen)
{
    const struct {
        uint32_t display;
        QPointF start, end;
        QRectF selected;
    } cases[] = {
        {kLeft, QPointF(0, 1080), QPointF(1919, 1), QRectF(0, 0, 1920, 1080)},
        {kLeft, QPointF(1919.5, 0.5), QPointF(0, 1080), QRectF(0, 0, 1920, 1080)},
        {kRight, QPointF(1920, 1024), QPointF(3199, 1), QRectF(1920, 0, 1280, 1024)},
        {kLeft, QPointF(100, 900), QPointF(1918, 2), QRectF(100, 2, 1818, 898)},
        // Up to the shared edge, and across it to the right screen's far edge.
        {kLeft, QPointF(1800, 600), QPointF(1919, 500), QRectF(1800, 500, 120, 100)},
        {kLeft, QPointF(1800, 600), QPointF(3199, 500), QRectF(1800, 500, 1400, 100)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end.x());
        outcomes.clear();
        start();
        controller->areaSelectionWindowManualSelectionBeganAt(window(c.display), c.start);
        controller->areaSelectionWindowManualSelectionChangedTo(window(c.display), c.end);
        EXPECT_EQ(window(c.display).renderedRect, c.selected);
        controller->areaSelectionWindowManualSelectionEndedAt(window(c.display), c.end);
        ASSERT_EQ(outcomes.size(), 1u);
        ASSERT_TRUE(outcomes[0].has_value());
        EXPECT_EQ(outcomes[0]->rect(), c.selected);
        controller->cancelSelection();
    }
}

TEST_F(AreaSelectionControllerTest, RecordingSessionHasNoKeyboardOwnerAndTakesKeysThroughTheMonitor)
{
    AreaSelectionSessionOptions options;
    options.mode = SelectionMode::recording;
    start(std::move(options));
    EXPECT_EQ(controller->keyboardOwnerDisplayID(), std::nullopt);
    EXPECT_FALSE(window(kLeft).isKey);
    EXPECT_FALSE(window(kRight).isKey);
    ASSERT_EQ(localKeyHandlers.size(), 1u);
    // Keys reaching an overlay window are not the session's without an owner ...
    EXPECT_FALSE(controller->areaSelectionWindowDidReceiveKeyEvent(window(kLeft), key(AreaSelectionKeyEvent::escapeKeyCode)));
    EXPECT_TRUE(outcomes.empty());
    // ... they come through the monitor, and Escape cancels.
    EXPECT_FALSE(sendLocalKey(key(4)));
    EXPECT_TRUE(sendLocalKey(key(AreaSelectionKeyEvent::escapeKeyCode)));
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].has_value());
    EXPECT_TRUE(localKeyHandlers.empty()) << "the monitor goes with the session";

    // Keys sent to other programs arrive through the global monitor, which cannot swallow them:
    // they are handled on the next turn of the event loop.
    outcomes.clear();
    options = {};
    options.mode = SelectionMode::scrollingCapture;
    start(std::move(options));
    ASSERT_TRUE(globalKeyHandler);
    EXPECT_FALSE(globalKeyHandler(key(AreaSelectionKeyEvent::escapeKeyCode)));
    EXPECT_TRUE(outcomes.empty());
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].has_value());
}

TEST_F(AreaSelectionControllerTest, WithoutAGlobalKeyMonitorTheDisplayUnderThePointerTakesTheKeys)
{
    hasGlobalKeyMonitor = false;
    controller = std::make_unique<AreaSelectionController>(dependencies());
    pointer = QPointF(2000, 10);
    AreaSelectionSessionOptions options;
    options.mode = SelectionMode::recording;
    start(std::move(options));
    EXPECT_EQ(controller->keyboardOwnerDisplayID(), kRight);
    EXPECT_TRUE(window(kRight).isKey);
    EXPECT_TRUE(controller->areaSelectionWindowDidReceiveKeyEvent(window(kRight), key(AreaSelectionKeyEvent::escapeKeyCode)));
    ASSERT_EQ(outcomes.size(), 1u);
}

TEST_F(AreaSelectionControllerTest, SessionKeys)
{
    lastArea = QRectF(200, 200, 300, 300);
    const struct {
        const char* name;
        SelectionMode mode;
        bool windowPicking;
        bool repeatArea;
        AreaSelectionKeyEvent event;
        bool used;
        bool toggles;
        bool ends;
    } cases[] = {
        {"escape", SelectionMode::dadevoviza, false, false, key(53), true, false, true},
        {"tab without picking", SelectionMode::dadevoviza, false, false, key(48), true, true, false},
        {"return without repeat", SelectionMode::dadevoviza, false, false, key(36), false, false, false},
        {"return with repeat", SelectionMode::dadevoviza, false, true, key(36), true, false, true},
        {"shortcut with picking", SelectionMode::dadevoviza, true, false, key(0), true, true, false},
        {"shortcut without picking", SelectionMode::dadevoviza, false, false, key(0), false, false, false},
        {"shift and the shortcut", SelectionMode::dadevoviza, true, false, key(0, 0x200), false, false, false},
        {"screenshot key in recording", SelectionMode::recording, true, false, key(0), false, false, false},
        {"recording key in recording", SelectionMode::recording, true, false, key(15), true, true, false},
        {"other key", SelectionMode::dadevoviza, true, true, key(4), false, false, false},
    };
    for (const auto& c : cases) {
        outcomes.clear();
        AreaSelectionSessionOptions options;
        options.mode = c.mode;
        options.allowsRepeatAreaCompletion = c.repeatArea;
        if (c.windowPicking)
            options.applicationConfiguration = AreaSelectionApplicationConfiguration{};
        start(std::move(options));
        const auto modeBefore = controller->interactionMode();
        EXPECT_EQ(controller->isSessionKeyEvent(c.event), c.used) << c.name;
        EXPECT_EQ(controller->handleSessionKeyEvent(c.event), c.used) << c.name;
        if (c.toggles) {
            EXPECT_NE(controller->interactionMode(), modeBefore) << c.name;
        }
        EXPECT_EQ(outcomes.size(), c.ends ? 1u : 0u) << c.name;
        if (c.ends && std::string_view(c.name) == "return with repeat") {
            ASSERT_TRUE(outcomes[0].has_value());
            EXPECT_EQ(outcomes[0]->rect(), QRectF(200, 200, 300, 300));
        }
        controller->cancelSelection();
    }
}

// The overlay's shortcut with modifiers reaches the program as a global hot key: an open session of
// its own kind that allows window picking takes it as the key; no other.
TEST_F(AreaSelectionControllerTest, TheOverlaysHotKeySwitchesItsOwnSession)
{
    const struct {
        const char* name;
        SelectionMode mode;
        bool windowPicking;
        bool recordingShortcut;
        bool taken;
    } cases[] = {
        {"screenshot session, its shortcut", SelectionMode::dadevoviza, true, false, true},
        {"recording session, its shortcut", SelectionMode::recording, true, true, true},
        {"screenshot session, the recording shortcut", SelectionMode::dadevoviza, true, true, false},
        {"recording session, the screenshot shortcut", SelectionMode::recording, true, false, false},
        {"no window picking", SelectionMode::dadevoviza, false, false, false},
    };
    for (const auto& c : cases) {
        AreaSelectionSessionOptions options;
        options.mode = c.mode;
        if (c.windowPicking)
            options.applicationConfiguration = AreaSelectionApplicationConfiguration{};
        start(std::move(options));
        const auto before = controller->interactionMode();
        EXPECT_EQ(controller->handleOverlayShortcutHotKey(c.recordingShortcut), c.taken) << c.name;
        EXPECT_EQ(controller->interactionMode() != before, c.taken) << c.name;
        controller->cancelSelection();
        EXPECT_FALSE(controller->handleOverlayShortcutHotKey(c.recordingShortcut)) << c.name << ", closed";
    }
}

TEST_F(AreaSelectionControllerTest, KeysOfOtherDisplaysAndTheMagnifierCopy)
{
    start();
    ASSERT_EQ(controller->keyboardOwnerDisplayID(), kLeft);
    EXPECT_FALSE(controller->areaSelectionWindowDidReceiveKeyEvent(window(kRight), key(48)));
    EXPECT_EQ(controller->interactionMode(), AreaSelectionInteractionMode::manualRegion);

    window(kLeft).magnifierCopies = true;
    EXPECT_TRUE(controller->areaSelectionWindowDidReceiveKeyEvent(window(kLeft), key(8, 0x200)));  // Shift+C copies
    window(kLeft).magnifierCopies = false;
    EXPECT_FALSE(controller->areaSelectionWindowDidReceiveKeyEvent(window(kLeft), key(8, 0x100)));  // Ctrl+C is no copy
    EXPECT_TRUE(controller->areaSelectionWindowDidReceiveKeyEvent(window(kLeft), key(48)));
    EXPECT_EQ(controller->interactionMode(), AreaSelectionInteractionMode::applicationWindow);
}

TEST_F(AreaSelectionControllerTest, RepeatOfTheLastArea)
{
    const struct {
        std::optional<QRectF> lastArea;
        bool dragging;
        bool hasActiveWindow;
        bool completes;
        std::optional<uint32_t> display;
    } cases[] = {
        {QRectF(2000, 100, 300, 300), false, false, true, kRight},
        {std::nullopt, false, false, false, std::nullopt},
        {QRectF(100, 100, 300, 300), true, false, false, std::nullopt},
        // Midpoint off every display: from the window of the last drag, else refused.
        {QRectF(-500, 100, 600, 100), false, true, true, kLeft},
        {QRectF(-500, 100, 600, 100), false, false, false, std::nullopt},
    };
    for (const auto& c : cases) {
        outcomes.clear();
        lastArea = c.lastArea;
        AreaSelectionSessionOptions options;
        options.allowsRepeatAreaCompletion = true;
        start(std::move(options));
        if (c.hasActiveWindow) {
            // A drag too small to select leaves its window as the active one.
            controller->areaSelectionWindowManualSelectionBeganAt(window(kLeft), QPointF(10, 10));
            controller->areaSelectionWindowManualSelectionEndedAt(window(kLeft), QPointF(11, 11));
        }
        if (c.dragging)
            controller->areaSelectionWindowManualSelectionBeganAt(window(kLeft), QPointF(10, 10));
        EXPECT_EQ(controller->handleSessionKeyEvent(key(36)), c.completes);
        ASSERT_EQ(outcomes.size(), c.completes ? 1u : 0u);
        if (c.completes) {
            ASSERT_TRUE(outcomes[0].has_value());
            EXPECT_EQ(outcomes[0]->target, AreaSelectionTarget::fromRect(*c.lastArea));
            EXPECT_EQ(outcomes[0]->displayID, c.display);
        }
        controller->cancelSelection();
    }
}

TEST_F(AreaSelectionControllerTest, ToggleIsRefusedDuringADragAndLogsEachSwitch)
{
    AreaSelectionSessionOptions options;
    options.applicationConfiguration = AreaSelectionApplicationConfiguration{};
    start(std::move(options));
    controller->toggleInteractionMode();
    EXPECT_EQ(controller->interactionMode(), AreaSelectionInteractionMode::applicationWindow);
    EXPECT_EQ(window(kRight).interactionMode, AreaSelectionInteractionMode::applicationWindow);
    EXPECT_TRUE(window(kRight).selectionEnabled);
    controller->toggleInteractionMode();
    EXPECT_EQ(controller->interactionMode(), AreaSelectionInteractionMode::manualRegion);
    const QStringList toggles = log.lines().filter(u"Area selection interaction mode toggled"_s);
    ASSERT_GE(toggles.size(), 2);
    EXPECT_TRUE(toggles[toggles.size() - 2].contains(u"mode=application"_s));
    EXPECT_TRUE(toggles.last().contains(u"mode=manual"_s));

    // A drag on one overlay, or one held by the controller, keeps the mode.
    window(kRight).selecting = true;
    controller->toggleInteractionMode();
    EXPECT_EQ(controller->interactionMode(), AreaSelectionInteractionMode::manualRegion);
    window(kRight).selecting = false;
    controller->areaSelectionWindowManualSelectionBeganAt(window(kLeft), QPointF(10, 10));
    controller->toggleInteractionMode();
    EXPECT_EQ(controller->interactionMode(), AreaSelectionInteractionMode::manualRegion);
    EXPECT_EQ(log.lines().filter(u"Area selection interaction mode toggled"_s).size(), toggles.size());

    // Without window picking the window mode leaves every display disabled.
    controller->cancelSelection();
    start();
    controller->toggleInteractionMode();
    EXPECT_FALSE(window(kLeft).selectionEnabled);
    EXPECT_FALSE(window(kRight).selectionEnabled);
}

TEST_F(AreaSelectionControllerTest, PickableWindowsStartWithThePopoversAndDropLateLists)
{
    AreaSelectionApplicationConfiguration configuration;
    configuration.immediateMenuBarPopoverCaptures.push_back(
        ImmediateMenuBarPopoverCapture{windowTarget(7, QRectF(10, 1000, 200, 60), kLeft), QImage(), 1.0});
    AreaSelectionSessionOptions options;
    options.applicationConfiguration = configuration;
    options.initialInteractionMode = AreaSelectionInteractionMode::applicationWindow;
    start(options);
    ASSERT_TRUE(window(kLeft).snapshot.has_value());
    ASSERT_EQ(window(kLeft).snapshot->orderedCandidates.size(), 1u);
    EXPECT_EQ(window(kLeft).snapshot->orderedCandidates[0].windowLayer, 1);
    EXPECT_EQ(window(kLeft).popovers, 1u);
    EXPECT_EQ(window(kLeft).interactionMode, AreaSelectionInteractionMode::applicationWindow);
    ASSERT_EQ(snapshotRequests.size(), 1u);

    // The list arrives: the popover stays in front, its duplicate is dropped.
    WindowSelectionSnapshot prepared;
    prepared.orderedCandidates = {
        WindowSelectionCandidate{windowTarget(7, QRectF(10, 1000, 200, 60), kLeft), u"dup"_s, 0},
        WindowSelectionCandidate{windowTarget(8, QRectF(100, 100, 600, 400), kLeft), u"Editor"_s, 0},
    };
    snapshotRequests[0](prepared);
    ASSERT_TRUE(window(kRight).snapshot.has_value());
    ASSERT_EQ(window(kRight).snapshot->orderedCandidates.size(), 2u);
    EXPECT_EQ(window(kRight).snapshot->orderedCandidates[0].target.windowID, 7u);
    EXPECT_EQ(window(kRight).snapshot->orderedCandidates[1].target.windowID, 8u);

    // A list that arrives after its session was replaced changes nothing.
    controller->cancelSelection();
    start(options);
    ASSERT_EQ(snapshotRequests.size(), 2u);
    start(options);
    snapshotRequests[1](prepared);
    EXPECT_EQ(controller->windowSelectionSnapshot()->orderedCandidates.size(), 1u);
    snapshotRequests[2](std::nullopt);  // no list at all keeps the popovers
    EXPECT_EQ(controller->windowSelectionSnapshot()->orderedCandidates.size(), 1u);
}

TEST_F(AreaSelectionControllerTest, MagnifierImageOfALiveSessionIsDroppedWhenTheSessionChanged)
{
    pointer = QPointF(2500, 500);
    start();
    ASSERT_EQ(magnifierRequests.size(), 1u);
    EXPECT_EQ(magnifierRequests[0].first, kRight) << "the display under the pointer";
    QImage image(4, 4, QImage::Format_RGB32);
    magnifierRequests[0].second(AreaSelectionBackdrop{kRight, image, 1.0, false});
    ASSERT_TRUE(window(kRight).shownBackdrop.has_value());
    EXPECT_FALSE(window(kRight).shownBackdrop->isVisible);
    // An image that is not shown keeps the session live: every display still selects at once.
    EXPECT_TRUE(window(kLeft).selectionEnabled);
    EXPECT_TRUE(window(kRight).selectionEnabled);
    EXPECT_TRUE(controller->selectionEnabled(kLeft));

    start();
    start();
    ASSERT_EQ(magnifierRequests.size(), 3u);
    magnifierRequests[1].second(AreaSelectionBackdrop{kRight, image, 1.0, false});
    EXPECT_FALSE(window(kRight).shownBackdrop.has_value());
    magnifierRequests[2].second(std::nullopt);
    EXPECT_GE(log.lines().filter(u"Failed to capture background backdrop for magnifier zoom in backdrop-less session"_s).size(), 1);
}

TEST_F(AreaSelectionControllerTest, OverlayHiddenAroundWorkOnlyWhenItWouldShowInGrabs)
{
    start();
    bool visibleDuring = true;
    controller->withDisplayOverlayHidden(kLeft, [&] { visibleDuring = window(kLeft).visible; });
    EXPECT_TRUE(visibleDuring) << "a window kept out of grabs stays";

    window(kLeft).sharedInCaptures = true;
    controller->withDisplayOverlayHidden(kLeft, [&] { visibleDuring = window(kLeft).visible; });
    EXPECT_FALSE(visibleDuring);
    EXPECT_TRUE(window(kLeft).visible);
    EXPECT_TRUE(window(kLeft).isKey);

    std::function<void()> finish;
    bool visibleWhenRun = true;
    controller->withDisplayOverlayHiddenAsync(kLeft, [&](std::function<void()> finished) {
        visibleWhenRun = window(kLeft).visible;
        finish = std::move(finished);
    });
    EXPECT_FALSE(window(kLeft).visible);
    QElapsedTimer timer;
    timer.start();
    while (!finish && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(finish);
    EXPECT_FALSE(visibleWhenRun);
    EXPECT_FALSE(window(kLeft).visible);
    finish();
    EXPECT_TRUE(window(kLeft).visible);

    int ran = 0;
    controller->withDisplayOverlayHidden(999, [&] { ++ran; });
    EXPECT_EQ(ran, 1);
}

TEST_F(AreaSelectionControllerTest, LivePassthroughSetting)
{
    const std::map<uint32_t, AreaSelectionBackdrop> none;
    const std::map<uint32_t, AreaSelectionBackdrop> frozen{{kLeft, backdropFor(kLeft)}};
    const struct {
        QVariant stored;
        SelectionMode mode;
        bool frozen;
        bool expected;
    } cases[] = {
        {QVariant(), SelectionMode::dadevoviza, false, true},
        {QVariant(u"no"_s), SelectionMode::dadevoviza, false, true},
        {QVariant(false), SelectionMode::dadevoviza, false, false},
        {QVariant(true), SelectionMode::dadevoviza, true, false},
        {QVariant(true), SelectionMode::recording, false, false},
    };
    for (const auto& c : cases) {
        defaults.set(u"dadevoviza.livePassthrough"_s, c.stored);
        EXPECT_EQ(AreaSelectionController::shouldUseLivePassthroughInput(c.mode, c.frozen ? frozen : none, defaults), c.expected)
            << c.stored.toString().toStdString();
    }
}

using TapEvent = AreaSelectionController::Dependencies::TapEvent;

TapEvent tapEvent(TapEvent::Type type, QPointF location = {})
{
    TapEvent event;
    event.type = type;
    event.location = location;
    return event;
}

TapEvent tapKey(std::optional<uint32_t> keyCode)
{
    TapEvent event = tapEvent(TapEvent::Type::keyDown);
    event.keyCode = keyCode;
    return event;
}

TapEvent tapScroll(double deltaY, bool commandDown)
{
    TapEvent event = tapEvent(TapEvent::Type::scrollWheel);
    event.scrollDeltaY = deltaY;
    event.isCommandDown = commandDown;
    return event;
}

class LivePassthroughTest : public AreaSelectionControllerTest {
protected:
    LivePassthroughTest() { tapAvailable = true; }
};

TEST_F(LivePassthroughTest, ALiveSessionRunsOnTheTapWithThePointerHiddenUntilItEnds)
{
    start();
    ASSERT_TRUE(tap);
    EXPECT_TRUE(controller->isLivePassthroughInputActive());
    EXPECT_EQ(hiddenCursors, (std::set<uint32_t>{kLeft, kRight}));
    EXPECT_TRUE(window(kLeft).livePassthrough && window(kRight).livePassthrough);
    EXPECT_EQ(log.lines().filter(u"Live passthrough input active"_s).size(), 1);
    // The overlay under the pointer draws it at once.
    EXPECT_EQ(window(kLeft).passthroughInput, QStringList{u"move 100,100"_s});

    EXPECT_TRUE(tap(tapEvent(TapEvent::Type::rightMouseDown, {500, 500})));
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes.front().has_value());
    EXPECT_FALSE(tap) << "the tap stops with the session";
    EXPECT_TRUE(hiddenCursors.empty());
    EXPECT_FALSE(window(kLeft).livePassthrough);
}

TEST_F(LivePassthroughTest, WithoutTheTapTheOverlaysTakeTheirOwnInput)
{
    tapAvailable = false;
    start();
    EXPECT_FALSE(controller->isLivePassthroughInputActive());
    EXPECT_FALSE(window(kLeft).livePassthrough);
    EXPECT_TRUE(hiddenCursors.empty());
    EXPECT_EQ(log.lines().filter(u"Live passthrough input unavailable (accessibility not granted); using window-event input"_s).size(), 1);
    controller->cancelSelection();

    // Frozen sessions never ask for it.
    tapAvailable = true;
    AreaSelectionSessionOptions frozen;
    frozen.backdrops = {{kLeft, backdropFor(kLeft)}};
    start(frozen);
    EXPECT_FALSE(tap);
    EXPECT_FALSE(controller->isLivePassthroughInputActive());
}

TEST_F(LivePassthroughTest, KeysTheTapTakesAndKeysItLetsThrough)
{
    const struct {
        std::optional<uint32_t> keyCode;
        bool used;
        bool ends;
    } cases[] = {
        {36, true, false},   // Return
        {76, true, false},   // keypad Enter
        {123, true, false},  // arrows
        {124, true, false},
        {125, true, false},
        {126, true, false},
        {0, false, false},   // A goes on to the overlay
        {std::nullopt, false, false},
        {53, true, true},    // Escape
    };
    start();
    for (const auto& c : cases) {
        ASSERT_TRUE(tap);
        EXPECT_EQ(tap(tapKey(c.keyCode)), c.used) << c.keyCode.value_or(999);
        EXPECT_EQ(controller->isPresenting(), !c.ends) << c.keyCode.value_or(999);
    }
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes.front().has_value());
}

TEST_F(LivePassthroughTest, ADragThroughTheTapSelectsAndRevealsTheDim)
{
    defaults.set(u"dadevoviza.showSelectionAreaOverlay"_s, false);
    // What the session's callback finds: a desktop with its pointer and keyboard back.
    bool tapRanAtCompletion = true;
    controller->startSelection(AreaSelectionSessionOptions{}, [&](const AreaSelectionOutcome& outcome) {
        tapRanAtCompletion = static_cast<bool>(tap) || !hiddenCursors.empty();
        outcomes.push_back(outcome);
    });
    ASSERT_TRUE(tap);
    EXPECT_EQ(window(kLeft).dimHidden, true);
    EXPECT_TRUE(tap(tapEvent(TapEvent::Type::leftMouseDown, {100, 200})));
    EXPECT_EQ(window(kLeft).passthroughInput.last(), u"down 100,200"_s);
    EXPECT_TRUE(tap(tapEvent(TapEvent::Type::leftMouseDragged, {400, 500})));
    EXPECT_EQ(window(kLeft).dimHidden, false) << "the first drag shows the dim";
    EXPECT_TRUE(tap(tapEvent(TapEvent::Type::rightMouseUp, {400, 500})));
    EXPECT_TRUE(tap(tapEvent(TapEvent::Type::rightMouseDragged, {400, 500})));
    EXPECT_TRUE(controller->isPresenting()) << "the right button's release and drags do nothing";
    EXPECT_TRUE(tap(tapEvent(TapEvent::Type::leftMouseUp, {2000, 600})));
    ASSERT_EQ(outcomes.size(), 1u);
    ASSERT_TRUE(outcomes.front().has_value());
    EXPECT_EQ(outcomes.front()->rect(), QRectF(100, 200, 1900, 400));
    EXPECT_FALSE(tapRanAtCompletion);
}

// The pointer's point is its pixel's top-left corner flipped: the top row lies on a display's top
// edge, and every pixel of every display starts a selection there.
TEST_F(LivePassthroughTest, APressOnEveryCornerPixelReachesTheDisplayUnderIt)
{
    start();
    ASSERT_TRUE(tap);
    const struct {
        QPointF point;
        uint32_t display;
    } cases[] = {
        {{0, 1080}, kLeft}, {{1919, 1080}, kLeft}, {{0, 1}, kLeft}, {{1919, 1}, kLeft},
        {{1920, 1024}, kRight}, {{3199, 1024}, kRight}, {{1920, 1}, kRight}, {{3199, 1}, kRight},
    };
    for (const auto& c : cases) {
        const QString at = u"%1,%2"_s.arg(c.point.x()).arg(c.point.y());
        SCOPED_TRACE(at.toStdString());
        window(kLeft).passthroughInput.clear();
        window(kRight).passthroughInput.clear();
        EXPECT_TRUE(tap(tapEvent(TapEvent::Type::leftMouseDown, c.point)));
        EXPECT_EQ(window(c.display).passthroughInput.value(0), u"down "_s + at);
        EXPECT_TRUE(tap(tapEvent(TapEvent::Type::leftMouseUp, c.point)));
    }
    EXPECT_EQ(log.lines().filter(u"no pooled window"_s).size(), 0);
}

TEST_F(LivePassthroughTest, APressThatHasNotBegunADragKeepsItsDragsAndReleaseWhereverTheyLand)
{
    start();
    ASSERT_TRUE(tap);
    window(kLeft).pressBeginsSelection = false;
    // Onto the other display, then to the top-left pixel.
    const QPointF points[] = {{2000, 600}, {0, 1080}};
    for (const QPointF& p : points) {
        window(kLeft).passthroughInput.clear();
        window(kRight).passthroughInput.clear();
        EXPECT_TRUE(tap(tapEvent(TapEvent::Type::leftMouseDown, {1900, 10})));
        EXPECT_TRUE(tap(tapEvent(TapEvent::Type::leftMouseDragged, p)));
        EXPECT_TRUE(tap(tapEvent(TapEvent::Type::leftMouseUp, p)));
        const QString at = u"%1,%2"_s.arg(p.x()).arg(p.y());
        EXPECT_EQ(window(kLeft).passthroughInput, (QStringList{u"down 1900,10"_s, u"drag "_s + at, u"up "_s + at})) << at;
        EXPECT_TRUE(window(kRight).passthroughInput.isEmpty()) << at;
    }
    // Without a press, the pointer's moves still go to the display under it.
    EXPECT_TRUE(tap(tapEvent(TapEvent::Type::leftMouseDragged, {2000, 600})));
    EXPECT_EQ(window(kRight).passthroughInput, QStringList{u"drag 2000,600"_s});
}

TEST_F(LivePassthroughTest, CommandScrollZoomsOnTheDisplayUnderTheLastPointerLocation)
{
    start();
    ASSERT_TRUE(tap);
    EXPECT_TRUE(tap(tapScroll(1, true)));
    EXPECT_TRUE(tap(tapEvent(TapEvent::Type::mouseMoved, {2000, 100})));
    EXPECT_TRUE(tap(tapScroll(1, false)));
    EXPECT_TRUE(tap(tapScroll(0, true)));
    EXPECT_TRUE(window(kRight).passthroughInput.filter(u"scroll"_s).isEmpty()) << "a plain scroll, or one before any pointer location";
    EXPECT_TRUE(tap(tapScroll(-1, true)));
    EXPECT_EQ(window(kRight).passthroughInput.filter(u"scroll"_s), QStringList{u"scroll -1"_s});
    EXPECT_TRUE(window(kLeft).passthroughInput.filter(u"scroll"_s).isEmpty());
}

TEST_F(LivePassthroughTest, TheDisplayUnderThePointerOwnsTheKeyboard)
{
    start();
    ASSERT_TRUE(tap);
    EXPECT_EQ(controller->keyboardOwnerDisplayID(), kLeft);
    EXPECT_TRUE(tap(tapEvent(TapEvent::Type::mouseMoved, {2000, 100})));
    ASSERT_TRUE(QTest::qWaitFor([&] { return controller->keyboardOwnerDisplayID() == kRight; }, 3000));
    EXPECT_TRUE(window(kRight).receivesKeys);
    EXPECT_FALSE(window(kLeft).receivesKeys);
}

TEST_F(LivePassthroughTest, HoverIsProcessedOncePerRefreshAtTheNewestPoint)
{
    // One refresh a second: the flood below arrives well within one.
    for (AreaSelectionScreen& screen : screens)
        screen.maximumFramesPerSecond = 1;
    pointer = {5000, 5000};  // on no display: nothing drawn at the start
    start();
    ASSERT_TRUE(tap);
    EXPECT_DOUBLE_EQ(controller->livePassthroughHoverMinInterval(), 1.0);
    window(kLeft).passthroughInput.clear();
    window(kRight).passthroughInput.clear();
    QElapsedTimer flood;
    flood.start();
    for (const QPointF p : {QPointF(300, 300), QPointF(301, 301), QPointF(302, 302), QPointF(2100, 200)})
        EXPECT_TRUE(tap(tapEvent(TapEvent::Type::mouseMoved, p)));
    ASSERT_LT(flood.elapsed(), 1000);
    // Within the second after the last processed point nothing more is drawn...
    EXPECT_TRUE(window(kLeft).passthroughInput.isEmpty()) << "the start's point was processed just before";
    // ...then the newest point is.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window(kRight).passthroughInput.filter(u"move"_s).isEmpty(); }, 3000));
    EXPECT_EQ(window(kRight).passthroughInput, QStringList{u"move 2100,200"_s});
    EXPECT_EQ(window(kLeft).passthroughInput, QStringList{u"hide"_s});
}

// A drag too small to select gives the hover back where it ended, also at the point it began.
TEST_F(LivePassthroughTest, AnAbandonedDragShowsTheHoverAgainWhereItEnded)
{
    pointer = {300, 300};
    start();
    ASSERT_TRUE(tap);
    ASSERT_EQ(window(kLeft).passthroughInput.filter(u"move"_s), QStringList{u"move 300,300"_s});
    window(kLeft).passthroughInput.clear();
    controller->areaSelectionWindowManualSelectionBeganAt(window(kLeft), QPointF(300, 300));
    EXPECT_TRUE(tap(tapEvent(TapEvent::Type::leftMouseDragged, {303, 340})));
    EXPECT_TRUE(tap(tapEvent(TapEvent::Type::leftMouseUp, {300, 300})));
    EXPECT_TRUE(outcomes.empty()) << "5 points or less: no selection";
    EXPECT_TRUE(controller->isPresenting());
    EXPECT_FALSE(controller->manualSelectionRect());
    EXPECT_EQ(window(kLeft).passthroughInput.filter(u"move"_s), QStringList{u"move 300,300"_s});
}

TEST_F(AreaSelectionControllerTest, SpaceMovesTheDragWithoutResizingIt)
{
    start();
    const auto space = [](AreaSelectionKeyEvent::Type type) {
        return AreaSelectionKeyEvent{AreaSelectionKeyEvent::spaceKeyCode, 0, type, false};
    };
    EXPECT_FALSE(sendLocalKey(space(AreaSelectionKeyEvent::Type::keyDown))) << "no drag: Space is not taken";

    controller->areaSelectionWindowManualSelectionBeganAt(window(kLeft), QPointF(100, 100));
    controller->areaSelectionWindowManualSelectionChangedTo(window(kLeft), QPointF(200, 150));
    EXPECT_TRUE(sendLocalKey(space(AreaSelectionKeyEvent::Type::keyDown)));
    EXPECT_TRUE(sendLocalKey(AreaSelectionKeyEvent{AreaSelectionKeyEvent::spaceKeyCode, 0, AreaSelectionKeyEvent::Type::keyDown, true}));
    controller->areaSelectionWindowManualSelectionChangedTo(window(kLeft), QPointF(300, 250));
    EXPECT_EQ(controller->manualSelectionRect(), QRectF(200, 200, 100, 50));
    EXPECT_TRUE(sendLocalKey(space(AreaSelectionKeyEvent::Type::keyUp)));
    controller->areaSelectionWindowManualSelectionChangedTo(window(kLeft), QPointF(400, 300));
    EXPECT_EQ(controller->manualSelectionRect(), QRectF(200, 200, 200, 100));
    controller->areaSelectionWindowManualSelectionEndedAt(window(kLeft), QPointF(400, 300));
    ASSERT_EQ(outcomes.size(), 1u);
    ASSERT_TRUE(outcomes[0].has_value());
    EXPECT_EQ(outcomes[0]->rect(), QRectF(200, 200, 200, 100));
    EXPECT_TRUE(localKeyHandlers.empty());
}

TEST_F(AreaSelectionControllerTest, InALiveSessionTheDisplayUnderThePointerOwnsTheKeyboard)
{
    start();
    ASSERT_EQ(controller->keyboardOwnerDisplayID(), kLeft);
    pointer = QPointF(2500, 300);
    QElapsedTimer timer;
    timer.start();
    while (controller->keyboardOwnerDisplayID() != kRight && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(controller->keyboardOwnerDisplayID(), kRight);
    EXPECT_TRUE(window(kRight).isKey);
    EXPECT_FALSE(window(kLeft).receivesKeys);

    // During a drag the owner stays.
    controller->areaSelectionWindowManualSelectionBeganAt(window(kRight), QPointF(2500, 300));
    pointer = QPointF(100, 100);
    bool ticked = false;
    QTimer::singleShot(100, [&] { ticked = true; });
    while (!ticked)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(controller->keyboardOwnerDisplayID(), kRight);
}

}  // namespace

TEST_F(AreaSelectionControllerTest, DesktopSwitchesReFreezeAFrozenSessionOnceTheyHaveSettled)
{
    const auto refreezeEntries = [this] {
        return log.lines().filter(u"Frozen session re-freezing displays after transition settle"_s).size();
    };
    const auto entriesBefore = refreezeEntries();
    int refreezes = 0;
    AreaSelectionSessionOptions frozen;
    frozen.backdrops = {{kLeft, backdropFor(kLeft)}};
    frozen.onTransitionRecapture = [&] { ++refreezes; };
    start(frozen);
    EXPECT_EQ(desktops.observerCount(), 1);

    // Three switches 100 ms apart: one re-freeze, 300 ms after the last.
    QElapsedTimer sinceLast;
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            QTest::qWait(100);
        desktops.switchDesktop();
        sinceLast.start();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return refreezes > 0; }, 5000));
    EXPECT_GE(sinceLast.elapsed(), 300);
    QTest::qWait(400);
    EXPECT_EQ(refreezes, 1);
    EXPECT_EQ(refreezeEntries(), entriesBefore + 1);

    // A session that ends while the switch settles gets none, and stops watching.
    desktops.switchDesktop();
    controller->cancelSelection();
    EXPECT_EQ(desktops.observerCount(), 0);
    QTest::qWait(400);
    EXPECT_EQ(refreezes, 1);

    // A live session has nothing frozen to take again.
    start();
    desktops.switchDesktop();
    QTest::qWait(400);
    EXPECT_EQ(refreezes, 1);
    controller->cancelSelection();
    EXPECT_EQ(refreezeEntries(), entriesBefore + 1);
}

TEST_F(AreaSelectionControllerTest, LiveDisplayWithoutAPictureOfTheScreenTakesOneWhileHidden)
{
    AreaSelectionSessionOptions options;
    options.backdrops = {{kLeft, backdropFor(kLeft)}};
    start(std::move(options));
    window(kRight).sharedInCaptures = true;
    EXPECT_EQ(window(kRight).picturesTakenWhileHidden, 1) << "taken before the overlay showed";

    // Its overlay paints that picture of the screen: it keeps it.
    const int shownOrderOuts = window(kRight).orderOuts;
    controller->enableLiveFallbackSelection(kRight);
    QTest::qWait(100);
    EXPECT_EQ(window(kRight).picturesTakenWhileHidden, 1);
    EXPECT_EQ(window(kRight).orderOuts, shownOrderOuts);

    // One that has none (it would paint black) takes it with its overlay out of the way.
    controller->cancelSelection();
    options = {};
    options.backdrops = {{kLeft, backdropFor(kLeft)}};
    start(std::move(options));
    window(kRight).liveScreen = false;
    const int orderOuts = window(kRight).orderOuts;
    const int pictures = window(kRight).picturesTakenWhileHidden;
    controller->enableLiveFallbackSelection(kRight);
    EXPECT_TRUE(window(kRight).selectionEnabled) << "selectable at once";
    ASSERT_TRUE(QTest::qWaitFor([&] { return window(kRight).picturesTakenWhileHidden == pictures + 1; }, 5000));
    EXPECT_EQ(window(kRight).orderOuts, orderOuts + 1);
    EXPECT_TRUE(window(kRight).visible) << "and comes back";
    EXPECT_TRUE(window(kRight).showsLiveScreen());
}

// A controller whose recaptures follow the transitions at once.
class LumaRecaptureTest : public AreaSelectionControllerTest {
protected:
    LumaRecaptureTest()
    {
        auto d = dependencies();
        d.transitionSettleDelay = std::chrono::milliseconds(0);
        controller = std::make_unique<AreaSelectionController>(std::move(d));
    }

    // The display images asked for since the last call, answered by the test.
    std::vector<std::pair<uint32_t, AreaSelectionController::BackdropDone>> takeRequests()
    {
        return std::exchange(magnifierRequests, {});
    }
    bool waitForRequests(size_t count)
    {
        return QTest::qWaitFor([&] { return magnifierRequests.size() >= count; }, 5000);
    }
    static AreaSelectionBackdrop hiddenBackdrop(uint32_t displayID)
    {
        AreaSelectionBackdrop backdrop = backdropFor(displayID);
        backdrop.isVisible = false;
        return backdrop;
    }
};

TEST_F(LumaRecaptureTest, LiveSessionTakesNewHiddenBackdropsOfEveryDisplayAfterATransition)
{
    start();
    takeRequests();  // the session's own magnifier image
    ASSERT_TRUE(activationChanged);

    desktops.switchDesktop();
    ASSERT_TRUE(waitForRequests(2));
    auto requests = takeRequests();
    EXPECT_EQ(requests[0].first, kLeft);
    EXPECT_EQ(requests[1].first, kRight);
    const QStringList entries =
        log.lines().filter(u"Recapturing backdrops for live-mode luma calculations after transition settle"_s);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_TRUE(entries[0].contains(u"isActive=false"_s)) << entries[0].toStdString();
    EXPECT_TRUE(entries[0].contains(u"isPresenting=true"_s)) << entries[0].toStdString();

    // While those images are taken, the focus their hidden overlays lose is no activation.
    activationChanged();
    QTest::qWait(50);
    EXPECT_TRUE(magnifierRequests.empty());

    requests[0].second(hiddenBackdrop(kLeft));
    requests[1].second(std::nullopt);  // no access: the display keeps what it had
    ASSERT_TRUE(window(kLeft).shownBackdrop.has_value());
    EXPECT_FALSE(window(kLeft).shownBackdrop->isVisible);
    EXPECT_TRUE(window(kLeft).lastBackdropAnimated);
    EXPECT_FALSE(window(kRight).shownBackdrop.has_value());

    // Another program becoming active recaptures as well.
    activationChanged();
    ASSERT_TRUE(waitForRequests(2));
    controller->cancelSelection();
}

// Pointer events reaching an overlay while another program is in front recover the session and
// take fresh backdrops, once per half second however many events arrive.
TEST_F(LumaRecaptureTest, OverlayEventsWhileInactiveRecoverTheSessionAtMostTwiceASecond)
{
    start();
    takeRequests();
    const auto recoveries = [&] { return log.lines().filter(u"Area selection session handling space or activation change"_s).size(); };
    const qsizetype before = recoveries();
    for (int i = 0; i < 5; ++i)
        controller->areaSelectionWindowDidRequestDisplayActivation(window(kLeft));
    EXPECT_EQ(recoveries(), before + 1);
    ASSERT_TRUE(waitForRequests(2));
    auto requests = takeRequests();
    EXPECT_EQ(requests.size(), 2u);
    for (auto& [id, done] : requests)
        done(hiddenBackdrop(id));
    EXPECT_TRUE(window(kLeft).shownBackdrop.has_value());
    controller->cancelSelection();

    // The next session, however soon, recovers at its first event.
    start();
    controller->areaSelectionWindowDidRequestDisplayActivation(window(kLeft));
    EXPECT_EQ(recoveries(), before + 2);
    controller->cancelSelection();
}

// A live session made over pictures of the displays (where the desktop does not show through
// its overlays) keeps showing them after transitions: an image not shown as the screen would
// leave its display black.
TEST_F(LumaRecaptureTest, ALiveSessionOverPicturesKeepsShowingThem)
{
    AreaSelectionSessionOptions overPictures;
    overPictures.backdrops = {{kLeft, backdropFor(kLeft)}, {kRight, backdropFor(kRight)}};
    start(overPictures);
    ASSERT_TRUE(activationChanged);
    activationChanged();
    desktops.switchDesktop();
    QTest::qWait(50);
    EXPECT_TRUE(magnifierRequests.empty());
    for (const uint32_t id : {kLeft, kRight}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(window(id).shownBackdrop.has_value());
        EXPECT_TRUE(window(id).shownBackdrop->isVisible);
    }
    controller->cancelSelection();
}

TEST_F(LumaRecaptureTest, OverlayLeavesTheScreenWhileItsDisplayIsTaken)
{
    start();
    takeRequests();
    window(kLeft).sharedInCaptures = true;
    const int orderOuts = window(kLeft).orderOuts;
    desktops.switchDesktop();
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(window(kLeft).orderOuts, orderOuts + 1);
    EXPECT_FALSE(window(kLeft).visible);
    auto requests = takeRequests();
    for (auto& [id, done] : requests)
        done(hiddenBackdrop(id));
    EXPECT_TRUE(window(kLeft).visible);
    controller->cancelSelection();
}

TEST_F(LumaRecaptureTest, AnEndedSessionIgnoresLateImagesAndKeepsItsOverlaysDown)
{
    start();
    takeRequests();
    window(kLeft).sharedInCaptures = true;
    desktops.switchDesktop();
    ASSERT_TRUE(waitForRequests(2));
    auto requests = takeRequests();
    controller->cancelSelection();
    EXPECT_FALSE(activationChanged) << "the session stopped watching";
    for (auto& [id, done] : requests)
        done(hiddenBackdrop(id));
    EXPECT_FALSE(window(kLeft).shownBackdrop.has_value());
    EXPECT_FALSE(window(kLeft).visible);

    // A recapture asked for while no session runs does nothing.
    controller->recaptureBackdropsForLuma(RecaptureReason::spaceChange);
    QTest::qWait(50);
    EXPECT_TRUE(magnifierRequests.empty());
}

TEST_F(LumaRecaptureTest, FrozenSessionReFreezesAfterSwitchesOnly)
{
    int refreezes = 0;
    AreaSelectionSessionOptions frozen;
    frozen.backdrops = {{kLeft, backdropFor(kLeft)}, {kRight, backdropFor(kRight)}};
    frozen.onTransitionRecapture = [&] { ++refreezes; };
    start(frozen);
    ASSERT_TRUE(activationChanged);
    activationChanged();
    QTest::qWait(50);
    EXPECT_EQ(refreezes, 0);
    desktops.switchDesktop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return refreezes == 1; }, 5000));
    EXPECT_TRUE(magnifierRequests.empty()) << "the frozen images are taken by the capture flow";
    controller->cancelSelection();
}

namespace {

QStringList healActions(const QStringList& lines)
{
    static const QRegularExpression action(u"healAction=(\\w+)"_s);
    QStringList actions;
    for (const QString& line : lines)
        if (const auto match = action.match(line); match.hasMatch())
            actions << match.captured(1);
    return actions;
}

}  // namespace

TEST_F(AreaSelectionControllerTest, ScreensPluggedInOrOutDuringASessionJoinOrLeaveIt)
{
    controller->prepareWindowPool();
    pointer = QPointF(2000, 100);
    start();
    ASSERT_EQ(controller->keyboardOwnerDisplayID(), kRight);

    // A display plugged in gets an overlay set up for the session at once.
    constexpr uint32_t kTop = 33;
    screens.push_back({kTop, QRectF(0, 1080, 1920, 1080), 1.0, nullptr});
    screens[0].frame = QRectF(0, 0, 1600, 1080);  // and the left one became narrower
    screensChanged();
    ASSERT_TRUE(controller->pooledWindow(kTop));
    RecordingWindow& top = window(kTop);
    EXPECT_TRUE(top.visible);
    EXPECT_EQ(top.delegate, controller.get());
    EXPECT_TRUE(top.selectionEnabled);
    EXPECT_FALSE(top.receivesKeys);
    EXPECT_EQ(window(kLeft).frame(), QRectF(0, 0, 1600, 1080));

    // The keyboard owner's display goes: the display under the pointer takes the keys.
    pointer = QPointF(100, 1500);
    screens.erase(screens.begin() + 1);
    screensChanged();
    EXPECT_EQ(controller->pooledWindow(kRight), nullptr);
    EXPECT_EQ(controller->pooledDisplayIDs(), (std::vector<uint32_t>{kLeft, kTop}));
    EXPECT_EQ(controller->keyboardOwnerDisplayID(), kTop);
    EXPECT_TRUE(top.receivesKeys && top.isKey);
    EXPECT_TRUE(controller->isPresenting());

    controller->areaSelectionWindowDidSelectRect(top, QRectF(10, 1100, 50, 50));
    ASSERT_EQ(outcomes.size(), 1u);
    ASSERT_TRUE(outcomes[0]);
    EXPECT_EQ(outcomes[0]->displayID, kTop);
}

TEST_F(AreaSelectionControllerTest, ASessionThatLosesAnOverlayEndsAndTheNextOneStarts)
{
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"every display gone", [this] { screens.clear(); }},
        {"a display whose overlay cannot be made", [this] {
             unmakeableDisplays = {44};
             screens.push_back({44, QRectF(0, 1080, 800, 600), 1.0, nullptr});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        screens = {{kLeft, QRectF(0, 0, 1920, 1080), 1.0, nullptr}, {kRight, QRectF(1920, 0, 1280, 1024), 1.0, nullptr}};
        unmakeableDisplays.clear();
        screensChanged();
        outcomes.clear();
        start();
        const auto before = log.lines().filter(u"Area selection session lost an overlay window; cancelling"_s).size();
        c.change();
        screensChanged();
        EXPECT_FALSE(controller->isPresenting());
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_FALSE(outcomes[0]) << "cancelled";
        EXPECT_EQ(log.lines().filter(u"Area selection session lost an overlay window; cancelling"_s).size(), before + 1);

        unmakeableDisplays.clear();
        screens = {{kLeft, QRectF(0, 0, 1920, 1080), 1.0, nullptr}};
        screensChanged();
        start();
        EXPECT_TRUE(controller->isPresenting());
        EXPECT_TRUE(window(kLeft).visible);
        controller->cancelSelection();
    }
}

TEST_F(AreaSelectionControllerTest, WatchdogRepairsABadlyPresentedWindow)
{
    windowServerListsWindows = true;
    const struct {
        const char* what;
        std::function<void(RecordingWindow&)> breakIt;
        QString issues;
        QStringList actions;
        int windowsReplaced;
    } cases[] = {
        {"hidden", [](RecordingWindow& w) { w.visible = false; }, u"notVisible"_s, {u"reassert"_s}, 0},
        {"resized", [](RecordingWindow& w) { w.m_frame = QRectF(0, 0, 800, 600); }, u"frameMismatch"_s, {u"reassert"_s}, 0},
        // Re-showing does not help: replaced on the second look.
        {"faded", [](RecordingWindow& w) { w.alpha = 0.999; }, u"unexpectedAlpha"_s, {u"reassert"_s, u"recreateWindow"_s}, 1},
        {"covered", [](RecordingWindow& w) { w.covered = true; }, u"occluded"_s, {u"reassert"_s, u"recreateWindow"_s}, 1},
        // Replaced at once.
        {"on another desktop", [](RecordingWindow& w) { w.onActiveSpace = false; }, u"offActiveSpace"_s, {u"recreateWindow"_s}, 1},
        {"not listed by the display server", [this](RecordingWindow& w) { unlistedWindowNumbers.insert(w.windowNumber); },
         u"notOnScreenPerWindowServer"_s, {u"recreateWindow"_s}, 1},
        // Unmapped by another client or the window manager: Qt still counts it shown.
        {"unmapped behind our back",
         [this](RecordingWindow& w) {
             w.exposed = false;
             unlistedWindowNumbers.insert(w.windowNumber);
         },
         u"notOnScreenPerWindowServer"_s, {u"recreateWindow"_s}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        const auto linesBefore = watchdogLines().size();
        const int madeBefore = windowsMade;
        c.breakIt(window(kLeft));
        ASSERT_TRUE(QTest::qWaitFor([&] { return watchdogLines().filter(u"recovered after heal"_s).size() > 0
                                                 && watchdogLines().size() > linesBefore
                                                 && watchdogLines().last().contains(u"recovered after heal"_s); }, 5000));
        const QStringList lines = watchdogLines().mid(linesBefore);
        EXPECT_EQ(healActions(lines), c.actions) << lines.join(u'\n').toStdString();
        EXPECT_TRUE(lines.first().contains(u"issues="_s + c.issues)) << lines.first().toStdString();
        EXPECT_EQ(windowsMade - madeBefore, c.windowsReplaced);
        EXPECT_EQ(window(kLeft).frame(), QRectF(0, 0, 1920, 1080));
        EXPECT_TRUE(window(kLeft).visible);
        EXPECT_EQ(window(kLeft).delegate, controller.get());
        controller->cancelSelection();
    }
}

TEST_F(AreaSelectionControllerTest, WatchdogReplacesAWindowThatStaysBrokenTwiceThenOnceMoreThenOnlyReasserts)
{
    controller->prepareWindowPool();
    brokenDisplays = {kLeft};
    window(kLeft).staysHidden = true;
    const int madeBefore = windowsMade;
    const auto linesBefore = watchdogLines().size();
    start();
    // One arming: the immediate look and six more.
    ASSERT_TRUE(QTest::qWaitFor([&] { return watchdogLines().size() >= linesBefore + 7 + 3; }, 5000));
    const QStringList armed = healActions(watchdogLines().mid(linesBefore));
    EXPECT_EQ(armed, (QStringList{u"reassert"_s, u"recreateWindow"_s, u"recreateWindow"_s, u"activateAndRecreate"_s,
                                  u"reassert"_s, u"reassert"_s, u"reassert"_s}));
    EXPECT_EQ(windowsMade - madeBefore, 3);

    // A desktop switch arms it again; the limits hold for the whole session.
    desktops.switchDesktop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return healActions(watchdogLines().mid(linesBefore)).size() >= 14; }, 5000));
    EXPECT_EQ(healActions(watchdogLines().mid(linesBefore)).mid(7), QStringList(7, u"reassert"_s));
    EXPECT_EQ(windowsMade - madeBefore, 3);
    EXPECT_TRUE(controller->isPresenting());
    controller->cancelSelection();
}

TEST_F(AreaSelectionControllerTest, WatchdogNeverReplacesTheWindowsOfARunningDrag)
{
    start();
    controller->areaSelectionWindowManualSelectionBeganAt(window(kLeft), QPointF(100, 100));
    const int madeBefore = windowsMade;
    const auto linesBefore = watchdogLines().size();
    window(kRight).onActiveSpace = false;
    ASSERT_TRUE(QTest::qWaitFor([&] { return healActions(watchdogLines().mid(linesBefore)).size() >= 2; }, 5000));
    EXPECT_EQ(healActions(watchdogLines().mid(linesBefore)).mid(0, 2), (QStringList{u"reassert"_s, u"reassert"_s}));
    EXPECT_EQ(windowsMade, madeBefore);
    controller->cancelSelection();
}

TEST_F(AreaSelectionControllerTest, GrabbedPopoverImagesShowOnceTheirWindowsAreGone)
{
    AreaSelectionApplicationConfiguration configuration;
    for (const uint32_t id : {41u, 42u})
        configuration.immediateMenuBarPopoverCaptures.push_back({windowTarget(id, QRectF(100 * id, 500, 80, 200), kLeft), QImage(), 1.0});
    AreaSelectionSessionOptions options;
    options.applicationConfiguration = configuration;
    start(options);
    ASSERT_EQ(popoverQueries.size(), 1u);
    std::vector<uint32_t> asked;
    for (const auto& target : popoverQueries[0].first)
        asked.push_back(target.windowID);
    EXPECT_EQ(asked, (std::vector<uint32_t>{41, 42}));

    // Each answer narrows what is still shown; a popover that closed never counts as shown again.
    const std::vector<std::set<uint32_t>> answers{{41, 42}, {42}, {41, 42}};
    const std::vector<std::set<uint32_t>> still{{41, 42}, {42}, {42}};
    for (size_t i = 0; i < answers.size(); ++i) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return popoverQueries.size() == i + 1; }, 5000)) << i;
        popoverQueries[i].second(answers[i]);
        EXPECT_EQ(window(kLeft).popoversStillOnScreen, still[i]) << i;
        EXPECT_EQ(window(kRight).popoversStillOnScreen, still[i]) << i;
    }
    // Ten looks at most.
    for (size_t answered = answers.size(); answered < 10; ++answered) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return popoverQueries.size() > answered; }, 5000)) << answered;
        popoverQueries[answered].second({42});
    }
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(popoverQueries.size(), 10u);

    // Every popover gone: no more looks; a late answer of an ended session is dropped.
    start(options);
    const size_t first = popoverQueries.size();
    ASSERT_EQ(first, 11u);
    popoverQueries.back().second({});
    EXPECT_EQ(window(kLeft).popoversStillOnScreen, std::set<uint32_t>{});
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(popoverQueries.size(), first);
    start(options);
    controller->cancelSelection();
    window(kLeft).popoversStillOnScreen.reset();
    popoverQueries.back().second({});
    EXPECT_FALSE(window(kLeft).popoversStillOnScreen);
}

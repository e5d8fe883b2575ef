#include "Services/Capture/SmartElement/SmartElementCaptureController.h"

#include "Platform/EscapeKeyGrab.h"
#include "Platform/InlineSessionPlatform.h"
#include "Services/Capture/SmartElement/SmartElementCapturePerformer.h"
#include "Services/Capture/SmartElement/SmartElementQueryProviding.h"
#include "Services/Capture/SmartElement/SmartElementQueryService.h"
#include "Services/Capture/SmartElement/SmartElementWindowOwnerResolver.h"
#include "Shared/Localization/Texts/SmartElementCapture.h"

#include "support/ScriptedAccessibilityFinder.h"
#include "support/SyntheticTopologies.h"
#include "support/TestLogger.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// What the mode did, in order, across the windows, the finder, the performer and the platform.
using Journal = QStringList;

class FakeQueries : public SmartElementQueryProviding {
public:
    explicit FakeQueries(Journal& journal) : m_journal(journal) {}
    bool permitted = true;
    void updateMouseLocation(std::optional<int32_t> pid) override
    {
        m_journal << (pid ? u"query pid %1"_s.arg(*pid) : u"query any"_s);
    }
    void cancelPendingQueries() override
    {
        m_journal << u"queries cancelled"_s;
        m_last.reset();
    }
    bool ensureAccessibilityPermission() override { return permitted; }
    std::optional<QRectF> lastPublishedElement() const override { return m_last; }
    void publish(const std::optional<QRectF>& rect)
    {
        m_last = rect;
        emit elementDetected(rect);
        QCoreApplication::processEvents();  // delivered through the event loop
    }

private:
    Journal& m_journal;
    std::optional<QRectF> m_last;
};

class FakeWindow : public SmartElementOverlayWindowProviding {
public:
    FakeWindow(uint32_t id, Journal& journal) : displayID(id), m_journal(journal) {}
    void setEventDelegate(SmartElementOverlayWindowDelegate* d) override { delegate = d; }
    SmartElementOverlayWindowDelegate* eventDelegate() const override { return delegate; }
    std::optional<QRectF> currentHighlightRect() const override { return highlight; }
    void updateHighlight(const std::optional<QRectF>& rect) override { highlight = rect; }
    void updateBounds(const QRectF& f) override { bounds = f; }
    void setFrame(const QRectF& f) override { frame = f; }
    void orderFrontRegardless() override { shown = true; }
    void makeKey() override { m_journal << u"key %1"_s.arg(displayID); }
    void makeFirstResponder() override {}
    void orderOut() override
    {
        shown = false;
        m_journal << u"out %1"_s.arg(displayID);
    }
    void close() override { closed = true; }

    void move(QPointF p) { delegate->smartElementOverlayWindowMouseMoved(*this, p); }
    void click(QPointF p) { delegate->smartElementOverlayWindowMouseDown(*this, p); }

    uint32_t displayID;
    SmartElementOverlayWindowDelegate* delegate = nullptr;
    std::optional<QRectF> highlight;
    QRectF bounds, frame;
    bool shown = false;
    bool closed = false;

private:
    Journal& m_journal;
};

class FakeOwners : public SmartElementWindowOwnerResolving {
public:
    // A window of pid 77 covers x < 500; elsewhere no window.
    static inline const QRectF windowFrame{0, 0, 500, 800};
    std::optional<SmartElementWindowOwner> resolveOwner(QPointF point) const override
    {
        return point.x() < 500 ? std::optional(SmartElementWindowOwner{77, windowFrame}) : std::nullopt;
    }
};

class FakePerformer : public SmartElementCapturePerforming {
public:
    explicit FakePerformer(Journal& journal) : m_journal(journal) {}
    void captureRect(const QRectF& rect, std::function<void()> done) override
    {
        m_journal << u"capture %1 %2 %3 %4"_s.arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
        pending = std::move(done);
    }
    std::function<void()> pending;

private:
    Journal& m_journal;
};

class FakePlatform : public InlineSessionPlatform {
public:
    explicit FakePlatform(Journal& journal) : m_journal(journal) {}
    QPointF pointer;
    std::optional<uint32_t> active = 4242;
    QPointF pointerLocation() const override { return pointer; }
    void hideCursor(uint32_t) override {}
    void showCursor(uint32_t) override {}
    bool grabKeyboard(QWindow&) override { return true; }
    void releaseKeyboard() override {}
    bool isKeyboardGrabbed() const override { return false; }
    std::optional<uint32_t> activeWindow() const override { return active; }
    void activateWindow(uint32_t window) override { m_journal << u"activate %1"_s.arg(window); }
    void heartbeat() override {}

private:
    Journal& m_journal;
};

class FakeEscape : public EscapeKeyGrab {
public:
    bool grab() override { return grabbed = true; }
    void release() override { grabbed = false; }
    bool isGrabbed() const override { return grabbed; }
    void press() { emit pressed(); }
    bool grabbed = false;
};

// Two displays side by side, both 1000 x 800; the first is the main one.
constexpr uint32_t kLeftID = 1, kRightID = 2;
const QRectF kLeftFrame(0, 0, 1000, 800), kRightFrame(1000, 0, 1000, 800);

struct Mode {
    Journal journal;
    TestLogger log;
    FakeQueries queries{journal};
    std::shared_ptr<FakePerformer> performer = std::make_shared<FakePerformer>(journal);
    std::shared_ptr<FakePlatform> platform = std::make_shared<FakePlatform>(journal);
    std::shared_ptr<FakeEscape> escape = std::make_shared<FakeEscape>();
    std::vector<SmartElementScreen> screens{{kLeftID, kLeftFrame, true}, {kRightID, kRightFrame, false}};
    std::map<uint32_t, std::weak_ptr<FakeWindow>> made;
    QStringList warnings;
    SmartElementCaptureController controller{{
        .queries = queries,
        .logger = log.logger(),
        .warningToast = [this](const QString& message) { warnings << message; },
        .ownerResolver = std::make_shared<FakeOwners>(),
        .capturePerformer = performer,
        .windowFactory =
            [this](const SmartElementScreen& screen) {
                auto window = std::make_shared<FakeWindow>(*screen.displayID, journal);
                made[*screen.displayID] = window;
                return window;
            },
        .screens = [this] { return screens; },
        .platform = platform,
        .escapeKey = escape,
        .repaintInterval = std::chrono::milliseconds(0),
    }};

    FakeWindow& window(uint32_t id) const { return static_cast<FakeWindow&>(*controller.windows().at(id)); }
    int logged(const QString& message) { return int(log.lines().filter(message).size()); }
};

TEST(SmartElementCaptureController, StartCoversEveryDisplayOnceAndTheDisplayUnderThePointerTakesTheKeys)
{
    const struct {
        const char* name;
        QPointF pointer;
        std::vector<SmartElementScreen> screens;
        std::set<uint32_t> windows;
        QString key;
    } cases[] = {
        {"pointer on the right display", {1500, 400}, {{kLeftID, kLeftFrame, true}, {kRightID, kRightFrame, false}},
         {kLeftID, kRightID}, u"key 2"_s},
        {"pointer outside every display: the main one", {-50, 4000}, {{kLeftID, kLeftFrame, false}, {kRightID, kRightFrame, true}},
         {kLeftID, kRightID}, u"key 2"_s},
        {"a display without an id gets no window", {1500, 400}, {{kLeftID, kLeftFrame, true}, {std::nullopt, kRightFrame, false}},
         {kLeftID}, u"key 1"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Mode mode;
        mode.screens = c.screens;
        mode.platform->pointer = c.pointer;
        mode.controller.startCapture();
        mode.controller.startCapture();  // a second start while running changes nothing
        ASSERT_TRUE(mode.controller.isActive());
        std::set<uint32_t> ids;
        for (const auto& [id, window] : mode.controller.windows()) {
            ids.insert(id);
            const FakeWindow& w = mode.window(id);
            EXPECT_TRUE(w.shown);
            EXPECT_EQ(w.delegate, &mode.controller);
            EXPECT_EQ(w.frame, id == kLeftID ? kLeftFrame : kRightFrame);
            EXPECT_EQ(w.bounds, w.frame);
        }
        EXPECT_EQ(ids, c.windows);
        EXPECT_EQ(mode.journal, QStringList{c.key});  // and no look-up before the pointer moves
        EXPECT_EQ(mode.logged(u"Smart element capture started"_s), 1);
        EXPECT_EQ(mode.logged(u"screenCount=%1"_s.arg(c.windows.size())), 1) << mode.log.lines().join(u'\n').toStdString();
        EXPECT_TRUE(mode.escape->grabbed);
        mode.controller.cancel();
    }
}

TEST(SmartElementCaptureController, WithoutTheAccessibilityBusAStartOnlyWarns)
{
    Mode mode;
    mode.queries.permitted = false;
    mode.controller.startCapture();
    mode.controller.startCapture();
    EXPECT_EQ(mode.warnings, QStringList(2, L10n::SmartElementCapture::needsAccessibility()));
    EXPECT_FALSE(mode.controller.isActive());
    EXPECT_TRUE(mode.made.empty());
    EXPECT_FALSE(mode.escape->grabbed);
    EXPECT_EQ(mode.logged(u"accessibility bus unavailable"_s), 2);
}

TEST(SmartElementCaptureController, PointerMovesAskForTheOwnersElementAndEveryDisplayShowsIt)
{
    Mode mode;
    mode.controller.startCapture();
    mode.journal.clear();
    mode.window(kLeftID).move({100, 100});
    mode.window(kRightID).move({1500, 100});
    EXPECT_EQ(mode.journal, (QStringList{u"query pid 77"_s, u"query any"_s}));

    const QRectF straddling(900, 300, 200, 100);
    mode.queries.publish(straddling);
    EXPECT_EQ(mode.window(kLeftID).highlight, straddling);
    EXPECT_EQ(mode.window(kRightID).highlight, straddling);
    mode.queries.publish(std::nullopt);
    EXPECT_EQ(mode.window(kLeftID).highlight, std::nullopt);
    EXPECT_EQ(mode.window(kRightID).highlight, std::nullopt);
    mode.controller.cancel();
}

// A program that shows no element has its window under the pointer highlighted; an element, once
// found, takes its place.
TEST(SmartElementCaptureController, WithoutAnElementTheWindowUnderThePointerIsHighlighted)
{
    Mode mode;
    mode.controller.startCapture();
    mode.window(kLeftID).move({100, 100});
    EXPECT_EQ(mode.window(kLeftID).highlight, FakeOwners::windowFrame);
    EXPECT_EQ(mode.window(kRightID).highlight, FakeOwners::windowFrame);

    const QRectF element(20, 30, 100, 40);
    mode.queries.publish(element);
    EXPECT_EQ(mode.window(kLeftID).highlight, element);
    mode.queries.publish(std::nullopt);
    EXPECT_EQ(mode.window(kLeftID).highlight, FakeOwners::windowFrame);

    mode.window(kRightID).move({1500, 100});
    EXPECT_EQ(mode.window(kLeftID).highlight, std::nullopt);
    EXPECT_EQ(mode.window(kRightID).highlight, std::nullopt);

    // A click inside the window captures its frame.
    mode.window(kLeftID).move({100, 100});
    mode.window(kLeftID).click({100, 100});
    QTRY_VERIFY(bool(mode.performer->pending));
    EXPECT_EQ(mode.journal.filter(u"capture"_s), QStringList{u"capture 0 0 500 800"_s});
    mode.performer->pending();
}

// After a capture the finder still holds the element captured and publishes only changes: a new
// start with the pointer still on that element shows nothing (not the element's window) until the
// pointer reaches another element, and a click there captures nothing.
TEST(SmartElementCaptureController, AfterACaptureThePointerOnTheSameElementShowsNothing)
{
    Mode mode;
    const QRectF element(20, 30, 100, 40);
    mode.controller.startCapture();
    mode.window(kLeftID).move({50, 50});
    mode.queries.publish(element);
    mode.window(kLeftID).click({50, 50});
    QTRY_VERIFY(bool(mode.performer->pending));
    mode.performer->pending();

    mode.controller.startCapture();
    mode.window(kLeftID).move({52, 50});
    EXPECT_EQ(mode.window(kLeftID).highlight, std::nullopt);
    EXPECT_EQ(mode.window(kRightID).highlight, std::nullopt);
    const QRectF other(20, 200, 100, 40);
    mode.queries.publish(other);
    EXPECT_EQ(mode.window(kLeftID).highlight, other);
    mode.queries.publish(std::nullopt);
    EXPECT_EQ(mode.window(kLeftID).highlight, FakeOwners::windowFrame);
    mode.queries.publish(element);
    mode.window(kLeftID).click({300, 500});  // in the window, outside the element
    QTRY_VERIFY(!mode.controller.isActive());
    EXPECT_EQ(mode.journal.filter(u"capture"_s).size(), 1);
}

TEST(SmartElementCaptureController, EveryWayOutEndsTheModeAndGivesTheFocusBack)
{
    const QRectF element(900, 300, 200, 100);
    const struct {
        const char* name;
        std::optional<QRectF> highlight;
        std::function<void(Mode&)> act;
        bool captures;
    } cases[] = {
        {"a click inside the element, on the other display than most of it", element,
         [](Mode& m) { m.window(kRightID).click({1050, 350}); }, true},
        {"a click outside the element", element, [](Mode& m) { m.window(kLeftID).click({100, 100}); }, false},
        {"a click before any element was found", std::nullopt, [](Mode& m) { m.window(kLeftID).click({950, 350}); }, false},
        {"Escape held from every program", element, [](Mode& m) { m.escape->press(); }, false},
        {"the overlay's own cancel", element,
         [](Mode& m) { m.window(kLeftID).delegate->smartElementOverlayWindowDidCancel(m.window(kLeftID)); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Mode mode;
        mode.controller.startCapture();
        mode.queries.publish(c.highlight);
        mode.journal.clear();
        c.act(mode);
        QTRY_VERIFY(!mode.controller.isActive());
        QTRY_VERIFY(c.captures ? bool(mode.performer->pending) : mode.journal.contains(u"activate 4242"_s));
        EXPECT_TRUE(mode.controller.windows().empty());
        EXPECT_FALSE(mode.escape->grabbed);
        if (c.captures) {
            // The overlays went before the capture, which takes the whole element; then the focus comes back.
            EXPECT_EQ(mode.journal, (QStringList{u"out 1"_s, u"out 2"_s, u"capture 900 300 200 100"_s}));
            EXPECT_TRUE(mode.controller.isCommitting());
            mode.performer->pending();
            EXPECT_EQ(mode.journal.last(), u"activate 4242"_s);
            EXPECT_EQ(mode.logged(u"Smart element capture cancelled"_s), 0);
        } else {
            EXPECT_EQ(mode.journal, (QStringList{u"queries cancelled"_s, u"out 1"_s, u"out 2"_s, u"activate 4242"_s}));
            EXPECT_EQ(mode.logged(u"Smart element capture cancelled"_s), 1);
        }
        // Ended, the mode ignores late events and starts afresh.
        mode.journal.clear();
        mode.controller.cancel();
        EXPECT_TRUE(mode.journal.isEmpty());
        mode.controller.startCapture();
        EXPECT_TRUE(mode.controller.isActive());
        EXPECT_FALSE(mode.controller.isCommitting());
        mode.controller.cancel();
    }
}

TEST(SmartElementCaptureController, OneCommitPerStart)
{
    Mode mode;
    mode.controller.startCapture();
    const QRectF element(100, 100, 50, 20);
    mode.queries.publish(element);
    const std::shared_ptr<SmartElementOverlayWindowProviding> left = mode.controller.windows().at(kLeftID);
    auto& window = static_cast<FakeWindow&>(*left);
    SmartElementOverlayWindowDelegate* delegate = window.delegate;
    window.click({110, 110});
    delegate->smartElementOverlayWindowMouseDown(window, {110, 110});  // a second click arriving late
    QTRY_VERIFY(bool(mode.performer->pending));
    EXPECT_EQ(mode.journal.filter(u"capture"_s).size(), 1);
    EXPECT_EQ(window.delegate, nullptr);
    EXPECT_TRUE(window.closed);
    mode.performer->pending();
}

TEST(SmartElementCaptureController, TheWindowPoolFollowsTheDisplays)
{
    Mode mode;
    mode.controller.startCapture();
    const QRectF element(200, 200, 40, 40);
    mode.queries.publish(element);
    const std::shared_ptr<SmartElementOverlayWindowProviding> kept = mode.controller.windows().at(kLeftID);
    const std::shared_ptr<SmartElementOverlayWindowProviding> unplugged = mode.controller.windows().at(kRightID);

    mode.screens = {{kLeftID, kLeftFrame, true}};
    mode.controller.refreshWindowPool();
    ASSERT_EQ(mode.controller.windows().size(), 1u);
    EXPECT_EQ(mode.controller.windows().at(kLeftID), kept);
    EXPECT_TRUE(static_cast<FakeWindow&>(*unplugged).closed);
    EXPECT_FALSE(static_cast<FakeWindow&>(*unplugged).shown);
    EXPECT_EQ(mode.window(kLeftID).highlight, element);  // kept windows keep their highlight

    const QRectF plugged(0, 800, 1280, 720);
    mode.screens.push_back({7, plugged, false});
    mode.controller.refreshWindowPool();
    ASSERT_EQ(mode.controller.windows().size(), 2u);
    FakeWindow& added = mode.window(7);
    EXPECT_TRUE(added.shown);
    EXPECT_EQ(added.frame, plugged);
    EXPECT_EQ(added.highlight, std::nullopt);
    EXPECT_EQ(added.delegate, &mode.controller);
    const QRectF next(10, 900, 30, 30);
    mode.queries.publish(next);
    EXPECT_EQ(added.highlight, next);
    mode.controller.cancel();
}

TEST(SmartElementCaptureController, WithoutAViewModelTheCaptureIsSkippedWithAWarning)
{
    TestLogger log;
    const struct {
        const char* name;
        std::function<SmartElementCaptureTarget*()> provider;
    } cases[] = {{"no provider", nullptr}, {"no view model", [] { return nullptr; }}};
    for (const auto& c : cases) {
        SmartElementCapturePerformer performer(c.provider, log.logger());
        bool done = false;
        performer.captureRect(QRectF(0, 0, 10, 10), [&] { done = true; });
        EXPECT_TRUE(done) << c.name;
    }
    EXPECT_EQ(log.lines().filter(u"Smart element capture skipped: screen capture view model unavailable"_s).size(), 2);
}

TEST(SmartElementCaptureController, StartingWithoutTheAccessibilityBusShowsWhyInAWarningToast)
{
    for (const bool busAvailable : {false, true}) {
        SCOPED_TRACE(busAvailable);
        TestLogger log;
        auto finder = std::make_shared<ScriptedAccessibilityFinder>();
        finder->available = busAvailable;
        SmartElementQueryService queries({.finder = finder, .logger = log, .screens = [] { return SyntheticTopologies::single(); }});
        QStringList warnings;
        SmartElementCaptureController controller({
            .queries = queries,
            .logger = log,
            .warningToast = [&](const QString& message) { warnings.append(message); },
            .windowFactory = [](const SmartElementScreen&) { return nullptr; },
            .screens = [] { return std::vector<SmartElementScreen>{}; },
        });

        controller.startCapture();
        EXPECT_EQ(warnings, busAvailable ? QStringList{} : QStringList{L10n::SmartElementCapture::needsAccessibility()});
        EXPECT_EQ(controller.isActive(), busAvailable);
        EXPECT_EQ(log.lines().filter(u"accessibility bus unavailable"_s).size(), busAvailable ? 0 : 1);
        controller.cancel();
        finder->stopHolding();
    }
}

} // namespace

// Selection sessions on a real X server: a child copy of this test program runs the sessions on a
// private server (Qt connects to one display per process), the test injects the pointer and the
// keys with XTest from its own X client and reads the outcome the child prints.

#include "Platform/ScreenTopology.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/AreaSelection/AreaSelectionController.h"
#include "Services/Capture/AreaSelection/AreaSelectionOverlayView.h"
#include "Services/Capture/AreaSelection/AreaSelectionWindow.h"
#include "Services/Capture/AreaSelection/AreaSelectionWindowBridge.h"
#include "Services/Capture/ImmediateMenuBarPopoverCapture.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "support/ChildTestSession.h"
#include "support/OverlaysOnScreen.h"
#include "support/PrivateXServer.h"
#include "support/Session.h"
#include "support/TestLogger.h"
#include "support/X11WindowFixture.h"
#include "support/XTestInput.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kChildVariable = "DZ_AREA_SELECTION_SESSIONS";

// MARK: - The child: runs the sessions named in its environment, one after the other.

QString describe(const AreaSelectionOutcome& outcome)
{
    if (!outcome)
        return outcome.error() == CaptureError::cancelled() ? u"cancelled"_s : u"error"_s;
    const AreaSelectionResult& r = *outcome;
    QStringList displays;
    for (uint32_t id : r.displayIDs)
        displays << QString::number(id);
    if (const auto window = r.target.window())
        return u"window %1 display %2"_s.arg(window->windowID).arg(r.displayID);
    const QRectF rect = r.rect();
    return u"rect %1 %2 %3 %4 display %5 displays %6"_s.arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height())
        .arg(r.displayID).arg(displays.join(u';'));
}

// Unmaps the overlay window of the first display from a connection of its own, as another client
// or the window manager would, and says whether the session put an overlay back on screen.
void unmapOverlayBehindQtsBack(AreaSelectionController& controller, int index)
{
    const uint32_t displayID = controller.pooledDisplayIDs().front();
    auto* bridge = dynamic_cast<AreaSelectionWindowBridge*>(controller.pooledWindow(displayID));
    if (!bridge) {
        ChildTestSession::say(u"RECOVERED %1 no-window"_s.arg(index));
        return;
    }
    const auto unmapped = xcb_window_t(bridge->window().winId());
    xcb_connection_t* other = xcb_connect(nullptr, nullptr);
    xcb_unmap_window(other, unmapped);
    std::free(xcb_get_input_focus_reply(other, xcb_get_input_focus(other), nullptr));
    xcb_disconnect(other);
    const bool back = ChildTestSession::waitFor([&] {
        auto* now = dynamic_cast<AreaSelectionWindowBridge*>(controller.pooledWindow(displayID));
        return now && xcb_window_t(now->window().winId()) != unmapped && overlaysOnScreen(controller, false);
    }, 10000);
    ChildTestSession::say(u"RECOVERED %1 %2"_s.arg(index).arg(back ? u"yes"_s : u"no"_s));
}

}  // namespace

TEST(AreaSelectionOverlaySessionChild, RunsTheSessionsItIsGiven)
{
    const QStringList sessions = ChildTestSession::entries(kChildVariable);
    if (sessions.isEmpty())
        GTEST_SKIP() << "runs only as the child of the overlay tests";
    AreaSelectionController& controller = AreaSelectionController::shared();
    controller.prepareWindowPool();
    int index = 0;
    for (const QString& kind : sessions) {
        AreaSelectionSessionOptions options;
        const bool region = kind == u"region" || kind == u"unmapped";
        if (!region) {
            options.applicationConfiguration = AreaSelectionApplicationConfiguration{{}, true, {}};
            options.initialInteractionMode =
                kind == u"pick" ? AreaSelectionInteractionMode::applicationWindow : AreaSelectionInteractionMode::manualRegion;
        }
        bool done = false;
        controller.startSelection(options, [&, index](const AreaSelectionOutcome& outcome) {
            ChildTestSession::say(u"RESULT %1 %2"_s.arg(index).arg(describe(outcome)));
            done = true;
        });
        const bool presented = ChildTestSession::waitFor([&] {
            return overlaysOnScreen(controller, true)
                && (region || (controller.windowSelectionSnapshot() && !controller.windowSelectionSnapshot()->orderedCandidates.empty()));
        }, 10000);
        ChildTestSession::say(u"READY %1 %2"_s.arg(index).arg(presented ? u"presented"_s : u"late"_s));
        if (kind == u"unmapped")
            unmapOverlayBehindQtsBack(controller, index);
        ASSERT_TRUE(ChildTestSession::waitFor([&] { return done; }, 20000)) << "session " << index << " never ended";
        // The next session starts once the windows are down, the focus has gone and the buttons are up.
        ChildTestSession::waitFor([] { return !QGuiApplication::focusWindow() && QGuiApplication::mouseButtons() == Qt::NoButton; }, 3000);
        ++index;
    }
    // The sessions' log entries are written before the process ends.
    DiagnosticLogger::shared().flush(std::chrono::seconds(5));
}

namespace {

// MARK: - The test's side

// evdev key numbers plus 8, as Xvfb's keymap has them.
constexpr uint8_t kEscape = 9;
constexpr uint8_t kTab = 23;

// The child copy of this program running a list of sessions on the server.
ChildTestSession::Options sessionChild(const QStringList& sessions)
{
    return {kChildVariable, sessions, u"AreaSelectionOverlaySessionChild.RunsTheSessionsItIsGiven"_s, true};
}

QString displayIdText(const char* name)
{
    return QString::number(displayIdForName(QString::fromLatin1(name)));
}

}  // namespace

TEST(AreaSelectionOverlayX11, ADragAndAWindowPickGiveTheirTargetsInEverySpace)
{
    DZ_REQUIRE_X11();
    PrivateXServer server;
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
    X11WindowFixture fixture(server.displayName());
    ASSERT_TRUE(fixture.isConnected());
    // Two displays side by side on the 1920 x 1080 screen.
    ASSERT_TRUE(fixture.setMonitors({{u"MAIN"_s, QRect(0, 0, 960, 1080)}, {u"SIDE"_s, QRect(960, 0, 960, 1080)}}));
    fixture.setRootBackground(QColor(200, 200, 200));
    const uint32_t picked = fixture.showManaged(QRect(1200, 200, 400, 300), QColor(200, 40, 40), u"Picked"_s);
    const QRect pickedFrame = fixture.rootGeometry(picked);
    XTestInput input(server.displayName());
    input.move(QPoint(100, 100));

    ChildTestSession child(server, sessionChild({u"region"_s, u"region"_s, u"pick"_s, u"pickRegion"_s}));
    const ScreenTopology topology = ScreenTopology::fromMonitors(
        {{u"MAIN"_s, QRect(0, 0, 960, 1080), {}, true}, {u"SIDE"_s, QRect(960, 0, 960, 1080), {}, false}}, 1.0);

    const struct {
        QPoint from, to;
        QRectF bottomLeft, topLeft, imagePixels;
        const char* display;
        QString displays;
    } drags[] = {
        {{200, 300}, {600, 500}, {200, 580, 400, 200}, {200, 300, 400, 200}, {200, 300, 400, 200}, "MAIN", displayIdText("MAIN")},
        // Dragged up and left on the side display; pixels count from that display's own corner.
        {{1300, 400}, {1100, 100}, {1100, 680, 200, 300}, {1100, 100, 200, 300}, {140, 100, 200, 300}, "SIDE", displayIdText("SIDE")},
    };
    int index = 0;
    for (const auto& d : drags) {
        EXPECT_EQ(child.await(u"READY"_s, index), u"presented"_s);
        input.drag(d.from, d.to);
        const QString result = child.await(u"RESULT"_s, index);
        const QString expected = u"rect %1 %2 %3 %4 display %5 displays %6"_s.arg(d.bottomLeft.x()).arg(d.bottomLeft.y())
            .arg(d.bottomLeft.width()).arg(d.bottomLeft.height()).arg(displayIdText(d.display)).arg(d.displays);
        EXPECT_EQ(result, expected) << "drag " << index;
        // The same rectangle in the other two spaces.
        EXPECT_EQ(topology.topLeftFromBottomLeft(d.bottomLeft), d.topLeft);
        const DisplayInfo* display = topology.display(displayIdForName(QString::fromLatin1(d.display)));
        ASSERT_TRUE(display);
        EXPECT_EQ(ScreenTopology::imagePixelsFromBottomLeft(d.bottomLeft, display->frame, display->scaleFactor), d.imagePixels);
        ++index;
    }

    // Window picking, and a click on a hovered window in region mode: the fixture window.
    for (const char* how : {"picking mode", "region mode"}) {
        EXPECT_EQ(child.await(u"READY"_s, index), u"presented"_s) << how;
        // The window under the pointer is highlighted: a clear hole in the dim.
        const QPoint probe = pickedFrame.topLeft() + QPoint(30, 30);
        int step = 0;
        EXPECT_TRUE(X11WindowFixture::waitUntil([&] {
            ++step;
            input.move(pickedFrame.center() + QPoint(step % 2, step % 3));
            return input.pixel(probe) == QColor(200, 40, 40);
        })) << how << ": " << input.pixel(probe).name().toStdString();
        input.button(1, true);
        input.button(1, false);
        EXPECT_EQ(child.await(u"RESULT"_s, index), u"window %1 display %2"_s.arg(picked).arg(displayIdText("SIDE"))) << how;
        ++index;
    }
    EXPECT_TRUE(child.finishedCleanly());
}

// An overlay that another client or the window manager unmaps is replaced by the session's
// watchdog, and the session can still be ended.
TEST(AreaSelectionOverlayX11, AnOverlayUnmappedBehindItsBackIsReplaced)
{
    DZ_REQUIRE_X11();
    PrivateXServer server;
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
    XTestInput input(server.displayName());
    input.move(QPoint(400, 300));
    ChildTestSession child(server, sessionChild({u"unmapped"_s}));
    EXPECT_EQ(child.await(u"READY"_s, 0), u"presented"_s);
    EXPECT_EQ(child.await(u"RECOVERED"_s, 0), u"yes"_s);
    input.key(kEscape);
    EXPECT_EQ(child.await(u"RESULT"_s, 0), u"cancelled"_s);
    EXPECT_TRUE(child.finishedCleanly());
}

// Every state of a session ends in a cancellation on Escape and on the right button.
static void cancelFromEveryState(bool compositor)
{
    PrivateXServer server;
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
    X11WindowFixture fixture(server.displayName());
    ASSERT_TRUE(fixture.isConnected());
    fixture.setRootBackground(QColor(200, 200, 200));
    XTestInput input(server.displayName());
    input.move(QPoint(100, 100));
    if (compositor) {
        // A compositor paints the root its own way, once it has drawn its first frame: the
        // screen is read after that, not while the plain root still shows.
        const QColor plain = input.pixel(QPoint(400, 350));
        ASSERT_TRUE(server.startCompositor());
        X11WindowFixture::waitUntil([&] { return input.pixel(QPoint(400, 350)) != plain; }, 2000);
    }
    const uint32_t window = fixture.showManaged(QRect(1000, 200, 400, 300), QColor(200, 40, 40), u"Hovered"_s);
    const QPoint inWindow = fixture.rootGeometry(window).center();
    // The screen as it looks without the overlay.
    const QColor screen = input.pixel(QPoint(400, 350));
    ASSERT_EQ(input.pixel(QPoint(800, 800)), screen);

    const struct {
        const char* state;
        const char* session;
        std::function<void()> enter;
        std::function<void()> leave;  // after the cancel: let go of what is held
    } states[] = {
        {"hover", "region", [&] { input.move(QPoint(300, 300)); input.move(QPoint(320, 310)); }, [] {}},
        {"selecting", "region", [&] { input.drag(QPoint(200, 200), QPoint(600, 500), 8, false); }, [&] { input.button(1, false); }},
        {"window picking", "pick", [&] { input.move(inWindow); }, [] {}},
        {"region mode switched to window picking", "pickRegion", [&] { input.move(QPoint(300, 300)); input.key(kTab); }, [] {}},
        {"pending window pick", "pickRegion", [&] { input.move(inWindow); input.button(1, true); }, [&] { input.button(1, false); }},
    };
    QStringList sessions;
    for (int cancel = 0; cancel < 2; ++cancel)
        for (const auto& s : states)
            sessions << QString::fromLatin1(s.session);
    ChildTestSession child(server, sessionChild(sessions));

    int index = 0;
    for (const char* how : {"Escape", "right button"}) {
        for (const auto& s : states) {
            EXPECT_EQ(child.await(u"READY"_s, index), u"presented"_s) << s.state;
            s.enter();
            if (std::string_view(s.state) == "selecting") {
                // The overlay dims the screen around the selection and leaves the selection clear,
                // translucent over a compositor and painted by itself without one.
                const auto outside = [&] { return input.pixel(QPoint(800, 800)); };
                const auto inside = [&] { return input.pixel(QPoint(400, 350)); };
                EXPECT_TRUE(X11WindowFixture::waitUntil([&] {
                    return inside() == screen && std::abs(outside().red() - screen.red() * 0.6) <= 3;
                })) << "outside " << outside().name().toStdString() << ", inside " << inside().name().toStdString();
            }
            if (std::string_view(how) == "Escape") {
                input.key(kEscape);
            } else {
                input.button(3, true);
                input.button(3, false);
            }
            EXPECT_EQ(child.await(u"RESULT"_s, index), u"cancelled"_s) << how << " in " << s.state;
            s.leave();
            ++index;
        }
    }
    EXPECT_TRUE(child.finishedCleanly());
}

TEST(AreaSelectionOverlayX11, EscapeAndTheRightButtonCancelFromEveryStateWithoutACompositor)
{
    DZ_REQUIRE_X11();
    cancelFromEveryState(false);
}

TEST(AreaSelectionOverlayX11, EscapeAndTheRightButtonCancelFromEveryStateWithACompositor)
{
    DZ_REQUIRE_X11();
    cancelFromEveryState(true);
}

// Painted without being shown: nothing appears on the shared display.
TEST(AreaSelectionOverlayX11, AGrabbedPopoverIsDrawnUnderTheDimOnceItsWindowIsGone)
{
    DZ_REQUIRE_X11();
    UserDefaults defaults{QString()};
    TestLogger log;
    const struct {
        const char* what;
        bool compositing;  // the live screen shows through the window
    } settings[] = {{"opaque overlay over a frozen image", false}, {"translucent overlay", true}};
    for (const auto& setting : settings) {
        SCOPED_TRACE(setting.what);
        AreaSelectionWindow overlay(QGuiApplication::primaryScreen(), true,
                                    {defaults, log, [&] { return setting.compositing; }});
        overlay.setFrame(QRectF(0, 0, 800, 600));
        AreaSelectionOverlayView& v = overlay.overlayView();
        v.setSelectionEnabled(true);
        v.resetSelection();
        const std::optional<uint32_t> display = overlay.displayID();
        ASSERT_TRUE(display);
        QImage frozen(800, 600, QImage::Format_RGB32);
        frozen.fill(QColor(0, 0, 250));
        if (!setting.compositing)
            v.applyBackdrop(AreaSelectionBackdrop{*display, frozen, 1.0, true}, false);

        // Two popovers, bottom-left global points: one on this display, one on another.
        QImage red(100, 150, QImage::Format_ARGB32);
        red.fill(QColor(250, 0, 0));
        ImmediateMenuBarPopoverCapture here{{}, red, 1.0}, elsewhere{{}, red, 1.0};
        here.target.windowID = 9;
        here.target.frame = QRectF(200, 300, 100, 150);
        here.target.displayID = *display;
        elsewhere.target.windowID = 10;
        elsewhere.target.frame = QRectF(500, 300, 100, 150);
        elsewhere.target.displayID = *display + 1;
        v.setRetainedMenuBarPopoverCaptures({here, elsewhere});
        // Widget pixels of the two centres (y counted from the top of the 600-point view).
        const auto redAt = [&](const QPoint& p) { return v.grab().toImage().pixelColor(p).red(); };
        const QPoint popoverCentre(250, 225), otherCentre(550, 225);

        EXPECT_LT(redAt(popoverCentre), 50) << "still on screen: not drawn";
        v.setRetainedMenuBarPopoverWindowIDsStillOnScreen({10});
        const int shown = redAt(popoverCentre);
        EXPECT_GT(shown, 100) << "gone: its image is drawn";
        EXPECT_LT(shown, 200) << "and dimmed";
        EXPECT_LT(redAt(otherCentre), 50) << "another display's popover";
        EXPECT_LT(redAt(QPoint(150, 225)), 50) << "nothing beside it";
    }
}

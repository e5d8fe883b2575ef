// Drags held by the selection controller across the overlay windows of two displays, on a real X
// server of the test's own. Qt talks to one display per process, so a child copy of this program
// runs the sessions on the private server and prints their outcomes; the test moves the pointer
// and presses the button there with XTest.

#include "Platform/ScreenTopology.h"
#include "Services/Capture/AreaSelection/AreaSelectionController.h"
#include "Services/Capture/AreaSelection/AreaSelectionPlatformDependencies.h"
#include "Services/Capture/AreaSelection/AreaSelectionPooledWindow.h"
#include "Services/Capture/AreaSelection/AreaSelectionOverlayView.h"
#include "Services/Capture/AreaSelection/AreaSelectionWindow.h"
#include "Services/Capture/AreaSelection/AreaSelectionWindowBridge.h"
#include "Services/Capture/CaptureSettingDeclarations.h"
#include "Services/Capture/DadevovizaLastAreaStore.h"
#include "Platform/Core/UserDefaults.h"
#include "support/ChildTestSession.h"
#include "support/OverlaysOnScreen.h"
#include "support/PrivateXServer.h"
#include "support/Session.h"
#include "support/X11WindowFixture.h"
#include "support/XTestInput.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kDragChildVariable = "DZ_AREA_SELECTION_DRAG_SESSIONS";
constexpr const char* kPassthroughChildVariable = "DZ_AREA_SELECTION_PASSTHROUGH_SESSIONS";

// "<id>:<x>,<y>,<w>,<h>" per frame, in text order.
QString framesText(const std::vector<std::pair<uint32_t, QRectF>>& frames)
{
    QStringList texts;
    for (const auto& [id, r] : frames)
        texts << u"%1:%2,%3,%4,%5"_s.arg(id).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    texts.sort();
    return texts.join(u' ');
}

}  // namespace

// The child: "live" sessions, and "frozenMain" sessions whose only frozen image is the MAIN display's.
TEST(AreaSelectionControllerDragChild, RunsTheSessionsItIsGiven)
{
    const QStringList sessions = ChildTestSession::entries(kDragChildVariable);
    if (sessions.isEmpty())
        GTEST_SKIP() << "runs only as the child of the drag tests";
    AreaSelectionController& controller = AreaSelectionController::shared();
    controller.prepareWindowPool();
    // The screens the controller selects on, and its overlay windows before any session.
    std::vector<std::pair<uint32_t, QRectF>> screens, windows;
    for (const AreaSelectionScreen& screen : areaSelectionQtScreens())
        screens.emplace_back(screen.displayID.value_or(0), screen.frame);
    for (uint32_t id : controller.pooledDisplayIDs())
        windows.emplace_back(id, controller.pooledWindow(id)->frame());
    ChildTestSession::say(u"SCREENS "_s + framesText(screens));
    ChildTestSession::say(u"WINDOWS "_s + framesText(windows));
    int index = 0;
    for (const QString& kind : sessions) {
        AreaSelectionSessionOptions options;
        if (kind == u"frozenMain") {
            QImage image(960, 1080, QImage::Format_RGB32);
            image.fill(QColor(90, 90, 90));
            const uint32_t main = displayIdForName(u"MAIN"_s);
            options.backdrops = {{main, AreaSelectionBackdrop{main, image, 1.0, true}}};
        }
        bool done = false;
        controller.startSelection(options, [&, index](const AreaSelectionOutcome& outcome) {
            QString text = u"none"_s;
            if (outcome) {
                const QRectF r = outcome->rect();
                QStringList displays;
                for (uint32_t id : outcome->displayIDs)
                    displays << QString::number(id);
                text = u"%1 %2 %3 %4 display %5 displays %6"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                           .arg(outcome->displayID).arg(displays.join(u';'));
            }
            ChildTestSession::say(u"RESULT %1 %2"_s.arg(index).arg(text));
            done = true;
        });
        const bool presented = ChildTestSession::waitFor(
            [&] { return overlaysOnScreen(controller, false) && controller.pooledDisplayIDs().size() == 2; }, 10000);
        ChildTestSession::say(u"READY %1 %2"_s.arg(index).arg(presented ? u"presented"_s : u"late"_s));
        ASSERT_TRUE(ChildTestSession::waitFor([&] { return done; }, 20000)) << "session " << index << " never ended";
        ChildTestSession::waitFor([] { return QGuiApplication::mouseButtons() == Qt::NoButton && !QGuiApplication::focusWindow(); }, 3000);
        ++index;
    }
}

namespace {

QString id(const char* name)
{
    return QString::number(displayIdForName(QString::fromLatin1(name)));
}

TEST(AreaSelectionControllerX11, DragsAcrossDisplaysAndOntoADisplayWithoutItsImage)
{
    DZ_REQUIRE_X11();
    PrivateXServer server;
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
    X11WindowFixture fixture(server.displayName());
    ASSERT_TRUE(fixture.isConnected());
    ASSERT_TRUE(fixture.setMonitors({{u"MAIN"_s, QRect(0, 0, 960, 1080)}, {u"SIDE"_s, QRect(960, 0, 960, 1080)}}));
    XTestInput input(server.displayName());
    ASSERT_TRUE(input.isConnected());
    fixture.movePointer(QPoint(100, 100));

    const struct {
        const char* session;
        QPoint from, to;
        QString expected;  // bottom-left points, primary display, displays touched
    } drags[] = {
        // From the main display into the side one: one rectangle, mostly on the main display.
        {"live", {700, 300}, {1100, 500}, u"700 580 400 200 display %1 displays %2"_s.arg(id("MAIN"), QStringList{id("MAIN"), id("SIDE")}.join(u';'))},
        // Mostly on the side display, dragged up and left.
        {"live", {1300, 700}, {900, 400}, u"900 380 400 300 display %1 displays %2"_s.arg(id("SIDE"), QStringList{id("MAIN"), id("SIDE")}.join(u';'))},
        // The side display has no frozen image: the press there switches it to live selection
        // and the drag goes on from the press point.
        {"frozenMain", {1200, 300}, {1500, 600}, u"1200 480 300 300 display %1 displays %1"_s.arg(id("SIDE"))},
        // Begun on the frozen display and carried onto the other one.
        {"frozenMain", {800, 200}, {1000, 260}, u"800 820 200 60 display %1 displays %2"_s.arg(id("MAIN"), QStringList{id("MAIN"), id("SIDE")}.join(u';'))},
    };
    QStringList sessions;
    for (const auto& d : drags)
        sessions << QString::fromLatin1(d.session);
    // Display ids are sorted as numbers in the child's set.
    ChildTestSession child(server, {kDragChildVariable, sessions, u"AreaSelectionControllerDragChild.*"_s});
    int index = 0;
    for (const auto& d : drags) {
        EXPECT_EQ(child.await(u"READY"_s, index), u"presented"_s) << index;
        input.drag(d.from, d.to, 10);
        QString expected = d.expected;
        const QStringList both{id("MAIN"), id("SIDE")};
        if (both[0].toULongLong() > both[1].toULongLong())
            expected.replace(both.join(u';'), QStringList{both[1], both[0]}.join(u';'));
        EXPECT_EQ(child.await(u"RESULT"_s, index), expected) << "drag " << index;
        ++index;
    }
    EXPECT_TRUE(child.finishedCleanly());
}

// Both point spaces start at the primary display's bottom-left corner, so a display left of it
// has negative x for the controller as for its windows. Above scale 1 Qt keeps each screen's
// top-left where its pixels begin: the side display lies at 960 in Qt's coordinates and at 480 in
// points, where the capture engine and the window list have it, and the overlays, their frames
// and what is dragged on them follow the points.
TEST(AreaSelectionControllerX11, ScreensAndSelectionsCountFromThePrimaryDisplayWhereverItLies)
{
    DZ_REQUIRE_X11();
    QStringList both{id("MAIN"), id("SIDE")};
    std::sort(both.begin(), both.end(), [](const QString& a, const QString& b) { return a.toULongLong() < b.toULongLong(); });
    struct Drag {
        QPoint from, to;  // root pixels
        QString expected;
    };
    const struct {
        const char* layout;
        QRect main, side;  // root pixels
        double scale;
        std::vector<Drag> drags;
    } layouts[] = {
        {"primary on the right", QRect(960, 0, 960, 1080), QRect(0, 0, 960, 1080), 1.0,
         {{{100, 300}, {500, 500}, u"-860 580 400 200 display %1 displays %1"_s.arg(id("SIDE"))},
          // Mostly on the side display, into the primary one.
          {{700, 300}, {1100, 500}, u"-260 580 400 200 display %1 displays %2"_s.arg(id("SIDE"), both.join(u';'))}}},
        {"twice the scale, side on the right", QRect(0, 0, 960, 1080), QRect(960, 0, 960, 1080), 2.0,
         {{{1200, 300}, {1500, 600}, u"600 240 150 150 display %1 displays %1"_s.arg(id("SIDE"))},
          {{1500, 600}, {1200, 300}, u"600 240 150 150 display %1 displays %1"_s.arg(id("SIDE"))},
          // Mostly on the main display, into the side one.
          {{700, 300}, {1100, 500}, u"350 290 200 100 display %1 displays %2"_s.arg(id("MAIN"), both.join(u';'))}}},
    };
    for (const auto& l : layouts) {
        SCOPED_TRACE(l.layout);
        PrivateXServer server;
        ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
        X11WindowFixture fixture(server.displayName());
        ASSERT_TRUE(fixture.isConnected());
        ASSERT_TRUE(fixture.setMonitors({{u"MAIN"_s, l.main}, {u"SIDE"_s, l.side}}));
        XTestInput input(server.displayName());
        ASSERT_TRUE(input.isConnected());
        fixture.movePointer(l.main.topLeft() + QPoint(540, 100));
        const ScreenTopology topology = ScreenTopology::fromMonitors({{u"MAIN"_s, l.main, {}, true}, {u"SIDE"_s, l.side, {}, false}}, l.scale);
        std::vector<std::pair<uint32_t, QRectF>> frames;
        for (const DisplayInfo& display : topology.displays())
            frames.emplace_back(display.id, display.frame);

        const QStringList sessions(qsizetype(l.drags.size()), u"live"_s);
        ChildTestSession child(server, {kDragChildVariable, sessions, u"AreaSelectionControllerDragChild.*"_s, false,
                                        {{u"QT_SCALE_FACTOR"_s, QString::number(l.scale)}}});
        EXPECT_EQ(child.await(u"SCREENS"_s, -1), framesText(frames));
        EXPECT_EQ(child.await(u"WINDOWS"_s, -1), framesText(frames));
        int index = 0;
        for (const Drag& d : l.drags) {
            EXPECT_EQ(child.await(u"READY"_s, index), u"presented"_s) << index;
            input.drag(d.from, d.to, 10);
            EXPECT_EQ(child.await(u"RESULT"_s, index), d.expected) << "drag " << index;
            ++index;
        }
        EXPECT_TRUE(child.finishedCleanly());
    }
}

// Another program on the server: a window of its own that counts the presses it gets, and grabs
// of the pointer and keyboard that tell whether someone else holds them.
class OtherProgram {
public:
    explicit OtherProgram(const QString& displayName)
    {
        m_c = xcb_connect(displayName.toLocal8Bit().constData(), nullptr);
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
    }
    ~OtherProgram() { xcb_disconnect(m_c); }

    void watchPresses(uint32_t window)
    {
        const uint32_t mask = XCB_EVENT_MASK_BUTTON_PRESS;
        xcb_change_window_attributes(m_c, window, XCB_CW_EVENT_MASK, &mask);
        std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr));
    }
    // The presses that arrived so far (a round trip first: all sent before are in).
    int presses()
    {
        std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr));
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_c)) {
            if ((event->response_type & 0x7f) == XCB_BUTTON_PRESS)
                ++m_presses;
            std::free(event);
        }
        return m_presses;
    }
    // "pointer,keyboard": whether each could be grabbed now (each is let go at once).
    QString grabs()
    {
        auto* pointer = xcb_grab_pointer_reply(m_c, xcb_grab_pointer(m_c, 0, m_root, 0, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC,
                                                                   XCB_WINDOW_NONE, XCB_CURSOR_NONE, XCB_CURRENT_TIME), nullptr);
        auto* keyboard = xcb_grab_keyboard_reply(
            m_c, xcb_grab_keyboard(m_c, 0, m_root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC), nullptr);
        const bool p = pointer && pointer->status == XCB_GRAB_STATUS_SUCCESS;
        const bool k = keyboard && keyboard->status == XCB_GRAB_STATUS_SUCCESS;
        std::free(pointer);
        std::free(keyboard);
        xcb_ungrab_pointer(m_c, XCB_CURRENT_TIME);
        xcb_ungrab_keyboard(m_c, XCB_CURRENT_TIME);
        std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr));
        return u"%1,%2"_s.arg(p ? u"free"_s : u"held"_s, k ? u"free"_s : u"held"_s);
    }

private:
    xcb_connection_t* m_c = nullptr;
    uint32_t m_root = 0;
    int m_presses = 0;
};

}  // namespace

// The child of the pass-through test: one live session per entry; says whether the tap runs, where
// the overlay saw the pointer hover, and how the session ended.
TEST(AreaSelectionControllerPassthroughChild, RunsTheSessionsItIsGiven)
{
    const QStringList sessions = ChildTestSession::entries(kPassthroughChildVariable);
    if (sessions.isEmpty())
        GTEST_SKIP() << "runs only as the child of the pass-through test";
    AreaSelectionController& controller = AreaSelectionController::shared();
    controller.prepareWindowPool();
    int index = 0;
    for (const QString& kind : sessions) {
        // The parent has looked at the grabs of the last session and moved the pointer here.
        ChildTestSession::waitFor([&] { return QCursor::pos() == QPoint(1600 + index, 1000); }, 10000);
        // "return…" sessions allow the last area again; only "return" has one stored.
        AreaSelectionSessionOptions options;
        options.allowsRepeatAreaCompletion = kind.startsWith(u"return"_s);
        if (kind == u"return"_s)
            DadevovizaLastAreaStore::save(QRectF(100, 200, 300, 150), UserDefaults::shared());
        else
            UserDefaults::shared().remove(CaptureSettingKeys::dadevovizaLastAreaRect.name());
        bool done = false;
        controller.startSelection(options, [&, index](const AreaSelectionOutcome& outcome) {
            QString text = u"none"_s;
            if (outcome) {
                const QRectF r = outcome->rect();
                text = u"%1 %2 %3 %4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
            }
            ChildTestSession::say(u"RESULT %1 %2"_s.arg(index).arg(text));
            done = true;
        });
        ChildTestSession::waitFor([&] { return overlaysOnScreen(controller, false); }, 10000);
        ChildTestSession::say(u"READY %1 %2"_s.arg(index).arg(controller.isLivePassthroughInputActive() ? u"passthrough"_s : u"window events"_s));
        if (kind == u"hover") {
            // The parent moves the pointer to (400, 300) of the root: (400, 780) in the overlay's view.
            const auto id = controller.pooledDisplayIDs().front();
            auto& view = static_cast<AreaSelectionWindowBridge*>(controller.pooledWindow(id))->window().overlayView();
            const auto seen = [&] { return view.hasLivePassthroughPointerPosition() && view.currentMousePosition() == QPointF(400, 780); };
            ChildTestSession::waitFor(seen, 10000);
            ChildTestSession::say(u"HOVER %1 %2,%3 %4"_s.arg(index).arg(view.currentMousePosition().x()).arg(view.currentMousePosition().y())
                                      .arg(view.hasLivePassthroughPointerPosition() ? u"tap"_s : u"window"_s));
        }
        ASSERT_TRUE(ChildTestSession::waitFor([&] { return done; }, 20000)) << "session " << index << " never ended";
        ChildTestSession::say(u"HIDDEN %1 %2"_s.arg(index).arg(controller.livePassthroughHiddenDisplayIDs().size()));
        ++index;
    }
}

namespace {

// A live session takes its input from a tap: no program beneath gets a press while it runs, the
// overlay hovers and selects, and every way out gives the pointer and the keyboard back.
TEST(AreaSelectionControllerX11, LivePassthroughKeepsClicksFromProgramsBeneathAndGivesTheGrabsBack)
{
    DZ_REQUIRE_X11();
    PrivateXServer server;
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
    X11WindowFixture fixture(server.displayName());
    ASSERT_TRUE(fixture.isConnected());
    XTestInput input(server.displayName());
    ASSERT_TRUE(input.isConnected());
    OtherProgram other(server.displayName());
    const uint32_t beneath = fixture.showManaged(QRect(100, 100, 800, 600), QColor(40, 120, 200), u"beneath"_s);
    other.watchPresses(beneath);
    ASSERT_EQ(other.presses(), 0);

    constexpr uint8_t kEscapeKeycode = 9;
    constexpr uint8_t kReturnKeycode = 36;
    const struct {
        const char* session;
        std::function<void()> end;
        QString result;
    } sessions[] = {
        // Hover, a click (too small to select), then a drag that selects.
        {"hover", [&] { input.drag({300, 300}, {700, 600}, 10); }, u"300 480 400 300"_s},
        {"escape", [&] { input.key(kEscapeKeycode); }, u"none"_s},
        // Return stops at the tap and still repeats the stored area; with none stored the session
        // goes on and a drag selects.
        {"return", [&] { input.key(kReturnKeycode); }, u"100 200 300 150"_s},
        {"returnWithoutArea", [&] { input.key(kReturnKeycode), input.drag({300, 300}, {700, 600}, 10); }, u"300 480 400 300"_s},
        {"rightClick", [&] { input.move({500, 500}), input.button(3, true), input.button(3, false); }, u"none"_s},
    };
    QStringList kinds;
    for (const auto& s : sessions)
        kinds << QString::fromLatin1(s.session);
    ChildTestSession child(server, {kPassthroughChildVariable, kinds, u"AreaSelectionControllerPassthroughChild.*"_s});
    int index = 0;
    for (const auto& s : sessions) {
        input.move({1600 + index, 1000});
        EXPECT_EQ(child.await(u"READY"_s, index), u"passthrough"_s) << s.session;
        EXPECT_EQ(other.grabs(), u"held,held"_s) << s.session;
        if (QString::fromLatin1(s.session) == u"hover") {
            input.move({400, 300});
            EXPECT_EQ(child.await(u"HOVER"_s, index), u"400,780 tap"_s);
            input.move({200, 200});
            input.button(1, true);
            input.button(1, false);
        }
        s.end();
        EXPECT_EQ(child.await(u"RESULT"_s, index), s.result) << s.session;
        EXPECT_EQ(child.await(u"HIDDEN"_s, index), u"0"_s) << s.session;
        EXPECT_EQ(other.grabs(), u"free,free"_s) << s.session;
        EXPECT_EQ(other.presses(), 0) << s.session;
        ++index;
    }
    EXPECT_TRUE(child.finishedCleanly());
}

}  // namespace

// Area captures through the view model and the real overlay on a private X server: a child copy
// of this test program runs the captures there (Qt connects to one display per process), the
// test drags with XTest from its own X client and reads the files the child saved.

#include "Features/Capture/ScreenCaptureViewModel.h"
#include "Platform/Core/UserDefaults.h"
#include "Platform/WindowList.h"
#include "Platform/ScreenTopology.h"
#include "Services/Capture/AreaSelection/AreaSelectionController.h"
#include "Services/Capture/AreaSelection/AreaSelectionOverlayView.h"
#include "Services/Capture/AreaSelection/AreaSelectionWindow.h"
#include "Services/Capture/AreaSelection/AreaSelectionWindowBridge.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/MediaAnalysis/ForegroundCutoutService.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "support/ChildTestSession.h"
#include "support/OverlaysOnScreen.h"
#include "support/PrivateXServer.h"
#include "support/Session.h"
#include "support/SharedLog.h"
#include "support/X11WindowFixture.h"
#include "support/XTestInput.h"
#include "ViewModelFixture.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QPalette>
#include <QWidget>
#include <QWindow>

#include <QTest>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kChildVariable = "DZ_VIEW_MODEL_AREA_CAPTURES";
constexpr auto say = &ChildTestSession::say;
constexpr auto waitFor = &ChildTestSession::waitFor;

// The view model a child runs: a test host's engine over the process's selection overlay,
// settings, log and files; captured files and sounds going nowhere.
struct ChildViewModel {
    static ScreenCaptureManager::Options engineOptions()
    {
        ScreenCaptureManager::Options options;
        options.services = ScreenCaptureServices::shared();
        options.defaults = &UserDefaults::shared();
        options.logger = &DiagnosticLogger::shared();
        options.readsPermissionAtCreation = false;
        options.runsPermissionProbe = false;
        return options;
    }
    ScreenCaptureViewModel::Dependencies dependencies(ScreenCaptureManager& engine)
    {
        ScreenCaptureViewModel::Dependencies d;
        d.captureManager = &engine;
        d.defaults = &UserDefaults::shared();
        d.logger = &DiagnosticLogger::shared();
        d.fileAccessManager = &SandboxFileAccessManager::shared();
        d.tempCaptureManager = &TempCaptureManager::shared();
        d.selectionPresenter = AreaSelectionPresenter::forController(AreaSelectionController::shared());
        standIns.install(d);
        d.checksPermissionAtStart = false;
        d.handleCapturedFile = [this](const QString& path) { handledFiles << path; };
        d.playCaptureSound = [] {};
        d.shortcutServices.extractForeground = [](const QImage& image, std::function<void(ForegroundCutoutOutcome)> done) {
            ForegroundCutoutService::shared().extractForegroundResult(image, std::move(done));
        };
        return d;
    }

    QStringList handledFiles;  // what went on to the after-capture actions (history, clipboard, card)
    ScreenCaptureManager engine{engineOptions()};
    ViewModelStandIns standIns{DiagnosticLogger::shared()};
    ScreenCaptureViewModel model{dependencies(engine)};
};

}  // namespace

// The child: one area capture per entry of its list ("live" or "frozen"), one after the other.
TEST(ScreenCaptureViewModelAreaChild, RunsTheCapturesItIsGiven)
{
    const QStringList captures = ChildTestSession::entries(kChildVariable);
    if (captures.isEmpty())
        GTEST_SKIP() << "runs only as the child of the view model's X11 tests";
    AreaSelectionController& controller = AreaSelectionController::shared();
    controller.prepareWindowPool();
    ChildViewModel child;
    ScreenCaptureViewModel& model = child.model;

    // A window of our own over the area the test drags: hidden for every capture, shown after it.
    QWidget own;
    own.setWindowTitle(u"Own window"_s);
    own.setAutoFillBackground(true);
    QPalette palette = own.palette();
    palette.setColor(QPalette::Window, QColor(255, 0, 255));
    own.setPalette(palette);
    own.setGeometry(600, 350, 600, 500);
    own.show();
    const std::shared_ptr<WindowList> windows = child.engine.services().windows;
    auto onScreen = [&] {
        const uint32_t id = uint32_t(own.winId());
        for (const WindowInfo& w : windows->windows(WindowListOptions{}))
            if (w.windowId == id && w.isOnScreen)
                return true;
        return false;
    };
    ASSERT_TRUE(waitFor([&] { return onScreen() && own.windowHandle()->isExposed(); }, 10000));
    const QRect frame = own.frameGeometry();
    say(u"OWN %1 %2 %3 %4"_s.arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height()));

    int index = 0;
    for (const QString& kind : captures) {
        UserDefaults::shared().set(u"dadevoviza.freezeArea"_s, kind == u"frozen");
        int results = 0;
        auto connection = QObject::connect(&model, &ScreenCaptureViewModel::lastCaptureResultChanged, [&] { ++results; });
        model.startAreaCapture(AreaSelectionInteractionMode::manualRegion);
        const bool presented = waitFor([&] { return controller.isPresenting() && overlaysOnScreen(controller, true); }, 10000);
        say(u"READY %1 %2"_s.arg(index).arg(presented ? u"presented"_s : u"late"_s));
        ASSERT_TRUE(waitFor([&] { return results > 0 && !model.isCapturing(); }, 20000))
            << "capture " << index << " never ended; log: " << sharedLogLines().join(u" | "_s).right(6000).toStdString();
        QObject::disconnect(connection);
        const std::optional<CaptureResult>& result = model.lastCaptureResult();
        if (result && result->filePath())
            say(u"RESULT %1 file %2"_s.arg(index).arg(*result->filePath()));
        else
            say(u"RESULT %1 error %2"_s.arg(index).arg(result && result->error() ? result->error()->description() : u"none"_s));
        EXPECT_FALSE(model.isAreaSelectionActive());
        say(u"RESTORED %1 %2"_s.arg(index).arg(waitFor([&] { return own.isVisible() && onScreen(); }, 10000) ? u"yes"_s : u"no"_s));
        waitFor([&] { return !controller.isPresenting() && QGuiApplication::mouseButtons() == Qt::NoButton; }, 3000);
        ++index;
    }
}

TEST(ScreenCaptureViewModelX11, ADragSavesExactlyThePixelsUnderItLiveAndFrozen)
{
    DZ_REQUIRE_X11();
    PrivateXServer server;
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
    X11WindowFixture fixture(server.displayName());
    ASSERT_TRUE(fixture.isConnected());
    // Two windows side by side over a plain root, without frames, so every pixel is known.
    const QColor background(200, 200, 200), left(30, 160, 90), right(200, 60, 40);
    fixture.setRootBackground(background);
    fixture.showOverrideRedirect(QRect(500, 300, 300, 400), left, u"Left"_s);
    fixture.showOverrideRedirect(QRect(800, 300, 300, 400), right, u"Right"_s);
    XTestInput pointer(server.displayName());
    pointer.move(QPoint(100, 100));

    // The drag covers both windows and a corner of the root.
    const QRect dragged(QPoint(650, 400), QPoint(1149, 719));
    QImage expected(dragged.size(), QImage::Format_RGB32);
    expected.fill(background);
    {
        QPainter p(&expected);
        p.fillRect(QRect(500, 300, 300, 400).translated(-dragged.topLeft()), left);
        p.fillRect(QRect(800, 300, 300, 400).translated(-dragged.topLeft()), right);
    }
    ASSERT_TRUE(samePixels(pointer.rootImage(dragged), expected)) << "the screen as drawn";

    ChildTestSession child(server, {.variable = kChildVariable,
                                    .entries = {u"live"_s, u"frozen"_s},
                                    .testFilter = u"ScreenCaptureViewModelAreaChild.*"_s});
    const QStringList own = child.await(u"OWN"_s, -1, 30000).split(u' ');
    ASSERT_EQ(own.size(), 4) << own.join(u' ').toStdString();
    EXPECT_TRUE(QRect(own[0].toInt(), own[1].toInt(), own[2].toInt(), own[3].toInt()).intersects(dragged))
        << "the program's own window lies over the dragged area";
    for (int index = 0; index < 2; ++index) {
        SCOPED_TRACE(index == 0 ? "live" : "frozen");
        ASSERT_EQ(child.await(u"READY"_s, index, 30000), u"presented"_s);
        // Pressed on the root corner: the windows without frames may stay above the overlay.
        pointer.drag(dragged.bottomRight() + QPoint(1, 1), dragged.topLeft());
        const QString result = child.await(u"RESULT"_s, index, 30000);
        ASSERT_TRUE(result.startsWith(u"file "_s)) << result.toStdString();
        const QImage saved(result.mid(5));
        EXPECT_TRUE(samePixels(saved, expected)) << result.toStdString();
        EXPECT_EQ(child.await(u"RESTORED"_s, index, 30000), u"yes"_s);
    }
    EXPECT_TRUE(child.finishedCleanly());
}

namespace {

constexpr const char* kLazyChildVariable = "DZ_VIEW_MODEL_LAZY_FROZEN";

// Writes the root's _NET_CURRENT_DESKTOP, as a window manager does on a desktop switch.
void setCurrentDesktop(const QString& display, uint32_t desktop)
{
    xcb_connection_t* c = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const char name[] = "_NET_CURRENT_DESKTOP";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr);
    if (atom)
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, atom->atom, XCB_ATOM_CARDINAL, 32, 1, &desktop);
    std::free(atom);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    xcb_disconnect(c);
}

// The pooled overlay of a display shows a frozen image.
bool showsFrozenImage(AreaSelectionController& controller, uint32_t displayID)
{
    auto* bridge = dynamic_cast<AreaSelectionWindowBridge*>(controller.pooledWindow(displayID));
    return bridge && !bridge->window().overlayView().layers().snapshotHidden;
}

}  // namespace

// The child: one frozen area capture; tells when the side display shows a frozen image and how
// often the session re-froze after desktop switches.
TEST(ScreenCaptureViewModelLazyFrozenChild, RunsAFrozenCapture)
{
    const QStringList entries = ChildTestSession::entries(kLazyChildVariable);
    if (entries.isEmpty())
        GTEST_SKIP() << "runs only as the child of the view model's X11 tests";
    AreaSelectionController& controller = AreaSelectionController::shared();
    controller.prepareWindowPool();
    ChildViewModel child;
    ScreenCaptureViewModel& model = child.model;
    UserDefaults::shared().set(u"dadevoviza.freezeArea"_s, true);
    const uint32_t side = displayIdForName(entries.front());

    const auto refreezes = [] {
        return sharedLogLines().filter(u"Frozen session re-freezing displays after transition settle"_s).size();
    };
    const auto before = refreezes();
    model.startAreaCapture(AreaSelectionInteractionMode::manualRegion);
    say(u"READY 0 %1"_s.arg(waitFor([&] { return controller.isPresenting() && overlaysOnScreen(controller, true); }, 10000)
                                 ? u"presented"_s : u"late"_s));
    say(u"SIDEFROZEN 0 %1"_s.arg(waitFor([&] { return showsFrozenImage(controller, side); }, 20000) ? u"yes"_s : u"no"_s));
    ASSERT_TRUE(waitFor([&] { return model.lastCaptureResult().has_value() && !model.isCapturing(); }, 30000));
    const std::optional<CaptureResult>& result = model.lastCaptureResult();
    say(u"RESULT 0 %1"_s.arg(result->filePath() ? u"file "_s + *result->filePath() : u"error"_s));
    DiagnosticLogger::shared().flush(std::chrono::seconds(5));
    say(u"REFREEZES 0 %1"_s.arg(refreezes() - before));
}

TEST(ScreenCaptureViewModelX11, FurtherDisplaysFreezeWhenReachedAndAgainAfterADesktopSwitch)
{
    DZ_REQUIRE_X11();
    PrivateXServer server;
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
    X11WindowFixture fixture(server.displayName());
    ASSERT_TRUE(fixture.isConnected());
    // Two displays without a compositor: the overlays are opaque and paint their own pictures.
    ASSERT_TRUE(fixture.setMonitors({{u"MAIN"_s, QRect(0, 0, 960, 1080)}, {u"SIDE"_s, QRect(960, 0, 960, 1080)}}));
    const QColor first(200, 200, 200), second(60, 120, 240), third(240, 120, 60);
    fixture.setRootBackground(first);
    XTestInput pointer(server.displayName());
    pointer.move(QPoint(100, 100));

    ChildTestSession child(server, {.variable = kLazyChildVariable, .entries = {u"SIDE"_s},
                                    .testFilter = u"ScreenCaptureViewModelLazyFrozenChild.*"_s});
    ASSERT_EQ(child.await(u"READY"_s, 0, 30000), u"presented"_s);
    const auto dimmed = [](const QColor& c) { return QColor(int(c.red() * 0.6), int(c.green() * 0.6), int(c.blue() * 0.6)); };
    const auto near = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 && std::abs(a.blue() - b.blue()) <= 3;
    };
    // Away from the pointer and the magnifier beside it.
    const QPoint onMain(400, 500), onSide(1800, 950);

    // The screen changes behind the overlay; the side display, not frozen yet, keeps its picture.
    fixture.setRootBackground(second);
    QTest::qWait(100);
    EXPECT_TRUE(near(pointer.pixel(onSide), dimmed(first))) << pointer.pixel(onSide).name().toStdString();

    // The pointer reaches the side display: it freezes as it is now, and never turns black.
    bool black = false;
    pointer.move(QPoint(1400, 500));
    pointer.move(QPoint(1410, 505));
    EXPECT_TRUE(X11WindowFixture::waitUntil([&] {
        const QColor c = pointer.pixel(onSide);
        black = black || c == QColor(0, 0, 0);
        return near(c, dimmed(second));
    }, 10000)) << pointer.pixel(onSide).name().toStdString();
    EXPECT_FALSE(black);
    EXPECT_EQ(child.await(u"SIDEFROZEN"_s, 0, 20000), u"yes"_s);
    EXPECT_TRUE(near(pointer.pixel(onMain), dimmed(first))) << "the main display keeps its image";

    // Two desktop switches in quick succession: both frozen displays are taken again, once.
    fixture.setRootBackground(third);
    QTest::qWait(100);
    EXPECT_TRUE(near(pointer.pixel(onSide), dimmed(second)));
    setCurrentDesktop(server.displayName(), 1);
    QTest::qWait(100);
    setCurrentDesktop(server.displayName(), 2);
    EXPECT_TRUE(X11WindowFixture::waitUntil([&] {
        return near(pointer.pixel(onSide), dimmed(third)) && near(pointer.pixel(onMain), dimmed(third));
    }, 10000)) << pointer.pixel(onMain).name().toStdString() << " " << pointer.pixel(onSide).name().toStdString();

    // A selection on the side display is cut from its new image.
    pointer.drag(QPoint(1200, 300), QPoint(1500, 600));
    const QString result = child.await(u"RESULT"_s, 0, 30000);
    ASSERT_TRUE(result.startsWith(u"file "_s)) << result.toStdString();
    const QImage saved(result.mid(5));
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.pixelColor(saved.width() / 2, saved.height() / 2), third);
    EXPECT_EQ(child.await(u"REFREEZES"_s, 0, 20000), u"1"_s);
    EXPECT_TRUE(child.finishedCleanly());
}

namespace {

constexpr const char* kJoinedDisplayChildVariable = "DZ_VIEW_MODEL_JOINED_DISPLAY";

}  // namespace

// The child: two live area captures one after the other; during the first, the display named in
// its list is plugged in, and the child tells when that display has its overlay.
TEST(ScreenCaptureViewModelJoinedDisplayChild, RunsTwoCaptures)
{
    const QStringList entries = ChildTestSession::entries(kJoinedDisplayChildVariable);
    if (entries.isEmpty())
        GTEST_SKIP() << "runs only as the child of the view model's X11 tests";
    AreaSelectionController& controller = AreaSelectionController::shared();
    controller.prepareWindowPool();
    ChildViewModel child;
    ScreenCaptureViewModel& model = child.model;
    UserDefaults::shared().set(u"dadevoviza.freezeArea"_s, false);
    const uint32_t joined = displayIdForName(entries.front());

    for (int index = 0; index < 2; ++index) {
        int results = 0;
        auto connection = QObject::connect(&model, &ScreenCaptureViewModel::lastCaptureResultChanged, [&] { ++results; });
        model.startAreaCapture(AreaSelectionInteractionMode::manualRegion);
        say(u"READY %1 %2"_s.arg(index).arg(waitFor([&] { return controller.isPresenting() && overlaysOnScreen(controller, true); }, 10000)
                                                ? u"presented"_s : u"late"_s));
        if (index == 0) {
            // The pointer is on it: it takes the keys too.
            const bool joinedSession = waitFor([&] {
                return controller.pooledWindow(joined) && controller.keyboardOwnerDisplayID() == joined
                       && overlaysOnScreen(controller, true);
            }, 10000);
            say(u"JOINED 0 %1"_s.arg(joinedSession ? u"yes"_s : u"no"_s));
        }
        // The first is cancelled, the second saves a file.
        ASSERT_TRUE(waitFor([&] { return !model.isAreaSelectionActive() && !model.isCapturing() && (index == 0 || results > 0); }, 20000))
            << "capture " << index << " never ended; log: " << sharedLogLines().join(u" | "_s).right(6000).toStdString();
        QObject::disconnect(connection);
        const std::optional<CaptureResult>& result = model.lastCaptureResult();
        say(u"RESULT %1 %2"_s.arg(index).arg(results > 0 && result && result->filePath() ? u"file "_s + *result->filePath() : u"none"_s));
        waitFor([&] { return !controller.isPresenting() && QGuiApplication::mouseButtons() == Qt::NoButton; }, 3000);
    }
}

TEST(ScreenCaptureViewModelX11, ADisplayPluggedInDuringASelectionJoinsItAndLaterCapturesStart)
{
    DZ_REQUIRE_X11();
    PrivateXServer server;
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
    X11WindowFixture fixture(server.displayName());
    ASSERT_TRUE(fixture.isConnected());
    // One display on the left half of the screen; the right half belongs to no display yet.
    ASSERT_TRUE(fixture.setMonitors({{u"MAIN"_s, QRect(0, 0, 960, 1080)}}));
    const QColor background(70, 140, 210);
    fixture.setRootBackground(background);
    XTestInput pointer(server.displayName());
    pointer.move(QPoint(100, 100));

    ChildTestSession child(server, {.variable = kJoinedDisplayChildVariable, .entries = {u"SIDE"_s},
                                    .testFilter = u"ScreenCaptureViewModelJoinedDisplayChild.*"_s});
    ASSERT_EQ(child.await(u"READY"_s, 0, 30000), u"presented"_s);
    ASSERT_TRUE(fixture.addMonitor(u"SIDE"_s, QRect(960, 0, 960, 1080)));
    pointer.move(QPoint(1400, 500));
    pointer.move(QPoint(1402, 501));
    EXPECT_EQ(child.await(u"JOINED"_s, 0, 30000), u"yes"_s);

    // A click on the new display selects nothing, and Escape still ends the session.
    pointer.button(1, true);
    pointer.button(1, false);
    pointer.key(9);
    EXPECT_EQ(child.await(u"RESULT"_s, 0, 30000), u"none"_s);

    // The next capture command starts a session, and a selection on the new display is taken there.
    ASSERT_EQ(child.await(u"READY"_s, 1, 30000), u"presented"_s);
    pointer.drag(QPoint(1200, 300), QPoint(1500, 600));
    const QString result = child.await(u"RESULT"_s, 1, 30000);
    ASSERT_TRUE(result.startsWith(u"file "_s)) << result.toStdString();
    const QImage saved(result.mid(5));
    EXPECT_EQ(saved.size(), QSize(300, 300));
    EXPECT_EQ(saved.pixelColor(150, 150), background);
    EXPECT_TRUE(child.finishedCleanly());
}

namespace {

constexpr const char* kPopoverChildVariable = "DZ_VIEW_MODEL_POPOVER";

}  // namespace

// The child: one live area capture; says what it saved.
TEST(ScreenCaptureViewModelPopoverChild, RunsALiveCapture)
{
    if (ChildTestSession::entries(kPopoverChildVariable).isEmpty())
        GTEST_SKIP() << "runs only as the child of the view model's X11 tests";
    AreaSelectionController& controller = AreaSelectionController::shared();
    controller.prepareWindowPool();
    ChildViewModel child;
    ScreenCaptureViewModel& model = child.model;
    UserDefaults::shared().set(u"dadevoviza.freezeArea"_s, false);
    int results = 0;
    QObject::connect(&model, &ScreenCaptureViewModel::lastCaptureResultChanged, [&] { ++results; });
    model.startAreaCapture(AreaSelectionInteractionMode::manualRegion);
    say(u"READY 0 %1"_s.arg(waitFor([&] { return controller.isPresenting() && overlaysOnScreen(controller, true); }, 10000)
                                 ? u"presented"_s : u"late"_s));
    ASSERT_TRUE(waitFor([&] { return results > 0 && !model.isCapturing(); }, 30000))
        << "log: " << sharedLogLines().join(u" | "_s).right(6000).toStdString();
    const std::optional<CaptureResult>& result = model.lastCaptureResult();
    say(u"RESULT 0 %1"_s.arg(result && result->filePath() ? u"file "_s + *result->filePath() : u"error"_s));
}

// A popover open when the capture starts and closed during it: the overlay shows what was grabbed
// of it where it was, and a click there takes that picture.
TEST(ScreenCaptureViewModelX11, APopoverClosedDuringTheSelectionIsShownWhereItWasAndCanBePicked)
{
    DZ_REQUIRE_X11();
    PrivateXServer server;
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
    // The live screen shows through the overlay only with a compositor.
    ASSERT_TRUE(server.startCompositor());
    X11WindowFixture fixture(server.displayName());
    ASSERT_TRUE(fixture.isConnected());
    const QColor popoverColor(40, 90, 200);
    const QRect popoverFrame(1500, 0, 300, 240);  // hanging from the top edge, as from a panel
    const uint32_t popover = fixture.showOverrideRedirect(popoverFrame, popoverColor, u"Popover"_s, u"_NET_WM_WINDOW_TYPE_POPUP_MENU"_s);
    XTestInput pointer(server.displayName());
    pointer.move(QPoint(100, 700));
    const auto near = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 && std::abs(a.blue() - b.blue()) <= 3;
    };
    const auto dimmed = [](const QColor& c) { return QColor(int(c.red() * 0.6), int(c.green() * 0.6), int(c.blue() * 0.6)); };
    const QPoint inside(1700, 200);
    // What the compositor shows of the root beside the popover, read once it has painted the
    // popover: before its first paint the screen holds whatever the server started with.
    ASSERT_TRUE(X11WindowFixture::waitUntil([&] { return near(pointer.pixel(inside), popoverColor); }, 10000))
        << pointer.pixel(inside).name().toStdString() << " where the popover is";
    const QPoint beside(1400, 200);
    const QColor besideColor = pointer.pixel(beside);

    ChildTestSession child(server, {.variable = kPopoverChildVariable, .entries = {u"live"_s},
                                    .testFilter = u"ScreenCaptureViewModelPopoverChild.*"_s});
    ASSERT_EQ(child.await(u"READY"_s, 0, 30000), u"presented"_s);
    fixture.destroy(popover);
    EXPECT_TRUE(X11WindowFixture::waitUntil([&] { return near(pointer.pixel(inside), dimmed(popoverColor)); }, 10000))
        << pointer.pixel(inside).name().toStdString() << " where the popover was";
    EXPECT_TRUE(near(pointer.pixel(beside), dimmed(besideColor))) << pointer.pixel(beside).name().toStdString();

    pointer.move(QPoint(1650, 120));
    pointer.move(QPoint(1652, 121));
    pointer.button(1, true);
    pointer.button(1, false);
    const QString result = child.await(u"RESULT"_s, 0, 30000);
    ASSERT_TRUE(result.startsWith(u"file "_s)) << result.toStdString();
    const QImage saved(result.mid(5));
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), popoverFrame.size());
    EXPECT_TRUE(near(saved.pixelColor(saved.width() / 2, saved.height() / 2), popoverColor))
        << saved.pixelColor(saved.width() / 2, saved.height() / 2).name().toStdString();
    EXPECT_TRUE(child.finishedCleanly());
}

namespace {

constexpr const char* kCutoutChildVariable = "DZ_VIEW_MODEL_OBJECT_CUTOUT";

}  // namespace

// The child: one object cutout capture into the folder it is given.
TEST(ScreenCaptureViewModelCutoutChild, RunsOneCutout)
{
    const QStringList entries = ChildTestSession::entries(kCutoutChildVariable);
    if (entries.isEmpty())
        GTEST_SKIP() << "runs only as the child of the view model's X11 tests";
    AreaSelectionController& controller = AreaSelectionController::shared();
    controller.prepareWindowPool();
    SandboxFileAccessManager::shared().setExportDirectory(entries.front());
    UserDefaults::shared().set(u"dadevoviza.format"_s, u"jpeg"_s);
    ChildViewModel child;
    ScreenCaptureViewModel& model = child.model;
    int results = 0;
    QObject::connect(&model, &ScreenCaptureViewModel::lastCaptureResultChanged, [&] { ++results; });
    model.captureObjectCutout();
    say(u"READY 0 %1"_s.arg(waitFor([&] { return controller.isPresenting() && overlaysOnScreen(controller, true); }, 10000)
                                ? u"presented"_s : u"late"_s));
    ASSERT_TRUE(waitFor([&] { return results > 0 && !model.isCapturing() && !model.isAreaSelectionActive(); }, 30000))
        << "the cutout never ended; log: " << sharedLogLines().join(u" | "_s).right(6000).toStdString();
    const std::optional<CaptureResult>& result = model.lastCaptureResult();
    say(u"RESULT 0 %1"_s.arg(result && result->filePath() ? u"file "_s + *result->filePath()
                                                           : u"error "_s + (result && result->error() ? result->error()->description() : u"none"_s)));
    say(u"HANDLED 0 %1"_s.arg(child.handledFiles.join(u'|')));
}

// A red disc on a flat grey desktop, dragged around: the saved file holds the disc alone on a
// transparent background, cropped to it with a little padding, as PNG although JPEG is chosen.
TEST(ScreenCaptureViewModelX11, ObjectCutoutSavesTheSubjectOnTransparencyCroppedToIt)
{
    DZ_REQUIRE_X11();
    PrivateXServer server;
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
    X11WindowFixture fixture(server.displayName());
    ASSERT_TRUE(fixture.isConnected());
    const QPoint centre(960, 540);
    const int radius = 120;
    QImage desktop(1920, 1080, QImage::Format_RGB32);
    desktop.fill(QColor(205, 205, 205));
    {
        QPainter p(&desktop);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 30, 30));
        p.drawEllipse(QPointF(centre), radius, radius);
    }
    fixture.setRootImage(desktop);
    XTestInput pointer(server.displayName());
    pointer.move(QPoint(100, 100));
    const QRect dragged(centre - QPoint(200, 200), QSize(400, 400));
    ASSERT_TRUE(samePixels(pointer.rootImage(dragged), desktop.copy(dragged))) << "the screen as drawn";

    QTemporaryDir exports;
    ChildTestSession child(server, {.variable = kCutoutChildVariable,
                                    .entries = {exports.path()},
                                    .testFilter = u"ScreenCaptureViewModelCutoutChild.*"_s});
    ASSERT_EQ(child.await(u"READY"_s, 0, 30000), u"presented"_s);
    pointer.drag(dragged.topLeft(), dragged.bottomRight());
    const QString result = child.await(u"RESULT"_s, 0, 60000);
    ASSERT_TRUE(result.startsWith(u"file "_s)) << result.toStdString();
    const QString path = result.mid(5);
    EXPECT_TRUE(path.endsWith(u".png"_s)) << path.toStdString();
    const QImage saved(path);
    ASSERT_FALSE(saved.isNull());
    EXPECT_TRUE(saved.hasAlphaChannel());
    // Cropped to the disc (240 px across) with a few pixels of padding on each side.
    EXPECT_GE(saved.width(), 2 * radius);
    EXPECT_LE(saved.width(), 2 * radius + 24);
    EXPECT_GE(saved.height(), 2 * radius);
    EXPECT_LE(saved.height(), 2 * radius + 24);
    // The bounding box's corners lie outside the disc: transparent; its middle is the opaque red.
    for (const QPoint corner : {QPoint(2, 2), QPoint(saved.width() - 3, 2), QPoint(2, saved.height() - 3),
                                QPoint(saved.width() - 3, saved.height() - 3)})
        EXPECT_LT(saved.pixelColor(corner).alpha(), 10) << corner.x() << "," << corner.y();
    const QColor middle = saved.pixelColor(saved.width() / 2, saved.height() / 2);
    EXPECT_EQ(middle.alpha(), 255);
    EXPECT_GT(middle.red(), 200);
    EXPECT_LT(middle.green(), 60);
    EXPECT_EQ(child.await(u"HANDLED"_s, 0, 10000), path) << "the saved file goes on to the after-capture actions";
    EXPECT_TRUE(child.finishedCleanly());
}

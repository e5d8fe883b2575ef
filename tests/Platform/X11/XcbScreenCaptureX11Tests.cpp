#include "Platform/HiddenOwnWindowAreas.h"
#include "Platform/ScreenCaptureServices.h"
#include "Platform/X11/XcbScreenCapture.h"

#include "support/PrivateXServer.h"
#include "support/Session.h"
#include "support/X11WindowFixture.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>

#include <cstdlib>
#include <thread>

#include <sys/mman.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <vector>

using namespace Qt::StringLiterals;

// Each test runs its own X server (PrivateXServer): windows, the pointer, monitors and the
// compositing manager are the test's alone while tests run in parallel.

namespace {

const QColor kRed(200, 20, 30), kBlue(10, 60, 220), kGreen(20, 180, 60), kYellow(230, 210, 20);

#define DZ_PRIVATE_SERVER(server, ...)                                         \
    DZ_REQUIRE_X11();                                                          \
    PrivateXServer server{__VA_ARGS__};                                        \
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();

XcbScreenCapture::Options on(const PrivateXServer& server, double scale = 1.0, bool shm = true)
{
    XcbScreenCapture::Options o;
    o.displayName = server.displayName();
    o.scaleFactor = scale;
    o.useSharedMemory = shm;
    return o;
}

const WindowInfo* find(const std::vector<WindowInfo>& list, uint32_t id)
{
    for (const WindowInfo& w : list)
        if (w.windowId == id)
            return &w;
    return nullptr;
}

int indexOf(const std::vector<WindowInfo>& list, uint32_t id)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].windowId == id)
            return int(i);
    return -1;
}

} // namespace

TEST(XcbScreenCaptureX11, TheXvfbMonitorIsTheMainDisplayInPoints)
{
    DZ_PRIVATE_SERVER(server);
    X11WindowFixture fixture(server.displayName());
    ASSERT_TRUE(fixture.isConnected());
    // A 30-pixel dock on top: the window manager's work area leaves it out.
    X11WindowFixture::Managed dock;
    dock.windowType = u"_NET_WM_WINDOW_TYPE_DOCK"_s;
    dock.strutTop = 30;
    fixture.showManaged(QRect(0, 0, 1920, 30), kGreen, u"Panel"_s, dock);

    XcbScreenCapture capture(on(server, 2.0));
    ASSERT_TRUE(capture.isConnected());
    ASSERT_TRUE(X11WindowFixture::waitUntil([&] {
        auto t = capture.currentTopology();
        return t && t->mainDisplay() && t->mainDisplay()->visibleFrame.height() < 540;
    })) << "openbox publishes the work area";
    const ScreenTopology topology = capture.currentTopology().value();
    ASSERT_EQ(topology.displays().size(), 1u);
    const DisplayInfo& d = *topology.mainDisplay();
    EXPECT_EQ(d.name, u"screen"_s);
    EXPECT_EQ(d.id, displayIdForName(u"screen"_s));
    EXPECT_EQ(d.pixelGeometry, QRect(0, 0, 1920, 1080));
    EXPECT_EQ(d.frame, QRectF(0, 0, 960, 540));
    EXPECT_EQ(d.visibleFrame, QRectF(0, 0, 960, 525));
    EXPECT_EQ(d.scaleFactor, 2.0);
}

TEST(XcbScreenCaptureX11, DisplayNamesAreQtScreenNames)
{
    DZ_REQUIRE_X11();
    // On the shared display, read-only: the application's screens match by name and size.
    XcbScreenCapture capture;
    auto topology = capture.currentTopology();
    ASSERT_TRUE(topology) << topology.error().description().toStdString();
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(size_t(screens.size()), topology->displays().size());
    for (const DisplayInfo& d : topology->displays()) {
        const auto it = std::find_if(screens.begin(), screens.end(), [&](QScreen* s) { return s->name() == d.name; });
        ASSERT_NE(it, screens.end()) << d.name.toStdString();
        EXPECT_EQ(QSizeF((*it)->geometry().size()), d.frame.size());
        EXPECT_EQ((*it)->devicePixelRatio(), d.scaleFactor);
        EXPECT_EQ(*it == QGuiApplication::primaryScreen(), d.isMain);
        if (!qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) {
            EXPECT_EQ(d.scaleFactor, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
        }
    }
}

TEST(XcbScreenCaptureX11, DisplayNamesAreQtScreenNamesAtScaleTwo)
{
    DZ_REQUIRE_X11();
    // Qt reads its scale once at start-up: the check above runs again in a copy of this program.
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_SCALE_FACTOR"_s, u"2"_s);
    // The copy runs the one test whatever shard this program runs.
    env.remove(u"GTEST_SHARD_INDEX"_s);
    env.remove(u"GTEST_TOTAL_SHARDS"_s);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=XcbScreenCaptureX11.DisplayNamesAreQtScreenNames"_s});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(u"[  PASSED  ] 1 test"_s)) << output.toStdString();
}

TEST(XcbScreenCaptureX11, SeveralMonitorsAreGrabbedOnceAndCutPerDisplay)
{
    DZ_PRIVATE_SERVER(server);
    X11WindowFixture fixture(server.displayName());
    ASSERT_TRUE(fixture.isConnected());
    // The primary is the right half, so the left display lies at negative x in points.
    ASSERT_TRUE(fixture.setMonitors({{u"RIGHT"_s, QRect(960, 0, 960, 1080)}, {u"LEFT"_s, QRect(0, 0, 960, 1080)}}));
    fixture.showOverrideRedirect(QRect(0, 0, 960, 1080), kRed, u"left"_s);
    fixture.showOverrideRedirect(QRect(960, 0, 960, 1080), kBlue, u"right"_s);

    XcbScreenCapture capture(on(server));
    const ScreenTopology topology = capture.currentTopology().value();
    ASSERT_EQ(topology.displays().size(), 2u);
    const DisplayInfo& main = topology.displays()[0];
    const DisplayInfo& left = topology.displays()[1];
    EXPECT_EQ(main.name, u"RIGHT"_s);
    EXPECT_TRUE(main.isMain);
    EXPECT_EQ(main.frame, QRectF(0, 0, 960, 1080));
    EXPECT_EQ(left.frame, QRectF(-960, 0, 960, 1080));

    auto all = capture.grabDisplays({}, {});
    ASSERT_TRUE(all) << all.error().description().toStdString();
    ASSERT_EQ(all->size(), 2u);
    EXPECT_EQ((*all)[0].display.id, main.id);
    EXPECT_EQ((*all)[0].image.size(), QSize(960, 1080));
    EXPECT_EQ((*all)[0].image.pixelColor(0, 0), kBlue);
    EXPECT_EQ((*all)[0].image.pixelColor(959, 1079), kBlue);
    EXPECT_EQ((*all)[1].image.pixelColor(0, 0), kRed);
    EXPECT_EQ((*all)[1].image.pixelColor(959, 1079), kRed);
    EXPECT_EQ((*all)[1].image.format(), QImage::Format_RGB32);

    auto one = capture.grabDisplays({left.id}, {});
    ASSERT_TRUE(one);
    ASSERT_EQ(one->size(), 1u);
    EXPECT_EQ(one->front().display, left);
    EXPECT_EQ(one->front().image.pixelColor(480, 500), kRed);

    auto unknown = capture.grabDisplays({left.id, 12345}, {});
    ASSERT_FALSE(unknown);
    EXPECT_EQ(unknown.error().code, ScreenGrabErrorCode::displayNotFound);
}

TEST(XcbScreenCaptureX11, AreaGrabsMatchWithAndWithoutSharedMemory)
{
    DZ_PRIVATE_SERVER(server, PrivateXServer::Options{false});
    X11WindowFixture fixture(server.displayName());
    ASSERT_TRUE(fixture.isConnected());
    const uint32_t backdrop = fixture.showOverrideRedirect(QRect(0, 0, 1920, 1080), kBlue, u"backdrop"_s);
    fixture.showOverrideRedirect(QRect(100, 50, 300, 200), kRed, u"red"_s);
    const uint32_t corner = fixture.showOverrideRedirect(QRect(1800, 1000, 120, 80), kYellow, u"corner"_s);

    XcbScreenCapture shm(on(server));
    XcbScreenCapture plain(on(server, 1.0, false));
    // Without a window manager the list is the root's stacking order alone.
    const std::vector<WindowInfo> list = shm.windows({});
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list.front().windowId, corner);
    EXPECT_EQ(list.back().windowId, backdrop);
    EXPECT_FALSE(shm.activeWindow());
    EXPECT_TRUE(shm.usesSharedMemory()) << "Xvfb offers MIT-SHM to local clients";
    EXPECT_FALSE(plain.usesSharedMemory());

    for (XcbScreenCapture* capture : {&shm, &plain}) {
        const char* which = capture == &shm ? "MIT-SHM" : "GetImage";
        auto area = capture->grabArea(QRect(90, 40, 20, 20), {});
        ASSERT_TRUE(area) << which;
        EXPECT_EQ(area->size(), QSize(20, 20)) << which;
        EXPECT_EQ(area->pixelColor(0, 0), kBlue) << which;
        EXPECT_EQ(area->pixelColor(9, 9), kBlue) << which;
        EXPECT_EQ(area->pixelColor(10, 10), kRed) << which;
        EXPECT_EQ(area->pixelColor(19, 19), kRed) << which;
        EXPECT_EQ(qAlpha(area->pixel(0, 0)), 255) << which;

        // Across the root's edge: what lies outside is black, the size is as asked.
        auto edge = capture->grabArea(QRect(1900, 1060, 40, 40), {});
        ASSERT_TRUE(edge) << which;
        EXPECT_EQ(edge->size(), QSize(40, 40)) << which;
        EXPECT_EQ(edge->pixelColor(0, 0), kYellow) << which;
        EXPECT_EQ(edge->pixelColor(19, 19), kYellow) << which;
        EXPECT_EQ(edge->pixelColor(20, 20), QColor(Qt::black)) << which;

        EXPECT_EQ(capture->grabArea(QRect(), {}).error().code, ScreenGrabErrorCode::grabFailed) << which;
    }
    const QImage a = shm.grabDisplays({}, {}).value().front().image;
    const QImage b = plain.grabDisplays({}, {}).value().front().image;
    EXPECT_EQ(a.size(), QSize(1920, 1080));
    EXPECT_EQ(a, b);
}

// A display grabbed again gets the pages of its previous frame once that frame has gone, and
// they show the new frame's pixels, never the old one's.
TEST(XcbScreenCaptureX11, AGrabReusesThePagesOfTheFrameBeforeAndShowsOnlyTheNewPixels)
{
    DZ_PRIVATE_SERVER(server, PrivateXServer::Options{false});
    X11WindowFixture fixture(server.displayName());
    ASSERT_TRUE(fixture.isConnected());
    for (const bool shm : {true, false}) {
        const char* which = shm ? "MIT-SHM" : "GetImage";
        XcbScreenCapture capture(on(server, 1.0, shm));
        const uint32_t blue = fixture.showOverrideRedirect(QRect(0, 0, 1920, 1080), kBlue, u"blue"_s);
        QImage first = capture.grabDisplays({}, {}).value().front().image;
        ASSERT_EQ(first.pixelColor(960, 540), kBlue) << which;
        const uchar* pages = first.constBits();
        const std::size_t bytes = std::size_t(first.sizeInBytes());
        first = QImage();
        const std::size_t page = std::size_t(::sysconf(_SC_PAGESIZE));
        std::vector<unsigned char> residency((bytes + page - 1) / page);
        EXPECT_EQ(::mincore(const_cast<uchar*>(pages), bytes, residency.data()), 0) << which << ": the pages wait for the next grab";

        const uint32_t red = fixture.showOverrideRedirect(QRect(0, 0, 1920, 1080), kRed, u"red"_s);
        const QImage second = capture.grabDisplays({}, {}).value().front().image;
        EXPECT_EQ(second.constBits(), pages) << which;
        for (const QPoint p : {QPoint(0, 0), QPoint(960, 540), QPoint(1919, 1079)})
            EXPECT_EQ(second.pixelColor(p), kRed) << which << " at " << p.x() << "," << p.y();
        fixture.destroy(red);
        fixture.destroy(blue);
    }
}

TEST(XcbScreenCaptureX11, WindowListIsFrontToBackWithTheWindowManagersFacts)
{
    DZ_PRIVATE_SERVER(server);
    X11WindowFixture fixture(server.displayName());
    ASSERT_TRUE(fixture.isConnected());
    X11WindowFixture::Managed editor;
    editor.wmClass = u"Dz-Editor"_s;
    editor.opacity = 0.5;
    const uint32_t back = fixture.showManaged(QRect(100, 100, 400, 300), kRed, u"Back window"_s, editor);
    X11WindowFixture::Managed claimsOther;
    claimsOther.claimedPid = 1;  // a false claim: the server knows which process made the window
    const uint32_t front = fixture.showManaged(QRect(300, 200, 400, 300), kBlue, u"Front — ünïcode"_s, claimsOther);
    X11WindowFixture::Managed dock;
    dock.windowType = u"_NET_WM_WINDOW_TYPE_DOCK"_s;
    const uint32_t panel = fixture.showManaged(QRect(0, 1040, 1920, 40), kGreen, u"Panel"_s, dock);
    X11WindowFixture::Managed desktopType;
    desktopType.windowType = u"_NET_WM_WINDOW_TYPE_DESKTOP"_s;
    const uint32_t desktop = fixture.showManaged(QRect(0, 0, 1920, 1080), kYellow, u"Desktop"_s, desktopType);
    const uint32_t menu = fixture.showOverrideRedirect(QRect(320, 150, 150, 200), kYellow, u"Menu"_s, u"_NET_WM_WINDOW_TYPE_POPUP_MENU"_s);

    XcbScreenCapture capture(on(server));
    std::vector<WindowInfo> list = capture.windows({});
    const WindowInfo* b = find(list, back);
    const WindowInfo* f = find(list, front);
    const WindowInfo* m = find(list, menu);
    ASSERT_TRUE(b && f && m && find(list, panel));
    EXPECT_EQ(find(list, desktop), nullptr) << "desktop elements only when asked";

    // The menu was mapped last, over everything; among the managed windows the newer is in front.
    EXPECT_EQ(indexOf(list, menu), 0);
    EXPECT_LT(indexOf(list, front), indexOf(list, back));

    EXPECT_EQ(b->title, u"Back window"_s);
    EXPECT_EQ(f->title, u"Front — ünïcode"_s);
    EXPECT_EQ(b->ownerName, u"Dz-Editor"_s);
    EXPECT_EQ(b->ownerPid, int32_t(getpid()));
    EXPECT_EQ(f->ownerPid, int32_t(getpid())) << "the X server's answer wins over _NET_WM_PID";
    EXPECT_NEAR(b->alpha, 0.5, 1e-6);
    EXPECT_EQ(f->alpha, 1.0);
    EXPECT_TRUE(b->isOnScreen);
    EXPECT_EQ(b->layer, WindowLayer::normal);
    EXPECT_EQ(find(list, panel)->layer, WindowLayer::dock);
    EXPECT_EQ(m->layer, WindowLayer::popUpMenu);
    EXPECT_EQ(m->frame, QRect(320, 150, 150, 200));

    // The frame holds the client area and openbox's decorations around it.
    const QRect client = fixture.rootGeometry(front);
    EXPECT_TRUE(f->frame.contains(client)) << "frame and client";
    EXPECT_GT(f->frame.height(), client.height()) << "a title bar";

    // Raising the back window brings it to the front of the managed windows and activates it.
    EXPECT_EQ(capture.activeWindow(), std::optional<uint32_t>(front));
    ASSERT_TRUE(fixture.activate(back));
    ASSERT_TRUE(X11WindowFixture::waitUntil([&] {
        list = capture.windows({});
        return indexOf(list, back) >= 0 && indexOf(list, back) < indexOf(list, front);
    }));
    EXPECT_EQ(capture.activeWindow(), std::optional<uint32_t>(back));
    EXPECT_EQ(indexOf(list, menu), 0) << "override-redirect windows stay above";

    // Minimised windows are listed only when off-screen windows are asked for; the desktop when asked.
    ASSERT_TRUE(fixture.minimise(front));
    ASSERT_TRUE(X11WindowFixture::waitUntil([&] { return !find(capture.windows({}), front); }));
    const std::vector<WindowInfo> everything = capture.windows({false, true});
    ASSERT_TRUE(find(everything, front));
    EXPECT_FALSE(find(everything, front)->isOnScreen);
    ASSERT_TRUE(find(everything, desktop));
    EXPECT_TRUE(find(everything, desktop)->isDesktopElement);
    EXPECT_EQ(find(everything, desktop)->layer, WindowLayer::desktop);
}

TEST(XcbScreenCaptureX11, AWindowAloneNeedsACompositingManager)
{
    DZ_PRIVATE_SERVER(server);
    X11WindowFixture fixture(server.displayName());
    ASSERT_TRUE(fixture.isConnected());
    const uint32_t window = fixture.showManaged(QRect(200, 200, 300, 200), kRed, u"Covered"_s);
    // Over part of the window: a window alone leaves it out.
    fixture.showOverrideRedirect(QRect(250, 250, 100, 100), kBlue, u"Cover"_s);
    const uint32_t glass = fixture.showTranslucent(QRect(800, 100, 50, 40), 0x80400000, u"Glass"_s);
    ASSERT_NE(glass, 0u) << "Xvfb offers a 32-bit visual with Composite";

    XcbScreenCapture capture(on(server));
    EXPECT_FALSE(capture.canGrabWindowsAlone());
    auto without = capture.grabWindow(window, {});
    ASSERT_FALSE(without);
    EXPECT_EQ(without.error().code, ScreenGrabErrorCode::notAvailable);

    ASSERT_TRUE(server.startCompositor());
    EXPECT_TRUE(capture.canGrabWindowsAlone());
    const std::vector<WindowInfo> listed = capture.windows({});
    ASSERT_TRUE(find(listed, window));
    const WindowInfo info = *find(listed, window);
    auto image = capture.grabWindow(window, {});
    ASSERT_TRUE(image) << image.error().description().toStdString();
    EXPECT_EQ(image->size(), info.frame.size()) << "the frame with its decorations";
    const QRect client = fixture.rootGeometry(window).translated(-info.frame.topLeft());
    EXPECT_EQ(image->pixelColor(client.topLeft() + QPoint(60, 60)), kRed) << "under the cover";
    EXPECT_EQ(image->pixelColor(client.bottomRight()), kRed);

    auto translucent = capture.grabWindow(glass, {});
    ASSERT_TRUE(translucent);
    EXPECT_EQ(translucent->format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(translucent->size(), QSize(50, 40));
    EXPECT_EQ(translucent->pixel(10, 10), 0x80400000u);

    fixture.destroy(window);
    EXPECT_EQ(capture.grabWindow(window, {}).error().code, ScreenGrabErrorCode::windowNotFound);

    ASSERT_TRUE(server.stopCompositor());
    EXPECT_FALSE(capture.canGrabWindowsAlone());
    EXPECT_EQ(capture.grabWindow(glass, {}).error().code, ScreenGrabErrorCode::notAvailable);
}

TEST(XcbScreenCaptureX11, ThePointerIsDrawnOnlyWhenAsked)
{
    DZ_PRIVATE_SERVER(server, PrivateXServer::Options{false});
    X11WindowFixture fixture(server.displayName());
    ASSERT_TRUE(fixture.isConnected());
    const uint32_t w = fixture.showOverrideRedirect(QRect(400, 300, 200, 200), kBlue, u"Under the pointer"_s);
    fixture.setSolidCursor(w, kYellow);
    fixture.movePointer(QPoint(500, 400));

    XcbScreenCapture capture(on(server));
    ASSERT_TRUE(X11WindowFixture::waitUntil([&] {
        const auto cursor = capture.cursorImage();
        return cursor && cursor->image.size() == QSize(16, 16) && cursor->position == QPoint(500, 400);
    })) << "XFixes reports the window's cursor";

    auto plain = capture.grabArea(QRect(480, 380, 60, 60), {});
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->pixelColor(25, 25), kBlue) << "GetImage never holds the pointer";

    GrabOptions withCursor;
    withCursor.showCursor = true;
    auto drawn = capture.grabArea(QRect(480, 380, 60, 60), withCursor);
    ASSERT_TRUE(drawn);
    // The 16x16 cursor with its hot spot at the top-left covers (500..515, 400..415).
    EXPECT_EQ(drawn->pixelColor(20, 20), kYellow);
    EXPECT_EQ(drawn->pixelColor(35, 35), kYellow);
    EXPECT_EQ(drawn->pixelColor(36, 36), kBlue);
    EXPECT_EQ(drawn->pixelColor(19, 19), kBlue);

    auto display = capture.grabDisplays({}, withCursor);
    ASSERT_TRUE(display);
    EXPECT_EQ(display->front().image.pixelColor(507, 407), kYellow);
}

TEST(XcbScreenCaptureX11, OwnWindowsAreHiddenForTheGrabAndShownAgain)
{
    DZ_PRIVATE_SERVER(server);
    X11WindowFixture fixture(server.displayName());
    ASSERT_TRUE(fixture.isConnected());
    fixture.setRootBackground(kBlue);
    const uint32_t overlay = fixture.showOverrideRedirect(QRect(100, 100, 200, 200), kRed, u"Our overlay"_s);
    const uint32_t panel = fixture.showManaged(QRect(600, 300, 200, 200), kGreen, u"Our panel"_s);
    const QRect panelClient = fixture.rootGeometry(panel);

    // A window of another program, which must never be touched.
    QProcess other;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"DISPLAY"_s, server.displayName());
    other.setProcessEnvironment(env);
    other.start(u"xmessage"_s, {u"-geometry"_s, u"+1200+500"_s, u"-bg"_s, u"yellow"_s, u"another program"_s});
    ASSERT_TRUE(other.waitForStarted());
    XcbScreenCapture capture(on(server));
    uint32_t foreign = 0;
    ASSERT_TRUE(X11WindowFixture::waitUntil([&] {
        for (const WindowInfo& w : capture.windows({}))
            if (w.ownerPid == int32_t(other.processId()))
                foreign = w.windowId;
        return foreign != 0;
    }));

    const QImage before = capture.grabDisplays({}, {}).value().front().image;
    ASSERT_EQ(before.pixelColor(150, 150), kRed);
    ASSERT_EQ(before.pixelColor(panelClient.center()), kGreen);

    GrabOptions options;
    options.hiddenWindows = {overlay, panel, foreign, 0xdead};
    auto image = capture.grabDisplays({}, options);
    ASSERT_TRUE(image);
    const QImage& pixels = image->front().image;
    EXPECT_EQ(pixels.pixelColor(150, 150), kBlue) << "the overlay was hidden";
    EXPECT_EQ(pixels.pixelColor(panelClient.center()), kBlue) << "the managed panel was hidden";
    const QRect foreignFrame = find(capture.windows({}), foreign)->frame;
    EXPECT_NE(pixels.pixelColor(foreignFrame.center()), kBlue) << "another program's window stays";

    EXPECT_TRUE(fixture.isViewable(overlay));
    ASSERT_TRUE(X11WindowFixture::waitUntil([&] { return fixture.isViewable(panel); })) << "the panel is managed again";
    EXPECT_EQ(fixture.rootGeometry(panel), panelClient) << "in the same place";
    auto after = capture.grabArea(QRect(150, 150, 1, 1), {});
    EXPECT_EQ(after->pixelColor(0, 0), kRed);

    other.kill();
    other.waitForFinished();
}

TEST(XcbScreenCaptureX11, TheWindowsOurProcessShowsAtGrabTimeAreHidden)
{
    DZ_PRIVATE_SERVER(server);
    X11WindowFixture fixture(server.displayName());
    ASSERT_TRUE(fixture.isConnected());
    fixture.setRootBackground(kBlue);
    XcbScreenCapture capture(on(server));
    GrabOptions ours;
    ours.hiddenProcess = int32_t(getpid());

    // Nothing of ours is shown: nothing to hide, and the grab still answers.
    auto none = capture.grabArea(QRect(100, 100, 200, 200), ours);
    ASSERT_TRUE(none) << none.error().detail.toStdString();
    EXPECT_EQ(none->pixelColor(50, 50), kBlue);

    // Shown after the backend was made, and never named to it.
    const uint32_t overlay = fixture.showOverrideRedirect(QRect(100, 100, 200, 200), kRed, u"Our overlay"_s);
    const uint32_t panel = fixture.showManaged(QRect(600, 300, 200, 200), kGreen, u"Our panel"_s);
    const QRect panelClient = fixture.rootGeometry(panel);

    QProcess other;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"DISPLAY"_s, server.displayName());
    other.setProcessEnvironment(env);
    other.start(u"xmessage"_s, {u"-geometry"_s, u"+1200+500"_s, u"-bg"_s, u"yellow"_s, u"another program"_s});
    ASSERT_TRUE(other.waitForStarted());
    uint32_t foreign = 0;
    ASSERT_TRUE(X11WindowFixture::waitUntil([&] {
        for (const WindowInfo& w : capture.windows({}))
            if (w.ownerPid == int32_t(other.processId()))
                foreign = w.windowId;
        return foreign != 0;
    }));
    const QRect foreignClient = fixture.rootGeometry(foreign);

    // Another program's process: nothing of it, nor of ours, is touched.
    GrabOptions theirs;
    theirs.hiddenProcess = int32_t(other.processId());
    auto untouched = capture.grabDisplays({}, theirs);
    ASSERT_TRUE(untouched);
    EXPECT_EQ(untouched->front().image.pixelColor(150, 150), kRed);
    EXPECT_EQ(untouched->front().image.pixelColor(panelClient.center()), kGreen);
    EXPECT_NE(untouched->front().image.pixelColor(foreignClient.center()), kBlue);

    // A window shown while the grab waits for the repaint is not left hidden.
    ours.repaintWait = std::chrono::milliseconds(400);
    std::expected<std::vector<DisplayImage>, ScreenGrabError> grabbed = std::unexpected(ScreenGrabError{});
    std::thread grab([&] { grabbed = capture.grabDisplays({}, ours); });
    // Only paces the test: the checks below hold however the two interleave.
    (void)X11WindowFixture::waitUntil([&] { return !fixture.isViewable(overlay); }, 2000);
    const uint32_t late = fixture.showOverrideRedirect(QRect(1000, 100, 100, 100), kYellow, u"Opened during the grab"_s);
    grab.join();
    ASSERT_TRUE(grabbed) << grabbed.error().detail.toStdString();
    const QImage& pixels = grabbed->front().image;
    EXPECT_EQ(pixels.pixelColor(150, 150), kBlue) << "the overlay was hidden";
    EXPECT_EQ(pixels.pixelColor(panelClient.center()), kBlue) << "the managed panel was hidden";
    EXPECT_NE(pixels.pixelColor(foreignClient.center()), kBlue) << "another program's window stays";

    EXPECT_TRUE(fixture.isViewable(late)) << "opened during the grab and left alone";
    EXPECT_TRUE(fixture.isViewable(overlay));
    EXPECT_TRUE(X11WindowFixture::waitUntil([&] { return fixture.isViewable(panel); }));
    EXPECT_TRUE(fixture.isViewable(foreign));

    // An area away from the panel hides the overlay in it and leaves the panel shown throughout.
    std::expected<QImage, ScreenGrabError> area = std::unexpected(ScreenGrabError{});
    bool panelStayed = true;
    std::thread areaGrab([&] { area = capture.grabArea(QRect(100, 100, 200, 200), ours); });
    (void)X11WindowFixture::waitUntil([&] { return !fixture.isViewable(overlay); }, 2000);
    panelStayed = fixture.isViewable(panel);
    areaGrab.join();
    ASSERT_TRUE(area) << area.error().detail.toStdString();
    EXPECT_EQ(area->pixelColor(50, 50), kBlue) << "the overlay in the area was hidden";
    EXPECT_TRUE(panelStayed) << "a window of ours outside the grabbed pixels is not hidden";

    other.kill();
    other.waitForFinished();
}

// Without a compositing manager, a window of ours mapped while the grab has hidden the others and
// waits (here for the window manager to let go of a withdrawn panel: the test plays its part, and
// maps the window before it answers) was not in the list read before the hiding: it is left out of
// the picture too, and both are shown again.
TEST(XcbScreenCaptureX11, OurWindowMappedWhileTheGrabWaitsIsLeftOutToo)
{
    DZ_PRIVATE_SERVER(server, PrivateXServer::Options{.windowManager = false});
    X11WindowFixture fixture(server.displayName());
    ASSERT_TRUE(fixture.isConnected());
    fixture.setRootBackground(kBlue);
    const uint32_t panel = fixture.showOverrideRedirect(QRect(100, 100, 200, 200), kRed, u"Our panel"_s);

    xcb_connection_t* wm = xcb_connect(server.displayName().toLocal8Bit().constData(), nullptr);
    ASSERT_FALSE(xcb_connection_has_error(wm));
    const QByteArray name = "WM_STATE";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(wm, xcb_intern_atom(wm, 0, uint16_t(name.size()), name.constData()), nullptr);
    ASSERT_NE(atom, nullptr);
    const xcb_atom_t wmState = atom->atom;
    free(atom);
    const auto setState = [&](uint32_t state) {
        const uint32_t values[2] = {state, XCB_NONE};
        xcb_change_property(wm, XCB_PROP_MODE_REPLACE, panel, wmState, wmState, 32, 2, values);
        free(xcb_get_input_focus_reply(wm, xcb_get_input_focus(wm), nullptr));
    };
    setState(1 /* NormalState: managed, so the grab waits until it is withdrawn */);

    XcbScreenCapture capture(on(server));
    GrabOptions ours;
    ours.hiddenProcess = int32_t(getpid());
    ours.repaintWait = std::chrono::milliseconds(0);
    std::expected<QImage, ScreenGrabError> grabbed = std::unexpected(ScreenGrabError{});
    std::thread grab([&] { grabbed = capture.grabArea(QRect(0, 0, 1000, 600), ours); });
    const bool hidden = X11WindowFixture::waitUntil([&] { return !fixture.isViewable(panel); });
    const uint32_t late = fixture.showOverrideRedirect(QRect(600, 300, 200, 200), kGreen, u"Shown during the grab"_s);
    setState(0 /* WithdrawnState */);
    grab.join();
    xcb_disconnect(wm);
    ASSERT_TRUE(hidden);
    ASSERT_TRUE(grabbed) << grabbed.error().detail.toStdString();
    EXPECT_EQ(grabbed->pixelColor(200, 200), kBlue) << "the panel was hidden";
    EXPECT_EQ(grabbed->pixelColor(700, 400), kBlue) << "the window mapped during the grab was left out too";
    EXPECT_TRUE(fixture.isViewable(panel));
    EXPECT_TRUE(fixture.isViewable(late));
}

// A whole display grabbed of which only an area is kept: our window over the area is left out of
// the pixels, our window away from it is never unmapped, not even for a moment.
TEST(XcbScreenCaptureX11, OnlyOurWindowsOverTheKeptAreaAreHidden)
{
    DZ_PRIVATE_SERVER(server);
    X11WindowFixture fixture(server.displayName());
    ASSERT_TRUE(fixture.isConnected());
    fixture.setRootBackground(kBlue);
    const uint32_t inside = fixture.showOverrideRedirect(QRect(100, 100, 200, 200), kRed, u"Over the area"_s);
    const uint32_t outside = fixture.showOverrideRedirect(QRect(600, 300, 200, 200), kGreen, u"Chrome beside it"_s);

    // A watcher of our own sees every unmap of the two windows.
    xcb_connection_t* watcher = xcb_connect(server.displayName().toLocal8Bit().constData(), nullptr);
    ASSERT_FALSE(xcb_connection_has_error(watcher));
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    for (const uint32_t w : {inside, outside})
        xcb_change_window_attributes(watcher, w, XCB_CW_EVENT_MASK, &mask);
    free(xcb_get_input_focus_reply(watcher, xcb_get_input_focus(watcher), nullptr));

    XcbScreenCapture capture(on(server));
    GrabOptions ours;
    ours.hiddenProcess = int32_t(getpid());
    ours.hiddenProcessArea = QRect(50, 50, 300, 300);
    auto grabbed = capture.grabDisplays({}, ours);
    ASSERT_TRUE(grabbed) << grabbed.error().detail.toStdString();
    const QImage& pixels = grabbed->front().image;
    EXPECT_EQ(pixels.pixelColor(200, 200), kBlue) << "the window over the kept area was left out";
    EXPECT_EQ(pixels.pixelColor(700, 400), kGreen) << "the window away from it stayed";

    // Everything the grab did is in before this round trip's answer.
    free(xcb_get_input_focus_reply(watcher, xcb_get_input_focus(watcher), nullptr));
    std::vector<uint32_t> unmapped;
    while (xcb_generic_event_t* event = xcb_poll_for_event(watcher)) {
        if ((event->response_type & 0x7f) == XCB_UNMAP_NOTIFY)
            unmapped.push_back(reinterpret_cast<xcb_unmap_notify_event_t*>(event)->window);
        free(event);
    }
    xcb_disconnect(watcher);
    EXPECT_EQ(unmapped, std::vector<uint32_t>{inside});
    EXPECT_TRUE(fixture.isViewable(inside));
    EXPECT_TRUE(fixture.isViewable(outside));
}

// Under a compositing manager our windows are left out of the picture and never taken down: the
// picture holds what lies beneath them even while the compositor, busy elsewhere, has painted
// nothing since (a window taken down for the grab would still show in the compositor's last frame).
TEST(XcbScreenCaptureX11, UnderACompositorOurWindowsAreLeftOutWithoutBeingTakenDown)
{
    DZ_PRIVATE_SERVER(server);
    X11WindowFixture fixture(server.displayName());
    ASSERT_TRUE(fixture.isConnected());
    fixture.setWallpaper(kBlue);
    const uint32_t overlay = fixture.showOverrideRedirect(QRect(100, 100, 200, 200), kRed, u"Our overlay"_s);
    const uint32_t panel = fixture.showManaged(QRect(600, 300, 200, 200), kGreen, u"Our panel"_s);
    const QRect panelClient = fixture.rootGeometry(panel);
    ASSERT_TRUE(server.startCompositor());
    XcbScreenCapture capture(on(server));
    ASSERT_TRUE(X11WindowFixture::waitUntil([&] {
        const auto shown = capture.grabArea(QRect(150, 150, 1, 1), {});
        return shown && shown->pixelColor(0, 0) == kRed;
    })) << "the compositor painted the overlay";

    xcb_connection_t* watcher = xcb_connect(server.displayName().toLocal8Bit().constData(), nullptr);
    ASSERT_FALSE(xcb_connection_has_error(watcher));
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    for (const uint32_t w : {overlay, panel})
        xcb_change_window_attributes(watcher, w, XCB_CW_EVENT_MASK, &mask);
    free(xcb_get_input_focus_reply(watcher, xcb_get_input_focus(watcher), nullptr));

    ASSERT_TRUE(server.freezeCompositor(true));
    GrabOptions ours;
    ours.hiddenProcess = int32_t(getpid());
    auto display = capture.grabDisplays({}, ours);
    auto area = capture.grabArea(QRect(100, 100, 200, 200), ours);
    ASSERT_TRUE(server.freezeCompositor(false));
    ASSERT_TRUE(display) << display.error().detail.toStdString();
    ASSERT_TRUE(area) << area.error().detail.toStdString();
    EXPECT_EQ(display->front().image.pixelColor(150, 150), kBlue) << "the overlay was left out";
    EXPECT_EQ(display->front().image.pixelColor(panelClient.center()), kBlue) << "the managed panel was left out";
    EXPECT_EQ(area->pixelColor(50, 50), kBlue);

    free(xcb_get_input_focus_reply(watcher, xcb_get_input_focus(watcher), nullptr));
    std::vector<uint32_t> unmapped;
    while (xcb_generic_event_t* event = xcb_poll_for_event(watcher)) {
        if ((event->response_type & 0x7f) == XCB_UNMAP_NOTIFY)
            unmapped.push_back(reinterpret_cast<xcb_unmap_notify_event_t*>(event)->window);
        free(event);
    }
    xcb_disconnect(watcher);
    EXPECT_EQ(unmapped, std::vector<uint32_t>{}) << "nothing was taken down";
    EXPECT_TRUE(fixture.isViewable(overlay));
    EXPECT_TRUE(fixture.isViewable(panel));
}

// A window of ours taken down just before the grab (a capture hides the program's windows first)
// still shows in the last frame of a compositor that has not come round yet: while its area is
// recorded as just hidden, the grab builds that area from the windows still shown, whatever the
// grab's options; once withdrawn, the compositor's frame is taken as it is.
TEST(XcbScreenCaptureX11, AWindowOfOursJustTakenDownIsNotInTheCompositorsStaleFrame)
{
    DZ_PRIVATE_SERVER(server);
    X11WindowFixture fixture(server.displayName());
    ASSERT_TRUE(fixture.isConnected());
    fixture.setWallpaper(kBlue);
    const uint32_t settings = fixture.showManaged(QRect(600, 300, 300, 200), kRed, u"Our settings"_s);
    const QRect frame = fixture.rootGeometry(settings);
    const uint32_t beside = fixture.showManaged(QRect(1200, 300, 200, 200), kGreen, u"Another program"_s);
    const QPoint besideSpot = fixture.rootGeometry(beside).center();
    ASSERT_TRUE(server.startCompositor());
    XcbScreenCapture capture(on(server));
    ASSERT_TRUE(X11WindowFixture::waitUntil([&] {
        const auto ours = capture.grabArea(QRect(frame.center(), QSize(1, 1)), {});
        const auto other = capture.grabArea(QRect(besideSpot, QSize(1, 1)), {});
        return ours && ours->pixelColor(0, 0) == kRed && other && other->pixelColor(0, 0) == kGreen;
    })) << "the compositor painted both windows";

    ASSERT_TRUE(server.freezeCompositor(true));
    const uint64_t hidden = HiddenOwnWindowAreas::add({frame});
    fixture.destroy(settings);
    // As a capture does after hiding our windows: the window manager has taken its frame down too.
    ASSERT_TRUE(fixture.waitForWindowManager());
    GrabOptions ours;
    ours.hiddenProcess = int32_t(getpid());
    for (const GrabOptions& options : {GrabOptions{}, ours}) {
        auto display = capture.grabDisplays({}, options);
        ASSERT_TRUE(display) << display.error().detail.toStdString();
        EXPECT_EQ(display->front().image.pixelColor(frame.center()), kBlue) << "our window is not in the picture";
        // (This process made that window too: with its id named, it is left out as well.)
        if (!options.hiddenProcess)
            EXPECT_EQ(display->front().image.pixelColor(besideSpot), kGreen) << "the other program's window stays";
    }
    HiddenOwnWindowAreas::remove(hidden);
    auto stale = capture.grabArea(QRect(frame.center(), QSize(1, 1)), {});
    ASSERT_TRUE(server.freezeCompositor(false));
    ASSERT_TRUE(stale) << stale.error().detail.toStdString();
    EXPECT_EQ(stale->pixelColor(0, 0), kRed) << "without the record the compositor's last frame is taken";
    fixture.destroy(beside);
}

// The window manager drops a withdrawn window's EWMH state: a pinned window hidden for a grab
// comes back above the others and on every desktop, as it was.
TEST(XcbScreenCaptureX11, HiddenWindowsComeBackWithTheirWindowManagerState)
{
    DZ_PRIVATE_SERVER(server);
    X11WindowFixture fixture(server.displayName());
    ASSERT_TRUE(fixture.isConnected());
    fixture.setRootBackground(kBlue);
    X11WindowFixture::Managed pinned;
    pinned.states = {u"_NET_WM_STATE_ABOVE"_s, u"_NET_WM_STATE_STICKY"_s, u"_NET_WM_STATE_SKIP_TASKBAR"_s};
    pinned.allDesktops = true;
    const uint32_t pin = fixture.showManaged(QRect(300, 300, 200, 200), kRed, u"Our pin"_s, pinned);
    const uint32_t plain = fixture.showManaged(QRect(900, 300, 200, 200), kGreen, u"Our panel"_s);
    const QRect pinClient = fixture.rootGeometry(pin);
    // Openbox keeps stickiness as the desktop "all" (0xFFFFFFFF), not as a state.
    const auto hasPinState = [&] {
        const QStringList states = fixture.windowStates(pin);
        return states.contains(u"_NET_WM_STATE_ABOVE"_s) && states.contains(u"_NET_WM_STATE_SKIP_TASKBAR"_s)
            && fixture.windowDesktop(pin) == 0xFFFFFFFFu;
    };
    ASSERT_TRUE(X11WindowFixture::waitUntil(hasPinState)) << fixture.windowStates(pin).join(u' ').toStdString() << " desktop "
                                                          << fixture.windowDesktop(pin).value_or(0);

    XcbScreenCapture capture(on(server));
    GrabOptions ours;
    ours.hiddenProcess = int32_t(getpid());
    for (int grab = 0; grab < 2; ++grab) {
        SCOPED_TRACE(grab);
        auto image = capture.grabDisplays({}, ours);
        ASSERT_TRUE(image) << image.error().detail.toStdString();
        EXPECT_EQ(image->front().image.pixelColor(pinClient.center()), kBlue) << "the pin was hidden";
        ASSERT_TRUE(X11WindowFixture::waitUntil([&] { return fixture.isViewable(pin) && fixture.isViewable(plain); }));
        EXPECT_TRUE(hasPinState()) << fixture.windowStates(pin).join(u' ').toStdString() << " desktop "
                                   << fixture.windowDesktop(pin).value_or(0);
        EXPECT_FALSE(fixture.windowStates(plain).contains(u"_NET_WM_STATE_ABOVE"_s));
    }

    // A window opened and activated afterwards stays below the pin.
    const uint32_t later = fixture.showManaged(QRect(250, 250, 400, 400), kYellow, u"Opened after"_s);
    ASSERT_TRUE(fixture.activate(later));
    ASSERT_TRUE(X11WindowFixture::waitUntil([&] {
        const auto list = capture.windows({});
        return indexOf(list, pin) >= 0 && indexOf(list, later) >= 0;
    }));
    const auto list = capture.windows({});
    EXPECT_LT(indexOf(list, pin), indexOf(list, later)) << "front to back: the pin is in front";
    auto over = capture.grabArea(QRect(pinClient.center(), QSize(1, 1)), {});
    ASSERT_TRUE(over);
    EXPECT_EQ(over->pixelColor(0, 0), kRed);
}

TEST(XcbScreenCaptureX11, PermissionIsAWorkingConnection)
{
    DZ_PRIVATE_SERVER(server, PrivateXServer::Options{false});
    EXPECT_TRUE(XcbScreenCapturePermission(server.displayName()).preflight());
    EXPECT_TRUE(XcbScreenCapturePermission(server.displayName()).request());
    EXPECT_FALSE(XcbScreenCapturePermission(u":4242"_s).preflight());

    // Without a display every service answers plainly instead of failing hard.
    const ScreenCaptureServices services = ScreenCaptureServices::create(u":4242"_s);
    EXPECT_EQ(services.topology->currentTopology().error().code, ScreenGrabErrorCode::displayUnavailable);
    EXPECT_EQ(services.grabber->grabDisplays({}, {}).error().code, ScreenGrabErrorCode::displayUnavailable);
    EXPECT_FALSE(services.grabber->canGrabWindowsAlone());
    EXPECT_TRUE(services.windows->windows({}).empty());
    EXPECT_FALSE(services.windows->activeWindow());
    EXPECT_FALSE(services.permission->preflight());
}

#undef DZ_PRIVATE_SERVER

#include "Features/Annotate/Services/AnnotateShortcutManager.h"
#include "Features/Recording/Overlays/RecordingAnnotationOverlayWindow.h"
#include "Features/Recording/Toolbar/RecordingAnnotationToolbarWindow.h"
#include "Features/Recording/Models/RecordingAnnotationState.h"
#include "Features/Recording/RecordingAnnotationShortcutConfig.h"
#include "Platform/Core/Clock.h"
#include "Platform/CompositorStatus.h"
#include "Platform/Core/UserDefaults.h"
#include "Platform/X11/WindowStacking.h"
#include "Platform/X11/XcbGlobalInputMonitor.h"
#include "Shared/Extensions/ScreenUtility.h"

#include "support/BlackArea.h"
#include "support/ChildTestSession.h"
#include "support/PrivateXServer.h"
#include "support/Session.h"
#include "support/X11WindowFixture.h"
#include "support/XTestInput.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kLiveDrawingChildVariable = "DZ_LIVE_DRAWING_CHILD";
constexpr uint8_t kLiveDrawingXKeyShift = 50, kLiveDrawingXKeyP = 33;  // X keycodes of Xvfb's US keyboard
// The recorded area in Qt's coordinates of the 1920 x 1080 private screen, and in bottom-left points.
const QRect kLiveDrawingArea(300, 250, 400, 300);
const QRectF kLiveDrawingAreaBottomLeft(300, 1080 - 550, 400, 300);
const QColor kLiveDrawingDesktop(230, 200, 40);

// A window of the test's own below the overlay that counts the presses it gets.
class LiveDrawingCountingWindow : public QWidget {
public:
    explicit LiveDrawingCountingWindow(QRect frame)
    {
        setWindowFlags(Qt::FramelessWindowHint);
        setGeometry(frame);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, kLiveDrawingDesktop);
        setPalette(p);
    }
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

bool isLiveDrawingWindowExposed(QWidget& w)
{
    return w.isVisible() && w.windowHandle() && w.windowHandle()->isExposed();
}

// Where the X server has the window now.
QRect liveDrawingServerGeometry(QWidget& w)
{
    X11WindowFixture server(qEnvironmentVariable("DISPLAY"));
    return server.rootGeometry(static_cast<uint32_t>(w.winId()));
}

struct LiveDrawingSession {
    UserDefaults defaults{QString()};
    AnnotateShortcutManager shortcuts{defaults};
    RecordingAnnotationShortcutConfig config{defaults};
    RecordingAnnotationState state{{.clock = Clock::system(), .shortcuts = shortcuts}};
    bool compositing = CompositorStatus::makeForApplication()->isCompositing();
    std::shared_ptr<GlobalInputMonitor> input;
    std::unique_ptr<RecordingAnnotationOverlayWindow> overlay;

    explicit LiveDrawingSession(std::shared_ptr<GlobalInputMonitor> monitor = nullptr) : input(std::move(monitor))
    {
        overlay = std::make_unique<RecordingAnnotationOverlayWindow>(
            kLiveDrawingAreaBottomLeft, state,
            RecordingAnnotationOverlayWindow::Dependencies{
                .shortcutConfig = config, .input = input, .compositing = compositing, .screenPicture = &ScreenUtility::picture});
    }
    void draw(AnnotationType type, QRectF bounds)
    {
        state.appendAnnotation(AnnotationItem(QUuid::createUuid(), std::move(type), bounds,
                                              AnnotationProperties{.strokeColor = QColor(220, 30, 30), .strokeWidth = 6}),
                               AnnotationToolType::rectangle);
    }
};

// The pointer reaches the window below while the selection tool is chosen, and the canvas while a
// drawing tool is.
QString checkLiveDrawingClicks(XTestInput& x)
{
    LiveDrawingCountingWindow below(kLiveDrawingArea.adjusted(-100, -100, 100, 100));
    below.show();
    LiveDrawingSession session;
    session.overlay->show();
    if (!ChildTestSession::waitFor([&] { return isLiveDrawingWindowExposed(below) && isLiveDrawingWindowExposed(*session.overlay); }, 5000))
        return u"never shown"_s;
    X11WindowFixture server(qEnvironmentVariable("DISPLAY"));
    const uint32_t frame = WindowStacking::topLevelFrame(*session.overlay->windowHandle());
    const QPoint centre = kLiveDrawingArea.center();
    if (!ChildTestSession::waitFor([&] { return server.topLevelAt(centre) != frame; }, 5000))
        return u"the overlay takes the pointer with the selection tool"_s;
    x.move(centre);
    x.button(1, true);
    x.button(1, false);
    if (!ChildTestSession::waitFor([&] { return below.presses == 1; }, 5000))
        return u"the click never reached the window below"_s;

    session.state.setAnnotationEnabled(true);
    session.state.setSelectedTool(AnnotationToolType::pencil);
    // Without a compositing manager an invisible window of the overlay's takes the presses.
    const auto takenByOverlay = [&] {
        const uint32_t taker = server.topLevelAt(centre);
        return taker == frame || (taker != 0 && taker == session.overlay->pointerCatchWindowID());
    };
    if (!ChildTestSession::waitFor(takenByOverlay, 5000))
        return u"the overlay does not take the pointer with the pencil"_s;
    x.drag(centre - QPoint(80, 60), centre + QPoint(60, 40), 10);
    if (!ChildTestSession::waitFor([&] { return session.state.annotations().size() == 1; }, 5000))
        return u"the stroke was not drawn"_s;
    if (below.presses != 1)
        return u"the stroke's press also reached below"_s;
    const auto* path = session.state.annotations()[0].item.type.as<AnnotationType::Path>();
    // The stroke's start in the canvas's y-up points.
    const QPoint start = centre - QPoint(80, 60) - kLiveDrawingArea.topLeft();
    if (!path || path->points.first() != QPointF(start.x(), kLiveDrawingArea.height() - start.y()))
        return u"the stroke starts at %1,%2"_s.arg(path ? path->points.first().x() : -1).arg(path ? path->points.first().y() : -1);

    session.state.setAnnotationEnabled(false);
    if (!ChildTestSession::waitFor([&] { return !takenByOverlay(); }, 5000))
        return u"switched off, the overlay still takes the pointer"_s;
    x.move(centre + QPoint(100, 0));
    x.button(1, true);
    x.button(1, false);
    if (!ChildTestSession::waitFor([&] { return below.presses == 2; }, 5000))
        return u"the click after switching off never reached below"_s;
    return {};
}

// The drawings show on the screen and nothing else of the window does: no black area, with or
// without a compositing manager, with either tool.
QString checkLiveDrawingShape()
{
    const QString display = qEnvironmentVariable("DISPLAY");
    // A compositing manager paints the root itself: the desktop is a window of ours.
    LiveDrawingCountingWindow desktop(kLiveDrawingArea.adjusted(-50, -50, 50, 50));
    desktop.show();
    if (!ChildTestSession::waitFor([&] { return isLiveDrawingWindowExposed(desktop); }, 5000))
        return u"the desktop never showed"_s;
    LiveDrawingSession session;
    session.draw(AnnotationType::rectangle(), {40, 40, 200, 150});
    session.draw(AnnotationType::highlight({{40, 260}, {360, 260}}), {40, 260, 320, 0});
    session.overlay->show();
    if (!ChildTestSession::waitFor([&] { return isLiveDrawingWindowExposed(*session.overlay); }, 5000))
        return u"never shown"_s;
    const QPoint strokePixel = kLiveDrawingArea.topLeft() + QPoint(40, 300 - 100);
    const QPoint insidePixel = kLiveDrawingArea.topLeft() + QPoint(140, 300 - 100);
    for (const AnnotationToolType tool : {AnnotationToolType::selection, AnnotationToolType::line, AnnotationToolType::selection}) {
        session.state.setSelectedTool(tool);
        const bool drawing = tool != AnnotationToolType::selection;
        if (!ChildTestSession::waitFor([&] { return session.overlay->takesPointer() == drawing; }, 5000))
            return u"the tool never reached the window"_s;
        // The compositing manager paints a little after the server has the windows: wait for the
        // rectangle and the desktop inside it; what stays wrong is reported.
        QImage pixels;
        QColor stroke, inside, highlight;
        const auto isDesktop = [](const QColor& c) {
            return std::abs(c.red() - kLiveDrawingDesktop.red()) <= 8 && std::abs(c.blue() - kLiveDrawingDesktop.blue()) <= 8;
        };
        const bool settled = ChildTestSession::waitFor(
            [&] {
                pixels = BlackArea::rootPixelsAfterPaints(display, kLiveDrawingArea);
                stroke = pixels.pixelColor(strokePixel - kLiveDrawingArea.topLeft());
                inside = pixels.pixelColor(insidePixel - kLiveDrawingArea.topLeft());
                // The highlighter lets the desktop through.
                highlight = pixels.pixelColor(QPoint(200, 300 - 260));
                return stroke.red() > 180 && stroke.green() < 90 && isDesktop(inside) && highlight.green() >= 80;
            },
            5000);
        if (const double black = BlackArea::share(pixels); black > 0)
            return u"%1 of the area is black (%2)"_s.arg(black).arg(toRaw(tool).toString());
        if (!settled)
            return u"with %1: the rectangle shows %2, inside it %3, the highlighter %4"_s.arg(
                toRaw(tool).toString(), stroke.name(), inside.name(), highlight.name());
    }
    return {};
}

// With a drawing tool chosen and a stroke drawn, the root (what a recording grabs) shows the stroke
// and, around it, the live screen below: a window there that changes colour is seen changing.
QString checkLiveDrawingStaysLive(XTestInput& x)
{
    const QString display = qEnvironmentVariable("DISPLAY");
    LiveDrawingCountingWindow below(kLiveDrawingArea.adjusted(-50, -50, 50, 50));
    below.show();
    if (!ChildTestSession::waitFor([&] { return isLiveDrawingWindowExposed(below); }, 5000))
        return u"the window below never showed"_s;
    LiveDrawingSession session;
    // As the recording session makes it.
    session.overlay = std::make_unique<RecordingAnnotationOverlayWindow>(kLiveDrawingAreaBottomLeft, session.state,
                                                                         RecordingAnnotationOverlayWindow::defaultDependencies());
    if (session.overlay->surface() != RecordingAnnotationOverlaySurface::shaped)
        return u"the overlay is not shaped"_s;
    session.overlay->orderFrontRegardless();
    if (!ChildTestSession::waitFor([&] { return isLiveDrawingWindowExposed(*session.overlay); }, 5000))
        return u"never shown"_s;
    session.state.setAnnotationEnabled(true);
    session.state.setStrokeColor(QColor(220, 30, 30));
    session.state.setStrokeWidth(8);
    session.state.setSelectedTool(AnnotationToolType::pencil);
    if (!ChildTestSession::waitFor([&] { return session.overlay->takesPointer(); }, 5000))
        return u"the pencil never reached the window"_s;
    const QPoint centre = kLiveDrawingArea.center();
    x.drag(centre - QPoint(120, 0), centre + QPoint(120, 0), 12);
    if (!ChildTestSession::waitFor([&] { return session.state.annotations().size() == 1; }, 5000))
        return u"the stroke was not drawn"_s;

    const QPoint strokePixel = centre - kLiveDrawingArea.topLeft();
    const QPoint besidePixel = strokePixel + QPoint(0, 80);
    const auto near = [](const QColor& c, const QColor& wanted) {
        return std::abs(c.red() - wanted.red()) <= 8 && std::abs(c.green() - wanted.green()) <= 8
               && std::abs(c.blue() - wanted.blue()) <= 8;
    };
    QColor stroke, beside;
    const auto shows = [&](const QColor& desktop) {
        return ChildTestSession::waitFor(
            [&] {
                const QImage pixels = BlackArea::rootPixelsAfterPaints(display, kLiveDrawingArea);
                stroke = pixels.pixelColor(strokePixel);
                beside = pixels.pixelColor(besidePixel);
                return near(stroke, QColor(220, 30, 30)) && near(beside, desktop);
            },
            5000);
    };
    if (!shows(kLiveDrawingDesktop))
        return u"the stroke shows %1, beside it %2"_s.arg(stroke.name(), beside.name());
    for (const QColor changed : {QColor(40, 90, 210), QColor(30, 170, 90)}) {
        QPalette p = below.palette();
        p.setColor(QPalette::Window, changed);
        below.setPalette(p);
        below.update();
        if (!shows(changed))
            return u"below turned %1: the stroke shows %2, beside it %3"_s.arg(changed.name(), stroke.name(), beside.name());
    }
    return {};
}

// Holding Shift makes the tool keys live, for keys typed anywhere.
QString checkLiveDrawingHold(XTestInput& x)
{
    LiveDrawingSession session(std::make_shared<XcbGlobalInputMonitor>(QString()));
    session.state.setAnnotationEnabled(true);
    session.overlay->show();
    if (!ChildTestSession::waitFor([&] { return isLiveDrawingWindowExposed(*session.overlay); }, 5000))
        return u"never shown"_s;
    x.keyState(kLiveDrawingXKeyShift, true);
    if (!ChildTestSession::waitFor([&] { return session.state.isShortcutModeActive(); }, 5000))
        return u"holding Shift never made the keys live"_s;
    x.key(kLiveDrawingXKeyP);
    if (!ChildTestSession::waitFor([&] { return session.state.selectedTool() == AnnotationToolType::pencil; }, 5000))
        return u"Shift+P did not choose the pencil"_s;
    x.keyState(kLiveDrawingXKeyShift, false);
    if (!ChildTestSession::waitFor([&] { return !session.state.isShortcutModeActive(); }, 5000))
        return u"releasing Shift left the keys live"_s;
    return {};
}

// The palette sits over the bar's annotate button and shows no black band around its body.
QString checkLiveDrawingPalette()
{
    const QString display = qEnvironmentVariable("DISPLAY");
    LiveDrawingCountingWindow desktop(QRect(300, 600, 1000, 400));
    desktop.show();
    if (!ChildTestSession::waitFor([&] { return isLiveDrawingWindowExposed(desktop); }, 5000))
        return u"the desktop never showed"_s;
    LiveDrawingSession session;
    QWidget bar(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    bar.setGeometry(600, 900, 332, 72);
    bar.show();
    RecordingAnnotationToolbarWindow palette(
        session.state, {.shortcutManager = session.shortcuts, .colorScheme = ColorScheme::light, .compositing = session.compositing});
    palette.setAnchor(&bar, 100);
    if (!ChildTestSession::waitFor([&] { return isLiveDrawingWindowExposed(bar) && liveDrawingServerGeometry(bar).topLeft() == QPoint(600, 900); }, 5000))
        return u"the bar never showed where it was put"_s;
    session.state.setAnnotationEnabled(true);
    if (!ChildTestSession::waitFor([&] { return isLiveDrawingWindowExposed(palette); }, 5000))
        return u"the palette never showed"_s;
    const int expectedX = qRound(600 + 16 + 100 - palette.width() / 2.0);
    const int expectedBottom = 900 + 16 - 6;
    QRect placed;
    if (!ChildTestSession::waitFor(
            [&] {
                placed = liveDrawingServerGeometry(palette);
                return placed.x() == expectedX && placed.y() + placed.height() == expectedBottom;
            },
            5000))
        return u"the palette is at %1,%2 %3x%4, not over the button"_s.arg(placed.x()).arg(placed.y()).arg(placed.width()).arg(
            placed.height());
    // The compositing manager paints a little after the server has the window: wait for the body.
    QImage pixels;
    const auto isDesktop = [](const QColor& c) {
        return std::abs(c.red() - kLiveDrawingDesktop.red()) <= 8 && std::abs(c.blue() - kLiveDrawingDesktop.blue()) <= 8;
    };
    const bool painted = ChildTestSession::waitFor(
        [&] {
            pixels = BlackArea::rootPixelsAfterPaints(display, placed);
            return !pixels.isNull() && !isDesktop(pixels.pixelColor(pixels.width() / 2, 4))
                   && isDesktop(pixels.pixelColor(QPoint(4, placed.height() - 3)));
        },
        5000);
    // Dark glyphs aside: a black band would be a sixth of the window.
    if (const double black = BlackArea::share(pixels); black > 0.01)
        return u"%1 of the palette is black"_s.arg(black);
    // The arrow band beside the arrow shows the desktop.
    if (!painted)
        return u"the arrow band shows %1, the body %2"_s.arg(pixels.pixelColor(QPoint(4, placed.height() - 3)).name(),
                                                             pixels.pixelColor(pixels.width() / 2, 4).name());

    bar.move(650, 880);
    if (!ChildTestSession::waitFor([&] { return liveDrawingServerGeometry(palette).x() == expectedX + 50; }, 5000))
        return u"the palette did not follow the bar"_s;
    session.state.setAnnotationEnabled(false);
    if (!ChildTestSession::waitFor([&] { return !palette.isVisible(); }, 5000))
        return u"the palette stayed"_s;
    return {};
}

}  // namespace

TEST(RecordingAnnotationOverlayChild, RunsEachCase)
{
    const QStringList cases = ChildTestSession::entries(kLiveDrawingChildVariable);
    if (cases.isEmpty())
        GTEST_SKIP() << "runs only as the child of the live drawing tests";
    XTestInput x(qEnvironmentVariable("DISPLAY"));
    for (int i = 0; i < cases.size(); ++i) {
        const QString& name = cases[i];
        QString failure;
        if (name == u"clicks")
            failure = checkLiveDrawingClicks(x);
        else if (name == u"shape")
            failure = checkLiveDrawingShape();
        else if (name == u"hold")
            failure = checkLiveDrawingHold(x);
        else if (name == u"palette")
            failure = checkLiveDrawingPalette();
        else if (name == u"live")
            failure = checkLiveDrawingStaysLive(x);
        else
            failure = u"unknown case"_s;
        ChildTestSession::say(u"RESULT %1 %2"_s.arg(i).arg(failure.isEmpty() ? u"ok"_s : u"failed: "_s + failure));
    }
}

TEST(RecordingAnnotationOverlayX11, WithoutACompositingManager)
{
    DZ_REQUIRE_X11();
    PrivateXServer server;
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
    const QStringList cases{u"clicks"_s, u"shape"_s, u"hold"_s, u"palette"_s, u"live"_s};
    ChildTestSession child(server, {kLiveDrawingChildVariable, cases, u"RecordingAnnotationOverlayChild.*"_s, true});
    for (int i = 0; i < cases.size(); ++i)
        EXPECT_EQ(child.await(u"RESULT"_s, i, 30000), u"ok"_s) << cases[i].toStdString();
    EXPECT_TRUE(child.finishedCleanly());
}

TEST(RecordingAnnotationOverlayX11, UnderACompositingManager)
{
    DZ_REQUIRE_X11();
    PrivateXServer server;
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
    ASSERT_TRUE(server.startCompositor());
    const QStringList cases{u"clicks"_s, u"shape"_s, u"palette"_s};
    ChildTestSession child(server, {kLiveDrawingChildVariable, cases, u"RecordingAnnotationOverlayChild.*"_s, true});
    for (int i = 0; i < cases.size(); ++i)
        EXPECT_EQ(child.await(u"RESULT"_s, i, 30000), u"ok"_s) << cases[i].toStdString();
    EXPECT_TRUE(child.finishedCleanly());
}

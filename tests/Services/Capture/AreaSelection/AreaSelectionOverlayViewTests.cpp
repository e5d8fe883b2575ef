#include "Services/Capture/AreaSelection/AreaSelectionOverlayView.h"

#include "Platform/CompositorStatus.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/AreaSelection/AreaSelectionKeyEvent.h"
#include "Services/Capture/AreaSelection/AreaSelectionMagnifier.h"
#include "Services/Capture/AreaSelection/AreaSelectionOverlayGeometry.h"
#include "Services/Capture/AreaSelection/AreaSelectionOverlayHooks.h"
#include "Services/Capture/AreaSelection/AreaSelectionWindow.h"
#include "Services/Capture/FrozenAreaCaptureSession.h"
#include "Services/Capture/SmartElement/SmartElementQueryService.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "support/ScriptedAccessibilityFinder.h"
#include "support/SyntheticTopologies.h"
#include "support/TestLogger.h"

#include <algorithm>
#include <QCursor>
#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Mode = AreaSelectionInteractionMode;
namespace Geo = AreaSelectionOverlayGeometry;

namespace {

QString point(const QPointF& p)
{
    return u"%1,%2"_s.arg(p.x()).arg(p.y());
}

// Everything a window reports, in order, as text.
struct RecordingDelegate : AreaSelectionWindowDelegate {
    QStringList events;
    bool handlesKeys = true;

    void areaSelectionWindowDidSelectRect(AreaSelectionWindow&, const QRectF& r) override
    {
        events << u"rect %1,%2 %3x%4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
    void areaSelectionWindowDidSelectWindow(AreaSelectionWindow&, const WindowCaptureTarget& t) override
    {
        events << u"window %1"_s.arg(t.windowID);
    }
    void areaSelectionWindowDidCancel(AreaSelectionWindow&) override { events << u"cancel"_s; }
    bool areaSelectionWindowDidReceiveKeyEvent(AreaSelectionWindow&, const AreaSelectionKeyEvent& e) override
    {
        events << u"key %1"_s.arg(e.keyCode);
        return handlesKeys;
    }
    void areaSelectionWindowDidRequestDisplayActivation(AreaSelectionWindow&) override {}
    void areaSelectionWindowDidRequestImmediateManualSelection(AreaSelectionWindow&) override { events << u"immediate"_s; }
    void areaSelectionWindowManualSelectionBeganAt(AreaSelectionWindow&, const QPointF& p) override { events << u"began "_s + point(p); }
    void areaSelectionWindowManualSelectionChangedTo(AreaSelectionWindow&, const QPointF& p) override { events << u"changed "_s + point(p); }
    void areaSelectionWindowManualSelectionEndedAt(AreaSelectionWindow&, const QPointF& p) override { events << u"ended "_s + point(p); }
};

struct FakeMagnifier : AreaSelectionOverlayMagnifier {
    double currentZoom = 1;
    int copies = 0;
    double zoom() const override { return currentZoom; }
    void setZoom(double z) override { currentZoom = z; }
    void resetZoom(bool showByDefault) override { currentZoom = showByDefault ? 7 : 1; }
    void setShowsColorPanel(bool) override {}
    void setShowsCoordinates(bool) override {}
    void setReverseZoomDirection(bool) override {}
    void update(const QPointF&, const QRectF&, const QImage&, double, AreaSelectionOverlayView&) override {}
    void paint(QPainter&) const override {}
    void removeLayers() override {}
    bool copyColorToClipboard() override { return ++copies, true; }
    // A Command-scroll sets this zoom, when there is one.
    std::optional<double> zoomAfterScroll;
    bool handleScroll(double, bool) override
    {
        if (!zoomAfterScroll || *zoomAfterScroll == currentZoom)
            return false;
        currentZoom = *zoomAfterScroll;
        return true;
    }
};

WindowSelectionCandidate candidateAt(uint32_t id, const QRectF& frame)
{
    WindowSelectionCandidate c;
    c.target.windowID = id;
    c.target.frame = frame;
    return c;
}

// An overlay window at a frame of its own (bottom-left global points), shown, with the pointer on it.
class OverlayFixture : public testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<AreaSelectionWindow>(QGuiApplication::primaryScreen(), true, environment());
        window->setSelectionDelegate(&delegate);
    }
    void TearDown() override
    {
        // Presses are logged: the entries are written before the logger goes.
        log->flush(std::chrono::seconds(5));
    }

    AreaSelectionOverlayEnvironment environment()
    {
        return {defaults, log, {}, nullptr, [this] { return pointerNow; }};
    }

    AreaSelectionOverlayView& view() { return window->overlayView(); }

    // A session on this window: shown, reset, with the pointer at the view point.
    void start(const QRectF& frame, const QPointF& pointer, bool windowPicking = false)
    {
        window->setFrame(frame);
        window->orderFrontRegardless();
        movePointer(pointer);
        view().setAllowsApplicationWindowSelection(windowPicking);
        if (windowPicking)
            view().setWindowSelectionSnapshot(
                WindowSelectionSnapshot{{candidateAt(7, QRectF(frame.x() + 100, frame.y() + 100, 400, 300))}});
        view().setInteractionMode(Mode::manualRegion, false);
        view().setSelectionEnabled(true);
        view().resetSelection();
    }

    void movePointer(const QPointF& viewPoint)
    {
        const QRectF qt = AreaSelectionWindow::qtGeometryFromBottomLeft(QRectF(window->convertToScreenPoint(viewPoint), QSizeF()));
        QCursor::setPos(qt.topLeft().toPoint());
    }

    // The settings the overlays read and their log, of this test alone.
    UserDefaults defaults{QString()};
    TestLogger log;
    // Where the platform says the pointer is, to the pixel (Qt's global coordinates); none: it does not say.
    std::optional<QPointF> pointerNow;
    RecordingDelegate delegate;
    std::unique_ptr<AreaSelectionWindow> window;
};

}  // namespace

TEST_F(OverlayFixture, ADragReportsGlobalPointsOfItsDisplay)
{
    // A display to the right of the main one: every view point arrives shifted by its origin.
    start(QRectF(1920, 0, 800, 600), QPointF(10, 20));
    view().handlePrimaryMouseDown(QPointF(10, 20));
    view().handlePrimaryMouseDragged(QPointF(110, 70));
    view().handlePrimaryMouseUp(QPointF(210, 120));
    EXPECT_EQ(delegate.events, (QStringList{u"began 1930,20"_s, u"changed 2030,70"_s, u"ended 2130,120"_s}));
    EXPECT_FALSE(view().isSelecting());

    delegate.events.clear();
    window->overlayViewDidSelectRect(view(), QRectF(5, 6, 70, 80));
    EXPECT_EQ(delegate.events, QStringList{u"rect 1925,6 70x80"_s}) << "width and height unchanged";
}

// At a scale such as 2 a pixel lies between two points, and Qt hands its events at whole ones:
// a drag keeps the pixels of the pointer where the platform says it is, while the event's
// position is that place rounded; otherwise (the pointer has gone on, or nothing says) the
// event's own position.
TEST_F(OverlayFixture, ADragByEventsKeepsThePixelsBetweenWholePoints)
{
    const struct {
        const char* name;
        bool platformSays;
        QPointF offset;  // of the pointer now from where each event happened, in widget points
        QStringList events;
    } cases[] = {
        {"to the pixel", true, {}, {u"began 100.5,400.5"_s, u"changed 180.5,360"_s, u"ended 251,299.5"_s}},
        {"gone on", true, {3, 0}, {u"began 101,400"_s, u"changed 181,360"_s, u"ended 251,299"_s}},
        {"nothing says", false, {}, {u"began 101,400"_s, u"changed 181,360"_s, u"ended 251,299"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start(QRectF(0, 0, 800, 600), QPointF(100, 400));
        delegate.events.clear();
        const auto send = [&](QEvent::Type type, const QPointF& exact, Qt::MouseButtons buttons) {
            const QPointF rounded = exact.toPoint();
            if (c.platformSays)
                pointerNow = view().mapToGlobal(exact + c.offset);
            QMouseEvent event(type, rounded, rounded, view().mapToGlobal(rounded), Qt::LeftButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(&view(), &event);
        };
        send(QEvent::MouseButtonPress, QPointF(100.5, 199.5), Qt::LeftButton);
        send(QEvent::MouseMove, QPointF(180.5, 240), Qt::LeftButton);
        send(QEvent::MouseButtonRelease, QPointF(251, 300.5), Qt::NoButton);
        EXPECT_EQ(delegate.events, c.events);
        pointerNow.reset();
    }
}

TEST_F(OverlayFixture, APressOverAHoveredWindowPicksItUnlessItMovesFourPoints)
{
    const struct {
        QPointF release;
        QStringList events;
        const char* what;
    } cases[] = {
        {{203, 200}, {u"window 7"_s}, "3 points: a click on the window"},
        {{204, 200}, {u"began 200,200"_s, u"changed 204,200"_s, u"ended 204,200"_s}, "4 points: a drag from the press point"},
    };
    for (const auto& c : cases) {
        start(QRectF(0, 0, 800, 600), QPointF(200, 200), true);
        view().handlePrimaryMouseMoved(QPointF(200, 200));
        ASSERT_TRUE(view().hoveredWindowCandidate()) << "the window under the pointer is hovered";
        EXPECT_FALSE(view().layers().selectionBorderHidden) << "and highlighted";
        delegate.events.clear();
        view().handlePrimaryMouseDown(QPointF(200, 200));
        view().handlePrimaryMouseDragged(c.release);
        view().handlePrimaryMouseUp(c.release);
        EXPECT_EQ(delegate.events, c.events) << c.what;
    }
}

TEST_F(OverlayFixture, WindowPickingNeverDragsAndPicksTheWindowUnderTheRelease)
{
    start(QRectF(0, 0, 800, 600), QPointF(50, 50), true);
    view().setInteractionMode(Mode::applicationWindow, true);
    view().handlePrimaryMouseDown(QPointF(50, 50));
    view().handlePrimaryMouseDragged(QPointF(150, 150));
    EXPECT_FALSE(view().isSelecting());
    view().handlePrimaryMouseUp(QPointF(300, 300));
    EXPECT_EQ(delegate.events, QStringList{u"window 7"_s});

    delegate.events.clear();
    view().handlePrimaryMouseDown(QPointF(700, 500));
    view().handlePrimaryMouseUp(QPointF(700, 500));
    EXPECT_TRUE(delegate.events.isEmpty()) << "no window there";
}

TEST_F(OverlayFixture, APressOnADisabledDisplayIsReplayedOnceItIsEnabled)
{
    start(QRectF(0, 0, 800, 600), QPointF(40, 40));
    view().setSelectionEnabled(false);
    view().handlePrimaryMouseDown(QPointF(40, 40));
    view().handlePrimaryMouseDragged(QPointF(90, 60));
    EXPECT_EQ(delegate.events, QStringList{u"immediate"_s});
    EXPECT_FALSE(view().isSelecting());

    view().setSelectionEnabled(true);
    movePointer(QPointF(90, 60));
    view().handlePrimaryMouseDragged(QPointF(90, 60));
    delegate.events.clear();
    view().activatePendingSelectionIfNeeded();
    EXPECT_EQ(delegate.events, (QStringList{u"began 40,40"_s, u"changed 90,60"_s}));
    EXPECT_TRUE(view().isSelecting());

    // A release while disabled drops the pending press.
    view().setSelectionEnabled(false);
    view().handlePrimaryMouseDown(QPointF(10, 10));
    view().handlePrimaryMouseUp(QPointF(10, 10));
    view().setSelectionEnabled(true);
    delegate.events.clear();
    view().activatePendingSelectionIfNeeded();
    EXPECT_TRUE(delegate.events.isEmpty());
}

// The program's quit closes every window first; an open overlay must not hold it up.
TEST_F(OverlayFixture, TheProgramsQuitClosesIt)
{
    start(QRectF(0, 0, 800, 600), QPointF(100, 100));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QApplication::closeAllWindows();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(OverlayFixture, TheRightButtonCancelsFromEveryState)
{
    const struct {
        const char* state;
        std::function<void(AreaSelectionOverlayView&)> enter;
    } states[] = {
        {"hover", [](AreaSelectionOverlayView& v) { v.handlePrimaryMouseMoved(QPointF(600, 500)); }},
        {"selecting", [](AreaSelectionOverlayView& v) { v.handlePrimaryMouseDown(QPointF(600, 500)); v.handlePrimaryMouseDragged(QPointF(650, 550)); }},
        {"pending window pick", [](AreaSelectionOverlayView& v) { v.handlePrimaryMouseMoved(QPointF(200, 200)); v.handlePrimaryMouseDown(QPointF(200, 200)); }},
        {"window picking", [](AreaSelectionOverlayView& v) { v.setInteractionMode(Mode::applicationWindow, true); }},
        {"pending press", [](AreaSelectionOverlayView& v) { v.setSelectionEnabled(false); v.handlePrimaryMouseDown(QPointF(5, 5)); }},
    };
    for (const auto& s : states) {
        start(QRectF(0, 0, 800, 600), QPointF(600, 500), true);
        s.enter(view());
        delegate.events.clear();
        QTest::mouseClick(&view(), Qt::RightButton, {}, QPoint(300, 300));
        EXPECT_EQ(delegate.events, QStringList{u"cancel"_s}) << s.state;
    }
}

TEST_F(OverlayFixture, LivePassthroughIgnoresQtEventsAndFollowsTheTap)
{
    start(QRectF(0, 0, 800, 600), QPointF(100, 100));
    window->setLivePassthroughInputEnabled(true);
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowTransparentForInput));
    EXPECT_TRUE(view().layers().dimHidden);
    QTest::mousePress(&view(), Qt::LeftButton, {}, QPoint(100, 500));
    QTest::mouseClick(&view(), Qt::RightButton, {}, QPoint(100, 500));
    // Let go again: Qt keeps a button pressed here down for the tests after this one.
    QTest::mouseRelease(&view(), Qt::LeftButton, {}, QPoint(100, 500));
    EXPECT_TRUE(delegate.events.isEmpty());

    view().handleLivePassthroughMouseDown(QPointF(100, 100));
    view().handleLivePassthroughMouseDragged(QPointF(300, 200));
    view().handleLivePassthroughMouseUp(QPointF(300, 200));
    EXPECT_EQ(delegate.events, (QStringList{u"began 100,100"_s, u"changed 300,200"_s, u"ended 300,200"_s}));
    EXPECT_TRUE(view().hasLivePassthroughPointerPosition());
    EXPECT_EQ(view().currentLocalMousePoint(), QPointF(300, 200)) << "the tap's position, not the system pointer";

    window->setLivePassthroughInputEnabled(false);
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowTransparentForInput));
    EXPECT_FALSE(view().layers().dimHidden);
    EXPECT_TRUE(view().layers().cursorProxyHidden);
    EXPECT_FALSE(view().hasLivePassthroughPointerPosition());
    delegate.events.clear();
    view().handleLivePassthroughMouseDown(QPointF(10, 10));
    EXPECT_TRUE(delegate.events.isEmpty()) << "the tap entries do nothing without pass-through";
}

TEST_F(OverlayFixture, KeysGoToTheControllerAndTheCKeyToTheMagnifier)
{
    start(QRectF(0, 0, 800, 600), QPointF(100, 100));
    QTest::keyClick(&view(), Qt::Key_Escape);
    EXPECT_EQ(delegate.events, QStringList{u"key 53"_s});

    auto magnifier = std::make_unique<FakeMagnifier>();
    FakeMagnifier* m = magnifier.get();
    view().setMagnifier(std::move(magnifier));
    const struct {
        uint32_t modifiers;
        bool copies;
    } cases[] = {
        {0, true},
        {AreaSelectionKeyEvent::shiftModifier, true},
        {AreaSelectionKeyEvent::commandModifier, false},
        {AreaSelectionKeyEvent::optionModifier, false},
        {AreaSelectionKeyEvent::controlModifier, false},
    };
    for (const auto& c : cases) {
        const int before = m->copies;
        EXPECT_EQ(view().copyMagnifierColorIfActive(AreaSelectionKeyEvent{AreaSelectionKeyEvent::cKeyCode, c.modifiers}), c.copies) << c.modifiers;
        EXPECT_EQ(m->copies - before, c.copies ? 1 : 0);
    }
    EXPECT_FALSE(view().copyMagnifierColorIfActive(AreaSelectionKeyEvent{0, 0})) << "another key";

    // Without a selection delegate keys count as not handled.
    window->setSelectionDelegate(nullptr);
    EXPECT_FALSE(view().keyEventHandler(AreaSelectionKeyEvent{53, 0}));

    // The delegate is held weakly: once it is gone, reports are dropped.
    {
        RecordingDelegate gone;
        window->setSelectionDelegate(&gone);
        EXPECT_TRUE(view().keyEventHandler(AreaSelectionKeyEvent{53, 0}));
    }
    EXPECT_EQ(window->selectionDelegate(), nullptr);
    EXPECT_FALSE(view().keyEventHandler(AreaSelectionKeyEvent{53, 0}));
    QTest::mouseClick(&view(), Qt::RightButton, {}, QPoint(10, 10));
    view().handlePrimaryMouseDown(QPointF(10, 10));
    EXPECT_TRUE(view().isSelecting()) << "the view's own state still changes";
}

TEST_F(OverlayFixture, ASelectionAcrossTwoDisplaysShowsItsWholeSizeOnlyUnderThePointer)
{
    AreaSelectionWindow other(QGuiApplication::primaryScreen(), true, environment());
    other.setFrame(QRectF(800, 0, 800, 600));
    other.orderFrontRegardless();
    start(QRectF(0, 0, 800, 600), QPointF(700, 100));
    other.overlayView().resetSelection();

    // 1280 x 720 from (200, 0): 600 points on this display, 680 on the other.
    const QRectF selection(200, -120, 1280, 720);
    view().renderManualSelection(selection, QPointF(700, 100));
    other.overlayView().renderManualSelection(selection, QPointF(700, 100));

    const AreaSelectionOverlayLayers& here = view().layers();
    EXPECT_FALSE(here.bubbleHidden);
    EXPECT_EQ(here.bubbleText, u"1280\n720"_s);
    EXPECT_EQ(here.selectionBorderRect, QRectF(200, 0, 600, 600));
    EXPECT_EQ(here.dimMask, std::optional<QRectF>(QRectF(200, 0, 600, 600)));
    EXPECT_TRUE(view().hasVisibleSelectionRect());

    const AreaSelectionOverlayLayers& there = other.overlayView().layers();
    EXPECT_TRUE(there.bubbleHidden) << "no bubble where the pointer is not";
    EXPECT_EQ(there.selectionBorderRect, QRectF(0, 0, 680, 600));

    // Nothing there any more and the pointer elsewhere: the display shows nothing, then ignores requests.
    const QRectF elsewhere(100, 100, 50, 50);
    other.overlayView().renderManualSelection(elsewhere, QPointF(120, 120));
    EXPECT_TRUE(other.overlayView().layers().selectionBorderHidden);
    EXPECT_FALSE(other.overlayView().hasManualSelectionContentOnScreen());
    other.overlayView().updateDimLayerMask(QRectF(1, 1, 2, 2));  // a mark that a render would clear
    other.overlayView().renderManualSelection(elsewhere, QPointF(120, 120));
    EXPECT_EQ(other.overlayView().layers().dimMask, std::optional<QRectF>(QRectF(1, 1, 2, 2))) << "the render gate skipped it";
}

TEST_F(OverlayFixture, TheBubbleShowsCoordinatesUntilASelectionOrTheMagnifierTakesOver)
{
    start(QRectF(0, 0, 800, 600), QPointF(100, 150));
    view().handlePrimaryMouseMoved(QPointF(100, 150));
    EXPECT_FALSE(view().layers().bubbleHidden);
    EXPECT_EQ(view().layers().bubbleText, u"100\n450"_s) << "points from the top-left corner";

    view().renderManualSelection(QRectF(50, 50, 60, 110), QPointF(110, 160));
    EXPECT_EQ(view().layers().bubbleText, u"60\n110"_s);
    view().updateCoordinateIndicator(QPointF(100, 150));
    EXPECT_TRUE(view().layers().bubbleHidden) << "hidden while a selection is visible";

    start(QRectF(0, 0, 800, 600), QPointF(100, 150));
    auto magnifier = std::make_unique<FakeMagnifier>();
    magnifier->currentZoom = 7;
    view().setMagnifier(std::move(magnifier));
    view().handlePrimaryMouseMoved(QPointF(100, 150));
    EXPECT_TRUE(view().layers().bubbleHidden) << "the magnifier shows the coordinates";
}

// Command-scroll brings the loupe in and out: the coordinates go from the bubble to its panel and
// back at once, not at the next move.
TEST_F(OverlayFixture, TheCoordinatesFollowTheLoupeAsTheScrollShowsOrHidesIt)
{
    start(QRectF(0, 0, 800, 600), QPointF(100, 150));
    auto magnifier = std::make_unique<FakeMagnifier>();
    FakeMagnifier* loupe = magnifier.get();
    view().setMagnifier(std::move(magnifier));
    view().handlePrimaryMouseMoved(QPointF(100, 150));
    ASSERT_FALSE(view().layers().bubbleHidden);
    const auto scroll = [&](double zoom) {
        loupe->zoomAfterScroll = zoom;
        QWheelEvent wheel(QPointF(100, 450), view().mapToGlobal(QPointF(100, 450)), {}, QPoint(0, 120), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&view(), &wheel);
    };
    scroll(2);
    EXPECT_TRUE(view().layers().bubbleHidden) << "the loupe's panel shows the coordinates";
    scroll(1);
    EXPECT_FALSE(view().layers().bubbleHidden);
    EXPECT_EQ(view().layers().bubbleText, u"100\n450"_s);

    // A selection's size stays in the bubble whatever the loupe does.
    view().renderManualSelection(QRectF(50, 50, 50, 100), QPointF(100, 150));
    scroll(2);
    EXPECT_FALSE(view().layers().bubbleHidden);
    EXPECT_EQ(view().layers().bubbleText, u"50\n100"_s);
}

// The size bubble lies above the loupe: beside it during a drag, the bubble's text stays readable
// where the two meet.
TEST_F(OverlayFixture, TheSizeBubbleLiesAboveTheLoupe)
{
    start(QRectF(0, 0, 800, 600), QPointF(300, 300));
    auto* loupe = dynamic_cast<AreaSelectionMagnifier*>(view().magnifier());
    ASSERT_TRUE(loupe);
    view().resetMagnifierZoomForNewSession();
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(QColor(120, 200, 140));
    view().applyBackdrop(AreaSelectionBackdrop{1, image, 1, true}, false);
    view().renderManualSelection(QRectF(100, 300, 200, 200), QPointF(300, 300));
    ASSERT_FALSE(view().layers().bubbleHidden);
    ASSERT_TRUE(loupe->isVisible());
    const QRectF container = loupe->containerFrame();
    const QRectF preview(container.x(), container.bottom() - 120, container.width(), 120);  // the top 120 points, y up
    const double h = view().height();
    const QRect meeting =
        Geo::widgetRect(view().layers().bubbleTextFrame, h).intersected(Geo::widgetRect(preview, h)).toAlignedRect();
    ASSERT_FALSE(meeting.isEmpty()) << "the bubble reaches into the loupe";
    const QImage shot = view().grab().toImage();
    int dark = 0;
    for (int y = meeting.top(); y <= meeting.bottom(); ++y)
        for (int x = meeting.left(); x <= meeting.right(); ++x) {
            const QColor c = shot.pixelColor(QPointF(QPointF(x, y) * shot.devicePixelRatio()).toPoint());
            dark += c.red() <= 40 && c.green() <= 40 && c.blue() <= 40;
        }
    EXPECT_GT(dark, 0) << "the bubble's near-black text, not the loupe's picture";
}

TEST_F(OverlayFixture, WithoutTheDimOverlayTheSelectionIsTinted)
{
    defaults.set(u"dadevoviza.showSelectionAreaOverlay"_s, false);
    start(QRectF(0, 0, 800, 600), QPointF(100, 100));
    EXPECT_FALSE(view().layers().dimColor.isValid()) << "nothing is dimmed";
    view().renderManualSelection(QRectF(50, 50, 100, 100), QPointF(150, 150));
    EXPECT_FALSE(view().layers().insideSelectionHidden);
    EXPECT_EQ(view().layers().insideSelectionRect, QRectF(50, 50, 100, 100));
    EXPECT_FALSE(view().layers().dimMask);

    defaults.set(u"dadevoviza.showSelectionAreaOverlay"_s, u"yes"_s);  // not a Boolean: the default
    start(QRectF(0, 0, 800, 600), QPointF(100, 100));
    view().renderManualSelection(QRectF(50, 50, 100, 100), QPointF(150, 150));
    EXPECT_EQ(view().layers().dimColor, QColor(0, 0, 0, 102));
    EXPECT_TRUE(view().layers().insideSelectionHidden);
    EXPECT_EQ(view().layers().dimMask, std::optional<QRectF>(QRectF(50, 50, 100, 100)));
}

TEST_F(OverlayFixture, TheModeHintNamesASingleKeyWhenWindowPickingIsPossible)
{
    defaults.set(u"dadevoviza.autoDetectWindowUnderCursor"_s, false);
    start(QRectF(0, 0, 800, 600), QPointF(100, 100), true);
    EXPECT_FALSE(view().layers().modeHintHidden);
    EXPECT_EQ(view().layers().modeHintText, u"Press A to select an app window"_s);
    EXPECT_DOUBLE_EQ(view().layers().modeHintBackgroundFrame.y(), 24);
    view().setInteractionMode(Mode::applicationWindow, true);
    EXPECT_EQ(view().layers().modeHintText, u"Press A for manual area selection"_s);

    const struct {
        const char* what;
        std::function<void()> setup;
    } hidden[] = {
        {"window picking not allowed", [&] { view().setAllowsApplicationWindowSelection(false); }},
        {"shortcut with modifiers", [&] {
             defaults.set(u"shortcuts.area.applicationCapture"_s, QByteArray(R"({"keyCode":0,"modifiers":256})"));
         }},
        {"shortcut removed", [&] { defaults.set(u"shortcuts.area.applicationCapture"_s, QByteArray("null")); }},
        {"region mode with window detection", [&] {
             defaults.set(u"dadevoviza.autoDetectWindowUnderCursor"_s, true);
             view().setInteractionMode(Mode::manualRegion, true);
         }},
    };
    for (const auto& h : hidden) {
        start(QRectF(0, 0, 800, 600), QPointF(100, 100), true);
        h.setup();
        view().updateModeHint();
        EXPECT_TRUE(view().layers().modeHintHidden) << h.what;
        defaults.remove(u"shortcuts.area.applicationCapture"_s);
        defaults.set(u"dadevoviza.autoDetectWindowUnderCursor"_s, false);
    }
}

TEST_F(OverlayFixture, BackdropsAndDiagnostics)
{
    start(QRectF(0, 0, 800, 600), QPointF(100, 100));
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    view().applyBackdrop(AreaSelectionBackdrop{1, image, 1.0, false}, true);
    QMap<QString, QString> d = view().presentationDiagnostics();
    EXPECT_EQ(d.value(u"snapshotLayerHidden"_s), u"true"_s) << "an invisible backdrop stays hidden";
    EXPECT_EQ(d.value(u"backdropImagePresent"_s), u"true"_s) << "but feeds the magnifier";
    EXPECT_EQ(d.value(u"overlayBounds"_s), u"{{0, 0}, {800, 600}}"_s);
    EXPECT_EQ(d.size(), 12);

    view().applyBackdrop(AreaSelectionBackdrop{1, image, 2.0, true}, false);
    EXPECT_EQ(view().presentationDiagnostics().value(u"snapshotLayerHidden"_s), u"false"_s);
    view().clearBackdrop();
    d = view().presentationDiagnostics();
    EXPECT_EQ(d.value(u"snapshotLayerHidden"_s), u"true"_s);
    EXPECT_EQ(d.value(u"backdropImagePresent"_s), u"false"_s);
}

TEST(AreaSelectionWindow, PoolingSizeAndKeyboard)
{
    UserDefaults defaults{QString()};
    TestLogger log;
    AreaSelectionWindow pooled(QGuiApplication::primaryScreen(), true, {defaults, log});
    EXPECT_FALSE(pooled.isVisible()) << "a pooled window waits for a session";
    AreaSelectionWindow immediate(QGuiApplication::primaryScreen(), false, {defaults, log});
    EXPECT_TRUE(immediate.isVisible()) << "a window made during a session shows at once";
    EXPECT_EQ(pooled.frame(), AreaSelectionWindow::screenFrame(*QGuiApplication::primaryScreen()));
    EXPECT_EQ(pooled.displayID().has_value(), !QGuiApplication::primaryScreen()->name().isEmpty()) << "named screens have ids";

    pooled.setFrame(QRectF(100, 50, 640, 480));
    EXPECT_EQ(pooled.minimumSize(), QSize(640, 480));
    EXPECT_EQ(pooled.maximumSize(), QSize(640, 480));
    EXPECT_EQ(pooled.frame(), QRectF(100, 50, 640, 480));
    EXPECT_EQ(pooled.overlayView().size(), QSize(640, 480));

    EXPECT_FALSE(pooled.canBecomeKey());
    EXPECT_FALSE(pooled.canBecomeMain());
    EXPECT_TRUE(pooled.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    pooled.orderFrontRegardless();
    pooled.activateKeyboardInputIfNeeded();
    EXPECT_FALSE(pooled.overlayView().hasFocus()) << "not the keyboard owner";
    pooled.setReceivesKeyboardInput(true);
    EXPECT_TRUE(pooled.canBecomeKey());
    EXPECT_FALSE(pooled.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(pooled.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(pooled.windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST_F(OverlayFixture, ClearedBackdropOfAShownOpaqueOverlayNeverPaintsBlack)
{
    ASSERT_FALSE(CompositorStatus::shared().isCompositing()) << "the offscreen platform has no compositor";
    QImage screen(800, 600, QImage::Format_RGB32);
    screen.fill(QColor(0, 200, 0));
    const struct {
        const char* what;
        bool frozen;         // the image was shown as the frozen screen
        bool showsLive;      // afterwards the overlay still shows the screen as it is
    } cases[] = {
        {"a picture of the live screen", false, true},
        {"a frozen image", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        start(QRectF(0, 0, 800, 600), QPointF(100, 100));
        view().applyBackdrop(AreaSelectionBackdrop{1, screen, 1.0, c.frozen}, false);
        view().clearBackdrop();
        EXPECT_EQ(view().showsLiveScreen(), c.showsLive);
        // Dimmed, but the picture it had: the window cannot take a new one while it is shown.
        const QImage painted = view().grab().toImage();
        const QColor pixel = painted.pixelColor(painted.width() / 2, painted.height() / 2);
        EXPECT_GT(pixel.green(), 100) << pixel.name().toStdString();
        EXPECT_LT(pixel.green(), 200) << "dimmed";
    }
}

TEST(AreaSelectionOverlayView, ShowsTheLiveScreenThroughTheCompositorItIsTold)
{
    bool compositing = true;
    UserDefaults defaults{QString()};
    TestLogger log;
    AreaSelectionOverlayView view(nullptr, {defaults, log, [&compositing] { return compositing; }});
    view.resize(400, 300);
    // Shown, it cannot take a picture of the screen beneath it: only a compositor shows it.
    view.show();
    view.clearBackdrop();
    EXPECT_TRUE(view.showsLiveScreen()) << "translucent over a compositor";
    compositing = false;
    view.clearBackdrop();
    EXPECT_FALSE(view.showsLiveScreen()) << "asked again: no compositor and no picture";
}

TEST_F(OverlayFixture, TheLoupeFollowsThePointerInRegionModeOnly)
{
    start(QRectF(0, 0, 800, 600), QPointF(300, 300), true);
    auto* loupe = dynamic_cast<AreaSelectionMagnifier*>(view().magnifier());
    ASSERT_TRUE(loupe) << "the window gives its overlay the magnifier";
    view().resetMagnifierZoomForNewSession();
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    view().applyBackdrop(AreaSelectionBackdrop{1, image, 1, false}, false);
    ASSERT_TRUE(loupe->isVisible());

    // Picking a window: a backdrop that arrives draws no loupe, and the one shown goes.
    view().setInteractionMode(Mode::applicationWindow, false);
    EXPECT_FALSE(loupe->isVisible());
    view().applyBackdrop(AreaSelectionBackdrop{1, image, 1, false}, false);
    EXPECT_FALSE(loupe->isVisible());
    view().setInteractionMode(Mode::manualRegion, false);
    EXPECT_TRUE(loupe->isVisible());
}

TEST(AreaSelectionOverlayElementHover, TheElementUnderThePointerReplacesTheWindowOutsideADrag)
{
    // The primary display at one pixel a point: top-left global points are root pixels.
    QScreen* primary = QGuiApplication::primaryScreen();
    const QRectF frame = AreaSelectionWindow::screenFrame(*primary);
    const double h = frame.height();
    auto finder = std::make_shared<ScriptedAccessibilityFinder>();
    finder->answer(QPoint(200, int(h) - 200), QRect(180, int(h) - 210, 40, 20));
    TestLogger log;
    SmartElementQueryService service({
        .finder = finder,
        .logger = log,
        .screens = [size = primary->geometry().size()] { return SyntheticTopologies::single(size, 1.0); },
        .throttleInterval = std::chrono::milliseconds(0),
    });
    UserDefaults defaults{QString()};
    defaults.set(u"dadevoviza.autoDetectElementUnderCursor"_s, true);
    RecordingDelegate delegate;
    AreaSelectionWindow window(primary, true, AreaSelectionOverlayEnvironment{defaults, log, {}, &service});
    window.setSelectionDelegate(&delegate);
    AreaSelectionOverlayView& view = window.overlayView();
    const QRectF windowFrame(100, 100, 400, 300);
    WindowSelectionCandidate candidate = candidateAt(7, windowFrame);
    candidate.target.ownerPID = 77;

    window.setFrame(frame);
    window.orderFrontRegardless();
    QCursor::setPos(200, int(h) - 200);
    view.setAllowsApplicationWindowSelection(true);
    view.setWindowSelectionSnapshot(WindowSelectionSnapshot{{candidate}});
    view.setInteractionMode(Mode::manualRegion, false);
    view.setSelectionEnabled(true);
    view.resetSelection();

    view.handlePrimaryMouseMoved(QPointF(200, 200));
    EXPECT_EQ(view.layers().selectionBorderRect, windowFrame) << "the window until the element is known";
    const QRectF element(180, 190, 40, 20);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.hoveredSmartElementRect().has_value(); }, 10000));
    // The reset may already have asked where the pointer was then; the move's question is among them.
    const auto queries = finder->queries();
    EXPECT_NE(std::ranges::find(queries, ScriptedAccessibilityFinder::Query{{200, int(h) - 200}, 77}), queries.end())
        << "asked at the pointer in top-left points, of the hovered window's process";
    EXPECT_EQ(*view.hoveredSmartElementRect(), element);
    EXPECT_EQ(view.layers().selectionBorderRect, element);
    EXPECT_FALSE(view.layers().selectionBorderHidden);

    // During a drag a report changes nothing; after it, a report of none shows the window again.
    view.handlePrimaryMouseDown(QPointF(200, 200));
    view.handlePrimaryMouseDragged(QPointF(260, 260));
    ASSERT_TRUE(view.isSelecting());
    service.cancelPendingQueries();
    EXPECT_EQ(view.hoveredSmartElementRect(), element);
    view.handlePrimaryMouseUp(QPointF(260, 260));
    view.resetSelection();
    view.handlePrimaryMouseMoved(QPointF(200, 200));
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.hoveredSmartElementRect().has_value(); }, 10000));
    service.cancelPendingQueries();
    EXPECT_FALSE(view.hoveredSmartElementRect());
    EXPECT_EQ(view.layers().selectionBorderRect, windowFrame);
    finder->stopHolding();
}

// The desktop's windows of a running recording as the session wires them, on a real X server
// with openbox and no compositing manager: a child copy of this test program shows the recording
// bar for an area that reaches the screen's bottom (so the bar lies over the area) with the live
// drawing canvas and its palette, and drives them with XTest as a user would, with the window
// manager raising the canvas after each stroke.

#include "Features/Recording/Components/OvetRecordingBarView.h"
#include "Features/Recording/Components/RecordingAnnotationToolbarView.h"
#include "Features/Recording/Overlays/RecordingAnnotationOverlayWindow.h"
#include "Features/Recording/Toolbar/RecordingAnnotationToolbarWindow.h"
#include "Features/Recording/Models/RecordingAnnotationState.h"
#include "Features/Recording/RecordingBarTestEngine.h"
#include "Features/Recording/RecordingInRecordingOverlays.h"
#include "Features/Recording/RecordingSessionWindows.h"
#include "Features/Recording/RecordingToolbarWindow.h"
#include "Platform/Audio/AudioSourceMonitor.h"
#include "Platform/PlatformServices.h"
#include "Platform/Core/UserDefaults.h"
#include "support/ChildTestSession.h"
#include "support/PrivateXServer.h"
#include "support/Session.h"
#include "support/X11WindowFixture.h"
#include "support/XTestInput.h"

#include <QApplication>
#include <QWindow>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kSessionWindowsChildVariable = "DZ_RECORDING_SESSION_WINDOWS_CHILD";
// The recorded area in root pixels of the 1920 x 1080 screen, down to its bottom edge, with room
// on its right; and in bottom-left points.
const QRect kSessionArea(300, 400, 900, 680);
const QRectF kSessionAreaBottomLeft(300, 0, 900, 680);

template <typename W>
W* sessionTopLevel()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<W*>(w))
            return found;
    return nullptr;
}

// The managed windows as the window manager stacks them, bottom first (_NET_CLIENT_LIST_STACKING).
QList<uint32_t> sessionStackingOrder()
{
    QList<uint32_t> order;
    xcb_connection_t* c = xcb_connect(qEnvironmentVariable("DISPLAY").toLocal8Bit().constData(), nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return order;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const char name[] = "_NET_CLIENT_LIST_STACKING";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof(name) - 1, name), nullptr);
    if (atom) {
        if (xcb_get_property_reply_t* list =
                xcb_get_property_reply(c, xcb_get_property(c, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1024), nullptr)) {
            const auto* windows = static_cast<const uint32_t*>(xcb_get_property_value(list));
            for (int i = 0; i < xcb_get_property_value_length(list) / 4; ++i)
                order.append(windows[i]);
            std::free(list);
        }
        std::free(atom);
    }
    xcb_disconnect(c);
    return order;
}

QRect sessionServerGeometry(QWidget& w)
{
    X11WindowFixture server(qEnvironmentVariable("DISPLAY"));
    return server.rootGeometry(static_cast<uint32_t>(w.winId()));
}

// Shown where Qt placed it.
bool isSessionWindowInPlace(QWidget& w)
{
    return w.isVisible() && w.windowHandle() && w.windowHandle()->isExposed() && sessionServerGeometry(w) == w.geometry();
}

// Placed from where the server has the window: Qt learns a move from the window manager's
// ConfigureNotify, so mapToGlobal may still give the old place just after it.
void clickSessionWidget(XTestInput& x, QWidget& w)
{
    QWidget* top = w.window();
    x.move(sessionServerGeometry(*top).topLeft() + w.mapTo(top, w.rect().center()));
    x.button(1, true);
    x.button(1, false);
}

QString toolName(AnnotationToolType tool)
{
    return toRaw(tool).toString();
}

// Each check says one RESULT line, in order: the pen's first tool, where the palette is, a
// palette click after a stroke, the pen's tool the second time, the bar's Stop.
void runSessionWindows(XTestInput& x)
{
    int said = 0;
    const auto say = [&](int index, const QString& failure) {
        ChildTestSession::say(u"RESULT %1 %2"_s.arg(index).arg(failure.isEmpty() ? u"ok"_s : u"failed: "_s + failure));
        said = index + 1;
    };
    const auto sayAll = [&](const QString& failure) {
        while (said < 5)
            say(said, failure);
    };
    UserDefaults defaults{QString()};
    RunningRecorder recorder;
    if (!recorder.start())
        return sayAll(u"the engine did not start"_s);
    UnavailableAudioSourceMonitor sources;
    const RecordingSessionUI::Factories windows = desktopRecordingSessionWindows(
        {.recorder = *recorder.engine, .defaults = defaults, .platform = PlatformServices::shared(), .audioSources = sources});
    std::unique_ptr<RecordingSessionUI::ToolbarWindow> toolbar = windows.toolbarWindow(kSessionAreaBottomLeft);
    int stops = 0;
    toolbar->setOnStop([&] { ++stops; });
    toolbar->orderOut();
    toolbar->showRecordingBar(true);
    RecordingInRecordingOverlays overlays(*recorder.engine, recorder.log, windows);
    overlays.setupAnnotationOverlay(kSessionAreaBottomLeft, toolbar.get());

    auto* barWindow = sessionTopLevel<RecordingToolbarWindow>();
    auto* bar = barWindow ? qobject_cast<OvetRecordingBarView*>(barWindow->content()) : nullptr;
    auto* palette = sessionTopLevel<RecordingAnnotationToolbarWindow>();
    auto* canvas = sessionTopLevel<RecordingAnnotationOverlayWindow>();
    if (!bar || !palette || !canvas)
        return sayAll(u"the session's windows are missing"_s);
    if (!ChildTestSession::waitFor([&] { return isSessionWindowInPlace(*barWindow) && isSessionWindowInPlace(*canvas); }, 5000))
        return sayAll(u"the bar and the canvas never showed"_s);
    if (!barWindow->geometry().intersects(kSessionArea))
        return sayAll(u"the bar is not over the area"_s);
    RecordingAnnotationState& state = toolbar->annotationState();
    // The window manager raises the canvas when it activates it (Qt asks for that on a press in a
    // window that is not the focus window): here activated by the test, from another window
    // first, so that the raise is the window manager's own.
    X11WindowFixture server(qEnvironmentVariable("DISPLAY"));
    const uint32_t elsewhere = server.showManaged(QRect(1500, 100, 200, 150), Qt::darkCyan, u"elsewhere"_s);
    const auto raiseCanvas = [&] { return server.activate(elsewhere) && server.activate(static_cast<uint32_t>(canvas->winId())); };
    // Whether the window manager stacks the bar and the palette above the canvas.
    const auto aboveCanvas = [&] {
        const QList<uint32_t> order = sessionStackingOrder();
        const qsizetype at = order.indexOf(uint32_t(canvas->winId()));
        return at >= 0 && order.indexOf(uint32_t(barWindow->winId())) > at && order.indexOf(uint32_t(palette->winId())) > at;
    };

    clickSessionWidget(x, *bar->annotateButton());
    if (!ChildTestSession::waitFor([&] { return state.isAnnotationEnabled() && isSessionWindowInPlace(*palette); }, 5000))
        return sayAll(u"the pen never showed the palette"_s);
    // Switched on without a drawing tool: the pointer passes through the canvas.
    say(0, state.selectedTool() != AnnotationToolType::selection ? u"the pen chose "_s + toolName(state.selectedTool())
           : canvas->takesPointer()                               ? u"the canvas takes the pointer without a drawing tool"_s
                                                                  : QString());
    // A tool picked on the palette, as a user does.
    clickSessionWidget(x, *palette->paletteView()->toolButton(AnnotationToolType::line));
    if (!ChildTestSession::waitFor([&] { return state.selectedTool() == AnnotationToolType::line && canvas->takesPointer(); }, 5000))
        return sayAll(u"the first palette click did not choose the line"_s);
    if (!ChildTestSession::waitFor([&] { return isSessionWindowInPlace(*palette); }, 5000))
        return sayAll(u"the palette moved away"_s);
    const QRect placed = sessionServerGeometry(*palette);
    say(1, placed.intersects(kSessionArea) ? u"the palette at %1,%2 %3x%4 meets the area"_s.arg(placed.x()).arg(placed.y()).arg(
                                                placed.width()).arg(placed.height())
                                            : QString());

    // One stroke; the window manager activates the canvas it was drawn on, which raises it.
    x.drag(kSessionArea.topLeft() + QPoint(100, 80), kSessionArea.topLeft() + QPoint(400, 250), 10);
    if (!ChildTestSession::waitFor([&] { return state.annotations().size() == 1; }, 5000))
        return sayAll(u"the stroke was not drawn"_s);
    if (!raiseCanvas())
        return sayAll(u"the window manager never raised the canvas"_s);
    const bool kept = ChildTestSession::waitFor(aboveCanvas, 5000);
    clickSessionWidget(x, *palette->paletteView()->toolButton(AnnotationToolType::rectangle));
    const bool chosen = ChildTestSession::waitFor([&] { return state.selectedTool() == AnnotationToolType::rectangle; }, 5000);
    say(2, !kept     ? u"the canvas is stacked above the bar or the palette"_s
           : chosen ? QString()
                    : u"the tool stays %1, with %2 drawings"_s.arg(toolName(state.selectedTool())).arg(state.annotations().size()));
    if (!chosen)
        state.setSelectedTool(AnnotationToolType::rectangle);

    // The pen off and on again: again without a drawing tool.
    clickSessionWidget(x, *bar->annotateButton());
    const bool off = ChildTestSession::waitFor([&] { return !state.isAnnotationEnabled() && !palette->isVisible(); }, 5000);
    if (off)
        clickSessionWidget(x, *bar->annotateButton());
    const bool on = off && ChildTestSession::waitFor([&] { return state.isAnnotationEnabled(); }, 5000);
    say(3, !on ? u"the pen did not take the clicks"_s
               : state.selectedTool() == AnnotationToolType::selection ? QString()
                                                                       : u"the pen chose "_s + toolName(state.selectedTool()));

    if (state.selectedTool() == AnnotationToolType::selection)
        state.setSelectedTool(AnnotationToolType::rectangle);
    if (!ChildTestSession::waitFor([&] { return canvas->takesPointer(); }, 5000))
        return say(4, u"the canvas no longer takes the pointer"_s);
    // Another stroke, then Stop on the bar over the area.
    const qsizetype drawn = state.annotations().size();
    x.drag(kSessionArea.topLeft() + QPoint(120, 100), kSessionArea.topLeft() + QPoint(420, 300), 10);
    if (!ChildTestSession::waitFor([&] { return state.annotations().size() == drawn + 1; }, 5000) || !raiseCanvas())
        return say(4, u"the second stroke or its raise did not happen"_s);
    const bool barAbove = ChildTestSession::waitFor(aboveCanvas, 5000);
    clickSessionWidget(x, *bar->stopButton());
    const bool stopped = ChildTestSession::waitFor([&] { return stops == 1; }, 5000);
    say(4, !barAbove ? u"the canvas is stacked above the bar"_s : stopped ? QString() : u"Stop did not take the click"_s);

    overlays.cleanupAnnotationOverlay(toolbar.get());
    toolbar->close();
}

}  // namespace

TEST(RecordingSessionWindowsChild, RunsTheSession)
{
    if (ChildTestSession::entries(kSessionWindowsChildVariable).isEmpty())
        GTEST_SKIP() << "runs only as the child of the session windows tests";
    XTestInput x(qEnvironmentVariable("DISPLAY"));
    runSessionWindows(x);
}

TEST(RecordingSessionWindowsX11, ThePaletteAndTheBarTakeClicksForTheWholeSession)
{
    DZ_REQUIRE_X11();
    PrivateXServer server;
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
    ChildTestSession child(server, {kSessionWindowsChildVariable, {u"session"_s}, u"RecordingSessionWindowsChild.*"_s, true});
    const char* checks[] = {"the pen starts with the pencil", "the palette lies clear of the area", "a palette tool after a stroke",
                            "the pen takes the last drawing tool", "Stop after strokes"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(child.await(u"RESULT"_s, i, 30000), u"ok"_s) << checks[i];
    EXPECT_TRUE(child.finishedCleanly());
}

#include "Features/QuickAccess/PinWindow/QuickAccessPinWindowState.h"
#include "Features/QuickAccess/PinWindow/QuickAccessPinDragHandle.h"
#include "Features/QuickAccess/PinWindow/QuickAccessPinWindow.h"
#include "Features/QuickAccess/PinWindow/QuickAccessPinWindowFactory.h"
#include "Platform/X11/XcbGlobalInputMonitor.h"
#include "Platform/X11/WindowStacking.h"
#include "Platform/X11/XcbScreenCapture.h"
#include "Platform/X11/XcbSyntheticPointerInput.h"

#include "support/ChildTestSession.h"
#include "support/CountingFileAccess.h"
#include "support/FocusedProgram.h"
#include "support/PrivateXServer.h"
#include "support/Session.h"
#include "support/TestLogger.h"
#include "support/X11WindowFixture.h"
#include "support/XTestInput.h"
#include "Features/QuickAccess/PinWindow/PinWindowZoomPicker.h"

#include <QDir>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <QPointer>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>
#include <unistd.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kChildVariable = "DZ_PIN_WINDOW_CHILD";
constexpr uint8_t kEscape = 9;  // X keycode on Xvfb's keyboard
const QRect kPinFrame(300, 300, 300, 200);

// A window of the test's own that counts the presses it gets.
class CountingWindow : public QWidget {
public:
    explicit CountingWindow(QRect frame, QWidget* parent = nullptr) : QWidget(parent)
    {
        if (!parent)
            setWindowFlags(Qt::FramelessWindowHint);
        setGeometry(frame);
        setAutoFillBackground(true);
    }
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// A window of the test's own that takes file drops.
class DropTarget : public QWidget {
public:
    DropTarget()
    {
        setAcceptDrops(true);
        setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        setGeometry(1000, 300, 300, 300);
    }
    QList<QUrl> dropped;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override { event->acceptProposedAction(); }
    void dragMoveEvent(QDragMoveEvent* event) override { event->acceptProposedAction(); }
    void dropEvent(QDropEvent* event) override
    {
        dropped = event->mimeData()->urls();
        event->acceptProposedAction();
    }
};

QImage testImage()
{
    QImage image(300, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(200, 80, 40));
    return image;
}

// Where the X server has the window now (Qt knows a move before the window manager made it).
QPoint serverPosition(QWidget& w)
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_translate_coordinates_reply_t* reply = xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, static_cast<xcb_window_t>(w.winId()), root, 0, 0), nullptr);
    const QPoint p = reply ? QPoint(reply->dst_x, reply->dst_y) : QPoint(-1, -1);
    std::free(reply);
    xcb_disconnect(c);
    return p;
}

bool exposed(QWidget& w)
{
    return w.isVisible() && w.windowHandle() && w.windowHandle()->isExposed();
}

// One pinned window with a content that counts presses and a lock button in its top-right square.
struct Pin {
    TestLogger& log;
    GlobalInputMonitor& input;
    QuickAccessPinWindowState state{QUuid::createUuid(), u"/tmp/Shot.png"_s, testImage(), testImage(), QSizeF(300, 200),
                                    QSizeF(1000, 800)};
    std::unique_ptr<QuickAccessPinWindow> window;
    CountingWindow* image = nullptr;
    CountingWindow* lock = nullptr;
    int escapes = 0;

    Pin(TestLogger& logger, GlobalInputMonitor& monitor, bool locked, bool compositing = true) : log(logger), input(monitor)
    {
        state.setLocked(locked);
        window = std::make_unique<QuickAccessPinWindow>(
            kPinFrame, state, QuickAccessPinWindow::Dependencies{.input = input, .logger = log, .compositing = compositing});
        image = new CountingWindow(QRect(QPoint(0, 0), kPinFrame.size()));
        lock = new CountingWindow(QRect(kPinFrame.width() - 40, 8, 32, 32), image);
        PinWindowDragExclusion::mark(*lock);
        window->setContentView(image);
        window->onEscapeRequested = [this] {
            ++escapes;
            window->close();
        };
        window->show();
    }
};

// `compositing` false: the rounded corners are cut with a window mask as well.
QString checkLockedPassThrough(XTestInput& x, TestLogger& log, GlobalInputMonitor& monitor, bool compositing)
{
    CountingWindow below(QRect(200, 200, 500, 400));
    below.show();
    Pin pin(log, monitor, true, compositing);
    if (!ChildTestSession::waitFor([&] { return exposed(below) && exposed(*pin.window); }, 5000))
        return u"never shown"_s;
    pin.window->raise();
    x.move(kPinFrame.center());
    x.button(1, true);
    x.button(1, false);
    if (!ChildTestSession::waitFor([&] { return below.presses == 1; }, 5000))
        return u"the click over the image never reached the window below (image %1)"_s.arg(pin.image->presses);
    if (pin.image->presses != 0 || pin.lock->presses != 0)
        return u"the locked window took the click"_s;
    x.move(QPoint(kPinFrame.right() - 20, kPinFrame.top() + 20));
    x.button(1, true);
    x.button(1, false);
    if (!ChildTestSession::waitFor([&] { return pin.lock->presses == 1; }, 5000))
        return u"the lock square passed the click on (below %1)"_s.arg(below.presses);
    if (below.presses != 1)
        return u"the lock square's click also reached below"_s;
    // Unlocked, the whole window takes clicks again, once the window manager has given its frame
    // the window's shape back (the image showed only the lock while the pointer was over it).
    pin.state.setLocked(false);
    X11WindowFixture server(qEnvironmentVariable("DISPLAY"));
    const uint32_t frame = WindowStacking::topLevelFrame(*pin.window->windowHandle());
    if (!ChildTestSession::waitFor([&] { return server.topLevelAt(kPinFrame.center()) == frame; }, 5000))
        return u"the unlocked window does not take the pointer"_s;
    x.move(kPinFrame.center());
    x.button(1, true);
    x.button(1, false);
    if (!ChildTestSession::waitFor([&] { return pin.image->presses == 1; }, 5000))
        return u"the unlocked window let the click through"_s;
    return below.presses == 1 ? QString() : u"the unlocked window's click reached below"_s;
}

// Escape under the pointer closes an unlocked window while another program has the keyboard;
// when the pointer took the keyboard to the window, it goes back to that program.
QString checkEscape(XTestInput& x, TestLogger& log, GlobalInputMonitor& monitor, bool hoverFocus)
{
    const QString display = qEnvironmentVariable("DISPLAY");
    FocusedProgram program(display, QRect(0, 0, 200, 200));
    x.move(QPoint(100, 100));
    Pin pin(log, monitor, false);
    if (!hoverFocus)
        pin.window->suspendMouseMonitors();
    int heard = 0;  // after the window's own handler: it subscribed first
    auto counter = monitor.subscribe({.escape = [&] { ++heard; }});
    if (!ChildTestSession::waitFor([&] { return exposed(*pin.window); }, 5000))
        return u"never shown"_s;
    const uint32_t pinWindow = static_cast<uint32_t>(pin.window->winId());
    // Escape with the pointer elsewhere and the keyboard at the program: nothing.
    x.key(kEscape);
    if (!ChildTestSession::waitFor([&] { return heard == 1; }, 5000))
        return u"the monitor never heard Escape"_s;
    if (pin.escapes != 0)
        return u"Escape away from the window closed it"_s;
    x.move(kPinFrame.center());
    if (hoverFocus) {
        if (!ChildTestSession::waitFor([&] { return program.focus() == pinWindow; }, 5000))
            return u"the pointer did not take the keyboard to the window"_s;
        // Leaving hands the keyboard back; coming back takes it again.
        x.move(QPoint(100, 100));
        if (!ChildTestSession::waitFor([&] { return program.focus() == program.window(); }, 5000))
            return u"leaving did not give the keyboard back (it is at %1)"_s.arg(program.focus());
        x.move(kPinFrame.center());
        if (!ChildTestSession::waitFor([&] { return program.focus() == pinWindow; }, 5000))
            return u"coming back did not take the keyboard"_s;
    } else {
        ChildTestSession::waitFor([&] { return QCursor::pos() == kPinFrame.center(); }, 5000);
    }
    x.key(kEscape);
    if (!ChildTestSession::waitFor([&] { return heard == 2; }, 5000))
        return u"the monitor never heard the second Escape"_s;
    if (!hoverFocus && (pin.state.isMouseInside() || program.focus() != program.window()))
        return u"a window whose pointer monitor is suspended followed the pointer"_s;
    if (pin.escapes != 1 || pin.window->isVisible())
        return u"Escape under the pointer did not close the window"_s;
    if (!ChildTestSession::waitFor([&] { return program.focus() == program.window(); }, 5000))
        return u"the keyboard did not go back to the program (it is at %1)"_s.arg(program.focus());
    return {};
}

QString checkImageDrag(XTestInput& x, TestLogger& log, GlobalInputMonitor& monitor)
{
    Pin pin(log, monitor, false);
    if (!ChildTestSession::waitFor([&] { return exposed(*pin.window); }, 5000))
        return u"never shown"_s;
    const QPoint start = kPinFrame.center();
    // 3 points leave the window where it is; the press on the lock button never moves it.
    x.move(start);
    x.button(1, true);
    x.move(start + QPoint(3, 0));
    x.button(1, false);
    if (!ChildTestSession::waitFor([&] { return pin.image->presses == 1 && QGuiApplication::mouseButtons() == Qt::NoButton; }, 5000))
        return u"the press never arrived"_s;
    if (pin.window->pos() != kPinFrame.topLeft())
        return u"3 points moved the window"_s;
    x.drag(start, start + QPoint(40, 30), 5);
    if (!ChildTestSession::waitFor([&] { return serverPosition(*pin.window) == kPinFrame.topLeft() + QPoint(40, 30); }, 5000))
        return u"the window did not follow the drag (at %1, %2)"_s.arg(pin.window->x()).arg(pin.window->y());
    const QPoint lockPoint = pin.window->geometry().topRight() + QPoint(-20, 20);
    x.drag(lockPoint, lockPoint + QPoint(50, 50), 5);
    if (!ChildTestSession::waitFor([&] { return pin.lock->presses == 1 && QGuiApplication::mouseButtons() == Qt::NoButton; }, 5000))
        return u"the lock button never got its press"_s;
    if (pin.window->pos() != kPinFrame.topLeft() + QPoint(40, 30))
        return u"a press on a control moved the window"_s;
    return log.lines().filter(u"Pin drag ownership changed"_s).isEmpty() ? u"no drag log"_s : QString();
}

// The handle's file drag: dropped on a window that takes files, or released over the bare desktop;
// the window off the screen during the drag, or up where the platform's drags need it (Wayland).
QString checkFileDrag(XTestInput& x, TestLogger& log, bool accepted, bool windowHides = true)
{
    QTemporaryDir dir;
    const QString pinned = dir.filePath(u"Shot.png"_s);
    QFile file(pinned);
    file.open(QIODevice::WriteOnly);
    file.write("original");
    file.close();
    CountingFileAccess access;
    DropTarget target;
    target.show();
    QWidget pin(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    pin.setGeometry(kPinFrame);
    bool hiddenDuringDrag = false;
    int started = 0;
    std::function<void()> duringDrag;
    auto* handle = new QuickAccessPinDragHandle(
        pinned, testImage(), testImage(),
        [&](bool active) {
            // The timer runs inside the drag's own loop.
            if (active) {
                ++started;
                QTimer::singleShot(0, &pin, duringDrag);
            }
        },
        {dir.filePath(u"Captures"_s), log, access, windowHides}, &pin);
    handle->move(114, 160);
    pin.show();
    if (!ChildTestSession::waitFor([&] { return exposed(target) && exposed(pin); }, 5000))
        return u"never shown"_s;
    const QPoint press = pin.mapToGlobal(handle->geometry().center());
    const QPoint drop = accepted ? target.geometry().center() : QPoint(1700, 100);
    bool ended = false;
    duringDrag = [&] {
        hiddenDuringDrag = !pin.isVisible();
        auto* drag = handle->findChild<QDrag*>();
        if (!drag)
            return;
        QObject::connect(drag, &QDrag::actionChanged, &pin, [&](Qt::DropAction action) {
            if (action == Qt::CopyAction)
                x.button(1, false);
        });
        for (int i = 1; i <= 6; ++i)
            x.move(press + (drop - press) * i / 6);
        if (!accepted)
            x.button(1, false);
    };
    x.move(press);
    x.button(1, true);
    ended = ChildTestSession::waitFor([&] { return started == 1 && !handle->isDragging() && pin.isVisible(); }, 10000);
    if (!ended)
        return u"the drag never ended"_s;
    if (hiddenDuringDrag != windowHides)
        return windowHides ? u"the window stayed on screen during the drag"_s : u"the window left the screen during the drag"_s;
    if (pin.geometry() != kPinFrame)
        return u"the window came back elsewhere"_s;
    const QString copy = QDir(dir.filePath(u"Captures/PinDrags"_s)).filePath(u"Shot-pinned.png"_s);
    if (!QFile::exists(pinned))
        return u"the pinned file is gone"_s;
    if (accepted) {
        if (target.dropped != QList<QUrl>{QUrl::fromLocalFile(copy)})
            return u"the drop got %1"_s.arg(QUrl::toStringList(target.dropped).join(u' '));
        return QFile::exists(copy) ? QString() : u"the accepted copy was deleted"_s;
    }
    if (QFile::exists(copy))
        return u"the refused copy is still there"_s;
    return log.lines().filter(u"Pinned screenshot drag ended"_s).filter(u"false"_s).size() == 1 ? QString()
                                                                                                 : u"no refusal logged"_s;
}

const QColor kPinDesktopColour(10, 60, 220);

// A pinned window as the program makes it (panel and view), over `state`, shown at kPinFrame.
struct ProgramPin {
    QTemporaryDir dir;
    CountingFileAccess access;
    QuickAccessPinWindowState state{QUuid::createUuid(), u"/tmp/Shot.png"_s, testImage(), testImage(), QSizeF(300, 200),
                                    QSizeF(1000, 800)};
    std::unique_ptr<QuickAccessPinWindow> window;
    int escapes = 0;

    ProgramPin(TestLogger& log, GlobalInputMonitor& monitor, bool compositing)
    {
        window = makeQuickAccessPinWindow(state, {.input = monitor, .logger = log, .compositing = compositing},
                                          {dir.path(), log, access});
        window->setGeometry(kPinFrame);
        window->onEscapeRequested = [this] {
            ++escapes;
            window->close();
        };
        window->showPinned();
    }
};

QColor pinScreenPixel(XcbScreenCapture& capture, QPoint p)
{
    const auto image = capture.grabArea(QRect(p, QSize(1, 1)), {});
    return image ? image->pixelColor(0, 0) : QColor();
}

bool pinColourNear(const QColor& a, const QColor& b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

// The lock button: 12 points in from the top right, 28 wide.
const QPoint kPinLockButton = kPinFrame.topRight() + QPoint(-12 - 14 + 1, 12 + 14);

// Clicks the pin's lock button; true once the pin is locked with the pointer over it.
bool lockWithItsButton(XTestInput& x, ProgramPin& pin)
{
    x.move(kPinLockButton);
    x.button(1, true);
    x.button(1, false);
    return ChildTestSession::waitFor([&] { return pin.state.isLocked() && pin.state.isMouseInside(); }, 5000);
}

// Locked, the image fades while the pointer is over the window: to 0.18 over the desktop with a
// compositing manager; cut away but for the lock button without one. The lock button stays.
QString checkLockedFade(XTestInput& x, TestLogger& log, GlobalInputMonitor& monitor, bool compositing)
{
    X11WindowFixture fixture(qEnvironmentVariable("DISPLAY"));
    fixture.setRootBackground(kPinDesktopColour);
    XcbScreenCapture capture;
    x.move(QPoint(100, 100));
    // The desktop as shown: a compositing manager paints its own background.
    const QPoint bare(kPinFrame.left() - 60, kPinFrame.bottom() + 60);
    const QColor desktop = pinScreenPixel(capture, bare);
    ProgramPin pin(log, monitor, compositing);
    const QPoint onImage = kPinFrame.center();
    const QColor image = testImage().pixelColor(0, 0);
    if (!ChildTestSession::waitFor([&] { return exposed(*pin.window) && pinColourNear(pinScreenPixel(capture, onImage), image, 2); }, 5000))
        return u"the image was never shown (%1)"_s.arg(pinScreenPixel(capture, onImage).name());
    const QPoint lockButton = kPinLockButton;
    if (!lockWithItsButton(x, pin))
        return u"the lock button did not lock"_s;
    const double a = 0.18, under = 1 - (a + (1 - a) * 0.03);
    const QColor faded = compositing ? QColor(qRound(image.red() * a + desktop.red() * under),
                                              qRound(image.green() * a + desktop.green() * under),
                                              qRound(image.blue() * a + desktop.blue() * under))
                                     : desktop;
    if (!ChildTestSession::waitFor([&] { return pinColourNear(pinScreenPixel(capture, onImage), faded, 8); }, 5000))
        return u"the image did not fade under the pointer: %1, not %2"_s.arg(pinScreenPixel(capture, onImage).name(), faded.name());
    if (pinColourNear(pinScreenPixel(capture, lockButton + QPoint(-9, 0)), desktop, 30))
        return u"the lock button went with the image"_s;
    // Over the image itself (the clicks go below) it stays faded.
    x.move(onImage);
    if (!ChildTestSession::waitFor([&] { return QCursor::pos() == onImage; }, 5000) || !pin.state.isMouseInside()
        || !pinColourNear(pinScreenPixel(capture, onImage), faded, 8))
        return u"the image came back with the pointer over it"_s;
    x.move(QPoint(100, 100));
    if (!ChildTestSession::waitFor([&] { return pinColourNear(pinScreenPixel(capture, onImage), image, 2); }, 5000))
        return u"the image did not come back when the pointer left (%1)"_s.arg(pinScreenPixel(capture, onImage).name());
    // Unlocked again, the pointer over it leaves the image as it is.
    pin.state.setLocked(false);
    x.move(onImage);
    if (!ChildTestSession::waitFor([&] { return pin.state.isMouseInside(); }, 5000))
        return u"the pointer was not seen over the unlocked window"_s;
    return pinColourNear(pinScreenPixel(capture, onImage), image, 2) ? QString() : u"the unlocked image faded"_s;
}

// A pointer that leaves a faded window without a move the server reports as raw motion (a warp; an
// absolute XTest move of a remote-input tool) still brings the image back.
QString checkFadedImageBackAfterSilentLeave(XTestInput& x, TestLogger& log, GlobalInputMonitor& monitor)
{
    X11WindowFixture fixture(qEnvironmentVariable("DISPLAY"));
    fixture.setRootBackground(kPinDesktopColour);
    XcbScreenCapture capture;
    x.move(QPoint(100, 100));
    ProgramPin pin(log, monitor, false);
    const QPoint onImage = kPinFrame.center();
    const QColor image = testImage().pixelColor(0, 0);
    if (!ChildTestSession::waitFor([&] { return exposed(*pin.window) && pinColourNear(pinScreenPixel(capture, onImage), image, 2); }, 5000))
        return u"the image was never shown"_s;
    if (!lockWithItsButton(x, pin))
        return u"the lock button did not lock"_s;
    if (!ChildTestSession::waitFor([&] { return !pinColourNear(pinScreenPixel(capture, onImage), image, 2); }, 5000))
        return u"the image did not fade under the pointer"_s;
    XcbSyntheticPointerInput warp(qEnvironmentVariable("DISPLAY"));
    if (!warp.warpPointer(QPoint(100, 100)) || !ChildTestSession::waitFor([&] { return QCursor::pos() == QPoint(100, 100); }, 5000))
        return u"the pointer was not warped"_s;
    if (!ChildTestSession::waitFor([&] { return !pin.state.isMouseInside(); }, 5000))
        return u"the window still thinks the pointer is over it"_s;
    return ChildTestSession::waitFor([&] { return pinColourNear(pinScreenPixel(capture, onImage), image, 2); }, 5000)
               ? QString()
               : u"the image did not come back (%1)"_s.arg(pinScreenPixel(capture, onImage).name());
}

// Without a compositing manager the window is cut to its rounded shape: beyond each corner's curve
// the desktop shows, and every pixel the cut keeps shows the image (under the faint border), never
// a light rim where the edge blends with the window's own background.
QString checkRoundedCornersCut(TestLogger& log, GlobalInputMonitor& monitor)
{
    X11WindowFixture fixture(qEnvironmentVariable("DISPLAY"));
    fixture.setRootBackground(kPinDesktopColour);
    XcbScreenCapture capture;
    const QColor desktop = pinScreenPixel(capture, QPoint(kPinFrame.left() - 60, kPinFrame.bottom() + 60));
    ProgramPin pin(log, monitor, false);
    const QColor image = testImage().pixelColor(0, 0);
    if (!ChildTestSession::waitFor([&] { return exposed(*pin.window) && pinColourNear(pinScreenPixel(capture, kPinFrame.center()), image, 2); }, 5000))
        return u"the image was never shown (%1)"_s.arg(pinScreenPixel(capture, kPinFrame.center()).name());
    const auto shot = capture.grabArea(kPinFrame, {});
    if (!shot)
        return u"the grab failed"_s;
    // The border: white at 0.22 over the image, at most.
    const auto isImageColour = [&](const QColor& c) {
        const auto within = [](int seen, int base) { return seen >= base - 2 && seen <= qRound(base + (255 - base) * 0.22) + 2; };
        return within(c.red(), image.red()) && within(c.green(), image.green()) && within(c.blue(), image.blue());
    };
    const double r = QuickAccessPinWindowBase::cornerRadius;
    const QSize size = kPinFrame.size();
    const QPointF centres[] = {{r, r}, {size.width() - r, r}, {r, size.height() - r}, {size.width() - r, size.height() - r}};
    for (const QPointF centre : centres) {
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const QPointF d = QPointF(x + 0.5, y + 0.5) - centre;
                // Only the corner's own quarter, in the band around its curve.
                if ((centre.x() < r + 1) != (d.x() < 0) || (centre.y() < r + 1) != (d.y() < 0))
                    continue;
                const double distance = std::hypot(d.x(), d.y());
                if (distance < r - 3 || distance > r + 3)
                    continue;
                const QColor seen = shot->pixelColor(x, y);
                const bool isDesktop = pinColourNear(seen, desktop, 2), isImage = isImageColour(seen);
                if ((distance > r + 0.75 && !isDesktop) || (distance < r - 1.5 && !isImage) || (!isDesktop && !isImage))
                    return u"at (%1, %2) in the window, %3 from the corner's centre, it shows %4 (desktop %5, image %6)"_s
                        .arg(x).arg(y).arg(distance, 0, 'f', 2).arg(seen.name(), desktop.name(), image.name());
            }
        }
    }
    return {};
}

// A grab hides our windows; the pin comes back above the others and on every desktop.
QString checkStaysAboveAfterGrab(TestLogger& log, GlobalInputMonitor& monitor)
{
    X11WindowFixture fixture(qEnvironmentVariable("DISPLAY"));
    XcbScreenCapture capture;
    ProgramPin pin(log, monitor, false);
    const uint32_t id = static_cast<uint32_t>(pin.window->winId());
    const auto pinned = [&] {
        const QStringList states = fixture.windowStates(id);
        // Sticky as openbox keeps it: on the desktop "all".
        return states.contains(u"_NET_WM_STATE_ABOVE"_s) && fixture.windowDesktop(id) == 0xFFFFFFFFu;
    };
    if (!ChildTestSession::waitFor([&] { return exposed(*pin.window) && pinned(); }, 5000))
        return u"never shown above (%1)"_s.arg(fixture.windowStates(id).join(u' '));
    GrabOptions ours;
    ours.hiddenProcess = int32_t(getpid());
    const auto grabbed = capture.grabDisplays({}, ours);
    if (!grabbed)
        return u"the grab failed"_s;
    if (pinColourNear(grabbed->front().image.pixelColor(kPinFrame.center()), testImage().pixelColor(0, 0), 2))
        return u"the pin was in the grab"_s;
    if (!ChildTestSession::waitFor([&] { return fixture.isViewable(id); }, 5000))
        return u"the pin did not come back"_s;
    const auto painted = [&] {
        return pinColourNear(pinScreenPixel(capture, kPinFrame.center()), testImage().pixelColor(0, 0), 2);
    };
    if (!ChildTestSession::waitFor(painted, 5000))
        return u"the pin was not painted again (%1)"_s.arg(pinScreenPixel(capture, kPinFrame.center()).name());
    if (!pinned())
        return u"the pin came back as %1 on desktop %2"_s.arg(fixture.windowStates(id).join(u' '))
            .arg(fixture.windowDesktop(id).value_or(0));
    // A window opened and activated afterwards stays below it.
    const uint32_t later = fixture.showManaged(kPinFrame.adjusted(-50, -50, 50, 50), Qt::yellow, u"Opened after"_s);
    if (!fixture.activate(later))
        return u"the new window was not activated"_s;
    const auto indexIn = [](const std::vector<WindowInfo>& list, uint32_t w) {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].windowId == w)
                return int(i);
        return -1;
    };
    const auto list = capture.windows({});
    if (indexIn(list, id) < 0 || indexIn(list, later) < 0 || indexIn(list, id) > indexIn(list, later))
        return u"the new window covers the pin"_s;
    return painted() ? QString() : u"the pin is not seen (%1)"_s.arg(pinScreenPixel(capture, kPinFrame.center()).name());
}

// Escape with the pointer over another window that covers the pin (one of ours above it) leaves
// the pin open, and the pin never takes the keyboard from under that window.
QString checkEscapeOverCoveringWindow(XTestInput& x, TestLogger& log, GlobalInputMonitor& monitor)
{
    X11WindowFixture fixture(qEnvironmentVariable("DISPLAY"));
    ProgramPin pin(log, monitor, false);
    if (!ChildTestSession::waitFor([&] { return exposed(*pin.window); }, 5000))
        return u"never shown"_s;
    X11WindowFixture::Managed above;
    above.states = {u"_NET_WM_STATE_ABOVE"_s};
    const uint32_t cover = fixture.showManaged(kPinFrame.adjusted(-40, -40, 40, 40), Qt::yellow, u"Settings"_s, above);
    if (!fixture.activate(cover))
        return u"the covering window was not activated"_s;
    int heard = 0;
    auto counter = monitor.subscribe({.escape = [&] { ++heard; }});
    x.move(kPinFrame.center());
    if (!ChildTestSession::waitFor([&] { return QCursor::pos() == kPinFrame.center(); }, 5000))
        return u"the pointer did not move"_s;
    x.key(kEscape);
    if (!ChildTestSession::waitFor([&] { return heard == 1; }, 5000))
        return u"the monitor never heard Escape"_s;
    if (pin.escapes != 0 || !pin.window->isVisible())
        return u"Escape over the covering window closed the pin"_s;
    if (pin.window->hasKeyboard() || pin.state.isMouseInside())
        return u"the covered pin took the pointer or the keyboard"_s;
    // Uncovered, the same Escape closes it.
    fixture.destroy(cover);
    const uint32_t frame = WindowStacking::topLevelFrame(*pin.window->windowHandle());
    if (!ChildTestSession::waitFor([&] { return fixture.topLevelAt(kPinFrame.center()) == frame; }, 5000))
        return u"the covering window did not go"_s;
    x.move(kPinFrame.center() + QPoint(1, 0));
    if (!ChildTestSession::waitFor([&] { return pin.state.isMouseInside(); }, 5000))
        return u"the uncovered pin did not see the pointer"_s;
    x.key(kEscape);
    return ChildTestSession::waitFor([&] { return pin.escapes == 1; }, 5000) ? QString() : u"Escape did not close it"_s;
}

// With the zoom menu open over the window, Escape closes the menu; the next one the window.
QString checkEscapeClosesTheMenuFirst(XTestInput& x, TestLogger& log, GlobalInputMonitor& monitor)
{
    Pin pin(log, monitor, false);
    if (!ChildTestSession::waitFor([&] { return exposed(*pin.window); }, 5000))
        return u"never shown"_s;
    x.move(kPinFrame.center());
    if (!ChildTestSession::waitFor([&] { return pin.state.isMouseInside(); }, 5000))
        return u"the pin did not see the pointer"_s;
    int heard = 0;
    auto counter = monitor.subscribe({.escape = [&] { ++heard; }});
    QPointer<PinWindowZoomPicker> picker = new PinWindowZoomPicker(
        {.percents = {100, 125}, .currentPercent = 100, .isAtFittedSize = true}, [](std::optional<int>) {}, pin.window.get());
    picker->popUpUnder(QRect(kPinFrame.center(), QSize(40, 20)));
    if (!ChildTestSession::waitFor([&] { return picker && exposed(*picker); }, 5000))
        return u"the menu never showed"_s;
    x.key(kEscape);
    if (!ChildTestSession::waitFor([&] { return heard == 1 && (!picker || !picker->isVisible()); }, 5000))
        return u"Escape did not close the menu"_s;
    if (pin.escapes != 0 || !pin.window->isVisible())
        return u"Escape with the menu open closed the window"_s;
    x.key(kEscape);
    return ChildTestSession::waitFor([&] { return pin.escapes == 1; }, 5000) ? QString()
                                                                              : u"the next Escape did not close the window"_s;
}

}  // namespace

TEST(QuickAccessPinWindowChild, RunsEachCase)
{
    const QStringList cases = ChildTestSession::entries(kChildVariable);
    if (cases.isEmpty())
        GTEST_SKIP() << "runs only as the child of the pinned window tests";
    XTestInput x(qEnvironmentVariable("DISPLAY"));
    auto monitor = std::make_shared<XcbGlobalInputMonitor>(QString());
    for (int i = 0; i < cases.size(); ++i) {
        TestLogger log;
        const QString& name = cases[i];
        QString failure;
        if (name == u"lock")
            failure = checkLockedPassThrough(x, log, *monitor, true);
        else if (name == u"lock-masked")
            failure = checkLockedPassThrough(x, log, *monitor, false);
        else if (name == u"escape-hover")
            failure = checkEscape(x, log, *monitor, true);
        else if (name == u"escape-pointer")
            failure = checkEscape(x, log, *monitor, false);
        else if (name == u"image-drag")
            failure = checkImageDrag(x, log, *monitor);
        else if (name == u"file-drop")
            failure = checkFileDrag(x, log, true);
        else if (name == u"file-refused")
            failure = checkFileDrag(x, log, false);
        else if (name == u"file-drop-window-up")
            failure = checkFileDrag(x, log, true, false);
        else if (name == u"fade")
            failure = checkLockedFade(x, log, *monitor, true);
        else if (name == u"fade-cut")
            failure = checkLockedFade(x, log, *monitor, false);
        else if (name == u"fade-silent-leave")
            failure = checkFadedImageBackAfterSilentLeave(x, log, *monitor);
        else if (name == u"corners-cut")
            failure = checkRoundedCornersCut(log, *monitor);
        else if (name == u"above-after-grab")
            failure = checkStaysAboveAfterGrab(log, *monitor);
        else if (name == u"escape-covered")
            failure = checkEscapeOverCoveringWindow(x, log, *monitor);
        else if (name == u"escape-menu")
            failure = checkEscapeClosesTheMenuFirst(x, log, *monitor);
        else
            failure = u"unknown case"_s;
        ChildTestSession::say(u"RESULT %1 %2"_s.arg(i).arg(failure.isEmpty() ? u"ok"_s : u"failed: "_s + failure));
    }
}

TEST(QuickAccessPinWindowX11, PointerKeysAndDragsOnARealServer)
{
    DZ_REQUIRE_X11();
    PrivateXServer server;
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
    const QStringList cases{u"lock"_s,      u"lock-masked"_s,      u"escape-pointer"_s, u"escape-hover"_s,
                            u"image-drag"_s, u"file-drop"_s,       u"file-refused"_s,   u"fade-cut"_s,
                            u"above-after-grab"_s, u"escape-covered"_s, u"corners-cut"_s, u"escape-menu"_s,
                            u"file-drop-window-up"_s, u"fade-silent-leave"_s};
    ChildTestSession child(server, {kChildVariable, cases, u"QuickAccessPinWindowChild.*"_s, true});
    for (int i = 0; i < cases.size(); ++i)
        EXPECT_EQ(child.await(u"RESULT"_s, i, 30000), u"ok"_s) << cases[i].toStdString();
    EXPECT_TRUE(child.finishedCleanly());
}

TEST(QuickAccessPinWindowX11, ALockedImageFadesUnderACompositingManager)
{
    DZ_REQUIRE_X11();
    PrivateXServer server;
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
    ASSERT_TRUE(server.startCompositor());
    const QStringList cases{u"fade"_s, u"above-after-grab"_s};
    ChildTestSession child(server, {kChildVariable, cases, u"QuickAccessPinWindowChild.*"_s, true});
    for (int i = 0; i < cases.size(); ++i)
        EXPECT_EQ(child.await(u"RESULT"_s, i, 30000), u"ok"_s) << cases[i].toStdString();
    EXPECT_TRUE(child.finishedCleanly());
}

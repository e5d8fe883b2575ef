#include "Features/Recording/Session/RecordingRegionOverlayWindow.h"

#include "Features/Recording/Session/RecordingRegionOverlayScreenSpace.h"
#include "Features/Recording/Session/RecordingRegionOverlayView.h"
#include "Platform/CompositorStatus.h"
#include "Platform/X11/OverlayWindowState.h"
#include "Platform/PlatformServices.h"
#include "Platform/ScreenGrabber.h"
#include "Platform/X11/WindowInputShape.h"
#include "Shared/Extensions/ScreenUtility.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QWindow>

#include <utility>

namespace Geo = RecordingRegionOverlayGeometry;

namespace {

constexpr Qt::WindowFlags kRegionOverlayFlags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint
                                          | Qt::WindowDoesNotAcceptFocus;

}  // namespace

RecordingRegionOverlayEnvironment RecordingRegionOverlayEnvironment::fromPlatform(const PlatformServices& platform)
{
    RecordingRegionOverlayEnvironment environment;
    environment.isCompositing = [compositor = platform.compositor] { return compositor && compositor->isCompositing(); };
    environment.screenPicture = [grabber = platform.capture.grabber](QScreen& screen) -> QImage {
        // Qt keeps a screen's top-left corner in root pixels and divides only its size.
        const QRect geometry = screen.geometry();
        const double scale = screen.devicePixelRatio();
        // Windows closed just now (the last result card, the selection's magnifier) must not be in it.
        OverlayWindowState::waitUntilHiddenWindowsWithdrawn(500);
        if (!grabber)
            return ScreenUtility::picture(geometry);
        GrabOptions options;
        options.hiddenProcess = static_cast<int32_t>(QCoreApplication::applicationPid());
        const QRect rootPixels(geometry.topLeft(), (QSizeF(geometry.size()) * scale).toSize());
        auto image = grabber->grabArea(rootPixels, options);
        if (!image)
            return {};
        image->setDevicePixelRatio(scale);
        return *image;
    };
    return environment;
}

RecordingRegionOverlayWindow::RecordingRegionOverlayWindow(QScreen* screen, const QRectF& highlightRect,
                                                           RecordingRegionOverlayEnvironment environment)
    : QWidget(nullptr, kRegionOverlayFlags)
    , m_environment(std::move(environment))
    , m_screen(screen)
{
    m_compositing = m_environment.isCompositing && m_environment.isCompositing();
    m_surface = m_compositing ? Surface::translucent : Surface::cutToChrome;
    // Without a compositing manager an alpha channel shows as black: the window is opaque then.
    setAttribute(Qt::WA_TranslucentBackground, m_compositing);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFocusPolicy(Qt::NoFocus);
    setWindowTitle(QStringLiteral("Dezavovuru V recording area"));

    makeView(highlightRect);
    // The native window exists from here on, so its type, desktop state and shapes are in place
    // before it maps.
    winId();
    // A dock, not a utility window: a window manager may take an undecorated window the size of its
    // monitor for a full-screen one and stack it above everything (openbox does while the focus is
    // on another monitor or nowhere), over the record panel too.
    setAttribute(Qt::WA_X11NetWmWindowTypeDock);
    if (QWindow* handle = windowHandle()) {
        OverlayWindowState::applyAllDesktopsAboveState(*handle);
        handle->installEventFilter(this);
    }
    applyInputShape();
    applySurface();
}

RecordingRegionOverlayWindow::~RecordingRegionOverlayWindow() = default;

void RecordingRegionOverlayWindow::makeView(const QRectF& highlightRect)
{
    m_overlayView = new RecordingRegionOverlayView(highlightRect, this);
    if (m_screen)
        setScreen(m_screen);
    setFrame(m_screen ? RecordingOverlayScreenSpace::current().frameOf(*m_screen) : QRectF(), false);
}

bool RecordingRegionOverlayWindow::prepareForReuse(QScreen* screen, const QRectF& highlightRect)
{
    const bool compositing = m_environment.isCompositing && m_environment.isCompositing();
    if (isVisible() || !windowHandle() || compositing != m_compositing)
        return false;
    m_interactionDelegate = nullptr;
    delete std::exchange(m_overlayView, nullptr);
    m_screen = screen;
    m_surface = m_compositing ? Surface::translucent : Surface::cutToChrome;
    makeView(highlightRect);
    applyInputShape();
    applySurface();
    return true;
}

void RecordingRegionOverlayWindow::setAccentColor(const QColor& color)
{
    m_overlayView->setAccentColor(color);
    m_overlayView->update();
}

void RecordingRegionOverlayWindow::updateHighlightRect(const QRectF& rect)
{
    const QRectF before = m_overlayView->chromeDirtyRect();
    m_overlayView->setHighlightRect(rect);
    const QRectF after = m_overlayView->chromeDirtyRect();
    m_overlayView->updateViewRect(before.united(after));
    chromeDidChange();
}

void RecordingRegionOverlayWindow::setInteractionEnabled(bool enabled)
{
    RecordingRegionOverlayView& view = *m_overlayView;
    const bool changed = view.isInteractionEnabled() != enabled;
    view.setInteractionEnabled(enabled);
    if (enabled)
        view.setOverlayWindow(this);
    applyInputShape();
    if (changed) {
        view.updateViewRect(view.chromeDirtyRect());
        applySurface();
    }
    view.refreshCursor();
}

void RecordingRegionOverlayWindow::setInteractionEnabledIfNeeded(bool enabled)
{
    if (m_overlayView->isInteractionEnabled() != enabled)
        setInteractionEnabled(enabled);
}

void RecordingRegionOverlayWindow::showBorder()
{
    m_overlayView->setShowsBorder(true);
    m_overlayView->update();
    chromeDidChange();
}

void RecordingRegionOverlayWindow::setDimEnabled(bool enabled)
{
    if (m_overlayView->showsDim() == enabled)
        return;
    m_overlayView->setShowsDim(enabled);
    m_overlayView->update();
}

void RecordingRegionOverlayWindow::orderFrontRegardless()
{
    // Where windows cannot be placed (Wayland) the area's frame would land elsewhere, and a frame
    // covering the output would be in the recording: the area stays as it was chosen, unframed.
    if (OverlayWindowState::coversOutputAsFullScreen())
        return;
    // A picture of the screen must be taken while the window is not shown yet.
    if (!isVisible())
        applySurface();
    if (!isVisible())
        show();
    keepBeneathOwnWindows();
}

void RecordingRegionOverlayWindow::close()
{
    m_overlayView->setCursor(Qt::ArrowCursor);
    hide();
}

QRectF RecordingRegionOverlayWindow::frame() const
{
    return RecordingOverlayScreenSpace::current().bottomLeftFromQt(QRectF(geometry()));
}

void RecordingRegionOverlayWindow::setFrame(const QRectF& frame, bool display)
{
    const RecordingOverlayScreenSpace space = RecordingOverlayScreenSpace::current();
    const QRect qt = space.qtFromBottomLeft(frame).toRect();
    setMinimumSize(qt.size());
    setMaximumSize(qt.size());
    setGeometry(qt);
    m_overlayView->setGeometry(QRect(QPoint(0, 0), qt.size()));
    m_overlayView->setFrameOrigin(frame.topLeft());  // QRectF's topLeft is the minimum corner: bottom-left here
    chromeDidChange();
    if (display)
        m_overlayView->update();
}

uint32_t RecordingRegionOverlayWindow::windowNumber() const
{
    return static_cast<uint32_t>(internalWinId());
}

void RecordingRegionOverlayWindow::gestureDidBegin()
{
    keepBeneathOwnWindows();
}

void RecordingRegionOverlayWindow::chromeDidChange()
{
    if (m_surface == Surface::translucent) {
        applyTranslucentMask();
        return;
    }
    if (m_surface != Surface::cutToChrome)
        return;
    const QRegion chrome = m_overlayView->chromeRegion();
    // An empty mask would mean none: a pixel outside the window hides it all.
    setMask(chrome.isEmpty() ? QRegion(-1, -1, 1, 1) : chrome);
}

void RecordingRegionOverlayWindow::applyTranslucentMask()
{
    // Without interaction the area's inside is cut out of the window, not only out of its input:
    // a window manager's frame around it (openbox) may keep taking the input its client gives up,
    // and would then catch every click and wheel meant for the window under the area. Nothing is
    // painted there, so the picture is the same.
    const QRegion inside = m_overlayView->isInteractionEnabled() ? QRegion() : m_overlayView->areaInterior();
    if (inside.isEmpty())
        clearMask();
    else
        setMask(QRegion(rect()) - inside);
}

void RecordingRegionOverlayWindow::applySurface()
{
    Surface wanted = Surface::translucent;
    if (!m_compositing) {
        wanted = Surface::cutToChrome;
        if (m_overlayView->isInteractionEnabled()) {
            // A fresh picture each time interaction comes back: the screen has changed meanwhile.
            if (m_surface != Surface::screenPicture && m_environment.screenPicture && m_screen) {
                const bool shown = isVisible();
                QImage picture = m_environment.screenPicture(*m_screen);
                // A grab that hid our windows has mapped them again without their desktop state.
                if (shown && windowHandle())
                    OverlayWindowState::applyAllDesktopsAboveState(*windowHandle());
                m_overlayView->setScreenPicture(std::move(picture));
            }
            if (m_surface == Surface::screenPicture || m_overlayView->hasScreenPicture())
                wanted = Surface::screenPicture;
        }
    }
    if (wanted != Surface::screenPicture)
        m_overlayView->setScreenPicture({});
    m_surface = wanted;
    if (m_surface == Surface::screenPicture)
        clearMask();
    else
        chromeDidChange();
    m_overlayView->update();
}

void RecordingRegionOverlayWindow::applyInputShape()
{
    QWindow* handle = windowHandle();
    if (!handle)
        return;
    const QRegion region = m_overlayView->isInteractionEnabled() ? QRegion(rect()) : QRegion();
    WindowInputShape::setInputRegionThroughFrame(*handle, region);
}

void RecordingRegionOverlayWindow::keepBeneathOwnWindows()
{
    // The floating level: above normal windows, under the program's other windows that stay on
    // top (the record panel, the countdown), which the window manager stacks by mapping order.
    lower();
}

void RecordingRegionOverlayWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The window manager may have dropped the state of an earlier mapping, and frames the window anew.
    if (QWindow* handle = windowHandle())
        OverlayWindowState::applyAllDesktopsAboveState(*handle);
    applyInputShape();
    m_inputShapeAfterExpose = true;
}

bool RecordingRegionOverlayWindow::event(QEvent* event)
{
    // Never closed by the window manager: the owner decides when the overlay goes. The program's
    // own close (its quit closes every window first) goes through.
    if (event->type() == QEvent::Close && event->spontaneous()) {
        event->ignore();
        return true;
    }
    return QWidget::event(event);
}

bool RecordingRegionOverlayWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Unmapped behind Qt's back (a still capture withdraws the program's windows and maps them
    // again): the window manager frames it anew, without the input shape, when it comes back.
    if (watched == windowHandle() && event->type() == QEvent::Expose && !windowHandle()->isExposed() && isVisible())
        m_inputShapeAfterExpose = true;
    // The window manager's frame exists once the window is exposed: it takes the input shape too.
    if (m_inputShapeAfterExpose && watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        m_inputShapeAfterExpose = false;
        applyInputShape();
        // The window manager stacks a window it has just framed on top of its layer.
        keepBeneathOwnWindows();
    }
    return QWidget::eventFilter(watched, event);
}

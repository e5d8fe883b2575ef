#include "Features/Recording/Overlays/RecordingAnnotationOverlayWindow.h"

#include "Common/Components/AppToastManager.h"
#include "Features/Recording/Components/RecordingAnnotationCanvasView.h"
#include "Features/Recording/Overlays/RecordingAnnotationWindowSpace.h"
#include "Platform/QtScreenTopology.h"
#include "Features/Recording/Models/RecordingAnnotationState.h"
#include "Features/Recording/RecordingAnnotationShortcutConfig.h"
#include "Platform/CompositorStatus.h"
#include "Platform/X11/InputFocusHandOff.h"
#include "Platform/X11/OverlayWindowState.h"
#include "Platform/PlatformServices.h"
#include "Platform/X11/WindowInputShape.h"
#include "Shared/Extensions/ScreenUtility.h"
#include "Shared/Localization/Texts/RecordingAnnotation.h"

#include <QBitmap>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <cmath>

namespace {

constexpr Qt::WindowFlags kDrawingOverlayFlags =
    Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint;

// An empty mask would mean none: a pixel outside the window hides it all.
const QRegion kNoDrawingShown(-1, -1, 1, 1);

// The pixels of `image` that are not fully transparent.
QRegion drawnPixels(const QImage& image)
{
    QImage bits(image.size(), QImage::Format_MonoLSB);
    bits.setColor(0, qRgb(255, 255, 255));
    bits.setColor(1, qRgb(0, 0, 0));
    bits.fill(0);
    bool any = false;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* out = bits.scanLine(y);
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(row[x]) != 0) {
                out[x >> 3] |= uchar(1u << (x & 7));
                any = true;
            }
    }
    return any ? QRegion(QBitmap::fromImage(bits)) : QRegion();
}

}  // namespace

RecordingAnnotationOverlaySurface recordingAnnotationOverlaySurface(bool compositing, bool shapeAvailable)
{
    if (compositing)
        return RecordingAnnotationOverlaySurface::translucent;
    return shapeAvailable ? RecordingAnnotationOverlaySurface::shaped : RecordingAnnotationOverlaySurface::stillPicture;
}

RecordingAnnotationOverlayWindow::Dependencies RecordingAnnotationOverlayWindow::defaultDependencies()
{
    const PlatformServices& platform = PlatformServices::shared();
    return {
        .shortcutConfig = RecordingAnnotationShortcutConfig::shared(),
        .input = platform.input,
        .compositing = platform.compositor && platform.compositor->isCompositing(),
        .screenPicture = &ScreenUtility::picture,
        .shapeAvailable = WindowShape::isAvailable(),
        .notify =
            [](const QString& message) {
                AppToastManager::shared().show(message, AppToastStyle::warning, AppToastPosition::bottomCenter, 4.0,
                                               AppToastVariant::regular, AppToastIconMode::symbol);
            },
    };
}

RecordingAnnotationOverlayWindow::RecordingAnnotationOverlayWindow(const QRectF& recordingRect,
                                                                   RecordingAnnotationState& annotationState,
                                                                   Dependencies dependencies, QWidget* parent)
    : QWidget(parent, kDrawingOverlayFlags), m_state(annotationState), m_stateGuard(&annotationState),
      m_dependencies(std::move(dependencies)),
      m_surface(recordingAnnotationOverlaySurface(m_dependencies.compositing, m_dependencies.shapeAvailable))
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_X11NetWmWindowTypeUtility);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_QuitOnClose, false);
    // Without a compositing manager an alpha channel shows as black: an opaque window cut to shape.
    if (m_dependencies.compositing)
        setAttribute(Qt::WA_TranslucentBackground);
    else
        setAttribute(Qt::WA_NoSystemBackground);
    setWindowTitle(QStringLiteral("Dezavovuru"));

    const QRect geometry =
        RecordingAnnotationWindowSpace::qtFromBottomLeft(recordingRect, qtScreenTopology())
            .toAlignedRect();
    setGeometry(geometry);
    m_canvas = new RecordingAnnotationCanvasView(m_state, this);
    m_canvas->setGeometry(rect());

    // The native window exists from here on, so its desktop state and shapes are in place before it maps.
    m_windowID = static_cast<uint32_t>(winId());
    if (QWindow* window = windowHandle()) {
        OverlayWindowState::applyAllDesktopsAboveState(*window);
        window->installEventFilter(this);
    }
    if (!m_dependencies.compositing) {
        setMask(kNoDrawingShown);
        // Not shown yet, so the picture holds none of it. A window cut to its drawings takes it
        // with its first drawing or drawing tool: a whole screen's worth of memory is not held
        // for a recording that is never drawn on.
        if (m_surface == RecordingAnnotationOverlaySurface::stillPicture)
            takeScreenPicture();
    }
    if (m_surface == RecordingAnnotationOverlaySurface::shaped) {
        QPointer<RecordingAnnotationOverlayWindow> self(this);
        m_catcher = std::make_unique<PointerCatchWindow>([self](PointerCatchWindow::Phase phase, QPointF at, Qt::MouseButton button) {
            if (self)
                self->deliverCaughtPointer(phase, at, button);
        });
    }

    observeState();
    startModifierMonitor();
}

RecordingAnnotationOverlayWindow::~RecordingAnnotationOverlayWindow()
{
    shutDown();
}

void RecordingAnnotationOverlayWindow::orderFrontRegardless()
{
    show();
}

QRegion RecordingAnnotationOverlayWindow::visibleShape() const
{
    return m_dependencies.compositing ? QRegion() : mask();
}

void RecordingAnnotationOverlayWindow::observeState()
{
    // Queued: subscribers hear a change one event-loop pass after it was made.
    connect(&m_state, &RecordingAnnotationState::selectedToolChanged, this, &RecordingAnnotationOverlayWindow::applySelectedTool,
            Qt::QueuedConnection);
    connect(&m_state, &RecordingAnnotationState::annotationsChanged, this, &RecordingAnnotationOverlayWindow::refreshCanvas,
            Qt::QueuedConnection);
    applySelectedTool();
}

void RecordingAnnotationOverlayWindow::startModifierMonitor()
{
    if (!m_dependencies.input)
        return;
    QPointer<RecordingAnnotationOverlayWindow> self(this);
    m_inputSubscription = m_dependencies.input->subscribe({
        .keys =
            [self](const GlobalKeyPress& key) {
                if (self)
                    self->handleToolShortcut(RecordingAnnotationKeyPress::from(key));
            },
        .modifiers =
            [self](Qt::KeyboardModifiers held) {
                if (self)
                    self->handleModifiers(held);
            },
    });
}

void RecordingAnnotationOverlayWindow::stopModifierMonitor()
{
    // One subscription hears both the modifiers and the keys.
    m_inputSubscription.reset();
    m_holdTimer.reset();
    m_isModifierHeld = false;
    if (m_stateGuard)
        m_state.setShortcutModeActive(false);
}

void RecordingAnnotationOverlayWindow::stopKeyMonitor()
{
    m_inputSubscription.reset();
}

void RecordingAnnotationOverlayWindow::handleModifiers(Qt::KeyboardModifiers held)
{
    const Qt::KeyboardModifier wanted = flag(m_dependencies.shortcutConfig.modifier());
    if (!held.testFlag(wanted)) {
        m_isModifierHeld = false;
        m_holdTimer.reset();
        m_state.setShortcutModeActive(false);
        return;
    }
    // Other modifiers pressed or released while it stays down change nothing.
    if (m_isModifierHeld)
        return;
    m_isModifierHeld = true;
    m_holdTimer = std::make_unique<QTimer>();
    m_holdTimer->setSingleShot(true);
    // A duration set at run time (a configuration import) is saved as given; it is used clamped.
    const double seconds = RecordingAnnotationShortcutConfig::readableHoldDuration(m_dependencies.shortcutConfig.holdDuration());
    m_holdTimer->setInterval(static_cast<int>(std::lround(seconds * 1000)));
    connect(m_holdTimer.get(), &QTimer::timeout, this, [this] { m_state.setShortcutModeActive(true); });
    m_holdTimer->start();
}

bool RecordingAnnotationOverlayWindow::handleToolShortcut(const RecordingAnnotationKeyPress& key)
{
    if (!m_state.selectTool(key))
        return false;
    m_canvas->refresh();
    return true;
}

void RecordingAnnotationOverlayWindow::applySelectedTool()
{
    const bool drawing = m_state.selectedTool() != AnnotationToolType::selection;
    // Taken while the window shows only its drawings: the still surface covers the area with it,
    // the shaped one paints it under its drawings alone.
    if (drawing && !m_takesPointer && !m_dependencies.compositing)
        takeScreenPicture();
    const bool chosen = drawing && !m_takesPointer;
    m_takesPointer = drawing;
    updateShape();
    applyInputShape();
    if (chosen && m_surface == RecordingAnnotationOverlaySurface::stillPicture && !m_toldPictureStill) {
        m_toldPictureStill = true;
        if (m_dependencies.notify)
            m_dependencies.notify(L10n::RecordingAnnotation::pictureStillWhileDrawing());
    }
    QWindow* window = windowHandle();
    if (!window)
        return;
    if (drawing) {
        // The keys go to the canvas; the bar and palette stay above the window.
        if (isVisible())
            InputFocusHandOff::takeFocus(*window);
        m_canvas->setFocus(Qt::OtherFocusReason);
    } else if (InputFocusHandOff::hasFocus(*window)) {
        InputFocusHandOff::giveBack();
    }
}

void RecordingAnnotationOverlayWindow::refreshCanvas()
{
    updateShape();
    m_canvas->refresh();
}

void RecordingAnnotationOverlayWindow::applyInputShape()
{
    QWindow* window = windowHandle();
    if (!window)
        return;
    // The server clips the input shape to the visible one: a window cut to its drawings cannot
    // take presses beside them, so the invisible window above it takes them all.
    const bool catches = m_surface == RecordingAnnotationOverlaySurface::shaped;
    WindowInputShape::setInputRegionThroughFrame(*window, m_takesPointer && !catches ? QRegion(rect()) : QRegion());
    if (!m_catcher)
        return;
    if (m_takesPointer && isVisible())
        m_catcher->show(geometry(), *window);
    else
        m_catcher->hide();
}

void RecordingAnnotationOverlayWindow::deliverCaughtPointer(PointerCatchWindow::Phase phase, QPointF position,
                                                            Qt::MouseButton button)
{
    QEvent::Type type = QEvent::MouseMove;
    if (phase == PointerCatchWindow::Phase::press) {
        type = QEvent::MouseButtonPress;
        m_caughtButtons |= button;
    } else if (phase == PointerCatchWindow::Phase::release) {
        type = QEvent::MouseButtonRelease;
        m_caughtButtons &= ~Qt::MouseButtons(button);
    }
    QMouseEvent event(type, position, mapToGlobal(position), button, m_caughtButtons, Qt::NoModifier);
    QCoreApplication::sendEvent(m_canvas, &event);
    // The gesture in progress is part of the visible shape.
    scheduleShapeUpdate();
}

void RecordingAnnotationOverlayWindow::scheduleShapeUpdate()
{
    // Drags come in batches: one shape for each pass of the event loop.
    if (m_shapeUpdatePending)
        return;
    m_shapeUpdatePending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_shapeUpdatePending = false;
            updateShape();
        },
        Qt::QueuedConnection);
}

void RecordingAnnotationOverlayWindow::updateShape()
{
    if (m_dependencies.compositing)
        return;
    if (m_takesPointer && m_surface == RecordingAnnotationOverlaySurface::stillPicture) {
        clearMask();
        return;
    }
    m_drawnShape = drawnPixels(m_canvas->renderedContent());
    // The first drawings blend with the screen beneath them: its picture is taken while the
    // window still shows nothing.
    if (!m_drawnShape.isEmpty() && m_screenPicture.isNull())
        takeScreenPicture();
    setMask(m_drawnShape.isEmpty() ? kNoDrawingShown : m_drawnShape);
}

void RecordingAnnotationOverlayWindow::takeScreenPicture()
{
    if (!m_dependencies.screenPicture)
        return;
    const QRect area = geometry();
    QImage now = m_dependencies.screenPicture(area);
    if (now.isNull())
        return;
    now = now.convertToFormat(QImage::Format_RGB32);
    // Where the window shows its drawings the screen shows us, not what lies beneath: keep the
    // old picture there.
    const QRegion shown = isVisible() ? mask() : QRegion();
    if (!m_screenPicture.isNull() && !shown.isEmpty() && shown != kNoDrawingShown) {
        QPainter painter(&now);
        painter.setClipRegion(shown);
        painter.drawImage(m_pictureOrigin - area.topLeft(), m_screenPicture);
    }
    m_screenPicture = now;
    m_pictureOrigin = area.topLeft();
}

void RecordingAnnotationOverlayWindow::paintEvent(QPaintEvent*)
{
    if (m_dependencies.compositing)
        return;
    // Under the drawings lies the screen as it was, so antialiased edges, highlighter strokes
    // and fading drawings blend with it rather than with black.
    QPainter painter(this);
    if (!m_screenPicture.isNull())
        painter.drawImage(m_pictureOrigin - geometry().topLeft(), m_screenPicture);
    else
        painter.fillRect(rect(), Qt::black);
}

void RecordingAnnotationOverlayWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_canvas->setGeometry(rect());
    updateShape();
    applyInputShape();
}

void RecordingAnnotationOverlayWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (m_catcher)
        m_catcher->hide();
}

void RecordingAnnotationOverlayWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    applyInputShape();
    if (m_takesPointer)
        if (QWindow* window = windowHandle())
            InputFocusHandOff::takeFocus(*window);
}

bool RecordingAnnotationOverlayWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Mapped, so now inside the window manager's frame, which must let the pointer through too
    // (and the window catching the presses goes right above that frame).
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed())
        applyInputShape();
    return QWidget::eventFilter(watched, event);
}

void RecordingAnnotationOverlayWindow::closeEvent(QCloseEvent* event)
{
    shutDown();
    QWidget::closeEvent(event);
}

void RecordingAnnotationOverlayWindow::shutDown()
{
    stopModifierMonitor();
    stopKeyMonitor();
    if (m_catcher)
        m_catcher->hide();
    if (m_stateGuard)
        disconnect(&m_state, nullptr, this, nullptr);
    if (m_takesPointer)
        if (QWindow* window = windowHandle(); window && InputFocusHandOff::hasFocus(*window))
            InputFocusHandOff::giveBack();
}

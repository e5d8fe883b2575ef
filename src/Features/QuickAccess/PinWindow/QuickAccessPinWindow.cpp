#include "Features/QuickAccess/PinWindow/QuickAccessPinWindow.h"

#include "Features/QuickAccess/PinWindow/QuickAccessPinWindowState.h"
#include "Features/QuickAccess/PinWindow/QuickAccessPinDragHandle.h"
#include "Platform/X11/InputFocusHandOff.h"
#include "Platform/X11/OverlayWindowState.h"
#include "Platform/X11/WindowInputShape.h"
#include "Platform/X11/WindowStacking.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

constexpr int kLockSquare = 48;
constexpr const char* kExclusionProperty = "dzPinDragExclusion";

QString pointText(QPointF p)
{
    return u"(%1, %2)"_s.arg(p.x()).arg(p.y());
}

}  // namespace

void PinWindowDragExclusion::mark(QWidget& control)
{
    control.setProperty(kExclusionProperty, true);
}

bool PinWindowDragExclusion::isMarked(const QWidget& widget)
{
    return widget.property(kExclusionProperty).toBool();
}

QuickAccessPinWindow::QuickAccessPinWindow(QRect contentRect, QuickAccessPinWindowState& state, Dependencies dependencies,
                                           QWidget* parent)
    : QuickAccessPinWindowBase(state, dependencies.compositing, parent), m_state(&state), m_deps(dependencies)
{
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setMouseTracking(true);
    setGeometry(contentRect);
    createWinId();
    if (QWindow* window = windowHandle()) {
        OverlayWindowState::applyAllDesktopsAboveState(*window);
        window->installEventFilter(this);
    }
    if (m_state)
        connect(m_state, &QuickAccessPinWindowState::changed, this, [this] {
            // Locking changes where the pointer goes; hover writes come back here too.
            if (m_appliedLock != isLocked())
                applyInputRegion();
            if (m_shapedFaded != isImageFaded()) {
                m_shapedFaded = isImageFaded();
                updateShape();
            }
            followFadedPointer();
        });
    m_fadedPointerCheck.setInterval(fadedPointerCheckMilliseconds);
    connect(&m_fadedPointerCheck, &QTimer::timeout, this, &QuickAccessPinWindow::updateMousePassthrough);
    installMouseMonitors();
}

QuickAccessPinWindow::~QuickAccessPinWindow()
{
    removeMonitors();
    if (isVisible() && hasKeyboard())
        InputFocusHandOff::giveBack();
}

void QuickAccessPinWindow::setContentView(QWidget* view)
{
    m_content = view;
    if (view) {
        view->setParent(this);
        view->setGeometry(rect());
        view->show();
    }
}

bool QuickAccessPinWindow::isLocked() const
{
    return m_state && m_state->isLocked();
}

bool QuickAccessPinWindow::isImageFaded() const
{
    return m_state && m_state->isLocked() && m_state->isMouseInside();
}

QRegion QuickAccessPinWindow::shapeWithoutCompositor() const
{
    const QRegion rounded = QuickAccessPinWindowBase::shapeWithoutCompositor();
    if (!isImageFaded())
        return rounded;
    return rounded.intersected(QRect(width() - kLockSquare, 0, kLockSquare, kLockSquare));
}

void QuickAccessPinWindow::paintEvent(QPaintEvent* event)
{
    // The content paints the image itself, faded when locked; under it the window stays clear.
    if (!m_content) {
        QuickAccessPinWindowBase::paintEvent(event);
        return;
    }
    if (isCompositing()) {
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(rect(), Qt::transparent);
    }
}

bool QuickAccessPinWindow::isPointerOver() const
{
    if (!isVisible())
        return false;
    const QPoint pointer = QCursor::pos();
    if (!geometry().contains(pointer))
        return false;
    QWindow* window = windowHandle();
    return !window || WindowStacking::isUncoveredAt(*window, (QPointF(pointer) * window->devicePixelRatio()).toPoint());
}

bool QuickAccessPinWindow::hasKeyboard() const
{
    const QWindow* window = windowHandle();
    return window && InputFocusHandOff::hasFocus(*window);
}

QRect QuickAccessPinWindow::lockButtonScreenRect() const
{
    const QRect frame = geometry();
    return QRect(frame.right() + 1 - kLockSquare, frame.top(), kLockSquare, kLockSquare);
}

void QuickAccessPinWindow::installMouseMonitors()
{
    if (!m_mouseMonitor)
        m_mouseMonitor = m_deps.input.subscribe({.motion = [self = QPointer(this)](QPoint) {
            if (self)
                self->updateMousePassthrough();
        }});
    if (!m_keyMonitor)
        m_keyMonitor = m_deps.input.subscribe({.escape = [self = QPointer(this)] {
            if (self)
                self->handleEscapeIfNeeded();
        }});
}

void QuickAccessPinWindow::removeMonitors()
{
    m_mouseMonitor.reset();
    m_keyMonitor.reset();
    m_suspended = false;
    m_fadedPointerCheck.stop();
}

void QuickAccessPinWindow::suspendMouseMonitors()
{
    if (m_suspended)
        return;
    m_suspended = true;
    m_mouseMonitor.reset();
    m_fadedPointerCheck.stop();
}

void QuickAccessPinWindow::resumeMouseMonitors()
{
    if (!m_suspended)
        return;
    m_suspended = false;
    installMouseMonitors();
    followFadedPointer();
}

void QuickAccessPinWindow::followFadedPointer()
{
    const bool follow = isImageFaded() && m_mouseMonitor && isVisible();
    if (follow && !m_fadedPointerCheck.isActive())
        m_fadedPointerCheck.start();
    else if (!follow)
        m_fadedPointerCheck.stop();
}

void QuickAccessPinWindow::applyInputRegion()
{
    const bool locked = isLocked();
    m_appliedLock = locked;
    QWindow* window = windowHandle();
    if (!window)
        return;
    // Locked: only the lock button's square takes the pointer; everything else goes below.
    const QRect local = locked ? QRect(width() - kLockSquare, 0, kLockSquare, kLockSquare) : rect();
    WindowInputShape::setInputRegionThroughFrame(*window, QRegion(local));
}

void QuickAccessPinWindow::updateMousePassthrough()
{
    if (!m_state) {
        if (m_appliedLock != false && windowHandle())
            WindowInputShape::setInputRegionThroughFrame(*windowHandle(), QRegion(rect()));
        m_appliedLock = false;
        return;
    }
    const bool inside = isPointerOver();
    m_state->setMouseInside(inside);
    if (m_appliedLock != m_state->isLocked())
        applyInputRegion();
    if (m_state->isLocked() || !windowHandle() || !isVisible())
        return;
    const bool key = hasKeyboard();
    if (inside && !key)
        InputFocusHandOff::takeFocus(*windowHandle());
    else if (!inside && key)
        InputFocusHandOff::giveBack();
}

bool QuickAccessPinWindow::handleEscapeIfNeeded()
{
    if (!m_state || m_state->isLocked())
        return false;
    if (!hasKeyboard() && !isPointerOver())
        return false;
    // An open menu (the zoom picker) takes the Escape itself and closes; the window stays.
    if (QApplication::activePopupWidget())
        return false;
    if (onEscapeRequested)
        onEscapeRequested();
    return true;
}

void QuickAccessPinWindow::keyPressEvent(QKeyEvent* event)
{
    // With the global monitor running, it reports this Escape too.
    if (event->key() == Qt::Key_Escape && !m_deps.input.isRunning() && handleEscapeIfNeeded())
        return;
    QuickAccessPinWindowBase::keyPressEvent(event);
}

bool QuickAccessPinWindow::requestMagnifyZoom(double magnification)
{
    const auto step = PinWindowZoomSteps::magnifyZoomStep(magnification, isLocked());
    if (!step || !onZoomStepRequested)
        return false;
    onZoomStepRequested(*step);
    return true;
}

bool QuickAccessPinWindow::handleWheel(const QWheelEvent& event)
{
    // Pixel deltas come from touchpads (precise); angle deltas alone from wheels, 120 a line.
    const bool precise = !event.pixelDelta().isNull();
    const QPointF delta = precise ? QPointF(event.pixelDelta()) : QPointF(event.angleDelta()) / 120.0;
    const auto step = PinWindowZoomSteps::scrollZoomStep(delta.x(), delta.y(), precise, isLocked());
    if (!step || !onZoomStepRequested)
        return false;
    onZoomStepRequested(*step);
    return true;
}

bool QuickAccessPinWindow::isOverInteractiveControl(QPoint windowPosition) const
{
    for (const QWidget* w = childAt(windowPosition); w && w != this; w = w->parentWidget())
        if (PinWindowDragExclusion::isMarked(*w) || qobject_cast<const QuickAccessPinDragHandle*>(w))
            return true;
    return false;
}

void QuickAccessPinWindow::beginBackgroundDragIfEligible(QPoint windowPosition, QPointF screenPoint)
{
    m_drag.end();
    if (!m_state || m_state->isLocked() || isOverInteractiveControl(windowPosition))
        return;
    m_drag.begin(screenPoint, windowPosition, pos());
}

bool QuickAccessPinWindow::continueBackgroundDrag(QPointF screenPoint, Qt::MouseButtons buttons)
{
    const PinWindowDragDecider::Mode before = m_drag.mode();
    // The release went elsewhere (a grab, a window below): the drag is over.
    if (!(buttons & Qt::LeftButton)) {
        m_drag.end();
        logDragTransition(u"missedMouseUp"_s, before, m_drag.mode(), {});
        return false;
    }
    const QPointF origin = pos();
    const std::optional<QPointF> target = m_drag.dragged(screenPoint, origin);
    if (!target) {
        logDragTransition(u"dragged"_s, before, m_drag.mode(), {{u"frame"_s, pointText(origin)}});
        return m_drag.isManual();
    }
    logDragTransition(u"dragged"_s, before, m_drag.mode(), {{u"frame"_s, pointText(origin)}, {u"target"_s, pointText(*target)}});
    move(target->toPoint());
    return true;
}

void QuickAccessPinWindow::logDragTransition(const QString& event, const PinWindowDragDecider::Mode& from,
                                             const PinWindowDragDecider::Mode& to,
                                             const std::vector<std::pair<QString, QString>>& details)
{
    if (from == to)
        return;
    DiagnosticContext context;
    for (const auto& [key, value] : details)
        context.insert(key, value);
    context.insert(u"event"_s, event);
    context.insert(u"from"_s, PinWindowDragDecider::describe(from));
    context.insert(u"to"_s, PinWindowDragDecider::describe(to));
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::ui, u"Pin drag ownership changed"_s, context);
}

bool QuickAccessPinWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != windowHandle())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            beginBackgroundDragIfEligible(mouse->position().toPoint(), mouse->globalPosition());
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            const bool wasManual = m_drag.isManual();
            m_drag.end();
            if (wasManual)
                return true;  // the view sees no click after a move
        }
        break;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!std::holds_alternative<PinWindowDragDecider::Idle>(m_drag.mode())
            && continueBackgroundDrag(mouse->globalPosition(), mouse->buttons()))
            return true;
        break;
    }
    case QEvent::Wheel:
        if (handleWheel(*static_cast<QWheelEvent*>(event)))
            return true;
        break;
    case QEvent::NativeGesture: {
        auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture && requestMagnifyZoom(gesture->value()))
            return true;
        break;
    }
    case QEvent::FocusOut:
        m_drag.end();
        break;
    case QEvent::Leave:
        // The pointer may have jumped out without a move the monitor hears.
        updateMousePassthrough();
        break;
    case QEvent::Expose:
        // Mapped, so now inside the window manager's frame.
        if (windowHandle()->isExposed())
            applyInputRegion();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void QuickAccessPinWindow::showEvent(QShowEvent* event)
{
    QuickAccessPinWindowBase::showEvent(event);
    m_appliedLock.reset();
    updateMousePassthrough();
}

void QuickAccessPinWindow::resizeEvent(QResizeEvent* event)
{
    QuickAccessPinWindowBase::resizeEvent(event);
    if (m_content)
        m_content->setGeometry(rect());
    m_appliedLock.reset();
    updateMousePassthrough();
}

void QuickAccessPinWindow::closeEvent(QCloseEvent* event)
{
    if (redirectUserClose(*event))
        return;
    removeMonitors();
    if (hasKeyboard())
        InputFocusHandOff::giveBack();
    QuickAccessPinWindowBase::closeEvent(event);
}

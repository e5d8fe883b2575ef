#include "Features/Recording/Overlays/RecordingEffectOverlayWindow.h"

#include "Platform/X11/OverlayWindowState.h"
#include "Platform/X11/WindowInputShape.h"
#include "Platform/QtScreenTopology.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWindow>

#include <chrono>
#include <cmath>

namespace {

constexpr Qt::WindowFlags kOverlayFlags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus
                                          | Qt::NoDropShadowWindowHint;
// One 60 Hz frame.
constexpr int kFrameMs = 16;

// A mask may not be empty (that means none): one pixel outside the window hides all of it.
QRegion maskFor(const QRegion& drawn)
{
    return drawn.isEmpty() ? QRegion(-1, -1, 1, 1) : drawn;
}

}  // namespace

RecordingEffectOverlayWindow::Environment RecordingEffectOverlayWindow::environment(std::function<bool()> isCompositing)
{
    return {
        .isCompositing = std::move(isCompositing),
        .mediaTime = [] { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); },
        .screens = qtScreenTopology(),
    };
}

RecordingEffectOverlayWindow::RecordingEffectOverlayWindow(const QRectF& recordingRect, Environment environment)
    : QWidget(nullptr, kOverlayFlags), m_env(std::move(environment)), m_frame(recordingRect)
{
    m_translucent = m_env.isCompositing && m_env.isCompositing();
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_X11NetWmWindowTypeUtility);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFocusPolicy(Qt::NoFocus);
    if (m_translucent)
        setAttribute(Qt::WA_TranslucentBackground);
    else
        setAttribute(Qt::WA_NoSystemBackground);
    setWindowTitle(QStringLiteral("Dezavovuru"));
    const QRect geometry = m_env.screens.qtFromBottomLeft(recordingRect).toAlignedRect();
    setFixedSize(geometry.size());
    setGeometry(geometry);
    m_frameTimer.setTimerType(Qt::PreciseTimer);
    m_frameTimer.setSingleShot(true);
    connect(&m_frameTimer, &QTimer::timeout, this, &RecordingEffectOverlayWindow::frame);
    // The native window exists from here on, so its state and shapes are in place before it maps.
    winId();
    if (QWindow* window = windowHandle()) {
        OverlayWindowState::applyAllDesktopsAboveState(*window);
        window->installEventFilter(this);
    }
    applyInputShape();
    if (!m_translucent)
        setMask(maskFor({}));
}

RecordingEffectOverlayWindow::~RecordingEffectOverlayWindow() = default;

uint32_t RecordingEffectOverlayWindow::overlayWindowID()
{
    return static_cast<uint32_t>(winId());
}

void RecordingEffectOverlayWindow::orderFront()
{
    show();
    raise();
}

double RecordingEffectOverlayWindow::now() const
{
    return m_env.mediaTime ? m_env.mediaTime() : 0;
}

QPointF RecordingEffectOverlayWindow::viewPosition(QPointF screenPoint) const
{
    // Through the display the window is placed through, so a point on a neighbour lies where it
    // is drawn on the window's pixels.
    const DisplayInfo* display = m_env.screens.displayForBottomLeft(m_frame);
    if (!display)
        return m_env.screens.qtFromBottomLeft(screenPoint) - QPointF(geometry().topLeft());
    return m_env.screens.qtFromBottomLeft(screenPoint, *display) - QPointF(geometry().topLeft());
}

void RecordingEffectOverlayWindow::effectsChanged()
{
    frame();
}

void RecordingEffectOverlayWindow::frame()
{
    const double time = now();
    m_frameTime = time;
    advanceTo(time);
    const QRegion drawn = outlineAt(time).intersected(rect());
    // What was drawn and what will be: the rest of the window keeps its pixels.
    update(m_drawn.united(drawn));
    if (!m_translucent && drawn != m_drawn)
        setMask(maskFor(drawn));
    m_drawn = drawn;
    if (const std::optional<double> next = nextChangeAt(time)) {
        const double wait = std::max(*next - time, 0.0);
        m_frameTimer.start(wait <= 0 ? kFrameMs : int(std::ceil(wait * 1000)));
    } else {
        m_frameTimer.stop();
    }
}

void RecordingEffectOverlayWindow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    // Without translucency shapes keep hard edges, the pixels the window's shape was cut to.
    painter.setRenderHint(QPainter::Antialiasing, m_translucent);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The frame's time: what is painted is what the shape was cut to.
    paintAt(painter, m_frameTime, m_translucent);
}

void RecordingEffectOverlayWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    applyInputShape();
    m_inputShapeAfterExpose = true;
}

bool RecordingEffectOverlayWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The window manager frames the window before it maps it: once exposed, the frame exists and
    // takes the empty input shape too.
    if (m_inputShapeAfterExpose && watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        m_inputShapeAfterExpose = false;
        applyInputShape();
    }
    return QWidget::eventFilter(watched, event);
}

QRegion RecordingEffectOverlayWindow::regionOf(const QPainterPath& path)
{
    // A ring's outline is two loops: odd-even filling leaves its hole open.
    return QRegion(path.toFillPolygon().toPolygon(), Qt::OddEvenFill);
}

void RecordingEffectOverlayWindow::applyInputShape()
{
    if (QWindow* window = windowHandle())
        WindowInputShape::setInputRegionThroughFrame(*window, QRegion());
}

#include "Features/Recording/Toolbar/RecordingAnnotationToolbarWindow.h"

#include "Features/Annotate/Services/AnnotateShortcutManager.h"
#include "Features/Recording/Components/AnnotationToolbarContentBuilder.h"
#include "Features/Recording/Overlays/RecordingAnnotationWindowSpace.h"
#include "Platform/QtScreenTopology.h"
#include "Features/Recording/Models/RecordingAnnotationState.h"
#include "Platform/CompositorStatus.h"
#include "Platform/X11/OverlayWindowState.h"
#include "Platform/PlatformServices.h"
#include "Platform/WindowLevel.h"
#include "Shared/Styles/ThemeManager.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

namespace Geometry = RecordingAnnotationToolbarWindowGeometry;

namespace {

constexpr Qt::WindowFlags kDrawingPaletteFlags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                                          | Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint;

std::optional<QRectF> paletteVisibleFrameOf(const QScreen* screen)
{
    if (!screen)
        return std::nullopt;
    return RecordingAnnotationWindowSpace::bottomLeftFromQt(QRectF(screen->availableGeometry()),
                                                            qtScreenTopology());
}

}  // namespace

RecordingAnnotationToolbarWindow::Dependencies RecordingAnnotationToolbarWindow::defaultDependencies()
{
    const PlatformServices& platform = PlatformServices::shared();
    return {
        .shortcutManager = AnnotateShortcutManager::shared(),
        .colorScheme = ThemeManager::shared().systemAppearance(),
        .compositing = platform.compositor && platform.compositor->isCompositing(),
    };
}

RecordingAnnotationToolbarWindow::RecordingAnnotationToolbarWindow(RecordingAnnotationState& annotationState,
                                                                   Dependencies dependencies, QWidget* parent)
    : QWidget(parent, kDrawingPaletteFlags), m_state(annotationState), m_stateGuard(&annotationState),
      m_dependencies(std::move(dependencies))
{
    WindowLevel::set(*this, WindowLevel::popUpMenu);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_X11NetWmWindowTypeUtility);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_QuitOnClose, false);
    // Never the active window, so Qt would show no tool tips in it.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    if (m_dependencies.compositing)
        setAttribute(Qt::WA_TranslucentBackground);
    setWindowTitle(QStringLiteral("Dezavovuru"));
    rebuildContent();
    winId();
    if (QWindow* window = windowHandle())
        OverlayWindowState::applyAllDesktopsAboveState(*window);
    observeToggle();
}

RecordingAnnotationToolbarWindow::~RecordingAnnotationToolbarWindow()
{
    detachFromAnchor();
}

void RecordingAnnotationToolbarWindow::setAnchor(QWidget* anchorWindow, double annotateButtonCenterXOffset)
{
    const bool wasAttached = m_attached;
    detachFromAnchor();
    m_anchorWindow = anchorWindow;
    m_anchorButtonCenterXOffset = annotateButtonCenterXOffset;
    if (wasAttached)
        attachToAnchor();
    if (m_stateGuard && m_state.isAnnotationEnabled() && isVisible())
        positionRelativeToAnchor();
}

void RecordingAnnotationToolbarWindow::setAnchorButtonCenterXOffset(double offset)
{
    m_anchorButtonCenterXOffset = offset;
    if (m_stateGuard && m_state.isAnnotationEnabled())
        positionRelativeToAnchor();
}

void RecordingAnnotationToolbarWindow::setRecordedArea(std::optional<QRectF> area)
{
    m_recordedArea = area;
    if (m_stateGuard && m_state.isAnnotationEnabled() && isVisible())
        positionRelativeToAnchor();
}

void RecordingAnnotationToolbarWindow::observeToggle()
{
    m_observing = true;
    connect(&m_state, &RecordingAnnotationState::annotationEnabledChanged, this, &RecordingAnnotationToolbarWindow::applyEnabled,
            Qt::QueuedConnection);
    // The bar and the palette stay above the drawing overlay, which may take the pointer now.
    connect(&m_state, &RecordingAnnotationState::selectedToolChanged, this, &RecordingAnnotationToolbarWindow::raiseAboveOverlay,
            Qt::QueuedConnection);
    // The current value first, like every later one, a pass after now.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_stateGuard && m_observing)
                applyEnabled(m_state.isAnnotationEnabled());
        },
        Qt::QueuedConnection);
}

void RecordingAnnotationToolbarWindow::applyEnabled(bool enabled)
{
    if (enabled) {
        showPopover();
        return;
    }
    detachFromAnchor();
    hide();
}

void RecordingAnnotationToolbarWindow::showPopover()
{
    rebuildContent();
    positionRelativeToAnchor();
    show();
    raiseAboveOverlay();
    attachToAnchor();
}

void RecordingAnnotationToolbarWindow::raiseAboveOverlay()
{
    if (!isVisible())
        return;
    if (m_anchorWindow && m_anchorWindow->isVisible())
        m_anchorWindow->raise();
    raise();
}

void RecordingAnnotationToolbarWindow::rebuildContent()
{
    const AnnotationToolbarContent content = AnnotationToolbarContentBuilder::build(
        m_state, AnnotationToolbarDirection::horizontal,
        {.shortcutManager = m_dependencies.shortcutManager, .colorScheme = m_dependencies.colorScheme,
         .compositing = m_dependencies.compositing});
    ++m_buildCount;
    delete m_body;
    m_body = content.container;
    m_hostingView = content.hostingView;
    m_arrowEdge = Geometry::arrowEdge(anchorGeometry());
    m_arrowCenterX = content.size.width() * 0.5;
    const QSize windowSize(content.size.width(), content.size.height() + static_cast<int>(Geometry::arrowHeight));
    m_body->setParent(this);
    m_body->setGeometry(Geometry::bodyRect(QSizeF(windowSize), m_arrowEdge).toRect());
    m_body->show();
    setFixedSize(windowSize);
    updateShape();
}

std::optional<Geometry::Anchor> RecordingAnnotationToolbarWindow::anchorGeometry() const
{
    if (!m_anchorWindow)
        return std::nullopt;
    const ScreenTopology screens = qtScreenTopology();
    const QScreen* screen = m_anchorWindow->screen() ? m_anchorWindow->screen() : QGuiApplication::primaryScreen();
    return Geometry::Anchor{
        .windowFrame = RecordingAnnotationWindowSpace::bottomLeftFromQt(QRectF(m_anchorWindow->frameGeometry()), screens),
        .buttonCenterXOffset = m_anchorButtonCenterXOffset,
        .screenVisibleFrame = paletteVisibleFrameOf(screen),
        // With a compositing manager the frames are composed without the palette.
        .avoidedArea = m_dependencies.compositing ? std::nullopt : m_recordedArea,
    };
}

void RecordingAnnotationToolbarWindow::positionRelativeToAnchor()
{
    const std::optional<Geometry::Anchor> anchor = anchorGeometry();
    const std::optional<Geometry::Placement> placement =
        Geometry::placement(anchor, QSizeF(size()), paletteVisibleFrameOf(QGuiApplication::primaryScreen()));
    if (!placement)
        return;
    if (anchor) {
        // The arrow follows the button after the screen's clamp.
        m_arrowCenterX = placement->arrowCenterX;
        m_arrowEdge = placement->arrowEdge;
        if (m_body)
            m_body->setGeometry(Geometry::bodyRect(QSizeF(size()), m_arrowEdge).toRect());
        updateShape();
        update();
    }
    const QRectF frame = RecordingAnnotationWindowSpace::qtFromBottomLeft(QRectF(placement->origin, QSizeF(size())),
                                                                          qtScreenTopology());
    move(frame.topLeft().toPoint());
}

void RecordingAnnotationToolbarWindow::attachToAnchor()
{
    if (!m_anchorWindow || m_attached)
        return;
    m_anchorWindow->installEventFilter(this);
    m_attached = true;
}

void RecordingAnnotationToolbarWindow::detachFromAnchor()
{
    if (m_anchorWindow)
        m_anchorWindow->removeEventFilter(this);
    m_attached = false;
}

bool RecordingAnnotationToolbarWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_anchorWindow && m_attached && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        positionRelativeToAnchor();
    return QWidget::eventFilter(watched, event);
}

void RecordingAnnotationToolbarWindow::updateShape()
{
    // Without a compositing manager the see-through band would show black: only the body shows.
    if (m_dependencies.compositing || !m_body)
        return;
    const QRectF body = Geometry::bodyRect(QSizeF(size()), m_arrowEdge);
    QPainterPath rounded;
    rounded.addRoundedRect(body, Geometry::cornerRadius, Geometry::cornerRadius);
    setMask(QRegion(rounded.toFillPolygon().toPolygon()));
}

void RecordingAnnotationToolbarWindow::paintEvent(QPaintEvent*)
{
    if (!m_dependencies.compositing)
        return;
    // The outline with the arrow, all but invisible: the palette seen is the body in front of it.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor fill = palette().color(QPalette::Window);
    fill.setAlphaF(0.001f);
    p.fillPath(Geometry::arrowOutline(QSizeF(size()), m_arrowEdge, m_arrowCenterX), fill);
}

void RecordingAnnotationToolbarWindow::keyPressEvent(QKeyEvent* event)
{
    if (m_stateGuard && m_state.selectTool(*event))
        return;
    QWidget::keyPressEvent(event);
}

void RecordingAnnotationToolbarWindow::closeEvent(QCloseEvent* event)
{
    m_observing = false;
    if (m_stateGuard)
        disconnect(&m_state, nullptr, this, nullptr);
    detachFromAnchor();
    QWidget::closeEvent(event);
}

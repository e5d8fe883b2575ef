#include "Services/Capture/AreaSelection/AreaSelectionOverlayView.h"

#include "Platform/X11/OverlayWindowState.h"
#include "Platform/PointerPosition.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/AreaSelection/AreaSelectionOverlayCursors.h"
#include "Services/Capture/AreaSelection/AreaSelectionOverlayGeometry.h"
#include "Services/Capture/AreaSelection/AreaSelectionOverlayHooks.h"
#include "Services/Capture/AreaSelection/AreaSelectionWindow.h"
#include "Services/Capture/AreaSelection/CoordinateBubbleStyle.h"
#include "Services/Capture/CaptureSettingDeclarations.h"
#include "Services/Capture/FrozenAreaCaptureSession.h"
#include "Services/Capture/ImmediateMenuBarPopoverCapture.h"
#include "Services/Capture/SmartElement/SmartElementQueryService.h"
#include "Services/Capture/WindowCaptureSelectionPolicy.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Localization/Texts/ScreenCapture.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <chrono>
#include <cmath>

namespace Geo = AreaSelectionOverlayGeometry;

namespace {

const QColor kDimColor(0, 0, 0, 102);  // black, alpha 0.4

}  // namespace

AreaSelectionOverlayView::AreaSelectionOverlayView(QWidget* parent, AreaSelectionOverlayEnvironment environment)
    : QWidget(parent)
    , m_defaults(environment.defaults)
    , m_logger(environment.logger)
    , m_isCompositing(std::move(environment.isCompositing))
    , m_smartElements(environment.smartElements)
    , m_exactPointer(std::move(environment.exactPointer))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    m_overlayFont = QGuiApplication::font();
    m_overlayFont.setPointSizeF(12);
    m_overlayFont.setWeight(QFont::Medium);
    m_coordinateIndicatorFont = CoordinateBubbleStyle::font();
    m_painter.bubbleFont = m_coordinateIndicatorFont;
    m_painter.modeHintFont = m_overlayFont;
    cursorSetEffect = [this](const QCursor& cursor) {
        // Applied on every pointer event: only a different cursor reaches the window system.
        const qint64 key = cursor.shape() == Qt::BitmapCursor ? cursor.pixmap().cacheKey() : -int(cursor.shape()) - 1;
        if (testAttribute(Qt::WA_SetCursor) && key == m_appliedCursorKey)
            return;
        m_appliedCursorKey = key;
        setCursor(cursor);
    };
    m_layers.dimColor = kDimColor;
    m_layers.dimFrame = viewBounds();
    m_translucent = m_isCompositing && m_isCompositing();
    if (m_smartElements)
        connect(m_smartElements, &SmartElementQueryService::elementDetected, this, &AreaSelectionOverlayView::setHoveredSmartElementRect);
}

AreaSelectionOverlayView::~AreaSelectionOverlayView() = default;

void AreaSelectionOverlayView::repaintChanged(const AreaSelectionOverlayLayers& before)
{
    const QRegion damage = AreaSelectionOverlayLayerDamage::damage(before, m_layers, width(), height());
    if (!damage.isEmpty())
        update(damage);
}

// MARK: - Session state

void AreaSelectionOverlayView::setSelectionMode(SelectionMode mode)
{
    m_selectionMode = mode;
    update();
}

void AreaSelectionOverlayView::setAllowsApplicationWindowSelection(bool allows)
{
    m_allowsApplicationWindowSelection = allows;
    updateModeHint();
}

void AreaSelectionOverlayView::setWindowSelectionSnapshot(std::optional<WindowSelectionSnapshot> snapshot)
{
    m_windowSelectionSnapshot = std::move(snapshot);
    if (m_interactionMode == AreaSelectionInteractionMode::applicationWindow)
        refreshInteractionState();
}

void AreaSelectionOverlayView::setRetainedMenuBarPopoverCaptures(const std::vector<ImmediateMenuBarPopoverCapture>& captures)
{
    m_retainedMenuBarPopoverCaptures.clear();
    m_retainedMenuBarPopoverWindowIDsStillOnScreen.clear();
    for (const ImmediateMenuBarPopoverCapture& capture : captures) {
        const auto same = [&](const ImmediateMenuBarPopoverCapture& c) { return c.target.windowID == capture.target.windowID; };
        if (std::ranges::find_if(m_retainedMenuBarPopoverCaptures, same) != m_retainedMenuBarPopoverCaptures.end())
            continue;  // one capture per window: the first is kept
        m_retainedMenuBarPopoverCaptures.push_back(capture);
        m_retainedMenuBarPopoverWindowIDsStillOnScreen.insert(capture.target.windowID);
    }
    updateRetainedMenuBarPopoverLayers();
}

void AreaSelectionOverlayView::setRetainedMenuBarPopoverWindowIDsStillOnScreen(std::set<uint32_t> windowIDs)
{
    m_retainedMenuBarPopoverWindowIDsStillOnScreen = std::move(windowIDs);
    updateRetainedMenuBarPopoverLayers();
}

void AreaSelectionOverlayView::updateRetainedMenuBarPopoverLayers()
{
    const auto* overlayWindow = qobject_cast<const AreaSelectionWindow*>(window());
    const std::optional<uint32_t> displayID = overlayWindow ? overlayWindow->displayID() : std::nullopt;
    if (!displayID)
        return;
    std::vector<AreaSelectionOverlayLayers::RetainedPopover> popovers;
    for (const ImmediateMenuBarPopoverCapture& capture : m_retainedMenuBarPopoverCaptures) {
        if (capture.target.displayID != *displayID)
            continue;
        const bool stillOnScreen = m_retainedMenuBarPopoverWindowIDsStillOnScreen.contains(capture.target.windowID);
        popovers.push_back({capture.target.windowID, convertToLocalRect(capture.target.frame), capture.image,
                            !WindowCaptureSelectionPolicy::shouldShowRetainedMenuBarPopover(stillOnScreen)});
    }
    changeLayers([&](AreaSelectionOverlayLayers& l) { l.retainedPopovers = std::move(popovers); });
}

void AreaSelectionOverlayView::setInteractionMode(AreaSelectionInteractionMode mode, bool resetSelectionToo)
{
    m_interactionMode = mode;
    if (resetSelectionToo)
        resetSelection();
    else
        refreshInteractionState();
    refreshActiveCursor();
    updateModeHint();
    if (magnifierZoom() > 1)
        updateMagnifier(m_currentMousePosition);
}

void AreaSelectionOverlayView::setSelectionEnabled(bool enabled)
{
    const bool wasEnabled = m_selectionEnabled;
    m_selectionEnabled = enabled;
    if (!enabled) {
        m_isSelecting = false;
        changeLayers([&](AreaSelectionOverlayLayers& l) { clearSelectionShape(l); });
    } else if (!wasEnabled) {
        initializeCrosshairAtCurrentMousePosition();
        refreshInteractionState();
    }
    refreshActiveCursor();
}

bool AreaSelectionOverlayView::readBool(const Setting<bool>& setting) const
{
    return m_defaults.get(setting);
}

void AreaSelectionOverlayView::resetSelection()
{
    m_isSelecting = false;
    m_hasVisibleSelectionRect = false;
    m_hasManualSelectionContentOnScreen = true;
    m_pendingSelectionStartPoint.reset();
    m_hoveredWindowCandidate.reset();
    if (m_selectionEnabled)
        initializeCrosshairAtCurrentMousePosition();
    else
        m_currentMousePosition = QPointF();
    setMouseTracking(!m_isLivePassthroughInput);
    m_translucent = m_isCompositing && m_isCompositing();

    changeLayers([&](AreaSelectionOverlayLayers& l) {
        l.selectionBorderHidden = true;
        l.cursorProxyHidden = true;
    });
    updateCoordinateIndicator(m_currentMousePosition);

    m_showSelectionAreaOverlay = readBool(CaptureSettingKeys::showSelectionAreaOverlay);
    if (m_magnifier)
        m_magnifier->setReverseZoomDirection(readBool(CaptureSettingKeys::reverseMagnifierZoomDirection));
    m_autoDetectWindowUnderCursor = readBool(CaptureSettingKeys::autoDetectWindowUnderCursor);
    m_autoDetectElementUnderCursor = readBool(CaptureSettingKeys::autoDetectElementUnderCursor);

    m_pendingWindowDetectionStartPoint.reset();
    m_hoveredSmartElementRect.reset();
    if (m_smartElements) {
        if (isAutoElementDetectionActive())
            m_smartElements->ensureAccessibilityPermission();
        else
            m_smartElements->cancelPendingQueries();
    }

    changeLayers([&](AreaSelectionOverlayLayers& l) {
        l.dimColor = m_showSelectionAreaOverlay ? kDimColor : QColor();
        l.dimMask.reset();
        l.dimFrame = viewBounds();
        l.insideSelectionHidden = true;
        l.insideSelectionDark = true;
    });
    m_didLogMissingLumaData = false;

    refreshCursor();
    if (m_selectionEnabled) {
        refreshInteractionState();
        refreshActiveCursor();
    }
    updateModeHint();
}

void AreaSelectionOverlayView::resetMagnifierZoomForNewSession()
{
    // Where the pointer is not known before it moves, neither loupe nor coordinates are shown at
    // a made-up place until then.
    m_pointerKnown = qtPointerPositionIsLive();
    if (!m_magnifier)
        return;
    m_magnifier->resetZoom(readBool(CaptureSettingKeys::showMagnifierByDefault));
    m_magnifier->setShowsColorPanel(readBool(CaptureSettingKeys::showMagnifierColorPanel));
    m_magnifier->setShowsCoordinates(true);
}

void AreaSelectionOverlayView::updateBounds(const QRectF& rect)
{
    setGeometry(QRect(QPoint(0, 0), rect.size().toSize()));
    changeLayers([&](AreaSelectionOverlayLayers& l) { l.dimFrame = viewBounds(); });
    updateRetainedMenuBarPopoverLayers();
    if (!m_hasVisibleSelectionRect)
        updateCoordinateIndicator(currentLocalMousePoint());
    setMouseTracking(!m_isLivePassthroughInput);
    updateModeHint();
}

void AreaSelectionOverlayView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_layers.dimFrame = viewBounds();
    update();
    updateModeHint();
}

// MARK: - Backdrop

void AreaSelectionOverlayView::applyBackdrop(const AreaSelectionBackdrop& backdrop, bool /*animated*/)
{
    m_translucent = m_isCompositing && m_isCompositing();
    changeLayers([&](AreaSelectionOverlayLayers& l) {
        l.snapshotHidden = !backdrop.isVisible;
        l.snapshotScale = backdrop.scaleFactor;
        l.snapshotImage = backdrop.image;
    });
    // An image that is not shown as frozen (the magnifier's) was taken of the screen as it is.
    m_showsLiveScreenPicture = !backdrop.isVisible && !backdrop.image.isNull();
    m_currentBackdropImage = backdrop.image;
    cacheBackdropPixels(backdrop.image, backdrop.scaleFactor);
    if (magnifierZoom() > 1)
        updateMagnifier(m_currentMousePosition);
    if (m_selectionEnabled && !m_hasVisibleSelectionRect)
        updateCoordinateIndicator(m_currentMousePosition);
}

void AreaSelectionOverlayView::clearBackdrop()
{
    m_translucent = m_isCompositing && m_isCompositing();
    QImage picture;
    bool live = false;
    double scale = 1;
    if (!m_translucent) {
        // Without a compositor the window cannot show the live screen through itself: it paints a
        // picture of the screen taken while it is still hidden. Shown, it cannot take one and keeps
        // painting what it has, so the display never turns black.
        if (!window()->isVisible()) {
            // A window manager's frame may still show the last session's overlay for a moment.
            if (QWindow* handle = window()->windowHandle())
                OverlayWindowState::waitUntilWithdrawn(*handle, 250);
            if (QScreen* s = window()->screen())
                picture = s->grabWindow(0).toImage();
            live = !picture.isNull();
        } else {
            picture = m_layers.snapshotImage;
            scale = m_layers.snapshotScale;
            live = m_showsLiveScreenPicture && !picture.isNull();
        }
    }
    changeLayers([&](AreaSelectionOverlayLayers& l) {
        l.snapshotImage = picture;
        l.snapshotScale = scale;
        l.snapshotHidden = true;
    });
    m_showsLiveScreenPicture = live;
    if (m_magnifier) {
        m_magnifier->removeLayers();
        m_magnifier->setZoom(1);
    }
    m_backdropLuma.clear();
    m_currentBackdropImage = QImage();
}

bool AreaSelectionOverlayView::showsLiveScreen() const
{
    return m_translucent || m_showsLiveScreenPicture;
}

// MARK: - Drawing

void AreaSelectionOverlayView::clearSelectionShape(AreaSelectionOverlayLayers& l) const
{
    l.selectionBorderHidden = true;
    l.insideSelectionHidden = true;
    l.dimMask.reset();
}

void AreaSelectionOverlayView::showSelectionShape(AreaSelectionOverlayLayers& l, const QRectF& v)
{
    l.selectionBorderHidden = false;
    l.selectionBorderRect = v;
    if (m_showSelectionAreaOverlay) {
        l.dimMask = v;
        l.insideSelectionHidden = true;
    } else {
        l.dimMask.reset();
        l.insideSelectionRect = v;
        l.insideSelectionHidden = false;
        applyInsideOverlayTint(l, v);
    }
}

// MARK: - Luma-adaptive chrome

void AreaSelectionOverlayView::cacheBackdropPixels(const QImage& image, double scale)
{
    const auto start = std::chrono::steady_clock::now();
    if (!m_backdropLuma.cache(image, scale)) {
        m_logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::capture,
                     QStringLiteral("Failed to create CGContext for backdrop pixel caching"),
                     {{QStringLiteral("width"), m_backdropLuma.width()}, {QStringLiteral("height"), m_backdropLuma.height()}});
        return;
    }
    if (!m_logger.isEnabled() || m_backdropLuma.width() == 0)
        return;
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    m_logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::capture, QStringLiteral("cacheBackdropPixels completed"),
                 {{QStringLiteral("width"), m_backdropLuma.width()},
                  {QStringLiteral("height"), m_backdropLuma.height()},
                  {QStringLiteral("sourceWidth"), image.width()},
                  {QStringLiteral("sourceHeight"), image.height()},
                  {QStringLiteral("scale"), QString::number(scale)},
                  {QStringLiteral("cachedBytes"), m_backdropLuma.cachedBytes()},
                  {QStringLiteral("duration_ms"), static_cast<qint64>(elapsed.count())}});
}

std::optional<double> AreaSelectionOverlayView::calculateAverageLuminance(const QRectF& viewRect) const
{
    return m_backdropLuma.averageLuminance(viewRect, viewBounds().size());
}

void AreaSelectionOverlayView::updateInsideOverlayAppearance(const QRectF& viewRect)
{
    changeLayers([&](AreaSelectionOverlayLayers& l) { applyInsideOverlayTint(l, viewRect); });
}

void AreaSelectionOverlayView::applyInsideOverlayTint(AreaSelectionOverlayLayers& l, const QRectF& viewRect)
{
    const std::optional<double> luma = calculateAverageLuminance(viewRect);
    if (!luma) {
        if (!m_didLogMissingLumaData) {
            m_didLogMissingLumaData = true;
            m_logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::capture,
                         QStringLiteral("updateInsideOverlayAppearance failed to calculate average luma (no pixel data cached)"),
                         {{QStringLiteral("hasPixelData"), m_backdropLuma.hasPixels()},
                          {QStringLiteral("width"), m_backdropLuma.width()},
                          {QStringLiteral("height"), m_backdropLuma.height()}});
        }
        return;
    }
    m_didLogMissingLumaData = false;
    const bool dark = AreaSelectionBackdropLuma::nextTintIsDark(l.insideSelectionDark, *luma);
    if (dark == l.insideSelectionDark)
        return;
    l.insideSelectionDark = dark;
    m_logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::capture, QStringLiteral("updateInsideOverlayAppearance flipped"),
                 {{QStringLiteral("avgLuma"), QString::asprintf("%.3f", *luma)}, {QStringLiteral("isDark"), dark}});
}

void AreaSelectionOverlayView::updateDimLayerMask(const QRectF& viewRect)
{
    changeLayers([&](AreaSelectionOverlayLayers& l) { l.dimMask = viewRect; });
}

void AreaSelectionOverlayView::renderManualSelection(const std::optional<QRectF>& screenRect,
                                                     const std::optional<QPointF>& currentScreenPoint)
{
    if (m_interactionMode != AreaSelectionInteractionMode::manualRegion)
        return;
    const QPointF origin = windowOrigin().value_or(QPointF());
    const bool pointerOver = isMouseOver();
    const bool intersects = screenRect && screenRect->translated(-origin).intersects(viewBounds());
    if (!AreaSelectionRenderGate::shouldRender(m_hasManualSelectionContentOnScreen, pointerOver, intersects))
        return;

    std::optional<QPointF> localPointer;
    if (currentScreenPoint)
        localPointer = localPoint(*currentScreenPoint);
    if (localPointer)
        m_currentMousePosition = *localPointer;

    if (magnifierZoom() > 1)
        updateMagnifier(m_currentMousePosition);
    updateCursorProxy();

    if (!screenRect || screenRect->isEmpty()) {
        m_hasVisibleSelectionRect = false;
        changeLayers([&](AreaSelectionOverlayLayers& l) { clearSelectionShape(l); });
        if (m_selectionEnabled)
            updateCoordinateIndicator(localPointer.value_or(currentLocalMousePoint()));
        else
            hideSizeIndicator();
    } else {
        const QRectF v = Geo::visibleSelection(*screenRect, origin, viewBounds());
        m_hasVisibleSelectionRect = !v.isEmpty();
        if (v.isEmpty()) {
            changeLayers([&](AreaSelectionOverlayLayers& l) { clearSelectionShape(l); });
            hideSizeIndicator();
        } else {
            changeLayers([&](AreaSelectionOverlayLayers& l) { showSelectionShape(l, v); });
            if (currentScreenPoint && viewBounds().contains(m_currentMousePosition))
                updateSizeIndicator(v, screenRect->size());
            else
                hideSizeIndicator();
        }
    }
    m_hasManualSelectionContentOnScreen = m_hasVisibleSelectionRect || pointerOver;
}

void AreaSelectionOverlayView::placeBubble(AreaSelectionOverlayLayers& l, const QString& text, const QPointF& pointer)
{
    if (m_lastSizeIndicatorText != text) {
        m_lastSizeIndicatorText = text;
        m_lastSizeIndicatorTextSize = Geo::multiLineTextSize(text, m_coordinateIndicatorFont);
    }
    const QRectF textRect = Geo::bubbleTextRect(pointer, m_lastSizeIndicatorTextSize, viewBounds());
    l.bubbleHidden = false;
    l.bubbleBackgroundFrame = Geo::bubbleBackgroundRect(textRect);
    l.bubbleTextFrame = textRect;
    if (l.bubbleText != text)
        l.bubbleText = text;
}

void AreaSelectionOverlayView::updateSizeIndicator(const QRectF& rect, const std::optional<QSizeF>& measuredSize)
{
    const QString text = Geo::sizeText(measuredSize.value_or(rect.size()));
    changeLayers([&](AreaSelectionOverlayLayers& l) { placeBubble(l, text, m_currentMousePosition); });
}

void AreaSelectionOverlayView::updateCoordinateIndicator(const QPointF& p)
{
    if (!isMouseOver() || m_interactionMode != AreaSelectionInteractionMode::manualRegion || m_hasVisibleSelectionRect
        || magnifierZoom() > 1) {
        hideSizeIndicator();
        return;
    }
    const QString text = Geo::coordinateText(p, height());
    changeLayers([&](AreaSelectionOverlayLayers& l) { placeBubble(l, text, p); });
}

void AreaSelectionOverlayView::hideSizeIndicator()
{
    m_lastSizeIndicatorText.reset();
    changeLayers([](AreaSelectionOverlayLayers& l) { l.bubbleHidden = true; });
}

void AreaSelectionOverlayView::updateCrosshairLayers()
{
    if (m_selectionEnabled && m_interactionMode == AreaSelectionInteractionMode::manualRegion)
        updateCoordinateIndicator(m_currentMousePosition);
    else
        hideSizeIndicator();
}

void AreaSelectionOverlayView::updateModeHint()
{
    std::optional<AreaSelectionOverlayShortcutHint> shortcut;
    const bool regionWithDetection =
        m_interactionMode == AreaSelectionInteractionMode::manualRegion && isAutoWindowDetectionActive();
    if (m_allowsApplicationWindowSelection && !regionWithDetection)
        shortcut = AreaSelectionOverlayHooks::shortcutHint(m_selectionMode, m_defaults);
    if (!shortcut || shortcut->isIndependent) {
        changeLayers([](AreaSelectionOverlayLayers& l) { l.modeHintHidden = true; });
        return;
    }
    const QString text = m_interactionMode == AreaSelectionInteractionMode::applicationWindow
        ? L10n::ScreenCapture::manualModeHint(shortcut->displayString)
        : L10n::ScreenCapture::applicationModeHint(shortcut->displayString);
    const QFontMetricsF metrics(m_overlayFont);
    const QSizeF textSize(std::ceil(metrics.horizontalAdvance(text)), std::ceil(metrics.height()));
    changeLayers([&](AreaSelectionOverlayLayers& l) {
        l.modeHintBackgroundFrame = Geo::modeHintBackgroundRect(textSize, viewBounds());
        l.modeHintTextFrame = Geo::modeHintTextRect(textSize, l.modeHintBackgroundFrame);
        l.modeHintText = text;
        l.modeHintHidden = false;
    });
}

void AreaSelectionOverlayView::updateMagnifier(const QPointF& p)
{
    if (!m_magnifier)
        return;
    // Window picking moves no loupe: one drawn there would stay behind over the windows.
    if (isMouseOver() && m_interactionMode == AreaSelectionInteractionMode::manualRegion)
        m_magnifier->update(p, viewBounds(), m_currentBackdropImage, screenScaleFactor(), *this);
    else
        m_magnifier->removeLayers();
}

void AreaSelectionOverlayView::updateCursorProxy()
{
    if (m_isLivePassthroughInput && isMouseOver()) {
        const QCursor cursor = activeCursor();
        const QPixmap image = cursor.pixmap();
        if (image.isNull()) {
            changeLayers([](AreaSelectionOverlayLayers& l) { l.cursorProxyHidden = true; });
            return;
        }
        if (image.cacheKey() != m_cursorProxySourceImage.cacheKey())
            m_cursorProxySourceImage = image;
        const QSizeF size = image.deviceIndependentSize();
        const QPointF hot = cursor.hotSpot();
        const QPointF c = m_currentMousePosition;
        changeLayers([&](AreaSelectionOverlayLayers& l) {
            l.cursorProxyImage = m_cursorProxySourceImage;
            l.cursorProxyFrame = QRectF(QPointF(c.x() - hot.x(), c.y() - (size.height() - hot.y())), size);
            l.cursorProxyHidden = false;
        });
    } else {
        changeLayers([](AreaSelectionOverlayLayers& l) { l.cursorProxyHidden = true; });
    }
}

void AreaSelectionOverlayView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    m_painter.paint(painter, event->region(), m_layers, QSizeF(size()), devicePixelRatioF(), m_translucent);
    if (m_magnifier)
        m_magnifier->paint(painter);
    m_painter.paintBubble(painter, event->region(), m_layers, QSizeF(size()));
}

// MARK: - Coordinates

std::optional<QPointF> AreaSelectionOverlayView::windowOrigin() const
{
    if (const auto* w = qobject_cast<const AreaSelectionWindow*>(window()))
        return w->frame().topLeft();
    return std::nullopt;
}

std::optional<QPointF> AreaSelectionOverlayView::localPoint(const QPointF& screenPoint) const
{
    const std::optional<QPointF> origin = windowOrigin();
    if (!origin)
        return std::nullopt;
    return screenPoint - *origin;
}

QPointF AreaSelectionOverlayView::screenPointFromView(const QPointF& p) const
{
    return p + windowOrigin().value_or(QPointF());
}

QRectF AreaSelectionOverlayView::convertToLocalRect(const QRectF& screenRect) const
{
    return screenRect.translated(-windowOrigin().value_or(QPointF()));
}

QPointF AreaSelectionOverlayView::viewPointFromWidget(const QPointF& widgetPoint) const
{
    return Geo::viewPoint(widgetPoint, height());
}

QPointF AreaSelectionOverlayView::viewPointOf(const QSinglePointEvent& event) const
{
    // Qt hands its events at whole units; at a scale such as 2 a pixel lies between two of them.
    // The pointer where it is now is taken to the pixel when the event's position is its rounding
    // (the pointer has not gone on since), as the live pass-through input has it.
    const QPointF rounded = event.position();
    if (m_exactPointer)
        if (const std::optional<QPointF> exact = m_exactPointer()) {
            const QPointF local = mapFromGlobal(*exact);
            if (std::abs(local.x() - rounded.x()) <= 0.5 && std::abs(local.y() - rounded.y()) <= 0.5)
                return viewPointFromWidget(local);
        }
    return viewPointFromWidget(rounded);
}

double AreaSelectionOverlayView::screenScaleFactor() const
{
    if (const QWindow* handle = window()->windowHandle())
        return handle->devicePixelRatio();
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        return primary->devicePixelRatio();
    return 2.0;
}

// MARK: - Diagnostics and magnifier

double AreaSelectionOverlayView::magnifierZoom() const
{
    return m_magnifier ? m_magnifier->zoom() : 1.0;
}

void AreaSelectionOverlayView::setMagnifier(std::unique_ptr<AreaSelectionOverlayMagnifier> magnifier)
{
    m_magnifier = std::move(magnifier);
}

QMap<QString, QString> AreaSelectionOverlayView::presentationDiagnostics() const
{
    const auto flag = [](bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); };
    return {
        {QStringLiteral("overlayBounds"), Geo::rectText(viewBounds())},
        {QStringLiteral("overlayLayerAttached"), flag(true)},
        {QStringLiteral("overlaySublayerCount"), QString::number(9)},
        {QStringLiteral("snapshotLayerHidden"), flag(m_layers.snapshotHidden)},
        {QStringLiteral("snapshotLayerHasContents"), flag(!m_layers.snapshotImage.isNull())},
        {QStringLiteral("dimLayerHidden"), flag(m_layers.dimHidden)},
        {QStringLiteral("dimLayerFrame"), Geo::rectText(m_layers.dimFrame)},
        {QStringLiteral("cursorProxyHidden"), flag(m_layers.cursorProxyHidden)},
        {QStringLiteral("selectionBorderHidden"), flag(m_layers.selectionBorderHidden)},
        {QStringLiteral("backdropImagePresent"), flag(!m_currentBackdropImage.isNull())},
        {QStringLiteral("isLivePassthroughInput"), flag(m_isLivePassthroughInput)},
        {QStringLiteral("showSelectionAreaOverlay"), flag(m_showSelectionAreaOverlay)},
    };
}

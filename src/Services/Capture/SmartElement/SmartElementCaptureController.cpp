#include "Services/Capture/SmartElement/SmartElementCaptureController.h"

#include "Platform/CompositorStatus.h"
#include "Platform/EscapeKeyGrab.h"
#include "Platform/InlineSessionPlatform.h"
#include "Services/Capture/SmartElement/SmartElementCapturePerforming.h"
#include "Services/Capture/SmartElement/SmartElementOverlayWindow.h"
#include "Services/Capture/SmartElement/SmartElementQueryProviding.h"
#include "Services/Capture/SmartElement/SmartElementWindowOwnerResolver.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Extensions/ProcessWiring.h"
#include "Shared/Localization/Texts/SmartElementCapture.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <set>

using namespace Qt::StringLiterals;

SmartElementCaptureController::SmartElementCaptureController(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
}

SmartElementCaptureController::~SmartElementCaptureController()
{
    if (m_isActive)
        dismiss();
}

SmartElementCaptureController& SmartElementCaptureController::shared()
{
    return ProcessWiring<&SmartElementCaptureController::shared>::make();
}

SmartElementCaptureController::WindowFactory SmartElementCaptureController::defaultWindowFactory()
{
    return [](const SmartElementScreen& screen) -> std::shared_ptr<SmartElementOverlayWindowProviding> {
        // Deleted later: the last window may go from inside its own event handling.
        return std::shared_ptr<SmartElementOverlayWindow>(
            new SmartElementOverlayWindow(screen.qtScreen, CompositorStatus::shared().isCompositing()),
            [](SmartElementOverlayWindow* window) { window->deleteLater(); });
    };
}

void SmartElementCaptureController::setCapturePerformer(std::shared_ptr<SmartElementCapturePerforming> performer)
{
    m_deps.capturePerformer = std::move(performer);
}

// --- Start

void SmartElementCaptureController::startCapture()
{
    if (m_isActive)
        return;
    if (!m_deps.queries.ensureAccessibilityPermission()) {
        m_deps.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::capture,
                          u"Smart element capture: accessibility bus unavailable; not started"_s);
        if (m_deps.warningToast)
            m_deps.warningToast(L10n::SmartElementCapture::needsAccessibility());
        return;
    }
    m_isActive = true;
    m_isCommitting = false;
    m_previouslyActiveWindow = m_deps.platform ? m_deps.platform->activeWindow() : std::nullopt;
    buildWindowPool();
    subscribeToHighlights();
    observeScreenChanges();
    installEscapeMonitor();
    showWindows();
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Smart element capture started"_s,
                      {{u"screenCount"_s, qsizetype(m_windows.size())}});
}

void SmartElementCaptureController::placeWindow(SmartElementOverlayWindowProviding& window, const SmartElementScreen& screen)
{
    window.setEventDelegate(this);
    window.setFrame(screen.frame);
    window.updateBounds(screen.frame);
}

void SmartElementCaptureController::buildWindowPool()
{
    const std::vector<SmartElementScreen> screens = m_deps.screens ? m_deps.screens() : std::vector<SmartElementScreen>{};
    for (const SmartElementScreen& screen : screens) {
        if (!screen.displayID || m_windows.contains(*screen.displayID))
            continue;
        std::shared_ptr<SmartElementOverlayWindowProviding> window = m_deps.windowFactory(screen);
        if (!window)
            continue;
        placeWindow(*window, screen);
        m_windows[*screen.displayID] = std::move(window);
    }
}

void SmartElementCaptureController::subscribeToHighlights()
{
    m_highlightSubscription = connect(&m_deps.queries, &SmartElementQueryProviding::elementDetected, this,
                                      [this](const std::optional<QRectF>& rect) { routeHighlight(rect); }, Qt::QueuedConnection);
}

void SmartElementCaptureController::routeHighlight(const std::optional<QRectF>& rect)
{
    if (!m_isActive)
        return;
    m_element = rect;
    showHighlight();
}

void SmartElementCaptureController::showHighlight()
{
    // The window stands in only while the finder's last answer is that there is no element: a
    // pointer left on the element captured last gets no new answer, and shows nothing until it
    // reaches another element, not that element's window.
    std::optional<QRectF> highlight = m_element;
    if (!highlight && !m_deps.queries.lastPublishedElement())
        highlight = m_pointerWindow;
    if (highlight == m_shownHighlight)
        return;
    m_shownHighlight = highlight;
    for (auto& [id, window] : m_windows)
        window->updateHighlight(highlight);
}

void SmartElementCaptureController::observeScreenChanges()
{
    if (!qGuiApp)
        return;
    const auto refresh = [this] { refreshWindowPool(); };
    m_screenObservers.push_back(connect(qGuiApp, &QGuiApplication::screenAdded, this, [this, refresh](QScreen* screen) {
        m_screenObservers.push_back(connect(screen, &QScreen::geometryChanged, this, refresh));
        refreshWindowPool();
    }));
    m_screenObservers.push_back(connect(qGuiApp, &QGuiApplication::screenRemoved, this, refresh, Qt::QueuedConnection));
    m_screenObservers.push_back(connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, refresh));
    for (QScreen* screen : QGuiApplication::screens())
        m_screenObservers.push_back(connect(screen, &QScreen::geometryChanged, this, refresh));
}

void SmartElementCaptureController::installEscapeMonitor()
{
    if (!m_deps.escapeKey)
        return;
    QPointer<SmartElementCaptureController> self(this);
    m_escapeConnection = connect(m_deps.escapeKey.get(), &EscapeKeyGrab::pressed, this, [self] {
        QTimer::singleShot(0, self, [self] {
            if (self)
                self->cancel();
        });
    });
    m_deps.escapeKey->grab();
}

void SmartElementCaptureController::removeEscapeMonitor()
{
    if (m_escapeConnection) {
        disconnect(m_escapeConnection);
        m_escapeConnection = {};
    }
    if (m_deps.escapeKey)
        m_deps.escapeKey->release();
}

void SmartElementCaptureController::showWindows()
{
    const std::vector<SmartElementScreen> screens = m_deps.screens ? m_deps.screens() : std::vector<SmartElementScreen>{};
    std::optional<uint32_t> keyDisplay;
    if (m_deps.platform) {
        const QPointF pointer = m_deps.platform->pointerLocation();
        for (const SmartElementScreen& screen : screens)
            if (screen.frame.contains(pointer)) {
                keyDisplay = screen.displayID;
                break;
            }
    }
    if (!keyDisplay)
        for (const SmartElementScreen& screen : screens)
            if (screen.isMain) {
                keyDisplay = screen.displayID;
                break;
            }
    m_element.reset();
    m_pointerWindow.reset();
    m_shownHighlight.reset();
    for (auto& [id, window] : m_windows) {
        window->updateHighlight(std::nullopt);
        window->orderFrontRegardless();
        if (keyDisplay == id) {
            window->makeKey();
            window->makeFirstResponder();
        }
    }
}

// --- Pointer and keys

void SmartElementCaptureController::smartElementOverlayWindowMouseMoved(SmartElementOverlayWindowProviding&, QPointF point)
{
    if (!m_isActive)
        return;
    const std::optional<SmartElementWindowOwner> owner = m_deps.ownerResolver ? m_deps.ownerResolver->resolveOwner(point) : std::nullopt;
    m_pointerWindow = owner && !owner->windowFrame.isEmpty() ? std::optional(owner->windowFrame) : std::nullopt;
    showHighlight();
    m_deps.queries.updateMouseLocation(owner ? std::optional<int32_t>(owner->pid) : std::nullopt);
}

void SmartElementCaptureController::smartElementOverlayWindowMouseDown(SmartElementOverlayWindowProviding& window, QPointF point)
{
    if (!m_isActive)
        return;
    const std::optional<QRectF> highlight = window.currentHighlightRect();
    if (highlight && highlight->normalized().contains(point))
        commit(*highlight);
    else
        cancel();
}

void SmartElementCaptureController::smartElementOverlayWindowDidCancel(SmartElementOverlayWindowProviding&)
{
    cancel();
}

// --- End

void SmartElementCaptureController::commit(const QRectF& rect)
{
    if (!m_isActive || m_isCommitting)
        return;
    m_isCommitting = true;
    dismiss();
    QPointer<SmartElementCaptureController> self(this);
    std::shared_ptr<SmartElementCapturePerforming> performer = m_deps.capturePerformer;
    // The overlays are unmapped; what they covered repaints before the capture reads it.
    QTimer::singleShot(m_deps.repaintInterval, this, [self, performer, rect] {
        const auto restore = [self] {
            if (self)
                self->restorePreviousApplication();
        };
        if (performer)
            performer->captureRect(rect, restore);
        else
            restore();
    });
}

void SmartElementCaptureController::cancel()
{
    if (!m_isActive)
        return;
    m_deps.queries.cancelPendingQueries();
    dismiss();
    restorePreviousApplication();
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Smart element capture cancelled"_s);
}

void SmartElementCaptureController::dismiss()
{
    const auto windows = std::move(m_windows);
    m_windows.clear();
    for (const auto& [id, window] : windows) {
        window->updateHighlight(std::nullopt);
        window->orderOut();
        window->close();
        window->setEventDelegate(nullptr);
    }
    disconnect(m_highlightSubscription);
    m_highlightSubscription = {};
    removeEscapeMonitor();
    for (const QMetaObject::Connection& c : m_screenObservers)
        disconnect(c);
    m_screenObservers.clear();
    m_isActive = false;
}

void SmartElementCaptureController::restorePreviousApplication()
{
    if (m_previouslyActiveWindow && m_deps.platform)
        m_deps.platform->activateWindow(*m_previouslyActiveWindow);
    m_previouslyActiveWindow.reset();
}

// --- Displays

void SmartElementCaptureController::refreshWindowPool()
{
    if (!m_isActive)
        return;
    const std::vector<SmartElementScreen> screens = m_deps.screens ? m_deps.screens() : std::vector<SmartElementScreen>{};
    std::set<uint32_t> current;
    for (const SmartElementScreen& screen : screens)
        if (screen.displayID)
            current.insert(*screen.displayID);
    for (auto it = m_windows.begin(); it != m_windows.end();) {
        if (current.contains(it->first)) {
            ++it;
            continue;
        }
        it->second->orderOut();
        it->second->close();
        it->second->setEventDelegate(nullptr);
        it = m_windows.erase(it);
    }
    for (const SmartElementScreen& screen : screens) {
        if (!screen.displayID)
            continue;
        std::shared_ptr<SmartElementOverlayWindowProviding>& window = m_windows[*screen.displayID];
        if (!window)
            window = m_deps.windowFactory(screen);
        if (!window) {
            m_windows.erase(*screen.displayID);
            continue;
        }
        placeWindow(*window, screen);
        window->orderFrontRegardless();
    }
}

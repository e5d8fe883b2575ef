#include "Features/Preferences/CloudUploadHistoryWindowController.h"

#include "Platform/ScreenTopology.h"
#include "Platform/Desktop/ShortcutConfig.h"
#include "Shared/Components/WindowBackgroundDrag.h"
#include "Shared/Extensions/ProcessWiring.h"
#include "Shared/Extensions/WindowScreenFit.h"
#include "Shared/Localization/Texts/PreferencesCloudHistory.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTimer>
#include <QWindow>

namespace {

// Positions in the macOS virtual key numbering.
constexpr uint32_t kKeyW = 13, kEscape = 53;

const QString kContentScroll = QStringLiteral("CloudUploadsScroll");

}  // namespace

bool isCloudUploadsPlainEscape(const HistoryPanelKeyPress& press)
{
    return press.keyCode == kEscape && press.modifiers == 0 && !press.capsLock;
}

bool isCloudUploadsCloseShortcut(const HistoryPanelKeyPress& press)
{
    return press.keyCode == kKeyW && press.modifiers == ShortcutConfig::commandMask && !press.capsLock;
}

CloudUploadHistoryPanel::CloudUploadHistoryPanel(QRect frame, bool translucent)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_translucent(translucent)
{
    // Without a compositing manager an alpha channel shows as black: opaque, the corners cut.
    setWindowTitle(L10n::PreferencesCloudHistory::windowTitle());
    prepareFloatingPanelWindow(*this, frame, translucent);
    applyShape();
    // A press that no control took moves the window while the button is held.
    new WindowBackgroundDrag(*this);
}

void CloudUploadHistoryPanel::setContentView(QWidget* content)
{
    m_content = content;
    // In a window narrower or lower than the list's minimum (a small screen at a high scale) the
    // list keeps that size and scrolls, and the window stays inside the screen.
    if (content)
        WindowScreenFit::setScrollingContent(*this, content, kContentScroll);
    else
        delete findChild<QScrollArea*>(kContentScroll, Qt::FindDirectChildrenOnly);
}

void CloudUploadHistoryPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    applyShape();
}

void CloudUploadHistoryPanel::applyShape()
{
    if (!m_translucent)
        cutRoundedWindowShape(*this, cornerRadius);
}

CloudUploadHistoryWindowController::CloudUploadHistoryWindowController() : CloudUploadHistoryWindowController(Dependencies{})
{
}

CloudUploadHistoryWindowController::CloudUploadHistoryWindowController(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_d(std::move(dependencies))
{
    if (!m_d.animator)
        m_d.animator = std::make_shared<QtHistoryPanelAnimator>();
}

CloudUploadHistoryWindowController::~CloudUploadHistoryWindowController()
{
    removeEscapeMonitors();
    delete m_panel;
}

CloudUploadHistoryWindowController& CloudUploadHistoryWindowController::shared()
{
    return ProcessWiring<&CloudUploadHistoryWindowController::shared>::make();
}

CloudUploadFloatingPosition CloudUploadHistoryWindowController::storedPosition() const
{
    return m_d.storedPosition ? m_d.storedPosition() : CloudUploadFloatingPosition::center;
}

QRect CloudUploadHistoryWindowController::frameFor(QSize size, CloudUploadFloatingPosition position) const
{
    const QList<ScreenGeometry> screens = m_d.environment.screens ? m_d.environment.screens() : QList<ScreenGeometry>{};
    const QPoint pointer = m_d.environment.pointer ? m_d.environment.pointer() : QPoint();
    const std::optional<qsizetype> active = ScreenUtility::activeScreenIndex(screens, pointer);
    if (!active)
        return QRect(QPoint(), size);
    // The rule counts upwards from the bottom edge: flip there and back about one height.
    const QRect visible = screens[*active].visibleFrame;
    // On a work area smaller than the window (a small screen at a large scale) the window shrinks
    // to it and stays inside, so its toolbar and close button stay on the screen.
    size = size.boundedTo(visible.size());
    const double flip = visible.y() + visible.height();
    DisplayInfo display;
    display.visibleFrame = flippedRect(QRectF(visible), flip);
    const QPointF origin = CloudUploadFloatingPositions::calculateOrigin(position, QSizeF(size), display, padding);
    QRect frame = flippedRect(QRectF(origin, QSizeF(size)), flip).toRect();
    if (frame.bottom() > visible.bottom())
        frame.moveBottom(visible.bottom());
    if (frame.top() < visible.top())
        frame.moveTop(visible.top());
    return frame;
}

bool CloudUploadHistoryWindowController::isVisible() const
{
    return m_panel && m_panel->isVisible();
}

bool CloudUploadHistoryWindowController::toggleWindow()
{
    if (isVisible()) {
        closeWindow();
        return false;
    }
    showWindow();
    return true;
}

void CloudUploadHistoryWindowController::showWindow()
{
    if (isVisible()) {
        updatePosition(storedPosition());
        m_panel->raise();
        m_panel->activateWindow();
        setupEscapeMonitors();
        return;
    }
    // A panel that exists but is hidden counts as closed: a new one with a new list.
    closeWindow();
    const bool translucent = !m_d.environment.compositing || m_d.environment.compositing();
    auto* panel = new CloudUploadHistoryPanel(frameFor(panelSize, storedPosition()), translucent);
    panel->setContentView(m_d.makeContent ? m_d.makeContent(*this) : new QWidget);
    m_panel = panel;
    panel->show();
    panel->raise();
    panel->activateWindow();
    setupEscapeMonitors();
}

void CloudUploadHistoryWindowController::closeWindow()
{
    removeEscapeMonitors();
    if (CloudUploadHistoryPanel* panel = m_panel) {
        m_panel = nullptr;
        panel->hide();
        // Not from inside one of its own handlers (the close button).
        panel->deleteLater();
    }
}

void CloudUploadHistoryWindowController::updatePosition(CloudUploadFloatingPosition position)
{
    if (!isVisible())
        return;
    const QRect target = frameFor(m_panel->size(), position);
    const bool reduced = m_d.environment.reduceMotion && m_d.environment.reduceMotion();
    if (reduced) {
        m_panel->setGeometry(target);
        return;
    }
    HistoryPanelAnimation animation;
    animation.frame = target;
    animation.seconds = moveSeconds;
    animation.easing = HistoryPanelEasing::easeInEaseOut();
    m_d.animator->animate(*m_panel, animation, {});
}

bool CloudUploadHistoryWindowController::canCloseForEscape() const
{
    return isVisible() && !QApplication::activeModalWidget() && !QApplication::activePopupWidget();
}

void CloudUploadHistoryWindowController::setupEscapeMonitors()
{
    removeEscapeMonitors();
    qApp->installEventFilter(this);
    m_localEscapeMonitor = true;
    if (!m_d.globalInput)
        return;
    QPointer<CloudUploadHistoryWindowController> self(this);
    m_localEscapeSeen = false;
    m_globalEscapeMonitor = m_d.globalInput->subscribe({
        .escape = [self, panel = QPointer(m_panel)] {
            if (!self)
                return;
            // Modifiers held with it make it no plain Escape; a key typed into one of our windows
            // (an alert over the panel) is the local filter's, whichever connection is read first.
            const bool plain = QGuiApplication::queryKeyboardModifiers() == Qt::NoModifier;
            const bool oursWhenHeard = self->programHasFocus();
            // Decided on a later turn, as the local filter has seen the key by then; a key heard
            // for a window that is gone by then does not close the next one.
            QTimer::singleShot(0, self, [self, plain, oursWhenHeard, panel] {
                if (!self)
                    return;
                const bool ours = oursWhenHeard || self->m_localEscapeSeen || self->programHasFocus();
                self->m_localEscapeSeen = false;
                if (plain && !ours && panel && self->m_panel == panel && self->canCloseForEscape())
                    self->closeWindow();
            });
        },
    });
}

bool CloudUploadHistoryWindowController::programHasFocus() const
{
    return m_d.programHasFocus ? m_d.programHasFocus() : QGuiApplication::focusWindow() != nullptr;
}

void CloudUploadHistoryWindowController::removeEscapeMonitors()
{
    if (m_localEscapeMonitor) {
        qApp->removeEventFilter(this);
        m_localEscapeMonitor = false;
    }
    m_globalEscapeMonitor.reset();
}

bool CloudUploadHistoryWindowController::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || !m_panel)
        return false;
    if (static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape)
        m_localEscapeSeen = true;
    // Only the window's own keys: another window of the program keeps its Escape.
    if (static_cast<QWidget*>(watched)->window() != m_panel)
        return false;
    const HistoryPanelKeyPress press = HistoryPanelKeyPress::from(static_cast<const QKeyEvent&>(*event));
    if (isCloudUploadsCloseShortcut(press)) {
        closeWindow();
        return true;
    }
    if (isCloudUploadsPlainEscape(press) && canCloseForEscape()) {
        closeWindow();
        return true;
    }
    return false;
}

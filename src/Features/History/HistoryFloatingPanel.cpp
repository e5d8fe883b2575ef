#include "Features/History/HistoryFloatingPanel.h"

#include "Platform/X11/KeyCodeMapping.h"
#include "Platform/Desktop/NotificationCenter.h"
#include "Platform/X11/OverlayWindowState.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainterPath>
#include <QRegion>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// Positions in the macOS virtual key numbering.
constexpr uint32_t kKeyA = 0, kKeyC = 8, kKeyP = 35, kReturn = 36, kDelete = 51, kKeypadEnter = 76, kForwardDelete = 117;
// Caps Lock in the X11 key event state.
constexpr quint32 kX11LockMask = 0x2;

}  // namespace

HistoryPanelKeyPress HistoryPanelKeyPress::from(const QKeyEvent& event)
{
    return {
        .keyCode = KeyCodeMapping::macKeyCodeFromXKeycode(event.nativeScanCode()),
        .modifiers = KeyCodeMapping::carbonMask(event.modifiers()),
        .capsLock = (event.nativeModifiers() & kX11LockMask) != 0,
        .shortcut = ShortcutConfig::fromKeyEvent(event),
    };
}

std::optional<HistoryPanelKeyCommand> historyPanelKeyCommand(const HistoryPanelKeyPress& press,
                                                             const std::optional<ShortcutConfig>& toggleModeShortcut,
                                                             bool isTextInputActive)
{
    if (isTextInputActive || !press.keyCode)
        return std::nullopt;
    const bool commandOnly = press.modifiers == ShortcutConfig::commandMask && !press.capsLock;
    const bool noModifier = press.modifiers == 0 && !press.capsLock;
    if (commandOnly) {
        switch (*press.keyCode) {
        case kKeyC:
            return HistoryPanelKeyCommand::copySelection;
        case kKeyA:
            return HistoryPanelKeyCommand::selectAll;
        case kKeyP:
            return HistoryPanelKeyCommand::togglePin;
        default:
            break;
        }
    }
    if (toggleModeShortcut && press.shortcut && *press.shortcut == *toggleModeShortcut)
        return HistoryPanelKeyCommand::toggleMode;
    if (noModifier) {
        switch (*press.keyCode) {
        case kDelete:
        case kForwardDelete:
            return HistoryPanelKeyCommand::deleteSelection;
        case kReturn:
        case kKeypadEnter:
            return HistoryPanelKeyCommand::activateSelection;
        default:
            break;
        }
    }
    return std::nullopt;
}

HistoryFloatingPanel::HistoryFloatingPanel(QRect frame, bool translucent, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_translucent(translucent)
{
    // Without a compositing manager an alpha channel shows as black: the window stays opaque and
    // its rounded shape is cut by a mask instead.
    prepareFloatingPanelWindow(*this, frame, translucent);
    qApp->installEventFilter(this);
}

void prepareFloatingPanelWindow(QWidget& window, QRect frame, bool translucent)
{
    window.setAttribute(Qt::WA_TranslucentBackground, translucent);
    window.setAttribute(Qt::WA_X11NetWmWindowTypeUtility);
    window.setFocusPolicy(Qt::StrongFocus);
    window.setMouseTracking(true);
    window.setGeometry(frame);
    auto* fill = new QVBoxLayout(&window);
    fill->setContentsMargins(0, 0, 0, 0);
    window.winId();
    if (QWindow* handle = window.windowHandle())
        OverlayWindowState::applyAllDesktopsAboveState(*handle);
}

HistoryFloatingPanel::~HistoryFloatingPanel()
{
    qApp->removeEventFilter(this);
}

void HistoryFloatingPanel::updateWindowLevel(bool isPinned)
{
    m_windowLevel = isPinned ? 5 : 3;
}

void HistoryFloatingPanel::applyCornerRadius(double radius)
{
    m_cornerRadius = radius;
    applyShape();
}

void cutRoundedWindowShape(QWidget& window, double radius)
{
    QPainterPath shape;
    shape.addRoundedRect(QRectF(window.rect()), radius, radius);
    window.setMask(QRegion(shape.toFillPolygon().toPolygon()));
}

void HistoryFloatingPanel::applyShape()
{
    if (!m_translucent)
        cutRoundedWindowShape(*this, m_cornerRadius);
}

void HistoryFloatingPanel::setContentView(QWidget* content)
{
    delete m_content;
    m_content = content;
    if (m_content)
        layout()->addWidget(m_content);
}

bool HistoryFloatingPanel::isTextInputActive() const
{
    const QWidget* focus = focusWidget();
    return focus && (qobject_cast<const QLineEdit*>(focus) || qobject_cast<const QTextEdit*>(focus)
                     || qobject_cast<const QPlainTextEdit*>(focus) || qobject_cast<const QAbstractSpinBox*>(focus));
}

void HistoryFloatingPanel::perform(HistoryPanelKeyCommand command)
{
    const auto notify = [this](const QString& name) { NotificationCenter::shared().post(name, static_cast<const QWidget*>(this)); };
    switch (command) {
    case HistoryPanelKeyCommand::copySelection:
        return notify(HistoryPanelNotifications::copySelection);
    case HistoryPanelKeyCommand::selectAll:
        return notify(HistoryPanelNotifications::selectAll);
    case HistoryPanelKeyCommand::deleteSelection:
        return notify(HistoryPanelNotifications::deleteSelection);
    case HistoryPanelKeyCommand::activateSelection:
        return notify(HistoryPanelNotifications::activateSelection);
    case HistoryPanelKeyCommand::togglePin:
        if (onTogglePin)
            onTogglePin();
        return;
    case HistoryPanelKeyCommand::toggleMode:
        if (onToggleMode)
            onToggleMode();
        return;
    }
}

bool HistoryFloatingPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    if (static_cast<QWidget*>(watched)->window() != this)
        return false;
    const auto command = historyPanelKeyCommand(HistoryPanelKeyPress::from(static_cast<const QKeyEvent&>(*event)),
                                                toggleModeShortcut ? toggleModeShortcut() : std::nullopt, isTextInputActive());
    if (!command)
        return false;
    perform(*command);
    return true;
}

bool HistoryFloatingPanel::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate) {
        // Told a turn later, so the owner never runs inside the window system's activation change;
        // not at all when the panel is the active window again by then (under X11 a busy program
        // can see the focus leave and come straight back). isActiveWindow() would not do: it
        // counts a shown tool window without a parent as active.
        QTimer::singleShot(0, this, [this] {
            if (onDidResignKey && QApplication::activeWindow() != this)
                onDidResignKey();
        });
    }
    return QWidget::event(event);
}

void HistoryFloatingPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    applyShape();
}

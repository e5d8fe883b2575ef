#pragma once

#include "Platform/Desktop/ShortcutConfig.h"

#include <QRect>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

class QKeyEvent;

// What a key press in the panel asks for.
enum class HistoryPanelKeyCommand { copySelection, selectAll, togglePin, toggleMode, deleteSelection, activateSelection };

// A key press as the panel's commands read it: the key's position (macOS virtual key numbering),
// the Carbon mask of Ctrl, Shift, Alt and Super, and Caps Lock, which counts as a modifier here.
// Num Lock and the keypad flag do not count.
struct HistoryPanelKeyPress {
    std::optional<uint32_t> keyCode;
    uint32_t modifiers = 0;
    bool capsLock = false;
    // The toggle-mode shortcut's form of the press (Caps Lock aside); none without a modifier.
    std::optional<ShortcutConfig> shortcut;

    static HistoryPanelKeyPress from(const QKeyEvent& event);
};

// The command of a key press, none when the key goes on to the focused widget. Ctrl alone with C,
// A or P, then the toggle-mode shortcut (none when it is off or unset); Delete, Forward Delete,
// Return and keypad Enter without any modifier. Nothing while a text field has the focus.
std::optional<HistoryPanelKeyCommand> historyPanelKeyCommand(const HistoryPanelKeyPress& press,
                                                             const std::optional<ShortcutConfig>& toggleModeShortcut,
                                                             bool isTextInputActive);

// The names of the selection commands the panel posts through NotificationCenter, with the panel
// (its QWidget address) as sender and no payload.
namespace HistoryPanelNotifications {
inline const QString copySelection = QStringLiteral("historyCopySelection");
inline const QString selectAll = QStringLiteral("historySelectAll");
inline const QString deleteSelection = QStringLiteral("historyDeleteSelection");
inline const QString activateSelection = QStringLiteral("historyActivateSelection");
}  // namespace HistoryPanelNotifications

// Makes `window` a floating panel's window at `frame`: translucent (an alpha channel) or not, a
// utility window on every desktop above the others, taking the focus, its content to fill it.
void prepareFloatingPanelWindow(QWidget& window, QRect frame, bool translucent);

// Cuts the window's shape to a rounded rectangle of `radius` over its current size: the corners of
// a window without an alpha channel.
void cutRoundedWindowShape(QWidget& window, double radius);

// The window of the floating history panel: frameless, above other windows on every desktop, out
// of the task bar and pager; it takes the keyboard focus when activated. Key presses in it (in any
// widget inside) become the panel's commands before the focused widget sees them: the selection
// commands are posted, pin and mode switching go to `onTogglePin` and `onToggleMode`. Losing the
// active state is reported through `onDidResignKey` one event-loop turn later, and not at all when
// the panel is gone or active again by then. Geometry in Qt's top-left global coordinates. GUI thread.
class HistoryFloatingPanel : public QWidget {
    Q_OBJECT
public:
    // `translucent`: the window has an alpha channel (a compositing manager runs).
    HistoryFloatingPanel(QRect frame, bool translucent, QWidget* parent = nullptr);
    ~HistoryFloatingPanel() override;

    // Floating (3) or, pinned, the level above it (5). X11 has one "above" layer: both stand there.
    void updateWindowLevel(bool isPinned);
    int windowLevel() const { return m_windowLevel; }
    bool isTranslucent() const { return m_translucent; }

    // Rounded corners of this radius. Without an alpha channel the window's shape is cut to them
    // (and follows its size); with one the content paints them.
    void applyCornerRadius(double radius);
    double cornerRadius() const { return m_cornerRadius; }

    // The panel's content, filling it; the panel owns it.
    void setContentView(QWidget* content);
    QWidget* contentView() const { return m_content; }

    // A widget inside the panel that edits text has the focus.
    bool isTextInputActive() const;

    // The toggle-mode shortcut in effect; none when it is switched off or unset.
    std::function<std::optional<ShortcutConfig>()> toggleModeShortcut;
    std::function<void()> onTogglePin;
    std::function<void()> onToggleMode;
    std::function<void()> onDidResignKey;

    // Runs the command as a key press would.
    void perform(HistoryPanelKeyCommand command);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyShape();

    QWidget* m_content = nullptr;
    double m_cornerRadius = 0;
    int m_windowLevel = 3;
    bool m_translucent = false;
};

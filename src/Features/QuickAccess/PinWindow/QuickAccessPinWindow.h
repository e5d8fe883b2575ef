#pragma once

#include "Features/QuickAccess/PinWindow/QuickAccessPinWindowBase.h"
#include "Features/QuickAccess/PinWindow/PinWindowDragDecider.h"
#include "Platform/GlobalInputMonitor.h"

#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

class DiagnosticLogger;
class QuickAccessPinWindowState;

// Marks a control of a pinned window's content: a press there never moves the window.
namespace PinWindowDragExclusion {
void mark(QWidget& control);
bool isMarked(const QWidget& widget);
}  // namespace PinWindowDragExclusion

// The floating window of one pinned image: above ordinary windows on every desktop, never
// activating the program. It owns the window's raw input: clicks pass through a locked window
// except on its lock button; an unlocked one takes the keyboard while the pointer is over it and
// hands it back to the program the user typed in; Escape closes an unlocked window that has the
// keyboard or the pointer, whichever program is active; the wheel, the touchpad and pinches zoom;
// dragging the image moves the window. Geometry is Qt's global coordinates. GUI thread.
class QuickAccessPinWindow : public QuickAccessPinWindowBase {
    Q_OBJECT
public:
    struct Dependencies {
        GlobalInputMonitor& input;
        DiagnosticLogger& logger;
        // Without a compositing manager the rounded corners are cut with a window mask.
        bool compositing = true;
        // Whether the desktop asks for less motion, for the content's fades; none: motion allowed.
        std::function<bool()> reduceMotion = {};
    };

    QuickAccessPinWindow(QRect contentRect, QuickAccessPinWindowState& state, Dependencies dependencies,
                         QWidget* parent = nullptr);
    ~QuickAccessPinWindow() override;

    // The content (the view), filling the window.
    void setContentView(QWidget* view);

    // Re-reads hover, pass-through and keyboard focus from the pointer's position.
    void updateMousePassthrough() override;
    // One pinch delta; true when it became a zoom step.
    bool requestMagnifyZoom(double magnification);
    // While a capture overlay is up the pointer is not followed; keys still are.
    void suspendMouseMonitors() override;
    void resumeMouseMonitors() override;
    bool isMouseMonitorsSuspended() const { return m_suspended; }

    // The 48 × 48 square at the top-right corner where the lock button sits, global.
    QRect lockButtonScreenRect() const;
    const PinWindowDragDecider& dragDecider() const { return m_drag; }
    bool hasKeyboard() const;

    // Locked with the pointer over it: the image fades, and without a compositing manager, which
    // cannot show what lies below through it, everything but the lock button's square is cut away.
    bool isImageFaded() const;

    // While the image is faded the window takes the pointer only on the lock button, so nothing
    // tells it when the pointer leaves when the server reports no raw motion for the move (a
    // warp, an absolute XTest move of a remote-input tool): it then asks where the pointer is at
    // this interval until the pointer has left.
    static constexpr int fadedPointerCheckMilliseconds = 100;

protected:
    QRegion shapeWithoutCompositor() const override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void installMouseMonitors();
    void removeMonitors();
    bool handleEscapeIfNeeded();
    // The pointer is inside the frame and no other window covers it there.
    bool isPointerOver() const;
    void applyInputRegion();
    // Starts or stops the faded window's pointer checks.
    void followFadedPointer();
    bool isLocked() const;
    // Positions are the event's: the pointer may have moved on since.
    void beginBackgroundDragIfEligible(QPoint windowPosition, QPointF screenPoint);
    bool continueBackgroundDrag(QPointF screenPoint, Qt::MouseButtons buttons);
    bool isOverInteractiveControl(QPoint windowPosition) const;
    bool handleWheel(const class QWheelEvent& event);
    void logDragTransition(const QString& event, const PinWindowDragDecider::Mode& from,
                           const PinWindowDragDecider::Mode& to, const std::vector<std::pair<QString, QString>>& details);

    QPointer<QuickAccessPinWindowState> m_state;
    Dependencies m_deps;
    GlobalInputMonitor::Subscription m_mouseMonitor;
    GlobalInputMonitor::Subscription m_keyMonitor;
    PinWindowDragDecider m_drag;
    bool m_suspended = false;
    std::optional<bool> m_appliedLock;
    bool m_shapedFaded = false;
    QPointer<QWidget> m_content;
    QTimer m_fadedPointerCheck;
};

#pragma once

#include "Features/QuickAccess/QuickAccessTrackpadSwipeModeStore.h"

#include <QObject>
#include <QPointF>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>
#include <utility>

class DiagnosticLogger;

// What the current press-and-drag gesture over a card has been recognised as.
enum class QuickAccessCardDragIntent { undetermined, swipeToDismiss, dragToApp, reservedForScroll };

// The axis a host's scrolling list uses; no value means none is reserved.
enum class QuickAccessDragScrollAxis { horizontal, vertical };

// Rules of the press-and-drag gesture. Translations are in points; only magnitudes and the sign of
// the horizontal translation count, so they hold in Qt's y-down widget space as well.
struct QuickAccessCardDragPolicy {
    static constexpr double dragOnlyStartDistanceSquared = 36;  // 6 points
    static constexpr double axisDominanceRatio = 1.35;
    static constexpr double decisionDistance = 30;  // strictly more decides

    // +1 right, -1 left, 0: no dismiss side (every decided drag is a drag-out).
    double dismissDirection = 0;

    static bool isPrimaryScrollGesture(double dx, double dy, std::optional<QuickAccessDragScrollAxis> reservedAxis);
    static bool shouldBeginDirectDrag(double dx, double dy, std::optional<QuickAccessDragScrollAxis> reservedAxis);
    QuickAccessCardDragIntent intent(double dx) const;
};

// Rules of two-finger horizontal swipes.
namespace QuickAccessTrackpadSwipeHelpers {
inline constexpr double minimumStep = 0.5;
inline constexpr double dismissTranslation = 80;
inline constexpr double dismissVelocity = 300;
// The translation step of one scroll event: none for a wheel (imprecise deltas), a non-finite delta,
// a step under 0.5 points or a mainly vertical scroll; else dx times the sensitivity.
std::optional<double> horizontalDelta(double dx, double dy, bool precise, double sensitivity);
bool shouldDismiss(double translation, double velocity);
} // namespace QuickAccessTrackpadSwipeHelpers

// The monitor's settings, given by the host and replaced whole on each update.
struct QuickAccessDragMonitorSettings {
    QString filePath;  // the file a drag-out offers (local path)
    double dismissDirection = 0;
    bool dragDropEnabled = true;
    bool twoFingerSwipeToDismissEnabled = false;
    QuickAccessTrackpadSwipeMode swipeMode = QuickAccessTrackpadSwipeMode::inverted;
    double swipeSensitivity = 1.0;
    bool dragOnly = false;
    std::optional<QuickAccessDragScrollAxis> reservedScrollAxis;
};

// The host's callbacks; unset ones do nothing. All run on the GUI thread.
struct QuickAccessDragMonitorCallbacks {
    std::function<void()> onDragStarted;
    std::function<void(bool accepted)> onDragEnded;
    std::function<void(double translation)> onSwipeChanged;
    std::function<void(double translation, double velocity)> onSwipeEnded;
    // Runs the file drag session for `filePath` from the press point (widget coordinates). The
    // session may end at once (QDrag::exec blocks) or later; either way the host then calls
    // fileDragEnded().
    std::function<void(const QString& filePath, QPointF pressPoint)> startFileDrag;
};

// One scroll event over the card. X11 reports no scroll phases, so a swipe ends when no event has
// come for scrollEndDelayMs; phases are honoured where Qt reports them.
struct QuickAccessScrollSample {
    bool inside = true;  // the pointer is over the card
    double dx = 0;       // the horizontal pixel delta (scrolling delta)
    double dy = 0;
    bool precise = false;          // pixel deltas (touchpad), not wheel steps
    bool modifierHeld = false;     // Shift, Ctrl, Alt or Super
    bool began = false;
    bool ended = false;
    bool cancelled = false;
    bool momentum = false;
    double timestamp = 0;  // seconds
};

// Turns a card's pointer and scroll input into a file drag, a mouse swipe or a two-finger swipe
// (see QuickAccessCardDragPolicy), reporting to the host through its callbacks. It never consumes an
// event: the card view forwards copies of its events and handles clicks itself. Positions are in the
// card's widget coordinates, timestamps in seconds. GUI thread.
class QuickAccessDragMonitor : public QObject {
    Q_OBJECT
public:
    static constexpr int scrollEndDelayMs = 120;

    QuickAccessDragMonitor(DiagnosticLogger& logger, QuickAccessDragMonitorSettings settings,
                           QuickAccessDragMonitorCallbacks callbacks, QObject* parent = nullptr);

    // Touches no tracking state.
    void update(QuickAccessDragMonitorSettings settings, QuickAccessDragMonitorCallbacks callbacks);
    const QuickAccessDragMonitorSettings& settings() const { return m_settings; }

    // Left button. `inside`: the point lies in the card.
    void press(QPointF position, double timestamp, bool controlHeld, bool inside = true);
    void move(QPointF position, double timestamp);
    void release(QPointF position);
    void scroll(const QuickAccessScrollSample& sample);
    // No scroll event for scrollEndDelayMs: the swipe ends (not cancelled). The monitor's own timer
    // calls it.
    void scrollPaused();
    // The drag session ended; `operation` is the drop action Qt reports (Qt::IgnoreAction: refused).
    void fileDragEnded(int operation);

    QuickAccessCardDragIntent intent() const { return m_intent; }
    bool isPressTracked() const { return m_pressLocation.has_value(); }
    bool isDragging() const { return m_isDragging; }
    bool isTrackpadSwipeTracking() const { return m_trackpadTracking; }

private:
    void resetTracking();
    void resetTrackpadSwipe();
    void finishTrackpadSwipe(bool cancelled);
    void beginFileDrag();

    DiagnosticLogger& m_logger;
    QuickAccessDragMonitorSettings m_settings;
    QuickAccessDragMonitorCallbacks m_callbacks;
    QTimer m_scrollEnd;

    bool m_isDragging = false;
    std::optional<QPointF> m_pressLocation;
    QuickAccessCardDragIntent m_intent = QuickAccessCardDragIntent::undetermined;
    std::optional<std::pair<double, double>> m_lastDragSample;  // (timestamp, translation)
    double m_latestVelocity = 0;
    bool m_trackpadTracking = false;
    double m_accumulatedTrackpadX = 0;
    std::optional<std::pair<double, double>> m_lastTrackpadSample;
    double m_latestTrackpadVelocity = 0;
};

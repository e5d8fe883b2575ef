#pragma once

#include "Services/Capture/SmartElement/SmartElementOverlayWindowProviding.h"

#include <QMetaObject>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class DiagnosticLogger;
class EscapeKeyGrab;
class InlineSessionPlatform;
class QScreen;
class SmartElementCapturePerforming;
class SmartElementQueryProviding;
class SmartElementWindowOwnerResolving;

// A display as the element capture mode covers it.
struct SmartElementScreen {
    // None: the display gets no overlay.
    std::optional<uint32_t> displayID;
    // Bottom-left global points.
    QRectF frame;
    bool isMain = false;
    // The Qt screen the overlay window goes on; null in tests with their own windows.
    QScreen* qtScreen = nullptr;
};

// Smart element capture: every display dimmed by an overlay window, the UI element under the
// pointer (of the program whose window is there; that window itself when the program shows no
// element to the accessibility interface) shown as a clear, outlined hole on every display it
// touches, and captured whole with one click inside it. A click elsewhere, Escape
// (whichever program has the focus) or an overlay's own cancel ends the mode without a capture.
// The window that was active at the start gets the focus back afterwards. Without the desktop's
// accessibility interface the start shows a warning toast and nothing runs. GUI thread only.
class SmartElementCaptureController : public QObject, public SmartElementOverlayWindowDelegate {
    Q_OBJECT

public:
    using WindowFactory = std::function<std::shared_ptr<SmartElementOverlayWindowProviding>(const SmartElementScreen&)>;

    struct Dependencies {
        SmartElementQueryProviding& queries;
        DiagnosticLogger& logger;
        // Shows a warning toast.
        std::function<void(const QString& message)> warningToast;
        std::shared_ptr<SmartElementWindowOwnerResolving> ownerResolver;
        std::shared_ptr<SmartElementCapturePerforming> capturePerformer;
        // Makes the (hidden) overlay window of one display.
        WindowFactory windowFactory;
        // The displays in the system's order, read at the start and at each display change.
        std::function<std::vector<SmartElementScreen>()> screens;
        // The pointer, and the active window remembered and given back; null: neither.
        std::shared_ptr<InlineSessionPlatform> platform;
        // Escape from every program while the mode runs; null: only through the overlays.
        std::shared_ptr<EscapeKeyGrab> escapeKey;
        // Between the overlays going and the capture: the windows beneath them repaint.
        std::chrono::milliseconds repaintInterval{50};
    };

    explicit SmartElementCaptureController(Dependencies dependencies, QObject* parent = nullptr);
    ~SmartElementCaptureController() override;

    // The process's controller: the element query service, the window list without our own
    // windows, Qt's screens and the capture performer App installs (none: a capture is skipped
    // with a warning in the log). App's wiring builds it.
    static SmartElementCaptureController& shared();
    // Real overlay windows on the Qt screens, see-through when a compositing manager runs.
    static WindowFactory defaultWindowFactory();
    void setCapturePerformer(std::shared_ptr<SmartElementCapturePerforming> performer);

    bool isActive() const { return m_isActive; }
    bool isCommitting() const { return m_isCommitting; }
    // Starts the mode; nothing while it runs or without the accessibility interface.
    void startCapture();
    // Ends a running mode without capturing.
    void cancel();
    // Display configuration changed: the pool follows the displays while the mode runs.
    void refreshWindowPool();

    // The overlay pool by display id; empty while the mode is off.
    const std::map<uint32_t, std::shared_ptr<SmartElementOverlayWindowProviding>>& windows() const { return m_windows; }

    void smartElementOverlayWindowMouseMoved(SmartElementOverlayWindowProviding& window, QPointF point) override;
    void smartElementOverlayWindowMouseDown(SmartElementOverlayWindowProviding& window, QPointF point) override;
    void smartElementOverlayWindowDidCancel(SmartElementOverlayWindowProviding& window) override;

private:
    void buildWindowPool();
    void subscribeToHighlights();
    void routeHighlight(const std::optional<QRectF>& rect);
    void showHighlight();
    void observeScreenChanges();
    void installEscapeMonitor();
    void removeEscapeMonitor();
    void showWindows();
    void commit(const QRectF& rect);
    void dismiss();
    void restorePreviousApplication();
    void placeWindow(SmartElementOverlayWindowProviding& window, const SmartElementScreen& screen);

    Dependencies m_deps;
    std::map<uint32_t, std::shared_ptr<SmartElementOverlayWindowProviding>> m_windows;
    QMetaObject::Connection m_highlightSubscription;
    std::vector<QMetaObject::Connection> m_screenObservers;
    QMetaObject::Connection m_escapeConnection;
    std::optional<uint32_t> m_previouslyActiveWindow;
    // Bottom-left global points: the last element found, and the frame of the window under the
    // pointer, highlighted while no element is known.
    std::optional<QRectF> m_element;
    std::optional<QRectF> m_pointerWindow;
    std::optional<QRectF> m_shownHighlight;
    bool m_isActive = false;
    bool m_isCommitting = false;
};

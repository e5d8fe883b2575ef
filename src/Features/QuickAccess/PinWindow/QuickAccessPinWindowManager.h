#pragma once

#include "Features/QuickAccess/PinWindow/QuickAccessPinWindowSizing.h"
#include "Features/QuickAccess/PinWindow/QuickAccessPinWindowManaging.h"

#include <QHash>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class QScreen;
class QuickAccessPinWindowBase;
class QuickAccessPinWindowState;
class SandboxFileAccessing;

// What the pinned card windows reach outside themselves. GUI thread.
struct QuickAccessPinWindowDependencies {
    // Access to the cards' files while their image is read.
    SandboxFileAccessing& fileAccess;
    // Builds the window over the state.
    std::function<std::unique_ptr<QuickAccessPinWindowBase>(QuickAccessPinWindowState& state)> makeWindow;
    // The screen the user works on; null without screens.
    std::function<QScreen*()> activeScreen;
    // Tells the quick-access manager whether the card has an open window.
    std::function<void(const QUuid& id, bool isOpen)> setWindowOpen;
};

// The window of one pinned card: its state, the zoom animation around a fixed centre, the
// user's close. Frames are Qt desktop coordinates; sizing runs in bottom-left points.
class QuickAccessPinWindowController final : public QObject {
    Q_OBJECT
public:
    static constexpr int zoomTickIntervalMs = 8;   // 120 Hz

    QuickAccessPinWindowController(const QuickAccessItem& item, QuickAccessPinWindowDependencies& deps);
    ~QuickAccessPinWindowController() override;

    std::function<void(const QUuid& id)> onUserClose;

    const QUuid& id() const { return m_id; }
    QuickAccessPinWindowState& state() const { return *m_state; }
    QuickAccessPinWindowBase& window() const { return *m_window; }
    double targetZoomFactor() const { return m_targetZoomFactor; }
    bool isZoomAnimating() const { return m_zoomTimer.isActive(); }

    void show();
    void orderFront();
    void update(const QuickAccessItem& item, const std::optional<QImage>& imageOverride);
    void close();
    void suspendMouseMonitors();
    void resumeMouseMonitors();

    void handleZoomStep(double delta);
    void tickZoomAnimation();
    void resize(const QSizeF& size, bool animated);
    void resizeForCurrentZoom(bool animated);
    void handleUserClose();

    // The card's image file, or its thumbnail when the file cannot be read as an image.
    static QImage loadImage(const QuickAccessItem& item, SandboxFileAccessing& fileAccess);

private:
    QScreen* screen() const;
    void syncSizingForCurrentScreen();
    void startZoomAnimationLoop();
    void stopZoomAnimationLoop();

    QuickAccessPinWindowDependencies& m_deps;
    const QUuid m_id;
    std::unique_ptr<QuickAccessPinWindowState> m_state;
    std::unique_ptr<QuickAccessPinWindowBase> m_window;
    double m_targetZoomFactor = 1;
    QTimer m_zoomTimer;
    std::optional<QPointF> m_zoomCenter;
};

// Every pinned card window, at most one per card. GUI thread.
class QuickAccessPinWindowManager final : public QuickAccessPinWindowManaging {
public:
    explicit QuickAccessPinWindowManager(QuickAccessPinWindowDependencies deps);
    ~QuickAccessPinWindowManager() override;

    bool show(const QuickAccessItem& item, UserClose onUserClose) override;
    void update(const QuickAccessItem& item, const std::optional<QImage>& imageOverride) override;
    void close(const QUuid& id) override;
    void closeAll() override;
    void suspendAllMouseMonitors() override;
    void resumeAllMouseMonitors() override;

    QuickAccessPinWindowController* controller(const QUuid& id) const;
    qsizetype count() const { return m_controllers.size(); }

private:
    QuickAccessPinWindowDependencies m_deps;
    QHash<QUuid, std::shared_ptr<QuickAccessPinWindowController>> m_controllers;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// Bottom-left points of Qt desktop rectangles and back, about the primary screen.
namespace QuickAccessPinWindowGeometry {
QRectF visibleFrame(const QScreen& screen);
QRectF bottomLeft(const QRectF& desktopRect);
QRectF desktop(const QRectF& bottomLeftRect);
}  // namespace QuickAccessPinWindowGeometry

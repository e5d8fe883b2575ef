#pragma once

#include "Common/Components/PinnedImageWindow.h"

#include <functional>

class QuickAccessPinWindowState;

// The window of a pinned card as its controller drives it: a rounded floating image window over
// the card's state, with the requests its input and its controls make. The panel with the lock,
// zoom menu and drag handle builds on it; this one shows the image only. GUI thread.
class QuickAccessPinWindowBase : public PinnedImageWindow {
    Q_OBJECT
public:
    static constexpr double cornerRadius = 24;

    QuickAccessPinWindowBase(QuickAccessPinWindowState& state, bool compositing, QWidget* parent = nullptr);

    // Escape on an unlocked window; a zoom step (a delta of the zoom factor) from the wheel or a pinch.
    std::function<void()> onEscapeRequested;
    std::function<void(double delta)> onZoomStepRequested;
    // The controls: the close button; a new zoom set from the menu on the state; the lock toggled.
    std::function<void()> onCloseRequested;
    std::function<void()> onZoomSizeChanged;
    std::function<void()> onLockChanged;

    // Re-evaluates hover, click-through and keyboard focus (after a resize, ordering front, a lock change).
    virtual void updateMousePassthrough() { }
    virtual void suspendMouseMonitors() { }
    virtual void resumeMouseMonitors() { }

protected:
    QuickAccessPinWindowState& state() const { return m_state; }
    void closeEvent(QCloseEvent* event) override;
    // A close by the window manager (Alt+F4, its close button) goes the way of the window's own
    // close button, which unpins the card and then closes the window: true when it went there.
    bool redirectUserClose(QCloseEvent& event);

private:
    QuickAccessPinWindowState& m_state;
};

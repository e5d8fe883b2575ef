#pragma once

#include "Features/QuickAccess/QuickAccessPosition.h"

#include <QSizeF>

// What the manager asks of the floating card panel. Sizes in points. GUI thread.
class QuickAccessPanelPresenting {
public:
    virtual ~QuickAccessPanelPresenting() = default;

    // A panel is up (also while it is hiding).
    virtual bool isVisible() const = 0;
    virtual bool isDismissing() const = 0;
    virtual void show(QSizeF size, int visibleItemCount, double scale) = 0;
    virtual void hide() = 0;
    virtual void moveToActiveScreenIfNeeded() = 0;
    virtual void updatePosition(QuickAccessPosition position) = 0;
    virtual void updateSize(QSizeF size) = 0;
    virtual void updateInteractionMetrics(int visibleItemCount, double scale) = 0;
    virtual void suspendMouseMonitors() = 0;
    virtual void resumeMouseMonitors() = 0;
    virtual void reinstallMouseMonitors() = 0;
    // The desktop asks for less motion: the panel fades instead of sliding, and shows silently.
    virtual bool reducesMotion() const { return false; }
};

// A panel that shows nothing: it only remembers whether it would be up.
class QuickAccessHeadlessPanel final : public QuickAccessPanelPresenting {
public:
    bool isVisible() const override { return m_visible; }
    bool isDismissing() const override { return false; }
    void show(QSizeF, int, double) override { m_visible = true; }
    void hide() override { m_visible = false; }
    void moveToActiveScreenIfNeeded() override {}
    void updatePosition(QuickAccessPosition) override {}
    void updateSize(QSizeF) override {}
    void updateInteractionMetrics(int, double) override {}
    void suspendMouseMonitors() override {}
    void resumeMouseMonitors() override {}
    void reinstallMouseMonitors() override {}

private:
    bool m_visible = false;
};

#pragma once

#include "Features/Annotate/InlineOutput/CaptureOutputPanel.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSizeF>

#include <functional>
#include <optional>
#include <vector>

class QScreen;
class QWidget;

// Shows the one capture output panel: a new present closes the panel before it. While the panel
// is raised, it stacks over the in-place capture's panels (restacked just below it) and has the
// keyboard; the first in-place panel that closes drops it to the floating level. GUI thread.
class CaptureOutputPanelPresenter : public QObject {
    Q_OBJECT
public:
    // What the presenter reaches of the display server. Each may be empty (tests, no X11).
    struct Dependencies {
        // Restacks `window` directly below `above`'s window-manager frame.
        std::function<void(QWidget& window, QWidget& above)> restackBelow;
        // Gives `window` the input focus.
        std::function<void(QWidget& window)> takeInputFocus;
        // Marks `window` above and on every desktop for the window manager.
        std::function<void(QWidget& window)> applyAllDesktopsAboveState;
        // Whether windows can be translucent (a compositing manager runs).
        std::function<bool()> isCompositing;
    };
    static Dependencies defaultDependencies();

    explicit CaptureOutputPanelPresenter(Dependencies dependencies, QObject* parent = nullptr);
    ~CaptureOutputPanelPresenter() override;

    static CaptureOutputPanelPresenter& shared();

    // Closes any open panel, then shows `content` (owned by the panel) at `size` beside
    // `besideScreenRect` (bottom-left global points) on `screen`, else the screen that holds the
    // rect, clear of `keepClear` (the capture's controls; empty: none), and gives it the keyboard.
    void present(QWidget* content, QSizeF size, const QRectF& besideScreenRect, QScreen* screen = nullptr,
                 const QRectF& keepClear = {});
    // Closes the open panel, if any.
    void dismiss();
    // Deletes the panel at once: the application is ending.
    void deleteWindows();

    CaptureOutputPanel* panel() const { return m_panel; }
    bool isObservingOverlayClose() const { return m_observingOverlayClose; }

    // The screen a panel beside `rect` (bottom-left global points) goes on; none without screens.
    static QScreen* screen(const QRectF& rect);
    // The same over plain frames (bottom-left global points) in the system's order: the first that
    // holds the rect's centre, else the one with the largest overlap (the earlier on a tie);
    // none for an empty list.
    static std::optional<std::size_t> screenIndex(const QRectF& rect, const std::vector<QRectF>& frames);

signals:
    void panelChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void windowWillClose(CaptureOutputPanel* panel);
    void observeOverlayClose();
    void removeOverlayCloseObserver();
    void stackAboveOverlay();

    Dependencies m_deps;
    QPointer<CaptureOutputPanel> m_panel;
    bool m_observingOverlayClose = false;
};

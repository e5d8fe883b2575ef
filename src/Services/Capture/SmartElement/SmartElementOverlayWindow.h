#pragma once

#include "Services/Capture/SmartElement/SmartElementOverlayView.h"
#include "Services/Capture/SmartElement/SmartElementOverlayWindowProviding.h"

#include <QPointer>
#include <QWidget>

class QScreen;

// One display's element capture overlay: a frameless, override-redirect window over the whole
// display at the screen-saver level, on every desktop, that takes the first click whether it has
// the focus or not. Created hidden. Without a compositing manager it takes a picture of its
// display each time it is shown from hidden, and paints the dim over it. GUI thread.
class SmartElementOverlayWindow : public QWidget,
                                  public SmartElementOverlayWindowProviding,
                                  public SmartElementOverlayViewDelegate {
    Q_OBJECT

public:
    static constexpr int level = 1000;

    // `compositing`: whether a compositing manager runs, fixed for the window's life.
    SmartElementOverlayWindow(QScreen* screen, bool compositing);
    ~SmartElementOverlayWindow() override;

    QScreen* targetScreen() const { return m_targetScreen; }
    SmartElementOverlayView& overlayView() const { return *m_overlayView; }

    void setEventDelegate(SmartElementOverlayWindowDelegate* delegate) override { m_eventDelegate = delegate; }
    SmartElementOverlayWindowDelegate* eventDelegate() const override { return m_eventDelegate; }
    std::optional<QRectF> currentHighlightRect() const override { return m_overlayView->currentHighlightRect(); }
    void updateHighlight(const std::optional<QRectF>& rect) override { m_overlayView->updateHighlight(rect); }
    void updateBounds(const QRectF& frame) override { m_overlayView->updateBounds(frame); }
    void setFrame(const QRectF& frame) override;
    void orderFrontRegardless() override;
    void makeKey() override;
    void makeFirstResponder() override;
    void orderOut() override;
    void close() override;

    void smartElementOverlayViewMouseMoved(SmartElementOverlayView& view, QPointF point) override;
    void smartElementOverlayViewMouseDown(SmartElementOverlayView& view, QPointF point) override;
    void smartElementOverlayViewDidCancel(SmartElementOverlayView& view) override;

private:
    QPointer<QScreen> m_targetScreen;
    SmartElementOverlayView* m_overlayView = nullptr;
    SmartElementOverlayWindowDelegate* m_eventDelegate = nullptr;
    bool m_compositing = false;
};

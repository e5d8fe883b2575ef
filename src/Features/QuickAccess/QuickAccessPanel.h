#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>

// The floating window of the card stack: frameless, above other windows on every desktop, out of
// the task bar and pager, never focused (WM_HINTS input false) and shown without activating. Only
// the strip the visible cards cover takes the pointer (the window's input shape); clicks, drags
// and scrolls elsewhere reach the windows below. A press on a card keeps the pointer until the
// button is released through the X server's implicit grab, wherever it goes. Geometry in Qt's
// top-left global coordinates. GUI thread.
class QuickAccessPanel : public QWidget {
    Q_OBJECT
public:
    // `clipToCards`: without a compositing manager the window cannot be translucent, so its
    // visible shape is cut to the cards as well, and it paints a picture of the screen beneath
    // them (taken here, before it shows, and for each strip it comes to cover) where a card is
    // see-through, fading, sliding or gone.
    QuickAccessPanel(QRect frame, bool clipToCards, QWidget* parent = nullptr);
    ~QuickAccessPanel() override;

    // The panel's content, filling it; the panel owns it.
    void setContent(QWidget* content);
    QWidget* content() const { return m_content; }

    // A negative count is 0, a scale below 0.1 is 0.1.
    void updatePassthroughRegion(int itemCount, double scale);
    int visibleItemCount() const { return m_itemCount; }
    double overlayScale() const { return m_scale; }
    // The part that takes the pointer, in widget coordinates.
    QRect interactiveRect() const;

    // The pointer follows the input shape itself on X11, so there are no event monitors to take
    // away: these keep the mark the callers rely on.
    void suspendMouseMonitors();
    void resumeMouseMonitors();
    void reinstallMouseMonitors();
    bool isMonitorsSuspended() const { return m_monitorsSuspended; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void applyShape();
    // Takes what the screen shows now in `area` (global) into the picture, except where the
    // window itself shows (`shown`, global).
    void takeScreenPicture(const QRect& area, const QRegion& shown);

    QWidget* m_content = nullptr;
    int m_itemCount = 0;
    double m_scale = 1;
    bool m_clipToCards = false;
    bool m_monitorsSuspended = false;
    // Without a compositing manager: what the screen shows beneath the window, in Qt global
    // coordinates from its origin; null otherwise.
    QImage m_screenPicture;
    QPoint m_screenPictureOrigin;
    // Without a compositing manager: where the window has shown on screen (global), which the
    // picture never takes from the screen again.
    QRegion m_shown;
    // Without a compositing manager: the shape the cards take as drawn now; the window's mask
    // holds it once the window has painted them there.
    QRegion m_shape;
};

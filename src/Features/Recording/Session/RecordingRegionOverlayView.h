#pragma once

#include "Features/Recording/Session/RecordingRegionOverlayGeometry.h"
#include "Features/Recording/Session/RecordingRegionOverlayGesture.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QWidget>

#include <optional>

class RecordingRegionOverlayWindow;

// The content of one region overlay window: the dim outside the area, the border just outside
// it and, while interaction is enabled, the eight handles and the size badge; it turns the left
// button's gestures and the right button's press into reports to the window's delegate.
//
// Its own coordinates ("view points") have their origin at the window's bottom-left corner, y
// upwards; Qt's widget coordinates appear only where events arrive and pixels are painted. The
// area is kept in bottom-left global points. GUI thread.
class RecordingRegionOverlayView : public QWidget {
    Q_OBJECT
public:
    RecordingRegionOverlayView(const QRectF& highlightRect, QWidget* parent);
    ~RecordingRegionOverlayView() override;

    static constexpr QColor dimColor() { return QColor(0, 0, 0, 128); }

    QRectF highlightRect() const { return m_highlightRect; }
    void setHighlightRect(const QRectF& rect) { m_highlightRect = rect; }
    bool showsBorder() const { return m_showBorder; }
    void setShowsBorder(bool shows) { m_showBorder = shows; }
    bool showsDim() const { return m_showDim; }
    void setShowsDim(bool shows) { m_showDim = shows; }
    bool isInteractionEnabled() const { return m_isInteractionEnabled; }
    void setInteractionEnabled(bool enabled);
    QColor accentColor() const { return m_accentColor; }
    void setAccentColor(const QColor& color) { m_accentColor = color; }
    // The window whose delegate gets the gestures; set when interaction is first enabled.
    RecordingRegionOverlayWindow* overlayWindow() const { return m_overlayWindow; }
    void setOverlayWindow(RecordingRegionOverlayWindow* window) { m_overlayWindow = window; }

    // The window's bottom-left corner in global points (view points are counted from it).
    void setFrameOrigin(const QPointF& origin) { m_frameOrigin = origin; }
    QPointF frameOrigin() const { return m_frameOrigin; }
    // What is painted beneath the dim: a picture of the screen (windows that cannot be
    // translucent), or nothing (a translucent window shows the screen through it).
    void setScreenPicture(QImage picture);
    bool hasScreenPicture() const { return !m_screenPicture.isNull(); }

    // The area in view points.
    QRectF localHighlightRect() const;
    // What changes with the area, in view points: the chrome rect joined with the badge's frame.
    QRectF chromeDirtyRect() const;
    // The badge of the local area, when one shows.
    std::optional<RecordingRegionBadgeLayout> badgeLayout(const QRectF& localArea, const QSizeF& size) const;
    // The pixels the chrome covers (border, and the handles and the badge while interaction is
    // enabled), widget coordinates: the shape of a window that can be neither translucent nor
    // show a picture.
    QRegion chromeRegion() const;
    // The whole pixels inside the area, widget coordinates; empty while a new area is spanned.
    QRegion areaInterior() const;
    // Marks the view points' rectangle for repainting.
    void updateViewRect(const QRectF& viewRect);

    // The cursor for the pointer now: a handle's, the open hand inside the area, else the
    // crosshair; the arrow while interaction is disabled.
    void refreshCursor();
    const RecordingRegionOverlayGesture& gesture() const { return m_gesture; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPointF viewPointOf(const QPointF& widgetPoint) const;
    QPointF globalPointer(const QPointF& qtGlobal) const;
    void updateCursorFor(const QPointF& viewPoint);
    void send(const RecordingRegionOverlayReport& report);
    void paintBackground(QPainter& painter, const QRectF& widgetRect) const;
    void drawSelectionChrome(QPainter& painter, const QRectF& localArea, const QSizeF& size, bool showsHandles) const;
    void drawSizeBadge(QPainter& painter, const QRectF& localArea, const QSizeF& size) const;

    QRectF m_highlightRect;
    bool m_showBorder = true;
    bool m_showDim = true;
    bool m_isInteractionEnabled = false;
    QColor m_accentColor;
    QPointer<RecordingRegionOverlayWindow> m_overlayWindow;
    QPointF m_frameOrigin;
    QImage m_screenPicture;
    RecordingRegionOverlayGesture m_gesture;
};

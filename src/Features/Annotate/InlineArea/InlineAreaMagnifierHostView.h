#pragma once

#include "Services/Capture/AreaSelection/AreaSelectionMagnifier.h"
#include "Services/Capture/AreaSelection/AreaSelectionOverlayCursors.h"

#include <QImage>
#include <QMetaObject>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <optional>

class InlineAreaAnnotateSession;
struct InlineAreaAnnotateDisplay;

// The pointer chrome of one display while an area is picked, drawn over the frozen image: a
// crosshair at the pointer whose variant follows the brightness of the frozen pixel beneath it, and
// beside it either the magnifier loupe or, while the loupe is off, a two-line coordinate bubble.
//
// A transparent child covering its whole panel that takes no pointer input; the constructor
// registers it with the session (InlineAreaAnnotateSession::registerMagnifierHostView), which
// then drives it. Points are the view's own: origin at the display's bottom-left corner, y up, in
// points. A move repaints only what the chrome covered and covers now. GUI thread only.
class InlineAreaMagnifierHostView : public QWidget {
    Q_OBJECT
public:
    InlineAreaMagnifierHostView(InlineAreaAnnotateSession& session, const InlineAreaAnnotateDisplay& display, QWidget* parent);
    ~InlineAreaMagnifierHostView() override;

    AreaSelectionMagnifier& magnifier() { return m_magnifier; }
    const AreaSelectionMagnifier& magnifier() const { return m_magnifier; }
    // The display's frozen image (full pixel resolution) and its bounds, (0, 0, width, height).
    void setBackdrop(const QImage& image, const QRectF& displayBounds);
    const QRectF& displayBounds() const { return m_displayBounds; }

    // Shows the chrome at `viewPoint` and remembers it.
    using QWidget::update;
    void update(const QPointF& viewPoint);
    // Draws again at the remembered point (after a setting of the magnifier changed).
    void refresh();
    // Hides the chrome; nothing when it is hidden. (QWidget::hide() stays the widget's own.)
    void hideChrome();
    // A zoom step of the magnifier (Ctrl + wheel); redraws when the zoom changed, and answers that.
    bool applyScroll(double delta, bool hasPreciseScrollingDeltas);

    // The pointer while the chrome is shown; none while hidden.
    const std::optional<QPointF>& lastPoint() const { return m_lastPoint; }
    AreaSelectionOverlayCursors::CrosshairStyle activeCrosshair() const { return m_activeCrosshair; }
    // Whether the coordinate bubble shows, its text and its frames (view points).
    bool isBubbleVisible() const { return m_bubbleVisible; }
    const QString& bubbleText() const { return m_bubbleText; }
    const QRectF& bubbleTextFrame() const { return m_bubbleTextFrame; }

    // The crosshair over a pixel: the light one over dark pixels (luminance below 0.5), the
    // high-contrast one elsewhere and without a colour.
    static AreaSelectionOverlayCursors::CrosshairStyle crosshairCursor(const std::optional<AreaSelectionMagnifier::SampledColor>& color);
    // Where the bubble's text of `textSize` goes for the pointer `point` (view points): right of and
    // below the pointer, flipped left near the right edge and above near the bottom edge.
    static QRectF bubbleTextRect(const QPointF& point, const QSizeF& textSize, const QRectF& bounds);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    void render();
    double resolvedContentsScale() const;
    void applyCrosshairCursor(AreaSelectionOverlayCursors::CrosshairStyle style, double scale);
    void updateCoordinateBubble(const QPointF& point);
    void hideCoordinateBubble();
    QRect crosshairWidgetRect() const;
    QRect bubbleWidgetRect() const;
    void followScreenChanges();

    AreaSelectionMagnifier m_magnifier;
    QImage m_backdropImage;
    QRectF m_displayBounds;
    std::optional<QPointF> m_lastPoint;

    AreaSelectionOverlayCursors::CrosshairStyle m_activeCrosshair = AreaSelectionOverlayCursors::CrosshairStyle::highContrast;
    QPixmap m_crosshairImage;
    double m_crosshairScale = 0;
    bool m_crosshairVisible = false;
    QPointF m_crosshairPosition;

    bool m_bubbleVisible = false;
    QString m_bubbleText;
    QSizeF m_bubbleTextSize;
    QRectF m_bubbleTextFrame;
    QRectF m_bubbleBackgroundFrame;
    QFont m_bubbleFont;

    QMetaObject::Connection m_screenConnection;
};

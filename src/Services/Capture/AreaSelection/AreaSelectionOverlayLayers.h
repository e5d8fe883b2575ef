#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QRegion>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class QPainter;

// The overlay's layers, bottom to top, as plain state in view points (bottom-left origin, y up).
// The view changes a copy inside one update and repaints only what differs (damage()), so a
// pointer move on a large display costs a few small rectangles.
struct AreaSelectionOverlayLayers {
    // 1: the frozen backdrop.
    bool snapshotHidden = true;
    QImage snapshotImage;
    double snapshotScale = 1.0;
    // 1b: the images of the popovers grabbed when the capture began, over the backdrop and under
    // the dim; hidden while the real popover is still on screen.
    struct RetainedPopover {
        uint32_t windowID = 0;
        // The popover's whole frame; drawn where it meets the view.
        QRectF frame;
        QImage image;
        bool hidden = true;
    };
    std::vector<RetainedPopover> retainedPopovers;
    // Whether two lists draw the same (images compared by identity).
    static bool samePopovers(const std::vector<RetainedPopover>& a, const std::vector<RetainedPopover>& b);
    // 2: the dim, with an even-odd hole where a selection or hovered rectangle is.
    bool dimHidden = false;
    QColor dimColor = QColor(0, 0, 0, 102);  // black, alpha 0.4; invalid = no dim at all
    QRectF dimFrame;
    std::optional<QRectF> dimMask;
    // 3: the tint inside the selection when the dim is off.
    bool insideSelectionHidden = true;
    QRectF insideSelectionRect;
    bool insideSelectionDark = true;
    // 4: the selection or hover border.
    bool selectionBorderHidden = true;
    QRectF selectionBorderRect;
    // 5: the drawn cursor during live pass-through input.
    bool cursorProxyHidden = true;
    QRectF cursorProxyFrame;
    QPixmap cursorProxyImage;
    // 6, 7: the size and coordinate bubble (CoordinateBubbleStyle).
    bool bubbleHidden = true;
    QRectF bubbleBackgroundFrame;
    QRectF bubbleTextFrame;
    QString bubbleText;
    // Everything the bubble paints: its background, its text and the text's halo.
    QRectF bubblePaintedRect() const;
    // 8, 9: the mode hint.
    bool modeHintHidden = true;
    QRectF modeHintBackgroundFrame;
    QRectF modeHintTextFrame;
    QString modeHintText;

    static constexpr double selectionBorderWidth = 2.0;
    static constexpr double insideSelectionLineWidth = 4.0;
};

namespace AreaSelectionOverlayLayerDamage {
// The widget area (Qt coordinates of a view `viewHeight` high, `viewWidth` wide) whose pixels
// differ between two layer states.
QRegion damage(const AreaSelectionOverlayLayers& before, const AreaSelectionOverlayLayers& after,
               double viewWidth, double viewHeight);
}  // namespace AreaSelectionOverlayLayerDamage

// Paints the layers. The backdrop, plain and dimmed, is rendered once per backdrop, size and dim
// colour into pixmaps at the device's pixel ratio; a repaint copies the parts it needs from them.
class AreaSelectionOverlayPainter {
public:
    QFont bubbleFont;
    QFont modeHintFont;

    // `translucent`: a compositor blends the window over the live screen, so the dim is drawn with
    // alpha; otherwise the window is opaque and paints the backdrop itself.
    // Everything but the size and coordinate bubble.
    void paint(QPainter& painter, const QRegion& region, const AreaSelectionOverlayLayers& layers,
               const QSizeF& viewSize, double devicePixelRatio, bool translucent);
    // The bubble, which lies above everything else, the magnifier included.
    void paintBubble(QPainter& painter, const QRegion& region, const AreaSelectionOverlayLayers& layers, const QSizeF& viewSize);
    // Drops the cached pixmaps (a new backdrop, size or dim colour rebuilds them on the next paint).
    void invalidate();
    // Whether the pixmaps are built for these inputs.
    bool isCached(const AreaSelectionOverlayLayers& layers, const QSizeF& viewSize, double devicePixelRatio) const;

private:
    void rebuild(const AreaSelectionOverlayLayers& layers, const QSizeF& viewSize, double devicePixelRatio);

    QPixmap m_plain, m_dimmed;
    qint64 m_imageKey = -1;
    QSizeF m_size;
    double m_ratio = 0;
    QColor m_dimColor;
    bool m_snapshotHidden = true;
    std::vector<AreaSelectionOverlayLayers::RetainedPopover> m_popovers;
};

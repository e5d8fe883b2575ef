#pragma once

#include "Services/Capture/AreaSelection/AreaSelectionOverlayHooks.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QStringView>
#include <QTimer>

#include <cstdint>
#include <optional>

class QWidget;

// The loupe that follows the pointer while an area is picked: beside the pointer, a zoomed
// preview of the display's backdrop (nearest-neighbour pixels, a pixel grid from zoom 6, a
// crosshair and a box around the pixel under the pointer) over an optional dark panel with the
// pointer's coordinates, the colour of that pixel and up to three hint lines. It copies the colour
// to the clipboard and zooms on scroll steps.
//
// One magnifier per host widget. The host calls update() on pointer moves and paint() from its
// paint event; the magnifier asks the host to repaint only the area it covered and covers now.
// Coordinates are the host's view points: origin at its bottom-left corner, y up. GUI thread only.
class AreaSelectionMagnifier final : public AreaSelectionOverlayMagnifier {
public:
    enum class ColorFormat { rgb, hex };
    static QStringView toRaw(ColorFormat format);
    // Exact, case-sensitive: "rgb" or "hex".
    static std::optional<ColorFormat> colorFormatFromRaw(QStringView raw);
    static ColorFormat toggled(ColorFormat format) { return format == ColorFormat::rgb ? ColorFormat::hex : ColorFormat::rgb; }

    struct SampledColor {
        uint8_t red = 0;
        uint8_t green = 0;
        uint8_t blue = 0;

        bool operator==(const SampledColor&) const = default;
        // "#1A2B3C": two upper-case hexadecimal digits per component.
        QString hexString() const;
        // "HEX:#1A2B3C" or "RGB:(26,43,60)".
        QString displayText(ColorFormat format) const;
        // "#1A2B3C" or "rgb(26,43,60)".
        QString clipboardText(ColorFormat format) const;
        // (0.299 red + 0.587 green + 0.114 blue) / 255.
        double relativeLuminance() const;
    };

    // Fixed sizes, in points.
    static constexpr double minimumWidth = 160;
    static constexpr double previewHeight = 120;
    static constexpr double outerBorderWidth = 2;
    static constexpr double magnifierGap = 20;
    static constexpr double minMagnifierZoom = 1;
    static constexpr double maxMagnifierZoom = 20;
    static constexpr double gridVisibilityZoomThreshold = 6;
    static constexpr double panelHorizontalPadding = 8;
    static constexpr double panelVerticalPadding = 6;
    static constexpr double panelRowGap = 2;
    static constexpr double swatchSize = 10;
    static constexpr double swatchTextGap = 5;
    // How long the copied feedback replaces the copy hint.
    static constexpr int copiedFeedbackMilliseconds = 1200;

    AreaSelectionMagnifier();
    ~AreaSelectionMagnifier() override;

    // Draws a magnifier with its colour panel once ahead, off screen, at each `ratio`: the first
    // one drawn in the process loads its fonts and their glyphs and makes its shadow.
    static void drawAhead(qreal ratio);

    // --- Settable state

    bool showsColorPanel() const { return m_showsColorPanel; }
    void setShowsColorPanel(bool shows) override;
    bool showsCoordinatesInPanel() const { return m_showsCoordinatesInPanel; }
    void setShowsCoordinates(bool shows) override;
    ColorFormat colorFormat() const { return m_colorFormat; }
    // A different format rewrites the colour line at once.
    void setColorFormat(ColorFormat format);
    const QString& copyShortcutDisplay() const { return m_copyShortcutDisplay; }
    void setCopyShortcutDisplay(const QString& text);
    // None: no format hint line.
    const std::optional<QString>& formatToggleShortcutDisplay() const { return m_formatToggleShortcutDisplay; }
    void setFormatToggleShortcutDisplay(const std::optional<QString>& text);
    // None: no detection line. The same text again changes nothing.
    const std::optional<QString>& detectionHint() const { return m_detectionHint; }
    void setDetectionHint(const std::optional<QString>& text);
    // The magnifier is drawn only while the zoom is above 1; changes take effect at the next update.
    double zoom() const override { return m_zoom; }
    void setZoom(double zoom) override { m_zoom = zoom; }
    bool reverseZoomDirection() const { return m_reverseZoomDirection; }
    void setReverseZoomDirection(bool reverse) override { m_reverseZoomDirection = reverse; }
    // The colour under the pointer at the last drawn update.
    const std::optional<SampledColor>& lastSampledColor() const { return m_lastSampledColor; }
    bool isShowingCopiedFeedback() const { return m_isShowingCopiedFeedback; }

    // --- Operations

    // Redraws for a pointer at `point` in `bounds` (the host's view points, one display) over the
    // display's backdrop (any pixel size); `contentsScale` is the host's pixels per point. Without
    // zoom above 1, an image or a non-empty bounds, it hides instead.
    void update(const QPointF& point, const QRectF& bounds, const QImage& backdropImage, double contentsScale,
                QWidget& host);
    void update(const QPointF& point, const QRectF& bounds, const QImage& backdropImage, double contentsScale,
                AreaSelectionOverlayView& view) override;
    // Paints the block (the painter in the host's widget coordinates); nothing while hidden.
    void paint(QPainter& painter) const override;
    // Hides the block; settings, zoom and measured width stay.
    void removeLayers() override;
    // One zoom step: 0.2 for precise (touchpad) deltas, else 1, up for a positive delta (down when
    // reversed), within 1...20; true when the zoom changed.
    bool handleScroll(double delta, bool hasPreciseScrollingDeltas) override;
    // Zoom 7 when shown by default, else 1 (hidden).
    void resetZoom(bool showByDefault) override;
    // Writes the sampled colour to the clipboard as plain text and shows the copied feedback for
    // 1.2 s; false, doing nothing, unless the colour panel shows a sampled colour.
    bool copyColorToClipboard() override;
    // Rewrites the colour line from the sampled colour ("--" and a black swatch without one).
    void refreshColorText();

    // Whether the block is on its host now.
    bool isVisible() const { return m_visible; }
    // The block's frame (view points, y up) while visible; its measured width by 120 plus the panel.
    const QRectF& containerFrame() const { return m_container; }
    // Everything the block paints, shadow included, in the host's widget coordinates.
    QRect paintedWidgetRect() const;

    // --- Pure steps

    // The pixel of `image` under `point` of `bounds`, as the device's premultiplied RGB (a
    // transparent pixel reads black); none for empty bounds or image.
    static std::optional<SampledColor> sampleColor(const QPointF& point, const QRectF& bounds, const QImage& image);
    // The block's origin: right of and below the pointer by `gap`, flipped left or above near the
    // right or bottom edge, then kept inside the bounds (its left edge at bounds.minX when wider).
    static QPointF containerOrigin(const QPointF& point, const QSizeF& size, double gap, const QRectF& bounds);
    // Up to four segments from the preview's edges to the centre box, along its mid-lines.
    static QList<QLineF> crosshairPath(const QRectF& pixelRect, const QSizeF& size);
    // Lines along the cell edges through (originX, originY), every step, within `size`; none for
    // a step of zero or less.
    static QList<QLineF> gridPath(double originX, double originY, double stepX, double stepY, const QSizeF& size);
    // The coordinate line: "(x, y)" with y counted from the top of the bounds, both truncated.
    static QString coordinateText(const QPointF& point, double boundsHeight);

    const QFont& valueFont() const { return m_valueFont; }
    const QFont& hintFont() const { return m_hintFont; }
    double measuredWidth() const { return m_measuredWidth; }
    bool needsMeasure() const { return m_needsMeasure; }
    double panelHeight() const;
    // The hint line texts as shown now (none for an absent line).
    std::optional<QString> formatHintText() const;
    QString copyRowText() const;

private:
    struct PanelRow {
        QRectF frame;  // container coordinates, y up
        QString text;
    };

    void measureIfNeeded();
    void layoutPanel(double width);
    void updatePreview(const QPointF& point, const QRectF& bounds);
    void updateShadow(double contentsScale);
    void repaintHost(const QRect& before);
    void endCopiedFeedback();
    QRectF toWidget(const QRectF& containerRect) const;

    // Settings
    bool m_showsColorPanel = true;
    bool m_showsCoordinatesInPanel = false;
    ColorFormat m_colorFormat = ColorFormat::hex;
    QString m_copyShortcutDisplay = QStringLiteral("C");
    std::optional<QString> m_formatToggleShortcutDisplay;
    std::optional<QString> m_detectionHint;
    double m_zoom = 1.0;
    bool m_reverseZoomDirection = false;

    // State of the drawn block
    QPointer<QWidget> m_host;
    bool m_visible = false;
    std::optional<SampledColor> m_lastSampledColor;
    QImage m_contentsSource;   // the backdrop last given, as given
    QImage m_contentsImage;    // the same in a 32-bit format the preview reads
    QTimer m_copiedFeedbackTimer;
    bool m_isShowingCopiedFeedback = false;
    bool m_needsMeasure = true;
    double m_measuredWidth = minimumWidth;
    double m_valueLineHeight = 0;
    double m_hintLineHeight = 0;
    QFont m_valueFont;
    QFont m_hintFont;

    double m_hostHeight = 0;
    QRectF m_container;  // host view points
    double m_panelHeight = 0;
    QRectF m_pixelRect;  // preview coordinates, y up
    bool m_gridVisible = false;
    QList<QLineF> m_gridLines;
    QList<QLineF> m_crosshairLines;
    // The preview's pixels: a copy of the backdrop around the pointer (edges extended), drawn with
    // its pixel (0, 0) at m_previewOrigin (preview coordinates, y down), each pixel m_cell big.
    QImage m_previewPixels;
    QPointF m_previewOrigin;
    QSizeF m_cell;
    QImage m_shadow;
    double m_shadowScale = 0;
    QSizeF m_shadowSize;
    std::optional<PanelRow> m_coordinateRow;
    PanelRow m_colorRow;
    QRectF m_swatchFrame;
    QColor m_swatchColor = Qt::black;
    QList<PanelRow> m_hintRows;
    // The copy row among the hint rows (its text changes with the copied feedback).
    qsizetype m_copyRowIndex = -1;
};

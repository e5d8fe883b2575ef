#pragma once

#include "Features/Annotate/Components/AnnotateCanvasBackgroundLayers.h"

#include <QByteArray>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class AnnotateCropOverlayView;
class AnnotateDropZoneView;
class AnnotateMockupTransformModifier;
class AnnotateShortcutManager;
class AnnotateState;
class AnnotateTextEditOverlay;
class AnnotateWindowEventRouter;
class CanvasInteractionBridge;
class DrawingCanvasView;
class QMenu;
class QMimeData;
class QVariantAnimation;

// What the canvas host reports to the state: the container (view points), the whole canvas at
// zoom 1 (view points) and the fit scale (view points per image point at zoom 1).
struct AnnotateViewportMetrics {
    QSizeF containerSize;
    QSizeF baseCanvasSize;
    double fitScale = 1;
    bool operator==(const AnnotateViewportMetrics&) const = default;
};

// Where the canvas goes in a container, at zoom 1: view points, offsets from the container's
// centre with y down; bounds in image points (y up).
struct AnnotateCanvasLayout {
    static constexpr double margin = 40;  // free on each side of the available area
    static constexpr double alignmentInset = 40;  // extra canvas when the image is not centred

    double fitScale = 1;  // at most 1
    QRectF visibleBounds;  // the part of image space shown
    QSizeF baseCanvasSize;  // the padded canvas
    QSizeF imageDisplaySize;  // the visible bounds at the fit scale
    QPointF imageOffset;  // of the image group from the canvas's centre

    // For a state with an image: fits the image (the applied crop, the combined content) with its
    // padding, alignment inset and canvas ratio into the container less the margins.
    static AnnotateCanvasLayout compute(const AnnotateState& state, const QSizeF& containerSize);
    // The padded canvas around an image-space rectangle (combine mode: padding only), at zoom 1
    // and scale 1.
    static QSizeF canvasSize(const AnnotateState& state, const QRectF& rect);
    // The work area shown while a crop is edited: at least the available area at a quarter of the
    // scale and three times `rect` on each axis, centred on `rect`.
    static QRectF cropWorkspaceBounds(const QRectF& rect, const QSizeF& availableSize, double scale);

    AnnotateViewportMetrics metrics(const QSizeF& containerSize) const { return {containerSize, baseCanvasSize, fitScale}; }
};

// A dropped picture and the bytes it was decoded from (none for an image handed over as an object).
struct AnnotateDroppedImage {
    QImage image;
    std::optional<QByteArray> data;
};

// One thing a drop offers: the picture it carries, or one of its files.
struct AnnotateDropProvider {
    enum class Kind { image, file, other };
    Kind kind = Kind::other;
    QByteArray imageBytes = {};  // kind image: the encoded bytes of the first image type, when offered
    QImage imageObject = {};  // kind image: the picture as Qt decoded it
    QString filePath = {};  // kind file: a local file

    // The picture first (when the drag carries one), then each URL in order.
    static QList<AnnotateDropProvider> fromMimeData(const QMimeData& mime);
    // The drag offers URLs or a picture (checked by its types, without reading its data).
    static bool isOffered(const QMimeData& mime);
};

// Reads dropped pictures. The dropped files are the user's own: they are read, never moved or
// deleted.
namespace AnnotateImageDropLoader {
// Starts reading when the provider carries a picture or names a file of an image type and
// returns true; `completion` then runs exactly once, on a pool thread, with the picture or none.
// False (and no call) for anything else.
bool load(const AnnotateDropProvider& provider, std::function<void(std::optional<AnnotateDroppedImage>)> completion);
// The picture in encoded bytes at the density the file records; null when they are no image.
QImage decode(const QByteArray& bytes);
}  // namespace AnnotateImageDropLoader

// Keeps keyboard input on the canvas: takes the focus when it joins a window and takes it back
// from any other widget of its window, except the drawing canvas and text inputs. Typed
// characters without Ctrl go to `onKey` and are consumed; anything else passes on.
class KeyEventView : public QWidget {
    Q_OBJECT

public:
    explicit KeyEventView(std::function<void(const QString&)> onKey, QWidget* parent = nullptr);
    void setOnKey(std::function<void(const QString&)> onKey) { m_onKey = std::move(onKey); }
    // Whether `widget` may keep the focus (the drawing canvas or a text input).
    static bool mayHoldFocus(const QWidget* widget);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void reclaimFocusIfNeeded();
    std::function<void(const QString&)> m_onKey;
};

// The canvas area of an annotation editor window: fits the canvas into its size and reports the
// viewport to the state; paints the background and the source image; places the drawing canvas,
// the text editor and the crop overlay over them, zoomed about the centre and panned; turns the
// window's zoom and pan notifications into state changes; takes image drops and single-key tool
// shortcuts; shows the drop zone while there is no image and a red banner for failed drops and
// import warnings.
//
// Spaces: the host's widget pixels (y down). The layers are laid out at the fit scale and then
// scaled by the state's zoom level about the container's centre and moved by its pan offset.
// GUI thread only. State changes relayout on a later turn of the event loop, coalesced.
class AnnotateCanvasView : public QWidget {
    Q_OBJECT

public:
    static constexpr int dropErrorDuration = 2500;  // ms
    static constexpr int dropErrorTransition = 300;  // ms, in and out
    static inline const QString unsupportedFileTypeMessage = QStringLiteral("Unsupported file type");
    static inline const QString failedToLoadImageMessage = QStringLiteral("Failed to load image data");

    AnnotateCanvasView(AnnotateState& state, const AnnotateWindowEventRouter& router,
                       AnnotateShortcutManager& shortcutManager, QWidget* parent = nullptr);
    ~AnnotateCanvasView() override;

    // PNG, JPEG, GIF, TIFF, BMP and HEIC, as MIME type names.
    static const QStringList& supportedImageTypes();
    // The type the path's extension names is one of the supported image types.
    static bool isValidImageFile(const QString& path);

    AnnotateState& state() const { return m_state; }
    DrawingCanvasView* drawingCanvas() const { return m_canvas; }
    CanvasInteractionBridge* interactionBridge() const { return m_bridge; }
    AnnotateDropZoneView* dropZone() const { return m_dropZone; }
    AnnotateCropOverlayView* cropOverlay() const { return m_cropOverlay; }
    KeyEventView* keyEventView() const { return m_keyView; }
    AnnotateMockupTransformModifier& mockupTransform() const { return *m_mockup; }

    AnnotateTextEditOverlay* textEditOverlay() const { return m_textEditOverlay; }

    // The layout of the last relayout and where its layers lie (widget pixels, zoom and pan applied).
    const AnnotateCanvasLayout& canvasLayout() const { return m_layout; }
    QRectF backgroundRect() const;
    QRect imageGroupRect() const;
    // Lays out now what is scheduled.
    void relayoutNow();

    // Any of the three mockup rotations is not 0.
    bool hasMockupTransforms() const;
    // In the mockup or preview mode with a rotation.
    bool shouldShowMockupTransforms() const;

    // Drops -------------------------------------------------------------------------------------
    bool isDragOver() const { return m_isDragOver; }
    // The first provider that starts a load wins; false, with "Unsupported file type", when none does.
    bool handleDrop(const QMimeData& mime);
    // Shows the banner with `message` for dropErrorDuration.
    void showError(const QString& message);
    bool showsDropError() const { return m_showDropError; }
    const QString& dropErrorMessage() const { return m_dropErrorMessage; }
    // The banner's rectangle, centred 20 points above the bottom edge.
    QRectF dropErrorBannerRect() const;
    // Jumps to the end of the banner's running transition.
    void finishDropErrorTransition();

    // How many times the background, shadows and image were painted into the cached backdrop.
    int backdropRenderCount() const { return m_backdropRenderCount; }

    // A typed character: chooses the tool bound to it, starts a crop, or runs the automatic crop.
    void handleToolShortcutChar(const QString& character);

    // The canvas's context menu: "Extract Text", enabled while the state can extract text; it
    // runs the action set here (the window's text-recognition panel) on a later turn.
    std::unique_ptr<QMenu> makeContextMenu();
    void setExtractTextAction(std::function<void()> action) { m_extractText = std::move(action); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    static void acceptAsCopy(QDropEvent& event);
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void subscribe(const AnnotateWindowEventRouter& router);
    void observeState();
    void scheduleRelayout();
    void relayout();
    void placeLayers();
    void setDragOver(bool dragOver);
    void dropFinished(std::optional<AnnotateDroppedImage> dropped);
    void applyZoom(double level, bool clamps);
    void pan(const QVariantMap& userInfo, bool needsInteractivePan);
    void importWarningChanged();
    void paintDropErrorBanner(QPainter& painter) const;
    void setDropErrorShown(bool shown);
    // The background, its shadow, the image's shadow and the image, painted once into m_backdrop
    // for every layout and look; the transparent canvas above repaints over it without a redraw.
    void invalidateBackdrop();
    void paintBackdrop(QPainter& painter);
    QImage renderImageGroup(const QRect& groupRect);

    AnnotateState& m_state;
    AnnotateShortcutManager& m_shortcutManager;
    CanvasInteractionBridge* m_bridge = nullptr;
    DrawingCanvasView* m_canvas = nullptr;
    AnnotateCropOverlayView* m_cropOverlay = nullptr;
    AnnotateDropZoneView* m_dropZone = nullptr;
    KeyEventView* m_keyView = nullptr;
    AnnotateTextEditOverlay* m_textEditOverlay = nullptr;
    AnnotateMockupTransformModifier* m_mockup = nullptr;
    AnnotateCanvasBackgroundLayers m_layers;
    AnnotateCanvasLayout m_layout;
    std::optional<AnnotateViewportMetrics> m_reportedMetrics;
    bool m_isRelayoutScheduled = false;
    bool m_isDragOver = false;
    bool m_showDropError = false;
    QString m_dropErrorMessage;
    std::function<void()> m_extractText;
    QVariantAnimation* m_dropErrorAnimation = nullptr;
    double m_dropErrorProgress = 0;  // 0 hidden, 1 shown
    QImage m_backdrop;
    bool m_isBackdropDirty = true;
    int m_backdropRenderCount = 0;
};

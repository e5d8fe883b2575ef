#pragma once

#include "Common/Components/AppToastManager.h"
#include "Features/Annotate/CombineImagesLayout.h"
#include "Features/Annotate/Models/AnnotateCanvasPreset.h"
#include "Features/Annotate/Models/AnnotateEditorMode.h"
#include "Features/Annotate/Models/AnnotateOvetDrawSettings.h"
#include "Features/Annotate/Models/AnnotateOvetPropertiesKind.h"
#include "Features/Annotate/Models/AnnotationCanvasEffects.h"
#include "Features/Annotate/Models/AnnotationItem.h"
#include "Common/Annotate/AspectRatio.h"
#include "Common/Annotate/CanvasBackground.h"
#include "Features/Annotate/Models/CombineSessionSnapshot.h"
#include "Features/Annotate/Services/AnnotateExportDocument.h"
#include "Services/MediaAnalysis/ForegroundCutoutResult.h"
#include "Features/Annotate/State/AnnotateStateValues.h"
#include "Features/Annotate/State/QuickPropertyBinding.h"
#include "Services/Capture/CaptureSettingDeclarations.h"
#include "Services/Notifications/OCRCaptureOutcome.h"
#include "Services/TextRecognition/OCRTypes.h"
#include "Shared/Settings/AnnotateSettings.h"

#include <QByteArray>
#include <QColor>
#include <QFuture>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QSizeF>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <array>
#include <expected>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

class AnnotateCanvasPresetStore;
struct AnnotateCanvasPresetStoreError;
class AnnotateImageFileChooser;
class AnnotateTextRecognizer;
struct AnnotateSensitiveRedactionRegion;
class DiagnosticLogger;
class UserDefaults;
struct MockupPreset;
// Computed by the crop-edge and text-line analyses; held here by shared reference.
struct CropEdgeProfile;
struct AnnotateTextLineProfile;

// An observable field: a getter, a setter that stores and then emits `<name>Changed()` on every
// assignment (an equal value too), and the signal. Fields with a change observer declare their
// setter by hand instead.
#define DZ_ANNOTATE_OBSERVABLE(Type, name, setter)                                                                       \
public:                                                                                                                  \
    const Type& name() const { return m_##name; }                                                                        \
    void setter(Type value)                                                                                              \
    {                                                                                                                    \
        m_##name = std::move(value);                                                                                     \
        emit name##Changed();                                                                                            \
    }                                                                                                                    \
    Q_SIGNAL void name##Changed();                                                                                       \
                                                                                                                         \
private:                                                                                                                 \
    Type m_##name

// A plain field: a getter and a setter, no signal.
#define DZ_ANNOTATE_PLAIN(Type, name, setter)                                                                            \
public:                                                                                                                  \
    const Type& name() const { return m_##name; }                                                                        \
    void setter(Type value) { m_##name = std::move(value); }                                                             \
                                                                                                                         \
private:                                                                                                                 \
    Type m_##name

// The state of one annotation editor: the base image and its file, the annotations, selection,
// undo, tool styles, canvas effects, mockup values, viewport, crop and combine layout, and the
// bookkeeping of its background jobs. GUI thread only, no locks; every view observes it through
// the change signals and changes it only through its setters and operations. Outputs read
// makeRenderSnapshot(), a value that may be rendered on any thread.
//
// Geometry is in image points of the effective image (origin bottom-left, y up); viewport values
// are in screen points. Images are implicitly shared QImages whose devicePixelRatio is pixels per
// point; their identity for caches is QImage::cacheKey().
class AnnotateState : public QObject, public AnnotateExportDocument {
    Q_OBJECT
public:
    enum class DragToAppPreparationState { unavailable, preparing, ready };
    using EditorMode = AnnotateEditorMode;

    using ImageMap = QHash<QUuid, QImage>;
    using DataMap = QHash<QUuid, QByteArray>;
    using IdSet = QSet<QUuid>;
    using RectMap = std::map<QUuid, QRectF>;
    using ToolPropertiesMap = std::map<AnnotationToolType, AnnotationProperties>;
    using Annotations = QList<AnnotationItem>;
    using PresetList = QList<AnnotateCanvasPreset>;
    using CropEdgeProfilePtr = std::shared_ptr<const CropEdgeProfile>;
    using TextLineProfilePtr = std::shared_ptr<const AnnotateTextLineProfile>;

    // What the state needs from outside. Hooks left empty do nothing (the embedded-image import,
    // the import warning and the combine layout: the state's own operations); the editor window
    // wires the real ones.
    struct Dependencies {
        UserDefaults& defaults;
        // The application's standard store, for CaptureSettingKeys::backgroundCutoutAutoCrop alone.
        UserDefaults& standardDefaults;
        AnnotateCanvasPresetStore& canvasPresetStore;
        DiagnosticLogger& logger;
        // The box a text annotation takes for a text and style; the state's own measuring by default.
        std::function<QRectF(const AnnotateState&, const QUuid& id, const QString& text, const AnnotationProperties&,
                             const QRectF& currentBounds)>
            resizedTextBounds = {};
        // An image file read at its logical size; none when it cannot be read as an image.
        // QImageReader with density 1 by default.
        std::function<std::optional<QImage>(const QString& path)> loadImageWithCorrectScale = {};
        // A file's bytes; none when it cannot be read. QFile by default.
        std::function<std::optional<QByteArray>(const QString& path)> readImageData = {};
        // Adds an image as an embedded image with its file's bytes; false when it was not added.
        // addImportedImage by default.
        std::function<bool(AnnotateState&, const QImage& image, const std::optional<QByteArray>& data)> addEmbeddedImage = {};
        // Lays the combined images out again from the annotations; empty: the state's own layout.
        std::function<void(AnnotateState&)> refreshCombineLayout = {};
        // Recomputes the combined content bounds after a free-canvas move; empty: the state's own.
        std::function<void(AnnotateState&)> updateCombineContentBounds = {};
        // Raises or clears the large-import warning; empty: the state's own.
        std::function<void(AnnotateState&)> updateImportWarningIfNeeded = {};
        // Reads the text lines of an image for highlighter snapping and the sensitive-data scan, on
        // a pool thread; empty: no text recognition (every image has no lines, a scan says so).
        std::shared_ptr<const AnnotateTextRecognizer> textRecognizer = {};
        // The foreground-subject service of auto-crop; empty: none, so every subject search fails.
        ForegroundCutoutExtractor extractForegroundResult = {};
        // Shows a toast as AppToastManager::show does and answers its handle; empty: nothing is shown.
        std::function<std::optional<AppToastHandle>(const QString& message, AppToastStyle style, AppToastPosition position,
                                                    std::optional<double> duration, AppToastVariant variant,
                                                    AppToastIconMode iconMode)>
            showToast = {};
        // Changes and removes a shown toast as AppToastManager::update and dismiss do; empty: nothing.
        std::function<void(const AppToastHandle& handle, const QString& message, AppToastStyle style,
                           std::optional<AppToastPosition> position, std::optional<double> duration,
                           std::optional<AppToastVariant> variant, AppToastIconMode iconMode)>
            updateToast = {};
        std::function<void(const AppToastHandle& handle)> dismissToast = {};
        // "Extract Text": the recognised text of an image, answered on any thread; empty: no
        // recognition, so every request fails.
        std::function<QFuture<std::expected<QString, OCRProviderError>>(const QImage&)> recognizeText = {};
        // The progress toast's text: the first-use text while recognition is being prepared.
        std::function<QString()> recognitionProgressMessage = {};
        // The clipboard cleared and the text put on it.
        std::function<void(const QString& text)> copyText = {};
        // Tells the user how a recognition ended, as the text capture does.
        std::function<void(const OCRCaptureOutcome&)> reportOCROutcome = {};
        // The image-to-text panel with the text and its links, beside `beside` (image points).
        std::function<void(const QString& text, const QList<QUrl>& links, const QRectF& beside)> presentImageToText = {};
    };
    // The process's stores and logger with plain hooks (App's wiring builds them).
    static Dependencies defaultDependencies(UserDefaults& defaults);

    // The image an editor opens with and where it came from.
    struct OpeningImage {
        QImage image = {};
        QUrl url = {};  // a file URL
        std::optional<QUuid> quickAccessItemId = std::nullopt;
        std::optional<QUrl> cloudURL = std::nullopt;
        std::optional<QString> cloudKey = std::nullopt;
        bool isCloudStale = false;
    };

    // An editor without an image.
    AnnotateState(Dependencies dependencies, bool appliesDefaultCanvasPresetOnNewImages, QObject* parent = nullptr);
    AnnotateState(Dependencies dependencies, OpeningImage opening, bool appliesDefaultCanvasPresetOnNewImages,
                  QObject* parent = nullptr);
    ~AnnotateState() override;

    // Constants.
    UserDefaults& defaults() const { return m_deps.defaults; }
    AnnotateCanvasPresetStore& canvasPresetStore() const { return m_deps.canvasPresetStore; }
    bool appliesDefaultCanvasPresetOnNewImages() const { return m_appliesDefaultCanvasPresetOnNewImages; }
    const std::optional<QUuid>& quickAccessItemId() const { return m_quickAccessItemId; }
    static constexpr double combineSnapTolerance = 14.0;

    // Base image, lifecycle and output -----------------------------------------------------------
    const std::optional<QImage>& sourceImage() const { return m_sourceImage; }
    void setSourceImage(std::optional<QImage> image);
    Q_SIGNAL void sourceImageChanged();

    DZ_ANNOTATE_OBSERVABLE(std::optional<QUrl>, sourceURL, setSourceURL);
    DZ_ANNOTATE_OBSERVABLE(std::optional<QUrl>, cloudURL, setCloudURL);
    DZ_ANNOTATE_OBSERVABLE(std::optional<QString>, cloudKey, setCloudKey);
    DZ_ANNOTATE_OBSERVABLE(bool, isCloudStale, setIsCloudStale) = false;

public:
    AnnotationToolType selectedTool() const { return m_selectedTool; }
    // Runs the tool-change observer with the previous tool after storing.
    void setSelectedTool(AnnotationToolType tool);
    Q_SIGNAL void selectedToolChanged();

    AnnotateToolSurface toolSurface() const { return m_toolSurface; }
    // Switching to inlineCapture loads the simplified surface's settings from the defaults.
    void setToolSurface(AnnotateToolSurface surface);

    DZ_ANNOTATE_OBSERVABLE(EditorMode, editorMode, setEditorMode) = EditorMode::annotate;
    DZ_ANNOTATE_OBSERVABLE(bool, isPinned, setIsPinned) = false;
public:
    DragToAppPreparationState dragToAppPreparationState() const { return m_dragToAppPreparationState; }
    // Observers hear of a change only.
    void setDragToAppPreparationState(DragToAppPreparationState state)
    {
        if (std::exchange(m_dragToAppPreparationState, state) != state)
            emit dragToAppPreparationStateChanged();
    }
    Q_SIGNAL void dragToAppPreparationStateChanged();

private:
    DragToAppPreparationState m_dragToAppPreparationState = DragToAppPreparationState::unavailable;
    DZ_ANNOTATE_OBSERVABLE(bool, hasUnsavedChanges, setHasUnsavedChanges) = false;

public:
    bool hasImage() const override { return m_sourceImage.has_value(); }
    // The cutout while it is applied and exists, else the base image.
    std::optional<QImage> effectiveSourceImage() const;
    bool canExtractText() const;
    // CaptureSettingKeys::backgroundCutoutAutoCrop of the standard store; true unless it holds false.
    bool isBackgroundCutoutAutoCropEnabled() const;
    // In combine mode the frozen bounds when set, else the combined bounds; otherwise the image's.
    QRectF effectiveContentBounds() const;

    // Resets the canvas for a new base image (annotations, assets, undo, crop, combine layout).
    void loadImage(const QImage& image, const std::optional<QUrl>& url);
    // Swaps the base image keeping the annotations, moved by `annotationOffset`.
    void replaceSourceImagePreservingAnnotations(const QImage& image, QPointF annotationOffset);
    // Reads the file at its logical size: the base image when there is none, else an embedded
    // image. False when the file is no readable image; nothing changes then.
    bool importImage(const QUrl& fileURL);
    // The same for a picture already read from the file, with the file's bytes.
    bool importOpenedImage(const QUrl& fileURL, const QImage& image, const std::optional<QByteArray>& sourceData);

    std::optional<AnnotateRenderSnapshot> makeRenderSnapshot() const override;
    void markAsSaved();

    // AnnotateExportDocument
    std::optional<QString> sourcePath() const override;
    qsizetype annotationCount() const override { return m_annotations.size(); }
    bool isCombineMode() const override { return m_isCombineMode; }
    bool isCutoutApplied() const override { return m_isCutoutApplied; }

    // Origin x, origin y, width and height each within `tolerance`.
    static bool rectApproximatelyEqual(const QRectF& a, const QRectF& b, double tolerance);

    // Background cutout ---------------------------------------------------------------------------
    const std::optional<QImage>& cutoutImage() const { return m_cutoutImage; }
    void setCutoutImage(std::optional<QImage> image);
    Q_SIGNAL void cutoutImageChanged();
    void setIsCutoutApplied(bool applied);
    Q_SIGNAL void isCutoutAppliedChanged();

    DZ_ANNOTATE_OBSERVABLE(bool, isCutoutProcessing, setIsCutoutProcessing) = false;
    DZ_ANNOTATE_OBSERVABLE(std::optional<QString>, cutoutErrorMessage, setCutoutErrorMessage);
    DZ_ANNOTATE_PLAIN(std::optional<QUuid>, activeCutoutOperationID, setActiveCutoutOperationID);
    DZ_ANNOTATE_PLAIN(bool, didCutoutAutoApplyCrop, setDidCutoutAutoApplyCrop) = false;
    DZ_ANNOTATE_PLAIN(std::optional<QRectF>, cutoutAutoAppliedCropRect, setCutoutAutoAppliedCropRect);

public:
    // Background cutout operations (AnnotateStateBackgroundCutout.cpp). The subject comes from the
    // foreground-subject hook; its answer arrives on the GUI thread and is dropped when a later run,
    // a reset or a new image superseded it. Neither applying nor removing records an undo step.
    // A base image and no cutout being computed.
    bool canUseBackgroundCutout() const { return m_sourceImage.has_value() && !m_isCutoutProcessing; }
    // Removes an applied cutout (marking the document unsaved), else starts one.
    void toggleBackgroundCutout();
    void applyBackgroundCutout();
    // Drops the cutout and a crop the cutout set by itself that the user left as it was.
    void resetBackgroundCutoutState(bool markUnsaved);
    // The cutout as an editing session keeps it: nothing unless a cutout is applied and encodes.
    struct CutoutSnapshot {
        bool isApplied = false;
        std::optional<QByteArray> cutoutImageData = {};  // PNG
        bool didAutoApplyCrop = false;
        std::optional<QRectF> autoAppliedCropRect = {};
    };
    CutoutSnapshot cutoutSnapshot() const;
    // Re-establishes a saved cutout; undecodable data leaves none. The crop is left as it is.
    void restoreBackgroundCutout(bool isApplied, const std::optional<QByteArray>& cutoutImageData, bool didAutoApplyCrop,
                                 std::optional<QRectF> autoAppliedCropRect);

private:
    void applyCutoutSuggestedAutoCropIfNeeded(const ForegroundCutoutResult& result, QSize sourcePixelSize,
                                              bool autoCropEnabled);
    void revertCutoutAutoCropIfNeeded();

    // Sensitive-data redaction and text recognition ----------------------------------------------
    DZ_ANNOTATE_OBSERVABLE(bool, isSensitiveRedactionScanning, setIsSensitiveRedactionScanning) = false;
    DZ_ANNOTATE_PLAIN(std::optional<QUuid>, activeSensitiveRedactionOperationID, setActiveSensitiveRedactionOperationID);
    DZ_ANNOTATE_PLAIN(std::optional<AppToastHandle>, sensitiveRedactionToast, setSensitiveRedactionToast);
    DZ_ANNOTATE_OBSERVABLE(bool, isOCRProcessing, setIsOCRProcessing) = false;
    DZ_ANNOTATE_PLAIN(std::optional<QUuid>, activeOCROperationID, setActiveOCROperationID);
    DZ_ANNOTATE_PLAIN(std::optional<AppToastHandle>, ocrToast, setOcrToast);

public:
    // Scans the effective image for sensitive text and covers what it finds with blurs
    // (AnnotateStateSensitiveRedaction.cpp). Nothing while a scan runs; without an image a toast
    // says so. Otherwise commits a text being edited, raises isSensitiveRedactionScanning and
    // scans on a pool thread under a spinner toast; the outcome of the scan still wanted clears
    // the flag, adds the blurs (one undo step) and turns the toast into the count found or the
    // failure's description. GUI thread.
    void autoRedactSensitiveData();
    // One blur of the current effect and style per region (image coordinates, y down) that is at
    // least 2 × 2 points inside the image, on top of the annotations and selected, in one undo
    // step; switches to the selection tool. The number added; none: no change at all.
    qsizetype applySensitiveRedactionRegions(const QList<AnnotateSensitiveRedactionRegion>& regions);
    // Recognises the text of the effective image when canExtractText() (AnnotateStateTextExtraction.cpp):
    // a progress toast, then the text on the clipboard, the outcome reported and the image-to-text
    // panel. A recognition whose image was replaced or cancelled meanwhile ends silently.
    void extractText();

private:
    // Forgets the running scan and removes its toast.
    void cancelSensitiveRedactionScan();
    void showSensitiveRedactionToast(const QString& message, AppToastStyle style);
    void updateSensitiveRedactionToast(const QString& message, AppToastStyle style);
    // Ends the running recognition without a result.
    void cancelOCRExtraction();
    // True, and back to idle, only while `operationID` is the running one and `imageID` the
    // effective image's.
    bool finishOCRExtraction(const QUuid& operationID, qint64 imageID);

    // Tools and tool properties --------------------------------------------------------------------
    DZ_ANNOTATE_PLAIN(std::function<void(AnnotationToolType)>, onToolActivated, setOnToolActivated);
    DZ_ANNOTATE_OBSERVABLE(AnnotateOvetDrawSettings, ovetDrawSettings, setOvetDrawSettings);
    DZ_ANNOTATE_PLAIN(bool, hasUnsavedOvetDrawSettings, setHasUnsavedOvetDrawSettings) = false;
    // Told of a double-click on the canvas, with its image point.
    DZ_ANNOTATE_PLAIN(std::function<void(QPointF)>, onCanvasDoubleClick, setOnCanvasDoubleClick);
    DZ_ANNOTATE_OBSERVABLE(double, strokeWidth, setStrokeWidth) = 3.0;
    DZ_ANNOTATE_OBSERVABLE(QColor, strokeColor, setStrokeColor) = QColor(Qt::red);
    DZ_ANNOTATE_OBSERVABLE(QColor, fillColor, setFillColor) = QColor(Qt::transparent);
    DZ_ANNOTATE_OBSERVABLE(double, rectangleCornerRadius, setRectangleCornerRadius) = 0;
    DZ_ANNOTATE_OBSERVABLE(BlurType, blurType, setBlurType) = BlurType::pixelated;
    DZ_ANNOTATE_OBSERVABLE(ArrowStyle, arrowStyle, setArrowStyle) = ArrowStyle::straight;
    DZ_ANNOTATE_OBSERVABLE(ArrowType, arrowType, setArrowType) = ArrowType::tapered;
    DZ_ANNOTATE_OBSERVABLE(ArrowBendDirection, arrowBendDirection, setArrowBendDirection) = ArrowBendDirection::primary;
    DZ_ANNOTATE_OBSERVABLE(ArrowEndpointStyle, arrowStartHead, setArrowStartHead) = ArrowEndpointStyle::none;
    DZ_ANNOTATE_OBSERVABLE(ArrowEndpointStyle, arrowEndHead, setArrowEndHead) = ArrowEndpointStyle::arrow;
    DZ_ANNOTATE_OBSERVABLE(QString, watermarkText, setWatermarkText) = QStringLiteral("Dezavovuru V");
    DZ_ANNOTATE_OBSERVABLE(double, spotlightOpacity, setSpotlightOpacity) = 0.5;
    DZ_ANNOTATE_OBSERVABLE(ToolPropertiesMap, annotationToolProperties, setAnnotationToolProperties);
    DZ_ANNOTATE_PLAIN(std::optional<QColor>, sharedAnnotationColor, setSharedAnnotationColor);
    DZ_ANNOTATE_PLAIN(SharedAnnotationParameterDefaults, sharedAnnotationParameterDefaults,
                      setSharedAnnotationParameterDefaults);

public:
    // The style of an annotation about to be created with `tool`.
    AnnotationProperties annotationCreationProperties(AnnotationToolType tool) const;
    // The text size suited to the content: even, 16 … 36.
    double recommendedTextFontSize() const;
    // The remembered style of `tool` (its entry, else its built-in style with the shared values),
    // with the synchronised quick properties when that preference is on; none: no tool.
    AnnotationProperties defaultAnnotationProperties(std::optional<AnnotationToolType> tool) const;
    // The tool's built-in style with the shared values applied.
    AnnotationProperties baseAnnotationProperties(AnnotationToolType tool) const;
    bool shouldUseRecommendedTextFontSize() const;
    // Refreshes the single-value fields from the selected tool's style.
    void syncActiveToolProperties();
    // Copies the simplified surface's mosaic effect and watermark text into the single-value fields.
    void syncLegacyToolStateFromOvetSettings();
    // Stored values brought into range. Pure.
    static SharedAnnotationParameterDefaults sanitizedSharedAnnotationParameterDefaults(SharedAnnotationParameterDefaults);
    static AnnotationProperties sanitizedAnnotationProperties(AnnotationProperties properties, AnnotationToolType tool);

    // Style values to write; a member left empty keeps its value.
    struct AnnotationPropertyChanges {
        std::optional<double> strokeWidth = std::nullopt;
        std::optional<double> fontSize = std::nullopt;
        std::optional<QColor> strokeColor = std::nullopt;
        std::optional<QColor> fillColor = std::nullopt;
        std::optional<double> cornerRadius = std::nullopt;
        std::optional<double> opacity = std::nullopt;
        std::optional<double> rotationDegrees = std::nullopt;
        std::optional<WatermarkStyle> watermarkStyle = std::nullopt;
        std::optional<double> spotlightOpacity = std::nullopt;
        std::optional<LineDashStyle> lineStyle = std::nullopt;

        // Each given value written into `properties` as it is.
        void writeInto(AnnotationProperties& properties) const;
    };

    // Remembered tool styles (AnnotateStateToolProperties.cpp). Every operation writes the
    // settings at once. The per-tool operations hand the value to their shared one while
    // AnnotateSettingKeys::quickPropertiesSyncEnabled is on (true unless it holds false); the shared ones
    // store the value for every tool that takes it. Values are clamped first.
    void rememberSharedAnnotationColor(const QColor& color);
    void rememberAnnotationPrimaryColor(const QColor& color, std::optional<AnnotationToolType> tool);
    void rememberSharedAnnotationStrokeWidth(double width);
    void rememberAnnotationStrokeWidth(double width, std::optional<AnnotationToolType> tool);
    void rememberSharedAnnotationCornerRadius(double radius);
    void rememberSharedSpotlightCornerRadius(double radius);
    void rememberAnnotationCornerRadius(double radius, std::optional<AnnotationToolType> tool);
    void rememberSharedAnnotationLineStyle(LineDashStyle style);
    void rememberAnnotationLineStyle(LineDashStyle style, std::optional<AnnotationToolType> tool);
    void rememberSharedAnnotationFontSize(double size);
    void rememberAnnotationFontSize(double size, std::optional<AnnotationToolType> tool);
    void rememberSharedWatermarkOpacity(double opacity);
    void rememberWatermarkOpacity(double opacity);
    void rememberSharedWatermarkRotation(double degrees);
    void rememberWatermarkRotation(double degrees);
    // The tool's effective style with `changes` (and the font name) written in, sanitised, stored
    // as its entry and persisted; the single-value fields follow when it is the selected tool.
    void updateDefaultAnnotationProperties(AnnotationToolType tool, const AnnotationPropertyChanges& changes,
                                           std::optional<QString> fontName = std::nullopt);
    // Writes AnnotateSettingKeys::toolParameterDefaults; a tool whose colours have no sRGB form is left out.
    void persistAnnotationToolProperties();
    // Writes AnnotateSettingKeys::parameterDefaults.
    void persistSharedAnnotationParameterDefaults();
    // Alpha at most 0.001; a colour without sRGB form only when it is the clear colour.
    static bool isTransparentColor(const QColor& color);

    // Active tool styles and edits of selected annotations (AnnotateStateActiveStyles.cpp). The
    // getters answer from the first selected annotation of the kind, else from the tool; the
    // setters change the selected annotations of the kind when there are any (an arrow change is
    // one undo step, none when nothing differs), else the tool. Arrow choices are also stored as
    // shared values whatever the synchronisation preference.
    ArrowStyle activeArrowStyle() const;
    void setActiveArrowStyle(ArrowStyle style);
    ArrowType activeArrowType() const;
    void setActiveArrowType(ArrowType type);
    ArrowBendDirection activeArrowBendDirection() const;
    void setActiveArrowBendDirection(ArrowBendDirection direction);
    ArrowEndpointStyle activeArrowStartHead() const;
    void setActiveArrowStartHead(ArrowEndpointStyle head);
    ArrowEndpointStyle activeArrowEndHead() const;
    void setActiveArrowEndHead(ArrowEndpointStyle head);
    BlurType activeBlurType() const;
    void setActiveBlurType(BlurType type);
    WatermarkStyle activeWatermarkStyle() const;
    void setActiveWatermarkStyle(WatermarkStyle style);
    // One annotation found by id; another kind or a missing id changes nothing; no undo step.
    void updateWatermarkText(const QUuid& id, const QString& text);
    void updateArrowStyle(const QUuid& id, ArrowStyle style);
    void updateArrowType(const QUuid& id, ArrowType arrowType);
    void updateArrowStartHead(const QUuid& id, ArrowEndpointStyle head);
    void updateArrowEndHead(const QUuid& id, ArrowEndpointStyle head);
    void updateBlurType(const QUuid& id, BlurType blurType);
    // Writes the given style values into one annotation (stroke width, opacity, rotation and
    // spotlight opacity clamped); nothing when none differs. The canvas then redraws the union of
    // its selection bounds before and after (everything for a spotlight opacity). Records no undo
    // step: callers record theirs first.
    void updateAnnotationProperties(const QUuid& id, const AnnotationPropertyChanges& changes, bool recordsUndo = false);
    // The box a text annotation takes for a text and style, keeping its left and top edges (or a
    // tag's side of its dot) inside the active annotation bounds; at least 30 wide and one line high.
    QRectF resizedTextBounds(const QUuid& id, const QString& text, const AnnotationProperties& properties,
                             const QRectF& currentBounds) const;

    static inline const QString primaryColorKey = AnnotateSettingKeys::primaryColor.name();
    static inline const QString parameterDefaultsKey = AnnotateSettingKeys::parameterDefaults.name();
    static inline const QString toolParameterDefaultsKey = AnnotateSettingKeys::toolParameterDefaults.name();
    static inline const QString quickPropertiesSyncKey = AnnotateSettingKeys::quickPropertiesSyncEnabled.name();
    static inline const QString cropSnapToEdgesKey = AnnotateSettingKeys::cropSnapToEdgesEnabled.name();
    static inline const QString highlighterTextSnappingKey = AnnotateSettingKeys::highlighterTextSnappingEnabled.name();
    static inline const QString backgroundCutoutAutoCropKey = CaptureSettingKeys::backgroundCutoutAutoCrop.name();

    // Quick-properties gestures ----------------------------------------------------------------------
    DZ_ANNOTATE_PLAIN(bool, isQuickPropertiesGestureEditing, setIsQuickPropertiesGestureEditing) = false;
    DZ_ANNOTATE_PLAIN(std::optional<AnnotationSnapshot>, quickPropertiesGestureUndoSnapshot,
                      setQuickPropertiesGestureUndoSnapshot);

    // Quick properties (AnnotateStateQuickProperties.cpp) --------------------------------------------
    // What the quick properties bar above the canvas edits: the selected annotations of a suitable
    // kind (the targets) when there are any, else the remembered style of the tool it shows. Every
    // member is computed from the current state when called. An edit of targets is one undo step
    // (one for a whole slider drag bracketed by setQuickPropertiesControlEditing, none when nothing
    // differs) and queues the changed regions for the canvas; an edit of tool defaults records none.
public:
    enum class QuickPropertiesMode { selection, toolDefaults, hidden };
    // The bar's control groups; one row each in the capability table.
    enum class QuickPropertiesControl {
        strokeColor, fill, textBackground, textFontSize, watermark, blurType, strokeWidth, cornerRadius, lineStyle,
        arrowStyle, arrowBendDirection, arrowEndpoints, highlighterTextSnapping, spotlightOpacity,
    };
    // Nothing selected: none; two or more: all of them; one: it when its kind supports the bar.
    Annotations quickPropertiesSelectionTargets() const;
    // The one selected annotation when its kind supports the bar.
    std::optional<AnnotationItem> quickPropertiesAnnotation() const;
    // The tool whose settings the bar shows; selection for a mixed selection or a lone picture.
    std::optional<AnnotationToolType> quickPropertiesTool() const;
    QuickPropertiesMode quickPropertiesMode() const;
    bool showsQuickPropertiesBar() const { return quickPropertiesMode() != QuickPropertiesMode::hidden; }
    int quickPropertiesSelectedAnnotationCount() const;
    // With a selection: some selected annotation (or target) takes the control; without one: the tool.
    bool quickPropertiesSupports(QuickPropertiesControl control) const;
    bool quickPropertiesSupportsStrokeColor() const { return quickPropertiesSupports(QuickPropertiesControl::strokeColor); }
    bool quickPropertiesSupportsFill() const { return quickPropertiesSupports(QuickPropertiesControl::fill); }
    bool quickPropertiesSupportsTextBackground() const
    {
        return quickPropertiesSupports(QuickPropertiesControl::textBackground);
    }
    bool quickPropertiesSupportsTextPresentation() const { return quickPropertiesSupportsTextBackground(); }
    bool quickPropertiesSupportsTextFontSize() const { return quickPropertiesSupports(QuickPropertiesControl::textFontSize); }
    bool quickPropertiesSupportsWatermark() const { return quickPropertiesSupports(QuickPropertiesControl::watermark); }
    bool quickPropertiesSupportsBlurType() const { return quickPropertiesSupports(QuickPropertiesControl::blurType); }
    bool quickPropertiesSupportsStrokeWidth() const { return quickPropertiesSupports(QuickPropertiesControl::strokeWidth); }
    bool quickPropertiesSupportsCornerRadius() const { return quickPropertiesSupports(QuickPropertiesControl::cornerRadius); }
    bool quickPropertiesSupportsLineStyle() const { return quickPropertiesSupports(QuickPropertiesControl::lineStyle); }
    bool quickPropertiesSupportsArrowStyle() const { return quickPropertiesSupports(QuickPropertiesControl::arrowStyle); }
    bool quickPropertiesSupportsArrowBendDirection() const
    {
        return quickPropertiesSupports(QuickPropertiesControl::arrowBendDirection);
    }
    bool quickPropertiesSupportsArrowEndpoints() const
    {
        return quickPropertiesSupports(QuickPropertiesControl::arrowEndpoints);
    }
    bool quickPropertiesSupportsHighlighterTextSnapping() const
    {
        return quickPropertiesSupports(QuickPropertiesControl::highlighterTextSnapping);
    }
    bool quickPropertiesSupportsSpotlightOpacity() const
    {
        return quickPropertiesSupports(QuickPropertiesControl::spotlightOpacity);
    }
    // Only pictures selected, or nothing selected with the selection tool.
    bool quickPropertiesShowsSelectionStyle() const;
    // "Selected Rectangle", "Selected 3", "Arrow Defaults"; empty without a tool.
    QString quickPropertiesContextTitle() const;
    // Brackets a continuous control (slider drag): true when it starts changing, false when it ends.
    void setQuickPropertiesControlEditing(bool editing);

    // The controls' bindings. Value bindings read the first matching target, else the tool's
    // defaults; writes clamp, change the matching targets, or else go to the tool's defaults.
    TextPresentation quickTextPresentation() const;
    // Text targets get the presentation (one undo step, always), each box grown where the new
    // presentation's insets would leave its text no room; with none and the text tool, its
    // remembered style does.
    void setTextPresentation(TextPresentation presentation);
    QuickPropertyBinding<double> quickTextFontSizeBinding();
    QuickPropertyBinding<QColor> quickTextBackgroundBinding();
    // Watermark targets change at once, with no undo step; with none, the editor's watermark text.
    QuickPropertyBinding<QString> quickWatermarkTextBinding();
    QuickPropertyBinding<WatermarkStyle> quickWatermarkStyleBinding();
    QuickPropertyBinding<double> quickWatermarkOpacityBinding();
    QuickPropertyBinding<double> quickWatermarkRotationBinding();
    QuickPropertyBinding<BlurType> quickBlurTypeBinding();
    QuickPropertyBinding<ArrowStyle> quickArrowStyleBinding();
    QuickPropertyBinding<ArrowType> quickArrowTypeBinding();
    QuickPropertyBinding<ArrowBendDirection> quickArrowBendDirectionBinding();
    QuickPropertyBinding<ArrowEndpointStyle> quickArrowStartHeadBinding();
    QuickPropertyBinding<ArrowEndpointStyle> quickArrowEndHeadBinding();
    QuickPropertyBinding<bool> quickHighlighterTextSnappingBinding();
    QuickPropertyBinding<QColor> quickStrokeColorBinding();
    QuickPropertyBinding<QColor> quickFillColorBinding();
    QuickPropertyBinding<double> quickStrokeWidthBinding();
    QuickPropertyBinding<double> quickCornerRadiusBinding();
    QuickPropertyBinding<LineDashStyle> quickLineStyleBinding();
    QuickPropertyBinding<double> quickSpotlightOpacityBinding();
    // The width control means the strength for blurs and the size for counters: its label, symbol
    // and the number shown beside it (whole, in image points).
    QString quickStrokeWidthDisplayText() const;
    QString quickStrokeWidthLabel() const;
    QString quickStrokeWidthIcon() const;

private:
    using AnnotationKindFilter = bool (*)(const AnnotationType&);
    Annotations quickPropertiesSelectionAnnotations() const;
    std::optional<AnnotationToolType> quickPropertiesCommonSelectedTool() const;
    bool quickSelectionAnySupport(AnnotationKindFilter filter) const;
    Annotations quickSelectionTargets(AnnotationKindFilter matching) const;
    // The first matching target's style, else the defaults of the quick-properties tool.
    AnnotationProperties quickTargetProperties(AnnotationKindFilter matching) const;
    // False when no target matches; nothing changes then.
    bool updateQuickSelectionProperties(const AnnotationPropertyChanges& changes, AnnotationKindFilter matching);
    void beginQuickPropertiesGestureUndoIfNeeded();
    double quickStrokeWidthValue() const;
    std::optional<AnnotationToolType> quickStrokeWidthSemanticTool() const;
    bool quickStrokeWidthUsesSizeLabel() const;
    void rememberAnnotationSpotlightOpacity(double opacity, std::optional<AnnotationToolType> tool);
    // The box of a text that now has `text.properties` and was laid out for `previous`: its own
    // when the text still fits, else grown (left and top edges kept) to hold the text as wrapped
    // before, wider by what the new insets take more.
    QRectF textBoundsHoldingText(const AnnotationItem& text, TextPresentation previous) const;

    DZ_ANNOTATE_PLAIN(bool, isPropertySliderGestureEditing, setIsPropertySliderGestureEditing) = false;
    DZ_ANNOTATE_PLAIN(std::optional<AnnotationSnapshot>, propertySliderGestureUndoSnapshot,
                      setPropertySliderGestureUndoSnapshot);

    // Annotations, selection, text editing -----------------------------------------------------------
    DZ_ANNOTATE_PLAIN(IdSet, autoSizingTextAnnotationIDs, setAutoSizingTextAnnotationIDs);
    DZ_ANNOTATE_PLAIN(std::optional<QPointF>, canvasMouseLocation, setCanvasMouseLocation);

public:
    const Annotations& annotations() const { return m_annotations; }
    // Replaces the document; outside a property edit the canvas redraws everything next.
    void setAnnotations(Annotations annotations);
    Q_SIGNAL void annotationsChanged();

    DZ_ANNOTATE_PLAIN(bool, isApplyingPropertyEdit, setIsApplyingPropertyEdit) = false;
    DZ_ANNOTATE_PLAIN(QList<QRectF>, pendingPropertyEditRects, setPendingPropertyEditRects);
    DZ_ANNOTATE_PLAIN(bool, pendingFullCanvasInvalidation, setPendingFullCanvasInvalidation) = false;

public:
    bool isSynchronizingSelection() const { return m_isSynchronizingSelection; }
    const std::optional<QUuid>& selectedAnnotationId() const { return m_selectedAnnotationId; }
    // From outside: the selection becomes that one id (not looked up), or empty for none.
    void setSelectedAnnotationId(std::optional<QUuid> id);
    Q_SIGNAL void selectedAnnotationIdChanged();
    const IdSet& selectedAnnotationIds() const { return m_selectedAnnotationIds; }
    Q_SIGNAL void selectedAnnotationIdsChanged();
    const std::optional<QUuid>& editingTextAnnotationId() const { return m_editingTextAnnotationId; }
    // None discards the text-edit undo transaction.
    void setEditingTextAnnotationId(std::optional<QUuid> id);
    Q_SIGNAL void editingTextAnnotationIdChanged();

    // Selection and editing (AnnotateStateEditing.cpp). An id that names no annotation, or one of
    // another kind, changes nothing.
    void setSelectedAnnotationIds(const IdSet& ids);
    Annotations selectAnnotations(QRectF rect);
    void deselectAnnotation();
    bool hasSelectedAnnotations() const { return !m_selectedAnnotationIds.isEmpty(); }
    bool isAnnotationSelected(const QUuid& id) const { return m_selectedAnnotationIds.contains(id); }
    struct CanvasInvalidation {
        QList<QRectF> rects;
        bool needsFullRedraw = false;
    };
    CanvasInvalidation consumePendingCanvasInvalidation();
    QRectF activeAnnotationBounds() const;
    int nextCounterValue() const;

    void updateAnnotationBounds(const QUuid& id, QRectF bounds);
    void updateLineEndpoint(const QUuid& id, std::optional<QPointF> start, std::optional<QPointF> end);
    void updateArrowEndpoint(const QUuid& id, std::optional<QPointF> start, std::optional<QPointF> end);
    void updateArrowControlPoint(const QUuid& id, QPointF controlPoint);
    void updateArrowBendDirection(const QUuid& id, ArrowBendDirection bendDirection);
    void updateTextCalloutTail(const QUuid& id, std::optional<QPointF> target);
    void prepareTextCalloutTail(const QUuid& id);
    void updateAnnotationText(const QUuid& id, const QString& text);
    void deleteSelectedAnnotation();
    void nudgeSelectedAnnotation(double dx, double dy);
    // Moves the annotation at a valid index; no undo step, not marked unsaved.
    void translateAnnotation(qsizetype index, double dx, double dy);
    void activateTool(AnnotationToolType tool);
    void commitTextEditing();
    void finishTextEditing();

    // Simplified tool surface (AnnotateStateOvetTools.cpp) and tags (AnnotateStateTagPlacement.cpp) ------
public:
    // The blur tool brushes mosaic strokes: the in-place surface with the point mosaic mode.
    bool usesMosaicBrush() const;
    // The highlighter draws highlight shapes: the in-place surface.
    bool drawsHighlightShapes() const;
    // A new tag whose dot is at `point` (image points), its empty label right of the dot, or left
    // of it when it would pass the right edge of the active bounds; selected and in text editing.
    // Records no undo step: the canvas records one before.
    void placeTagAnnotation(QPointF point);
    // Moves a tag's label to the other side of its dot as one undo step; an id that names no tag
    // changes nothing.
    void flipTagLabel(const QUuid& id);

    // The in-place surface's properties bar: the kind all quick-properties targets share (none
    // when they differ), else the active tool's; none outside the annotate mode.
    std::optional<AnnotateOvetPropertiesKind> ovetPropertiesKind() const;
    // What each control shows: the first target of its kind, else the stored setting. The colour
    // is none when the target's colour is no palette entry.
    AnnotateOvetThickness ovetThickness() const;
    std::optional<AnnotateOvetColor> ovetColor() const;
    double ovetFontSize() const;
    AnnotateOvetTextStyle ovetTextStyle() const;
    AnnotateOvetThickness ovetTagSize() const;
    BlurType ovetMosaicEffect() const;
    double ovetMosaicIntensity() const;
    HighlightShape ovetHighlightShape() const;
    double ovetHighlightOpacity() const;
    QString ovetWatermarkText() const;
    double ovetWatermarkOpacity() const;
    // Each choice changes the targets of its kind (one undo step when any changes; the watermark
    // text records none) and becomes the setting for new annotations, saved at once. The slider
    // setters save only with `persist`; a drag between beginOvetSliderEdit and endOvetSliderEdit
    // is one undo step and one save, at its end.
    void setOvetThickness(AnnotateOvetThickness thickness);
    void setOvetColor(AnnotateOvetColor color);
    void setOvetFontSize(double fontSize);
    void setOvetTextStyle(AnnotateOvetTextStyle style);
    void setOvetTagSize(AnnotateOvetThickness size);
    void setOvetMosaicEffect(BlurType effect);
    void setOvetMosaicMode(AnnotateOvetMosaicMode mode);
    void setOvetMosaicIntensity(double intensity, bool persist);
    void setOvetHighlightShape(HighlightShape shape);
    void setOvetHighlightOpacity(double opacity, bool persist);
    void setOvetWatermarkText(const QString& text);
    void setOvetWatermarkOpacity(double opacity, bool persist);
    // The settings changed by `mutation` and brought into range; published and marked unsaved
    // when they differ; saved when `persist` and unsaved.
    void updateOvetDrawSettings(bool persist, const std::function<void(AnnotateOvetDrawSettings&)>& mutation);
    void beginOvetSliderEdit();
    void endOvetSliderEdit();
    // The toolbar's tool buttons: the active tool again selects the selection tool.
    void toggleOvetTool(AnnotationToolType tool);

private:
    Annotations ovetTargets(AnnotateOvetPropertiesKind kind) const;
    QList<QUuid> ovetTargetIds(AnnotateOvetPropertiesKind kind, const std::function<bool(const AnnotationItem&)>& differs) const;
    // One undo step, then `change` for each id still in the document; nothing for no ids.
    void applyOvetChangeList(const QList<QUuid>& ids, const std::function<void(const QUuid&)>& change);

public:
    // Undo and redo (AnnotateStateUndo.cpp) ----------------------------------------------------------
    DZ_ANNOTATE_OBSERVABLE(bool, canUndo, setCanUndo) = false;
    DZ_ANNOTATE_OBSERVABLE(bool, canRedo, setCanRedo) = false;

public:
    static constexpr qsizetype undoLimit = 50;
    // One checkpoint of the current document; marks it unsaved.
    void saveState();
    void undo();
    void redo();
    void beginTextEditing(const QUuid& id, bool recordsUndo);
    void useAutomaticTextWidth(const QUuid& id);
    AnnotationSnapshot currentSnapshot() const;
    RotationSnapshot currentRotationSnapshot() const;
    // The gestures and the operations of other editing code push the snapshot they took before
    // their first change; `annotationCount` is only logged.
    void pushUndoSnapshot(AnnotationSnapshot snapshot, qsizetype annotationCount);
    void pushRotationUndo(RotationSnapshot snapshot);
    qsizetype undoStackDepth() const { return m_undoStack.size(); }
    qsizetype redoStackDepth() const { return m_redoStack.size(); }

    // Annotation clipboard ---------------------------------------------------------------------------
    DZ_ANNOTATE_PLAIN(std::optional<AnnotationClipboardPayload>, annotationClipboardPayload,
                      setAnnotationClipboardPayload);
    DZ_ANNOTATE_PLAIN(int, annotationPasteCount, setAnnotationPasteCount) = 0;

    // Viewport (screen points) -------------------------------------------------------------------------
    DZ_ANNOTATE_OBSERVABLE(bool, showSidebar, setShowSidebar) = false;
    DZ_ANNOTATE_OBSERVABLE(double, zoomLevel, setZoomLevel) = 1.0;
    DZ_ANNOTATE_OBSERVABLE(QSizeF, baseCanvasDisplaySize, setBaseCanvasDisplaySize) = QSizeF(0, 0);
    DZ_ANNOTATE_OBSERVABLE(double, fitScale, setFitScale) = 1.0;
    DZ_ANNOTATE_OBSERVABLE(QSizeF, panOffset, setPanOffset) = QSizeF(0, 0);
    DZ_ANNOTATE_OBSERVABLE(bool, isCanvasPanningMode, setIsCanvasPanningMode) = false;
    DZ_ANNOTATE_OBSERVABLE(bool, isSpacePanning, setIsSpacePanning) = false;
    DZ_ANNOTATE_PLAIN(QSizeF, canvasContainerSize, setCanvasContainerSize) = QSizeF(0, 0);

public:
    // Zoom is relative to the fitted canvas: 1 shows the whole canvas, 1 / fitScale the image at
    // 100 %. The pan offset's width grows to the right, its height downwards.
    static constexpr std::array<int, 13> zoomPresetPercents{25, 50, 75, 100, 125, 150, 200, 300, 400, 600, 800, 1200, 1600};
    static constexpr double minimumZoomLevel = 0.25;
    // 4 without a positive fit, else max(1 / fitScale, 4) capped at 16.
    double effectiveMaximumZoomLevel() const;
    std::pair<double, double> effectiveZoomRange() const { return {minimumZoomLevel, effectiveMaximumZoomLevel()}; }
    double clampedZoom(double zoom) const;
    double actualPixelZoomLevel() const;
    int currentDisplayedZoomPercent() const;
    double zoomLevelForDisplayedPercent(int percent) const;
    // The presets up to the largest reachable percent, which always ends the list.
    QList<int> zoomMenuPresetPercents() const;
    // A layout from the canvas host; an unchanged one assigns and notifies nothing.
    void updateViewportMetrics(const QSizeF& containerSize, const QSizeF& baseCanvasSize, double fitScale);
    // The zoomed canvas overflows the container by more than half a point on an axis.
    bool canPanInteractively() const;
    void pan(const QSizeF& delta);
    void resetPanIfNeeded();
    void clampPanOffset();
    // Shows or hides the effects sidebar (not in preview); the view animates the change (0.2 s,
    // ease in and out).
    void toggleSidebarVisibility();
    // True while toggleSidebarVisibility() or crop editing announces its change: the views
    // animate it. Other changes of showSidebar show at once.
    bool isSidebarChangeAnimated() const { return m_isSidebarChangeAnimated; }
    // Where the image sits from the canvas's centre for the alignment (y down).
    QPointF imageOffset(const QSizeF& canvasSize, const QSizeF& imageDisplaySize, double displayPadding) const;

private:
    QSizeF panOverflow(double zoom) const;
    void setShowSidebarAnimated(bool shown);

    // Combining images ---------------------------------------------------------------------------------
public:
    void setIsCombineMode(bool combine)
    {
        m_isCombineMode = combine;
        emit isCombineModeChanged();
    }
    Q_SIGNAL void isCombineModeChanged();
    // The mode, direction and gap are set through the combine operations below.
    CombineImagesMode combineMode() const { return m_combineMode; }
    Q_SIGNAL void combineModeChanged();
    CombineImagesDirection combineDirection() const { return m_combineDirection; }
    Q_SIGNAL void combineDirectionChanged();
    DZ_ANNOTATE_OBSERVABLE(CombineImagesDirection, combineResolvedDirection, setCombineResolvedDirection) =
        CombineImagesDirection::horizontal;

public:
    double combineGap() const { return m_combineGap; }
    Q_SIGNAL void combineGapChanged();
    DZ_ANNOTATE_OBSERVABLE(QRectF, combineContentBounds, setCombineContentBounds);
    DZ_ANNOTATE_OBSERVABLE(std::optional<QRectF>, frozenCombineContentBounds, setFrozenCombineContentBounds);
    DZ_ANNOTATE_PLAIN(bool, isManualImportSession, setIsManualImportSession) = false;
    DZ_ANNOTATE_PLAIN(RectMap, freeCombineBoundsByAnnotationID, setFreeCombineBoundsByAnnotationID);

    // Combine operations (AnnotateStateCombine.cpp). Every one is guarded and does nothing when
    // its preconditions fail (no base image, not in combine mode, an index outside the images).
public:
    // The layout id of the base image.
    static constexpr QUuid combineBaseLayerID{0x00000000, 0x0000, 0x0000, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01};
    // The base image and one per embedded image.
    int combineImageCount() const;
    // Turns combine mode on (sidebar shown, selection tool) and arranges the images by `preferredMode`.
    void activateCombineMode(CombineImagesMode preferredMode);
    // Leaving the free canvas records the free positions; entering it puts them back.
    void setCombineMode(CombineImagesMode mode);
    void setCombineDirection(CombineImagesDirection direction);
    // A negative gap or one that is not a number is stored as 0.
    void setCombineGap(double gap);
    // Moves a picture among the combined images (index 0 is the base image) as one undo step; the
    // picture that ends first becomes the base image. The annotations stay as they are.
    void moveCombineImage(qsizetype index, qsizetype offset);
    // None outside combine mode.
    std::optional<CombineSessionSnapshot> combineSessionSnapshot() const;
    void restoreCombineSession(const CombineSessionSnapshot& snapshot);
    // Where an image imported in combine mode goes first: scaled to the base image's height, one
    // gap right of the current content.
    QRectF importedImagePlacementBounds(QSizeF pictureSize) const;

private:
    QList<CombineImagesLayoutItem> combineLayoutItems() const;
    void applyAutomaticCombineLayout();
    void captureCurrentFreeCombineBounds();
    void restoreFreeCombineBounds();
    void updateCombineContentBounds();
    // Lays the images out again for the current mode (the default of the layout hook).
    void layOutCombinedImages();
    // Fills empty combine hooks with the state's own layout.
    void installDefaultCombineHooks();
    // Combine mode off and every combine setting back to its initial value for a new base image.
    void resetCombineStateForNewBaseImage(const QRectF& imageBounds);
    void setEmbeddedAnnotationBounds(qsizetype index, const QRectF& bounds);
    CombineImagesMode m_combineMode = CombineImagesMode::autoStitch;
    CombineImagesDirection m_combineDirection = CombineImagesDirection::smart;
    double m_combineGap = 0;

    // Canvas effects and presets -----------------------------------------------------------------------
    DZ_ANNOTATE_PLAIN(bool, suppressCanvasEffectChangeTracking, setSuppressCanvasEffectChangeTracking) = false;
    // Tracked fields: every assignment (an equal value too) notifies, then runs the change handling
    // (dirtiness of the selected preset; outside a suspension, the unsaved flag). The background
    // fields do more first: their setters are in AnnotateStateCanvasEffects.cpp.
#define DZ_ANNOTATE_TRACKED(Type, name, setter)                                                                          \
public:                                                                                                                  \
    const Type& name() const { return m_##name; }                                                                        \
    void setter(Type value)                                                                                              \
    {                                                                                                                    \
        m_##name = std::move(value);                                                                                     \
        emit name##Changed();                                                                                            \
        handleCanvasEffectDidChange();                                                                                   \
    }                                                                                                                    \
    Q_SIGNAL void name##Changed();                                                                                       \
                                                                                                                         \
private:                                                                                                                 \
    Type m_##name
#define DZ_ANNOTATE_TRACKED_BY_HAND(Type, name, setter)                                                                  \
public:                                                                                                                  \
    const Type& name() const { return m_##name; }                                                                        \
    void setter(Type value);                                                                                             \
    Q_SIGNAL void name##Changed();                                                                                       \
                                                                                                                         \
private:                                                                                                                 \
    Type m_##name
    DZ_ANNOTATE_TRACKED(double, padding, setPadding) = 0;
    DZ_ANNOTATE_OBSERVABLE(double, inset, setInset) = 0;
    DZ_ANNOTATE_OBSERVABLE(bool, autoBalance, setAutoBalance) = true;
    DZ_ANNOTATE_TRACKED(double, shadowIntensity, setShadowIntensity) = 0.3;
    DZ_ANNOTATE_TRACKED(double, cornerRadius, setCornerRadius) = 0;
    DZ_ANNOTATE_TRACKED(ImageAlignment, imageAlignment, setImageAlignment) = ImageAlignment::center;
    DZ_ANNOTATE_TRACKED(AspectRatioOption, aspectRatio, setAspectRatio) = AspectRatioOption::auto_;
    DZ_ANNOTATE_TRACKED(AspectRatioOrientation, aspectRatioOrientation, setAspectRatioOrientation) =
        AspectRatioOrientation::horizontal;
    DZ_ANNOTATE_OBSERVABLE(PresetList, canvasPresets, setCanvasPresets);
    DZ_ANNOTATE_OBSERVABLE(std::optional<QUuid>, selectedCanvasPresetId, setSelectedCanvasPresetId);
    DZ_ANNOTATE_OBSERVABLE(bool, isSelectedCanvasPresetDirty, setIsSelectedCanvasPresetDirty) = false;
    DZ_ANNOTATE_OBSERVABLE(std::optional<QUuid>, defaultCanvasPresetId, setDefaultCanvasPresetId);
    DZ_ANNOTATE_OBSERVABLE(bool, isDefaultCanvasPresetAutoApplied, setIsDefaultCanvasPresetAutoApplied) = false;
    DZ_ANNOTATE_OBSERVABLE(std::optional<double>, previewPadding, setPreviewPadding);
    DZ_ANNOTATE_OBSERVABLE(std::optional<double>, previewInset, setPreviewInset);
    DZ_ANNOTATE_OBSERVABLE(std::optional<double>, previewShadowIntensity, setPreviewShadowIntensity);
    DZ_ANNOTATE_OBSERVABLE(std::optional<double>, previewCornerRadius, setPreviewCornerRadius);

    // Canvas effect and preset operations (AnnotateStateCanvasEffects.cpp) and background images
    // (AnnotateStateBackgroundImages.cpp) ------------------------------------------------------------
public:
    // The outcome of saving or updating a preset; `writeFailed`: the list changed here but the
    // store could not write it.
    enum class CanvasPresetMutationResult { success, emptyName, limitReached, unavailable, noSelection, writeFailed };
    static constexpr qsizetype canvasPresetLimit = 20;

    double effectivePadding() const { return m_previewPadding.value_or(m_padding); }
    double effectiveShadowIntensity() const { return m_previewShadowIntensity.value_or(m_shadowIntensity); }
    double effectiveCornerRadius() const { return m_previewCornerRadius.value_or(m_cornerRadius); }
    std::optional<AnnotateCanvasPreset> selectedCanvasPreset() const;
    std::optional<AnnotateCanvasPreset> defaultCanvasPreset() const;
    bool canUpdateSelectedCanvasPreset() const { return m_selectedCanvasPresetId && m_isSelectedCanvasPresetDirty; }
    // An output must be rendered from the state rather than taken unchanged from the source file.
    bool requiresRenderedOutputForSharing() const { return m_hasUnsavedChanges || m_isDefaultCanvasPresetAutoApplied; }
    QString nextSuggestedCanvasPresetName() const;
    // No background, no padding, shadow or corners (within the tolerance) and the automatic ratio.
    bool isNoneCanvasEffectsActive() const;
    // The stored values (not the previews).
    AnnotationCanvasEffects canvasEffectsSnapshot() const;

    // Restores a session's effects and preset selection without marking the document unsaved.
    void applyCanvasEffects(const AnnotationCanvasEffects& effects, std::optional<QUuid> preferredSelectedCanvasPresetId,
                            std::optional<bool> preferredPresetDirtyState);
    bool isDefaultCanvasPreset(const AnnotateCanvasPreset& preset) const { return m_defaultCanvasPresetId == preset.id; }
    void toggleDefaultCanvasPreset(const QUuid& id);
    // An id that names no preset changes nothing.
    void setDefaultCanvasPreset(const QUuid& id);
    void clearDefaultCanvasPreset();
    void resetCanvasEffectsToNone();
    // `marksUnsaved` false: the automatic application of the default preset to a new image.
    void applyCanvasPreset(const AnnotateCanvasPreset& preset, bool marksUnsaved);
    // Saving, updating and deleting start from the stored list read afresh, so presets written by
    // other editor windows meanwhile are kept.
    CanvasPresetMutationResult saveCurrentCanvasAsPreset(const QString& name);
    CanvasPresetMutationResult updateSelectedCanvasPreset();
    // True when a preset was removed.
    bool deleteCanvasPreset(const QUuid& id);
    // A preset change or the default preset could not be stored; `description` is for the user.
    // Emitted after the change was made in this editor's list.
    Q_SIGNAL void canvasPresetsNotStored(const QString& description);
    void recomputeCanvasPresetDirtyState();

    // Background images: the editor's preview of a wallpaper or blurred background's file, read off
    // the GUI thread (at most 2048 pixels on the larger side), and its blurred look.
    static constexpr int backgroundPreviewMaxPixelSize = 2048;
    // Reads the preview of an address; runs on a pool thread.
    using BackgroundPreviewLoader = std::function<std::optional<QImage>(const BackgroundURL& url)>;
    DZ_ANNOTATE_PLAIN(BackgroundPreviewLoader, backgroundPreviewLoader, setBackgroundPreviewLoader);

public:
    // The file read through BackgroundImageLoader (only "file:" regular files), downsampled.
    static std::optional<QImage> loadBackgroundPreview(const BackgroundURL& url);
    std::optional<QImage> cachedBackgroundImage(const BackgroundURL& url) const;
    std::optional<QImage> cachedBlurredBackgroundImage(const BackgroundURL& url) const;
    // The cached image of `url`, else its file read in full; none when it cannot be read.
    std::optional<QImage> backgroundImage(const BackgroundURL& url) const;
    // The cached blurred image of the active blurred address, else `url`'s image blurred afresh.
    std::optional<QImage> blurredBackgroundImage(const BackgroundURL& url) const;
    // With the current blur look; none for no image.
    std::optional<QImage> makeBlurredBackgroundImage(const std::optional<QImage>& image) const;

private:
    std::optional<AnnotateCanvasPresetPayload> currentCanvasPresetPayload() const;
    void restoreCanvasPresetSelection(std::optional<QUuid> preferredSelectedCanvasPresetId,
                                      std::optional<bool> preferredPresetDirtyState);
    QString uniqueCanvasPresetName(const QString& from, const std::optional<QUuid>& excludingId) const;
    void handleCanvasEffectDidChange();
    void withCanvasEffectChangeTrackingSuspended(const std::function<void()>& body);
    // Makes the freshly stored list this editor's list, dropping a selection or default it lacks.
    void adoptStoredCanvasPresets(PresetList presets);
    // Takes the list the store wrote as this editor's list; false (logged, reported) when the store
    // could not write it.
    bool adoptWrittenCanvasPresets(const std::expected<PresetList, AnnotateCanvasPresetStoreError>& written);
    void reportCanvasPresetStoreFailure(const AnnotateCanvasPresetStoreError& error);
    std::optional<BackgroundURL> activeBlurredBackgroundURL() const;
    void loadBackgroundImage(const BackgroundURL& url);
    void finishBackgroundImageLoad(const QUuid& operationID, const BackgroundURL& url, std::optional<QImage> image,
                                   std::optional<QImage> blurred, BlurredBackgroundEffect blurredEffect);
    void refreshCachedBlurredBackgroundImage();
    std::optional<QUuid> m_backgroundLoadOperationID;

    // Canvas backgrounds -------------------------------------------------------------------------------
    // Assigning a style loads its picture (or clears the pictures) before the change handling.
    DZ_ANNOTATE_TRACKED_BY_HAND(BackgroundStyle, backgroundStyle, setBackgroundStyle);
    DZ_ANNOTATE_TRACKED_BY_HAND(bool, isBlurredBackgroundEnabled, setIsBlurredBackgroundEnabled) = false;
    DZ_ANNOTATE_TRACKED_BY_HAND(BlurredBackgroundEffect, blurredBackgroundEffect, setBlurredBackgroundEffect) =
        BlurredBackgroundEffect::soft;
#undef DZ_ANNOTATE_TRACKED
#undef DZ_ANNOTATE_TRACKED_BY_HAND
    DZ_ANNOTATE_OBSERVABLE(std::optional<QImage>, cachedBackgroundImage, setCachedBackgroundImage);
    DZ_ANNOTATE_OBSERVABLE(std::optional<QImage>, cachedBlurredImage, setCachedBlurredImage);
    DZ_ANNOTATE_PLAIN(std::optional<BackgroundURL>, cachedBackgroundURL, setCachedBackgroundURL);
    DZ_ANNOTATE_PLAIN(std::optional<BackgroundURL>, loadingBackgroundURL, setLoadingBackgroundURL);

public:
    // True for a blurred style; the flag for wallpaper and solid colour; false otherwise.
    bool isBlurredBackgroundEffectActive() const;

    // Mockup values (degrees; stored as assigned) -----------------------------------------------------
    DZ_ANNOTATE_OBSERVABLE(double, mockupRotationX, setMockupRotationX) = 0;
    DZ_ANNOTATE_OBSERVABLE(double, mockupRotationY, setMockupRotationY) = 0;
    DZ_ANNOTATE_OBSERVABLE(double, mockupRotationZ, setMockupRotationZ) = 0;
    DZ_ANNOTATE_OBSERVABLE(double, mockupPerspective, setMockupPerspective) = 0.5;
    DZ_ANNOTATE_OBSERVABLE(double, mockupShadowIntensity, setMockupShadowIntensity) = 0.3;
    DZ_ANNOTATE_OBSERVABLE(double, mockupCornerRadius, setMockupCornerRadius) = 12.0;
    DZ_ANNOTATE_OBSERVABLE(double, mockupPadding, setMockupPadding) = 40.0;
    DZ_ANNOTATE_OBSERVABLE(std::optional<QUuid>, selectedMockupPresetId, setSelectedMockupPresetId);

public:
    // Sets the rotations, perspective and padding and marks the document unsaved.
    void applyMockupPreset(const MockupPreset& preset);
    // Every mockup value back to the flat look; the unsaved flag is left alone.
    void resetMockup();
    // (1.1 − perspective) × 20 × shadow intensity × 2.
    double mockupShadowRadius() const;

    // Embedded images ------------------------------------------------------------------------------------
    DZ_ANNOTATE_OBSERVABLE(ImageMap, embeddedImageAssets, setEmbeddedImageAssets);
    DZ_ANNOTATE_OBSERVABLE(std::optional<QString>, importWarningMessage, setImportWarningMessage);
    DZ_ANNOTATE_PLAIN(DataMap, embeddedImageSourceData, setEmbeddedImageSourceData);
    DZ_ANNOTATE_PLAIN(DataMap, embeddedImageSnapshotCacheData, setEmbeddedImageSnapshotCacheData);
    DZ_ANNOTATE_PLAIN(ImageMap, embeddedImageCGImageCache, setEmbeddedImageCGImageCache);
    DZ_ANNOTATE_PLAIN(std::optional<QString>, lastImportWarningSignature, setLastImportWarningSignature);

public:
    // Drops the assets, sources and caches of ids no annotation shows any more.
    void pruneUnusedEmbeddedAssets();

    // Imported pictures (AnnotateStateEmbeddedImages.cpp) and the annotation clipboard
    // (AnnotateStateClipboard.cpp) ------------------------------------------------------------------
    // Past either limit an import raises the performance warning; nothing is blocked.
    static constexpr qsizetype importWarningLayerLimit = 8;
    static constexpr qint64 importWarningPixelLimit = 40'000'000;
    // The base image when there is none, else an embedded image placed right of the combined
    // content, selected, as one undo step. False when nothing was added (a picture without size).
    bool addImportedImage(const QImage& image, const std::optional<QByteArray>& sourceData);
    // Imports the files of an accepted image type in order; the number imported.
    int importImageFiles(const QList<QUrl>& fileURLs);
    // Asks `chooser` for image files and imports them; the number imported.
    int addImagesFromChooser(AnnotateImageFileChooser& chooser);
    // A pasted image's encoded bytes, kept as the asset's bytes; false when they are no image.
    bool addPastedImageData(const QByteArray& bytes);
    std::optional<QImage> embeddedImage(const QUuid& assetId) const;
    // The drawable bitmap of an asset, made once and cached.
    std::optional<QImage> embeddedCGImage(const QUuid& assetId);
    // Rebuilds the store from saved bytes. Only keys that are canonical asset identifiers are taken.
    void restoreEmbeddedImageAssets(const std::map<QUuid, QByteArray>& data);
    // The bytes to persist for every used asset: its own bytes, else an encoding made once.
    std::map<QUuid, QByteArray> embeddedImageAssetsSnapshotData();

    // Copy, paste and duplicate inside this editor; false when nothing was copied or added.
    bool copySelectedAnnotations();
    bool pasteAnnotationsFromClipboard();
    bool duplicateSelectedAnnotations();
    // The selected annotations in document order.
    Annotations selectedAnnotations() const;
    // The pointer over the canvas in image points; none once it left.
    void updateCanvasMouseLocation(std::optional<QPointF> location) { m_canvasMouseLocation = location; }

private:
    struct AnnotationCloneResult;
    IdSet usedEmbeddedImageAssetIDs() const;
    qint64 totalEmbeddedImagePixelCount(const IdSet& ids) const;
    static QSizeF normalizedCanvasImageSize(const QImage& image);
    static std::optional<QByteArray> tiffData(const QImage& image);
    static std::optional<QByteArray> pngData(const QImage& image);
    // The picture in encoded bytes at the density the file records, one point a pixel without one.
    static QImage decodedEmbeddedPicture(const QByteArray& bytes);
    std::optional<QByteArray> embeddedImageData(const QUuid& assetId);
    QSizeF pasteOffset(const Annotations& items, int pasteIndex) const;
    QSizeF clampedAnnotationOffset(const Annotations& items, QSizeF proposedOffset) const;
    AnnotationCloneResult cloneAnnotations(const Annotations& items, QSizeF offset, const DataMap& embeddedImageData) const;
    void appendClonedAnnotations(AnnotationCloneResult result);

public:

    // Crop -----------------------------------------------------------------------------------------------
    DZ_ANNOTATE_OBSERVABLE(std::optional<QRectF>, cropRect, setCropRect);
    DZ_ANNOTATE_PLAIN(std::optional<QRectF>, originalCropRect, setOriginalCropRect);
    DZ_ANNOTATE_PLAIN(std::optional<CropInteractionContext>, cropInteractionContext, setCropInteractionContext);
    DZ_ANNOTATE_OBSERVABLE(bool, isCropActive, setIsCropActive) = false;
    DZ_ANNOTATE_OBSERVABLE(CropAspectRatio, cropAspectRatio, setCropAspectRatio) = CropAspectRatio::free;
    DZ_ANNOTATE_OBSERVABLE(bool, isCropPortraitOrientation, setIsCropPortraitOrientation) = false;
    DZ_ANNOTATE_OBSERVABLE(bool, showCropGrid, setShowCropGrid) = true;
    DZ_ANNOTATE_OBSERVABLE(bool, isCropResizing, setIsCropResizing) = false;
    DZ_ANNOTATE_OBSERVABLE(bool, isCropShiftLocked, setIsCropShiftLocked) = false;
    DZ_ANNOTATE_PLAIN(bool, shouldRestoreSidebarAfterCropInteraction, setShouldRestoreSidebarAfterCropInteraction) = false;
    DZ_ANNOTATE_PLAIN(CropEdgeProfilePtr, cropEdgeProfile, setCropEdgeProfile);
    DZ_ANNOTATE_PLAIN(std::optional<qint64>, cropEdgeProfileImageID, setCropEdgeProfileImageID);

public:
    bool isCropEdgeSnappingEnabled() const { return m_isCropEdgeSnappingEnabled; }
    // Writes the value back under AnnotateSettingKeys::cropSnapToEdgesEnabled.
    void setIsCropEdgeSnappingEnabled(bool enabled);
    Q_SIGNAL void isCropEdgeSnappingEnabledChanged();

    // Crop editing (AnnotateStateCrop.cpp) and quarter turns (AnnotateStateRotation.cpp) ----------------
    // The crop is a rectangle over the image, never a cut of it. Rectangles are at least 20 × 20
    // points; nothing keeps them inside the image.
public:
    static constexpr double minimumCropSize = 20.0;
    static constexpr int cropEdgeAnalysisMaxDimension = 1024;
    // Point size of the effective image; 400 × 300 without an image.
    double imageWidth() const;
    double imageHeight() const;
    QRectF sourceImageBounds() const { return QRectF(0, 0, imageWidth(), imageHeight()); }
    // The crop tool is selected and the rectangle is being edited.
    bool isCropInteractionActive() const { return m_selectedTool == AnnotationToolType::crop && m_isCropActive; }
    // Puts the tool and selection aside, hides the sidebar and starts editing (without an image
    // only the first three happen).
    void beginCropInteraction();
    // The whole image as the crop, editing.
    void initializeCrop();
    // The rectangle as the canvas dragged it (ratio and snapping already applied there).
    void updateCropRect(QRectF rect);
    // The largest rectangle of the ratio centred in the rectangle editing began with.
    void applyCropAspectRatio(CropAspectRatio ratio);
    // For ratios other than free and square: landscape ↔ portrait.
    void toggleCropOrientation();
    // The whole image again, free ratio, still editing.
    void revertCropToOriginalBounds();
    // applyCrop(), then the tool and selection come back.
    void confirmCropInteraction();
    // Keeps the rectangle as the document's crop; marks it unsaved; no undo step.
    void applyCrop();
    // Puts back the rectangle from before editing, the tool and the selection.
    void cancelCrop();
    void collapseSidebarForCropInteraction();
    void restoreSidebarAfterCropInteractionIfNeeded();
    // Starts the edge analysis of the effective image on the global thread pool unless its profile
    // is present. The answer is stored on the GUI thread only while the state exists, the effective
    // image is the same object and no later analysis was started; otherwise it is dropped.
    void prepareCropEdgeProfileIfNeeded();
    // Tightens the crop rectangle around the content inside it: around everything that differs
    // from its plain background first, else the foreground subject; otherwise the toast "No
    // content detected to crop to". Only while the crop is edited and no handle is dragged.
    // Asynchronous: `finished` runs on the GUI thread once the attempt has ended (applied,
    // reported or dropped); an attempt whose image or crop rectangle changed meanwhile changes
    // nothing. Records no undo step (AnnotateStateAutoCrop.cpp).
    void autoCropToContent(std::function<void()> finished = {});
    static constexpr double autoCropMinContentSize = 20.0;
    // True while auto-crop announces the rectangle it found: the crop overlay moves to it (0.15 s,
    // ease in and out). Other changes of cropRect show at once.
    bool isCropRectChangeAnimated() const { return m_isCropRectChangeAnimated; }
    // A rectangle in pixels of a picture (origin top-left) in points of an image of
    // `sourceImageSize` drawn from it (origin bottom-left, y up).
    static QRectF convertAutoCropRectToImageCoordinates(const QRectF& pixelRectTopLeft, QSizeF sourceImageSize,
                                                        QSizeF sourcePixelSize);
    // Forgets that the background cutout chose the crop.
    void clearCutoutAutoCropTracking();

    // An image, no crop editing, no cutout being computed.
    bool canRotateImage() const;
    // Turns the image, cutout, embedded images, annotations and crop by a quarter turn as one
    // undo step and marks the document unsaved; nothing happens when the turn is not possible.
    void rotateImage(bool clockwise);

private:
    void restoreContextAfterCropInteraction();
    static QRectF constrainCropToImageBounds(QRectF rect);
    // Clears the cutout's crop marker when `rect` left the rectangle the cutout chose.
    void clearCutoutAutoCropTrackingIfMovedAway(const QRectF& rect);
    void cropEdgeProfileDidFinish(quint64 operationID, qint64 imageID, CropEdgeProfilePtr profile);
    quint64 m_cropEdgeProfileOperationID = 0;
    // Auto-crop once the content bounds inside `from` are known: none sends it to the subject.
    void autoCropWithContentBounds(const QRectF& from, const std::optional<QRectF>& bounds, const QImage& image,
                                   std::function<void()> finished);
    // updateCropRect(rect), announced as a change the views animate.
    void moveCropRectAnimated(const QRectF& rect);
    // The subject-based crop inside `rect` (image points) of `image`, or none; `done` runs once on
    // the GUI thread while the state exists.
    void visionSuggestedAutoCropRect(const QRectF& rect, const QImage& image,
                                     std::function<void(std::optional<QRectF>)> done);

public:
    // Text-line profile ------------------------------------------------------------------------------------
    bool isHighlighterTextSnappingEnabled() const { return m_isHighlighterTextSnappingEnabled; }
    // Writes the value back under AnnotateSettingKeys::highlighterTextSnappingEnabled.
    void setIsHighlighterTextSnappingEnabled(bool enabled);
    Q_SIGNAL void isHighlighterTextSnappingEnabledChanged();
    DZ_ANNOTATE_PLAIN(TextLineProfilePtr, textLineProfile, setTextLineProfile);
    DZ_ANNOTATE_PLAIN(std::optional<qint64>, textLineProfileImageID, setTextLineProfileImageID);

public:
    // Starts reading the text lines of the effective image on the global thread pool when snapping
    // is on and no profile exists or is being computed for that image. The answer is stored on the
    // GUI thread only while the state exists and that image is still the effective one and the
    // profile's image (AnnotateStateTextLines.cpp).
    void prepareTextLineProfileIfNeeded();

private:
    void textLineProfileDidFinish(qint64 imageID, TextLineProfilePtr profile);

public:
    // Drops the image analyses of the previous effective image.
    void invalidateImageAnalysisProfiles();

private:
    // The stored form of one tool's remembered style (AnnotateStateToolProperties.cpp).
    struct PersistedAnnotationProperties;

    enum class UndoKind { annotations, rotation };
    struct UndoEntry {
        UndoKind kind;
        AnnotationSnapshot annotations;  // kind annotations
        RotationSnapshot rotation;       // kind rotation
    };

    void initialise(bool withImage);
    void resetCanvasForNewBaseImage(const QImage& image, const std::optional<QUrl>& url);
    void selectedToolDidChange(AnnotationToolType previous);
    void translateAnnotations(double dx, double dy);
    // The index of the first annotation with `id`.
    std::optional<qsizetype> indexOf(const QUuid& id) const;
    void replaceAnnotation(qsizetype index, AnnotationItem item);
    // An arrow's geometry replaced by `change`'s answer (none: nothing changes).
    void updateArrowGeometry(const QUuid& id, const std::function<std::optional<ArrowGeometry>(const ArrowGeometry&)>& change);
    void applySnapshot(const AnnotationSnapshot& snapshot);
    void applyRotationSnapshot(const RotationSnapshot& snapshot);
    void capUndoStack();
    void recordTextEditingUndoIfNeeded(const QUuid& id, const QString& newText);
    void refreshCombineLayout();
    void updateImportWarningIfNeeded();
    void loadCanvasPresets();
    void applyDefaultCanvasPresetForNewImageIfNeeded();
    void loadSharedAnnotationColor();
    void loadSharedAnnotationParameterDefaults();
    void loadAnnotationToolProperties();
    void applySharedParameterDefaults(AnnotationProperties& properties, std::optional<AnnotationToolType> tool) const;
    void applySynchronizedQuickProperties(AnnotationProperties& properties, AnnotationToolType tool) const;
    void applyToolPropertiesToLegacyState(const AnnotationProperties& properties, AnnotationToolType tool);
    bool isQuickPropertiesSyncEnabled() const;
    void applySharedAnnotationColorToToolDefaults(const QColor& color);
    Annotations selectedArrowAnnotations() const;
    Annotations selectedBlurAnnotations() const;
    Annotations selectedWatermarkAnnotations() const;
    // One undo step when `differs` holds for a selected arrow's geometry, then `update` for each.
    void applyToSelectedArrows(const std::function<bool(const ArrowGeometry&)>& differs,
                               const std::function<void(const QUuid&)>& update);

    Dependencies m_deps;
    bool m_appliesDefaultCanvasPresetOnNewImages = false;
    std::optional<QUuid> m_quickAccessItemId;
    std::optional<QImage> m_sourceImage;
    AnnotationToolType m_selectedTool = AnnotationToolType::selection;
    AnnotateToolSurface m_toolSurface = AnnotateToolSurface::editor;
    std::optional<QImage> m_cutoutImage;
    bool m_isCutoutApplied = false;
    Annotations m_annotations;
    bool m_isSynchronizingSelection = false;
    std::optional<QUuid> m_selectedAnnotationId;
    IdSet m_selectedAnnotationIds;
    std::optional<QUuid> m_editingTextAnnotationId;
    bool m_isCombineMode = false;
    bool m_isSidebarChangeAnimated = false;
    bool m_isCropRectChangeAnimated = false;
    bool m_isCropEdgeSnappingEnabled = true;
    bool m_isHighlighterTextSnappingEnabled = true;
    QList<UndoEntry> m_undoStack;
    QList<UndoEntry> m_redoStack;
    std::optional<TextEditingUndoTransaction> m_textEditingUndoTransaction;
};

#undef DZ_ANNOTATE_OBSERVABLE
#undef DZ_ANNOTATE_PLAIN

#include "Features/Annotate/State/AnnotateState.h"

#include "Features/Annotate/Models/MockupPreset.h"
#include "Features/Annotate/Services/AnnotateCanvasPresetStore.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/CaptureSettingDeclarations.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Extensions/ProcessWiring.h"
#include "Shared/Settings/AnnotateSettings.h"

#include <QFile>
#include <QImageReader>

#include <cmath>

namespace {

std::optional<QImage> readImageAtDensityOne(const QString& path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    image.setDevicePixelRatio(1.0);
    return image;
}

std::optional<QByteArray> readFileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

QRectF imageBounds(const QImage& image)
{
    const QSizeF size = image.deviceIndependentSize();
    return QRectF(QPointF(0, 0), size);
}

}  // namespace

AnnotateState::Dependencies AnnotateState::defaultDependencies(UserDefaults& defaults)
{
    return ProcessWiring<&AnnotateState::defaultDependencies>::make(defaults);
}

AnnotateState::AnnotateState(Dependencies dependencies, bool appliesDefaultCanvasPresetOnNewImages, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies)),
      m_appliesDefaultCanvasPresetOnNewImages(appliesDefaultCanvasPresetOnNewImages)
{
    m_dragToAppPreparationState = DragToAppPreparationState::unavailable;
    initialise(false);
}

AnnotateState::AnnotateState(Dependencies dependencies, OpeningImage opening, bool appliesDefaultCanvasPresetOnNewImages,
                             QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies)),
      m_appliesDefaultCanvasPresetOnNewImages(appliesDefaultCanvasPresetOnNewImages),
      m_quickAccessItemId(opening.quickAccessItemId)
{
    m_sourceImage = std::move(opening.image);
    m_sourceURL = std::move(opening.url);
    m_cloudURL = std::move(opening.cloudURL);
    m_cloudKey = std::move(opening.cloudKey);
    m_isCloudStale = opening.isCloudStale;
    m_dragToAppPreparationState = DragToAppPreparationState::ready;
    initialise(true);
}

AnnotateState::~AnnotateState() = default;

void AnnotateState::initialise(bool withImage)
{
    if (!m_deps.resizedTextBounds) {
        m_deps.resizedTextBounds = [](const AnnotateState& state, const QUuid& id, const QString& text,
                                      const AnnotationProperties& properties, const QRectF& current) {
            return state.resizedTextBounds(id, text, properties, current);
        };
    }
    if (!m_deps.loadImageWithCorrectScale)
        m_deps.loadImageWithCorrectScale = readImageAtDensityOne;
    if (!m_deps.readImageData)
        m_deps.readImageData = readFileBytes;
    installDefaultCombineHooks();

    // Both settings end up stored as Booleans, written back once the windows have painted: a
    // session's panels or the editor come up before the disk is touched.
    m_isCropEdgeSnappingEnabled = m_deps.defaults.get(AnnotateSettingKeys::cropSnapToEdgesEnabled);
    m_deps.defaults.setWithDeferredWrite(AnnotateSettingKeys::cropSnapToEdgesEnabled, m_isCropEdgeSnappingEnabled);
    emit isCropEdgeSnappingEnabledChanged();
    m_isHighlighterTextSnappingEnabled = m_deps.defaults.get(AnnotateSettingKeys::highlighterTextSnappingEnabled);
    m_deps.defaults.setWithDeferredWrite(AnnotateSettingKeys::highlighterTextSnappingEnabled, m_isHighlighterTextSnappingEnabled);
    emit isHighlighterTextSnappingEnabledChanged();
    if (m_isHighlighterTextSnappingEnabled && m_selectedTool == AnnotationToolType::highlighter)
        prepareTextLineProfileIfNeeded();

    loadSharedAnnotationColor();
    loadSharedAnnotationParameterDefaults();
    loadAnnotationToolProperties();
    loadCanvasPresets();
    if (withImage)
        applyDefaultCanvasPresetForNewImageIfNeeded();
}

// Observed fields ---------------------------------------------------------------------------------

void AnnotateState::setSourceImage(std::optional<QImage> image)
{
    m_sourceImage = std::move(image);
    emit sourceImageChanged();
    invalidateImageAnalysisProfiles();
}

void AnnotateState::setCutoutImage(std::optional<QImage> image)
{
    m_cutoutImage = std::move(image);
    emit cutoutImageChanged();
    invalidateImageAnalysisProfiles();
}

void AnnotateState::setIsCutoutApplied(bool applied)
{
    m_isCutoutApplied = applied;
    emit isCutoutAppliedChanged();
    invalidateImageAnalysisProfiles();
}

void AnnotateState::setSelectedTool(AnnotationToolType tool)
{
    const AnnotationToolType previous = m_selectedTool;
    m_selectedTool = tool;
    emit selectedToolChanged();
    selectedToolDidChange(previous);
}

void AnnotateState::selectedToolDidChange(AnnotationToolType previous)
{
    if (previous == AnnotationToolType::crop && m_selectedTool != AnnotationToolType::crop
        && m_shouldRestoreSidebarAfterCropInteraction) {
        m_shouldRestoreSidebarAfterCropInteraction = false;
        setShowSidebar(true);
    }
    syncActiveToolProperties();
    if (m_selectedTool == AnnotationToolType::highlighter && m_toolSurface == AnnotateToolSurface::editor)
        prepareTextLineProfileIfNeeded();
}

void AnnotateState::setIsCropEdgeSnappingEnabled(bool enabled)
{
    m_isCropEdgeSnappingEnabled = enabled;
    emit isCropEdgeSnappingEnabledChanged();
    m_deps.defaults.set(AnnotateSettingKeys::cropSnapToEdgesEnabled, enabled);
}

void AnnotateState::setIsHighlighterTextSnappingEnabled(bool enabled)
{
    m_isHighlighterTextSnappingEnabled = enabled;
    emit isHighlighterTextSnappingEnabledChanged();
    m_deps.defaults.set(AnnotateSettingKeys::highlighterTextSnappingEnabled, enabled);
    if (enabled && m_selectedTool == AnnotationToolType::highlighter)
        prepareTextLineProfileIfNeeded();  // switching off keeps the profile
}

void AnnotateState::invalidateImageAnalysisProfiles()
{
    cancelOCRExtraction();
    m_cropEdgeProfile.reset();
    m_cropEdgeProfileImageID.reset();
    m_textLineProfile.reset();
    m_textLineProfileImageID.reset();
    if (m_selectedTool == AnnotationToolType::highlighter)
        prepareTextLineProfileIfNeeded();
}

// Derived values ------------------------------------------------------------------------------------

std::optional<QImage> AnnotateState::effectiveSourceImage() const
{
    if (m_isCutoutApplied && m_cutoutImage)
        return m_cutoutImage;
    return m_sourceImage;
}

bool AnnotateState::canExtractText() const
{
    return !m_isOCRProcessing && m_editorMode == EditorMode::annotate && !m_isCombineMode
        && effectiveSourceImage().has_value();
}

bool AnnotateState::isBackgroundCutoutAutoCropEnabled() const
{
    return m_deps.standardDefaults.get(CaptureSettingKeys::backgroundCutoutAutoCrop);
}

QRectF AnnotateState::effectiveContentBounds() const
{
    if (m_isCombineMode)
        return m_frozenCombineContentBounds.value_or(m_combineContentBounds);
    const std::optional<QImage> image = effectiveSourceImage();
    return image ? imageBounds(*image) : QRectF();
}

bool AnnotateState::isBlurredBackgroundEffectActive() const
{
    const BackgroundStyle& style = m_backgroundStyle;
    if (style.as<BackgroundStyle::Blurred>())
        return true;
    if (style.as<BackgroundStyle::Wallpaper>() || style.as<BackgroundStyle::SolidColor>())
        return m_isBlurredBackgroundEnabled;
    return false;
}

bool AnnotateState::rectApproximatelyEqual(const QRectF& a, const QRectF& b, double tolerance)
{
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance
        && std::abs(a.width() - b.width()) <= tolerance && std::abs(a.height() - b.height()) <= tolerance;
}

std::optional<QString> AnnotateState::sourcePath() const
{
    if (!m_sourceURL || !m_sourceURL->isLocalFile())
        return std::nullopt;
    return m_sourceURL->toLocalFile();
}

// Base image ------------------------------------------------------------------------------------------

void AnnotateState::loadImage(const QImage& image, const std::optional<QUrl>& url)
{
    const QSizeF size = image.deviceIndependentSize();
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::annotate, QStringLiteral("Loading image directly"),
                      {{QStringLiteral("size"), QStringLiteral("%1x%2").arg(qint64(size.width())).arg(qint64(size.height()))},
                       {QStringLiteral("url"), url ? url->fileName() : QStringLiteral("nil")}});
    resetCanvasForNewBaseImage(image, url);
}

void AnnotateState::resetCanvasForNewBaseImage(const QImage& image, const std::optional<QUrl>& url)
{
    const bool hadImage = hasImage();

    // The cutout and the scan of the previous image go first; their late results are dropped.
    setCutoutImage(std::nullopt);
    setIsCutoutApplied(false);
    setIsCutoutProcessing(false);
    setCutoutErrorMessage(std::nullopt);
    m_activeCutoutOperationID.reset();
    m_didCutoutAutoApplyCrop = false;
    m_cutoutAutoAppliedCropRect.reset();
    cancelSensitiveRedactionScan();

    setSourceImage(image);
    setSourceURL(url);

    setAnnotations({});
    setEmbeddedImageAssets({});
    m_embeddedImageSourceData.clear();
    m_embeddedImageSnapshotCacheData.clear();
    m_embeddedImageCGImageCache.clear();
    m_autoSizingTextAnnotationIDs.clear();

    resetCombineStateForNewBaseImage(imageBounds(image));

    setSelectedAnnotationId(std::nullopt);
    setEditingTextAnnotationId(std::nullopt);

    m_undoStack.clear();
    m_redoStack.clear();
    setCanUndo(false);
    setCanRedo(false);

    setCropRect(std::nullopt);
    m_originalCropRect.reset();
    m_cropInteractionContext.reset();
    setIsCropActive(false);

    setEditorMode(EditorMode::annotate);
    setHasUnsavedChanges(false);
    setIsDefaultCanvasPresetAutoApplied(false);
    setImportWarningMessage(std::nullopt);
    m_lastImportWarningSignature.reset();

    setDragToAppPreparationState(url ? DragToAppPreparationState::ready : DragToAppPreparationState::preparing);

    if (!hadImage)
        applyDefaultCanvasPresetForNewImageIfNeeded();
}

void AnnotateState::replaceSourceImagePreservingAnnotations(const QImage& image, QPointF annotationOffset)
{
    setSourceImage(image);
    if (annotationOffset.x() != 0 || annotationOffset.y() != 0)
        translateAnnotations(annotationOffset.x(), annotationOffset.y());

    setCutoutImage(std::nullopt);
    setIsCutoutApplied(false);
    setIsCutoutProcessing(false);
    setCutoutErrorMessage(std::nullopt);
    m_activeCutoutOperationID.reset();

    setCropRect(std::nullopt);
    m_originalCropRect.reset();
    m_cropInteractionContext.reset();
    setIsCropActive(false);

    setSelectedTool(m_selectedTool == AnnotationToolType::crop ? AnnotationToolType::selection : m_selectedTool);
}

bool AnnotateState::importImage(const QUrl& fileURL)
{
    const QString path = fileURL.toLocalFile();
    const std::optional<QImage> image = m_deps.loadImageWithCorrectScale(path);
    if (!image)
        return false;
    return importOpenedImage(fileURL, *image, hasImage() ? m_deps.readImageData(path) : std::nullopt);
}

bool AnnotateState::importOpenedImage(const QUrl& fileURL, const QImage& image, const std::optional<QByteArray>& sourceData)
{
    if (hasImage()) {
        if (m_deps.addEmbeddedImage)
            return m_deps.addEmbeddedImage(*this, image, sourceData);
        return addImportedImage(image, sourceData);
    }
    loadImage(image, fileURL);
    return true;
}

// Output ------------------------------------------------------------------------------------------------

std::optional<AnnotateRenderSnapshot> AnnotateState::makeRenderSnapshot() const
{
    const std::optional<QImage> base = effectiveSourceImage();
    if (!base)
        return std::nullopt;

    // Every shown asset gets its drawable bitmap once; the cache keeps it for later snapshots.
    auto& cache = const_cast<ImageMap&>(m_embeddedImageCGImageCache);
    for (const AnnotationItem& item : m_annotations) {
        const auto* embedded = item.type.as<AnnotationType::EmbeddedImage>();
        if (!embedded || cache.contains(embedded->assetID))
            continue;
        const auto asset = m_embeddedImageAssets.constFind(embedded->assetID);
        if (asset != m_embeddedImageAssets.constEnd())
            cache.insert(embedded->assetID, *asset);
    }

    // The background picture as the editor holds it, else read from its file; generated presets
    // are drawn, not loaded.
    std::optional<QImage> background;
    if (const auto* blurred = m_backgroundStyle.as<BackgroundStyle::Blurred>()) {
        background = blurredBackgroundImage(blurred->url);
    } else if (const auto* wallpaper = m_backgroundStyle.as<BackgroundStyle::Wallpaper>()) {
        if (wallpaper->url.scheme() != u"preset")
            background = isBlurredBackgroundEffectActive() ? blurredBackgroundImage(wallpaper->url)
                                                           : backgroundImage(wallpaper->url);
    }

    AnnotateRenderSnapshot snapshot;
    snapshot.sourceImage = *base;
    snapshot.editorMode = m_editorMode;
    snapshot.isCombineMode = m_isCombineMode;
    snapshot.effectiveContentBounds = effectiveContentBounds();
    snapshot.cropRect = m_cropRect;
    snapshot.annotations = m_annotations;
    snapshot.embeddedImages = m_embeddedImageAssets;
    snapshot.embeddedCGImages = m_embeddedImageCGImageCache;
    snapshot.backgroundStyle = m_backgroundStyle;
    snapshot.isBlurredBackgroundEffectActive = isBlurredBackgroundEffectActive();
    snapshot.blurredBackgroundEffect = m_blurredBackgroundEffect;
    snapshot.resolvedBackgroundImage = background;
    snapshot.padding = m_padding;
    snapshot.cornerRadius = m_cornerRadius;
    snapshot.shadowIntensity = m_shadowIntensity;
    snapshot.imageAlignment = m_imageAlignment;
    snapshot.aspectRatio = m_aspectRatio;
    snapshot.aspectRatioOrientation = m_aspectRatioOrientation;
    snapshot.mockupRotationX = m_mockupRotationX;
    snapshot.mockupRotationY = m_mockupRotationY;
    snapshot.mockupRotationZ = m_mockupRotationZ;
    snapshot.mockupPerspective = m_mockupPerspective;
    snapshot.mockupShadowRadius = mockupShadowRadius();
    snapshot.mockupShadowOffsetX = m_mockupRotationY * 0.8;
    snapshot.mockupShadowOffsetY = m_mockupRotationX * 0.5 + 8;
    return snapshot;
}

void AnnotateState::markAsSaved()
{
    setHasUnsavedChanges(false);
    setIsDefaultCanvasPresetAutoApplied(false);
}

// Canvas presets ------------------------------------------------------------------------------------------

void AnnotateState::loadCanvasPresets()
{
    setCanvasPresets(m_deps.canvasPresetStore.loadPresets());
    setDefaultCanvasPresetId(m_deps.canvasPresetStore.loadDefaultPresetId(m_canvasPresets));
}

void AnnotateState::applyDefaultCanvasPresetForNewImageIfNeeded()
{
    if (!m_appliesDefaultCanvasPresetOnNewImages)
        return;
    if (const auto preset = defaultCanvasPreset())
        applyCanvasPreset(*preset, false);
}

// Mockup -----------------------------------------------------------------------------------------------------

void AnnotateState::applyMockupPreset(const MockupPreset& preset)
{
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::annotate, QStringLiteral("Mockup preset applied"),
                      {{QStringLiteral("id"), preset.id.toString(QUuid::WithoutBraces).toUpper()}});
    setMockupRotationX(preset.rotationX);
    setMockupRotationY(preset.rotationY);
    setMockupRotationZ(preset.rotationZ);
    setMockupPerspective(preset.perspective);
    setMockupPadding(preset.padding);
    setSelectedMockupPresetId(preset.id);
    setHasUnsavedChanges(true);
}

void AnnotateState::resetMockup()
{
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::annotate, QStringLiteral("Mockup reset"));
    setMockupRotationX(0);
    setMockupRotationY(0);
    setMockupRotationZ(0);
    setMockupPerspective(0.5);
    setMockupShadowIntensity(0.3);
    setMockupCornerRadius(12.0);
    setMockupPadding(40.0);
    setSelectedMockupPresetId(std::nullopt);
}

double AnnotateState::mockupShadowRadius() const
{
    return (1.1 - m_mockupPerspective) * 20 * m_mockupShadowIntensity * 2;
}

// Embedded images and cross-topic hooks ------------------------------------------------------------------------

void AnnotateState::pruneUnusedEmbeddedAssets()
{
    QSet<QUuid> used;
    for (const AnnotationItem& item : m_annotations) {
        if (const auto* embedded = item.type.as<AnnotationType::EmbeddedImage>())
            used.insert(embedded->assetID);
    }
    const auto unused = [&used](const QUuid& id) { return !used.contains(id); };
    bool assetsChanged = false;
    for (auto it = m_embeddedImageAssets.begin(); it != m_embeddedImageAssets.end();) {
        if (unused(it.key())) {
            it = m_embeddedImageAssets.erase(it);
            assetsChanged = true;
        } else {
            ++it;
        }
    }
    m_embeddedImageSourceData.removeIf([&](const auto& entry) { return unused(entry.key()); });
    m_embeddedImageSnapshotCacheData.removeIf([&](const auto& entry) { return unused(entry.key()); });
    m_embeddedImageCGImageCache.removeIf([&](const auto& entry) { return unused(entry.key()); });
    if (assetsChanged)
        emit embeddedImageAssetsChanged();
}

void AnnotateState::refreshCombineLayout()
{
    if (m_deps.refreshCombineLayout)
        m_deps.refreshCombineLayout(*this);
}

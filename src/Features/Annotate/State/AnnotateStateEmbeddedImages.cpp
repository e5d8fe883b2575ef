#include "Features/Annotate/Services/AnnotationSessionStore.h"
#include "Features/Annotate/State/AnnotateImageFileChooser.h"
#include "Features/Annotate/State/AnnotateImageLoading.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Services/Clipboard/TiffEncoder.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QBuffer>
#include <QElapsedTimer>

#include <algorithm>

namespace {

// The style every embedded picture gets: no stroke or fill, plain defaults otherwise.
AnnotationProperties embeddedImageProperties()
{
    return {.strokeColor = Qt::transparent, .fillColor = Qt::transparent, .strokeWidth = 1};
}

// Asset ids become file names of the session folder: only those the session store accepts.
bool isStorableAssetId(const QUuid& id)
{
    return !id.isNull() &&
           AnnotationSessionStore::isAllowedFileName(AnnotationSessionStore::FileRole::asset,
                                                     id.toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".bin"));
}

std::optional<QByteArray> encoded(const QImage& image, const char* format)
{
    if (image.isNull())
        return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, format) || bytes.isEmpty())
        return std::nullopt;
    return bytes;
}

}  // namespace

// Adding ------------------------------------------------------------------------------------------------

bool AnnotateState::addImportedImage(const QImage& image, const std::optional<QByteArray>& sourceData)
{
    if (!hasImage()) {
        loadImage(image, std::nullopt);
        return true;
    }
    const QSizeF size = normalizedCanvasImageSize(image);
    if (!(size.width() > 0) || !(size.height() > 0))
        return false;

    activateCombineMode(m_combineMode);
    const QRectF bounds = importedImagePlacementBounds(size);
    const QUuid assetId = QUuid::createUuid();
    pushUndoSnapshot(currentSnapshot(), m_annotations.size());

    ImageMap assets = m_embeddedImageAssets;
    assets.insert(assetId, image);
    setEmbeddedImageAssets(std::move(assets));
    if (sourceData) {
        m_embeddedImageSourceData.insert(assetId, *sourceData);
        m_embeddedImageSnapshotCacheData.insert(assetId, *sourceData);
    }
    m_embeddedImageCGImageCache.remove(assetId);

    const AnnotationItem item(QUuid::createUuid(), AnnotationType::embeddedImage(assetId), bounds,
                              embeddedImageProperties());
    Annotations annotations = m_annotations;
    annotations.append(item);
    setAnnotations(std::move(annotations));
    m_freeCombineBoundsByAnnotationID[item.id()] = bounds;
    refreshCombineLayout();

    setSelectedAnnotationId(item.id());
    setEditingTextAnnotationId(std::nullopt);
    setSelectedTool(AnnotationToolType::selection);
    setHasUnsavedChanges(true);
    updateImportWarningIfNeeded();
    return true;
}

int AnnotateState::importImageFiles(const QList<QUrl>& fileURLs)
{
    int imported = 0;
    for (const QUrl& url : fileURLs) {
        if (url.isLocalFile() && AnnotateImageLoading::isAcceptedImageFile(url.toLocalFile()) && importImage(url))
            ++imported;
    }
    return imported;
}

int AnnotateState::addImagesFromChooser(AnnotateImageFileChooser& chooser)
{
    return importImageFiles(chooser.chooseImageFiles(AnnotateImageLoading::acceptedImageFilePatterns()));
}

bool AnnotateState::addPastedImageData(const QByteArray& bytes)
{
    const QImage image = decodedEmbeddedPicture(bytes);
    if (image.isNull())
        return false;
    return addImportedImage(image, bytes);
}

QSizeF AnnotateState::normalizedCanvasImageSize(const QImage& image)
{
    const QSizeF points = image.deviceIndependentSize();
    if (points.width() > 0 && points.height() > 0)
        return points;
    if (image.width() > 0 && image.height() > 0)
        return QSizeF(image.width(), image.height());
    return QSizeF(0, 0);
}

// Looking up -----------------------------------------------------------------------------------------------

std::optional<QImage> AnnotateState::embeddedImage(const QUuid& assetId) const
{
    const auto it = m_embeddedImageAssets.constFind(assetId);
    return it == m_embeddedImageAssets.constEnd() ? std::nullopt : std::optional<QImage>(*it);
}

std::optional<QImage> AnnotateState::embeddedCGImage(const QUuid& assetId)
{
    if (const auto cached = m_embeddedImageCGImageCache.constFind(assetId); cached != m_embeddedImageCGImageCache.constEnd())
        return *cached;
    const auto asset = m_embeddedImageAssets.constFind(assetId);
    if (asset == m_embeddedImageAssets.constEnd() || asset->isNull())
        return std::nullopt;
    m_embeddedImageCGImageCache.insert(assetId, *asset);
    return *asset;
}

AnnotateState::IdSet AnnotateState::usedEmbeddedImageAssetIDs() const
{
    IdSet used;
    for (const AnnotationItem& item : m_annotations) {
        if (const auto* embedded = item.type.as<AnnotationType::EmbeddedImage>())
            used.insert(embedded->assetID);
    }
    return used;
}

// Persisting -----------------------------------------------------------------------------------------------

QImage AnnotateState::decodedEmbeddedPicture(const QByteArray& bytes)
{
    QImage image = AnnotateImageLoading::decodeImage(bytes);
    if (!image.isNull()) {
        if (const std::optional<double> density = AnnotateImageLoading::densityScaleFactor(bytes); density && *density > 0)
            image.setDevicePixelRatio(*density);
    }
    return image;
}

// Both encodings record the picture's density (72 DPI a point) so that decoding gives back its size.
std::optional<QByteArray> AnnotateState::tiffData(const QImage& image)
{
    if (image.isNull())
        return std::nullopt;
    QByteArray bytes = TiffEncoder::encode(image, 72.0 * image.devicePixelRatio());
    return bytes.isEmpty() ? std::nullopt : std::optional<QByteArray>(std::move(bytes));
}

std::optional<QByteArray> AnnotateState::pngData(const QImage& image)
{
    QImage withDensity = image;
    const int dotsPerMeter = qRound(72.0 * image.devicePixelRatio() / 0.0254);
    withDensity.setDotsPerMeterX(dotsPerMeter);
    withDensity.setDotsPerMeterY(dotsPerMeter);
    return encoded(withDensity, "PNG");
}

std::map<QUuid, QByteArray> AnnotateState::embeddedImageAssetsSnapshotData()
{
    QElapsedTimer timer;
    timer.start();
    pruneUnusedEmbeddedAssets();

    std::map<QUuid, QByteArray> result;
    qint64 byteCount = 0;
    for (const QUuid& id : usedEmbeddedImageAssetIDs()) {
        if (!isStorableAssetId(id))
            continue;
        std::optional<QByteArray> bytes;
        if (const auto source = m_embeddedImageSourceData.constFind(id); source != m_embeddedImageSourceData.constEnd())
            bytes = *source;
        else if (const auto cached = m_embeddedImageSnapshotCacheData.constFind(id);
                 cached != m_embeddedImageSnapshotCacheData.constEnd())
            bytes = *cached;
        else if (const auto asset = m_embeddedImageAssets.constFind(id); asset != m_embeddedImageAssets.constEnd()) {
            bytes = tiffData(*asset);
            if (!bytes)
                bytes = pngData(*asset);
            if (bytes)
                m_embeddedImageSnapshotCacheData.insert(id, *bytes);
        }
        if (!bytes)
            continue;
        byteCount += bytes->size();
        result.emplace(id, std::move(*bytes));
    }

    m_deps.logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::annotate,
                      QStringLiteral("Embedded image snapshot serialized"),
                      {{QStringLiteral("assets"), qint64(result.size())},
                       {QStringLiteral("bytes"), byteCount},
                       {QStringLiteral("durationMs"), qint64(timer.elapsed())}});
    return result;
}

void AnnotateState::restoreEmbeddedImageAssets(const std::map<QUuid, QByteArray>& data)
{
    ImageMap assets;
    DataMap bytes;
    for (const auto& [id, encodedBytes] : data) {
        if (!isStorableAssetId(id))
            continue;
        // Undecodable bytes stay so that the next save writes them again.
        bytes.insert(id, encodedBytes);
        const QImage image = decodedEmbeddedPicture(encodedBytes);
        if (!image.isNull())
            assets.insert(id, image);
    }
    setEmbeddedImageAssets(std::move(assets));
    m_embeddedImageSourceData = bytes;
    m_embeddedImageSnapshotCacheData = std::move(bytes);
    m_embeddedImageCGImageCache.clear();
    if (!m_annotations.isEmpty())
        pruneUnusedEmbeddedAssets();
    updateImportWarningIfNeeded();
}

// The budget warning ---------------------------------------------------------------------------------------

qint64 AnnotateState::totalEmbeddedImagePixelCount(const IdSet& ids) const
{
    qint64 total = 0;
    for (const QUuid& id : ids) {
        const auto asset = m_embeddedImageAssets.constFind(id);
        if (asset == m_embeddedImageAssets.constEnd())
            continue;
        total += qint64(std::max(asset->width(), 0)) * qint64(std::max(asset->height(), 0));
    }
    return total;
}

void AnnotateState::updateImportWarningIfNeeded()
{
    if (m_deps.updateImportWarningIfNeeded) {
        m_deps.updateImportWarningIfNeeded(*this);
        return;
    }
    const IdSet used = usedEmbeddedImageAssetIDs();
    const qsizetype layers = used.size();
    const qint64 pixels = totalEmbeddedImagePixelCount(used);
    if (layers <= importWarningLayerLimit && pixels <= importWarningPixelLimit) {
        m_lastImportWarningSignature.reset();
        setImportWarningMessage(std::nullopt);
        return;
    }
    const QString message = QStringLiteral("Performance warning: imported layers ") + QString::number(layers) +
                            QStringLiteral(", total ~") + QString::asprintf("%.1f", double(pixels) / 1'000'000.0) +
                            QStringLiteral("MP. Canvas may be less smooth.");
    const QString signature = QString::number(layers) + u'-' + QString::number(pixels);
    if (m_lastImportWarningSignature == signature)
        return;
    m_lastImportWarningSignature = signature;
    setImportWarningMessage(message);
    m_deps.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::annotate,
                      QStringLiteral("Imported image budget warning"),
                      {{QStringLiteral("layers"), qint64(layers)},
                       {QStringLiteral("pixels"), pixels},
                       {QStringLiteral("thresholdPixels"), QStringLiteral("40000000")}});
}

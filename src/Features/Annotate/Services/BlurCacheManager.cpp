#include "Features/Annotate/Services/BlurCacheManager.h"

#include "Features/Annotate/Services/BlurEffectRenderer.h"
#include "Shared/Extensions/ProcessWiring.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPointer>
#include <QThreadPool>

#include <cmath>
#include <limits>

namespace {

bool exactlyEqual(const QRectF& a, const QRectF& b)
{
    return a.x() == b.x() && a.y() == b.y() && a.width() == b.width() && a.height() == b.height();
}

} // namespace

bool BlurCacheManager::RenderDescriptor::matches(const RenderDescriptor& other) const
{
    return exactlyEqual(bounds, other.bounds) && blurType == other.blurType && effectValue == other.effectValue
        && sourceSignature == other.sourceSignature && cacheScale == other.cacheScale;
}

BlurCacheManager::Dependencies BlurCacheManager::defaultDependencies()
{
    return ProcessWiring<&BlurCacheManager::defaultDependencies>::make();
}

BlurCacheManager::BlurCacheManager(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies))
{
    if (!m_dependencies.threadPool)
        m_dependencies.threadPool = QThreadPool::globalInstance();
}

BlurCacheManager::~BlurCacheManager() = default;

QImage BlurCacheManager::getCachedBlur(const BlurCacheRegion& region, const QImage& sourceImage, bool allowApproximateReuse,
    BlurRenderQuality quality, const QImage& resolvedSourceBitmap)
{
    const QImage bitmap = resolvedSourceBitmap.isNull() ? sourceImage : resolvedSourceBitmap;
    if (bitmap.isNull())
        return {};
    const QSizeF pointSize = sourceImage.isNull() ? QSizeF() : sourceImage.deviceIndependentSize();

    RenderRequest request;
    request.annotationId = region.annotationId;
    request.descriptor.bounds = region.bounds.normalized();
    request.descriptor.blurType = region.blurType;
    request.descriptor.effectValue = region.effectValue;
    request.descriptor.sourceSignature = makeSourceSignature(pointSize, bitmap.size());
    request.descriptor.cacheScale = renderScale(pointSize, bitmap.size(), request.descriptor.bounds);
    request.sourceBitmap = bitmap;
    request.sourceSize = pointSize;
    request.quality = quality;

    const auto lookup = cachedImage(region.annotationId, request.descriptor, allowApproximateReuse);
    if (lookup && lookup->isExact)
        return lookup->image;
    scheduleAsyncRender(request);
    return lookup ? lookup->image : QImage();
}

void BlurCacheManager::invalidate(const QUuid& id)
{
    m_cache.remove(id);
    m_inFlightRenders.remove(id);
    m_pendingRenders.remove(id);
}

void BlurCacheManager::clearAll()
{
    m_cache.clear();
    m_inFlightRenders.clear();
    m_pendingRenders.clear();
}

QImage BlurCacheManager::renderBlurToImage(const QRectF& bounds, const QImage& sourceBitmap, const QSizeF& sourceSize, BlurType blurType,
    qreal effectValue, qreal cacheScale, BlurRenderQuality quality)
{
    const double width = std::ceil(cacheScale * bounds.width()), height = std::ceil(cacheScale * bounds.height());
    constexpr double limit = std::numeric_limits<int>::max();
    if (!(width > 0) || !(height > 0) || !(width < limit) || !(height < limit))
        return {};
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // y-up user space in points over the image's pixels.
    painter.translate(0, image.height());
    painter.scale(cacheScale, -cacheScale);
    const QRectF local(0, 0, bounds.width(), bounds.height());
    BlurEffectRenderer::drawRegion(painter, blurType, sourceBitmap, sourceSize, bounds, local, effectValue, quality);
    painter.end();
    return image;
}

qreal BlurCacheManager::renderScale(const QSizeF& imagePointSize, const QSize& bitmapSize, const QRectF& bounds)
{
    const qreal pointWidth = imagePointSize.width();
    if (!(pointWidth > 0))
        return 1;
    const qreal base = std::max(bitmapSize.width() / pointWidth, 1.0);
    const qreal pixels = bounds.width() * bounds.height() * base * base;
    if (pixels <= maxCachedPixelsPerBlur)
        return base;
    const qreal scale = std::min(base * std::sqrt(maxCachedPixelsPerBlur / pixels), base);
    return scale < 1 ? 1 : scale;
}

BlurCacheManager::SourceSignature BlurCacheManager::makeSourceSignature(const QSizeF& imagePointSize, const QSize& bitmapSize)
{
    return {bitmapSize.width(), bitmapSize.height(), qRound(imagePointSize.width()), qRound(imagePointSize.height())};
}

std::optional<BlurCacheManager::CachedLookup> BlurCacheManager::cachedImage(const QUuid& id, const RenderDescriptor& descriptor,
    bool allowApproximateReuse)
{
    const auto it = m_cache.find(id);
    if (it == m_cache.end())
        return std::nullopt;
    const RenderDescriptor& cached = it->descriptor;
    if (cached.blurType != descriptor.blurType || cached.effectValue != descriptor.effectValue || cached.sourceSignature != descriptor.sourceSignature)
        return std::nullopt;
    const bool exact = cached.cacheScale == descriptor.cacheScale && exactlyEqual(cached.bounds, descriptor.bounds);
    if (!exact && !allowApproximateReuse)
        return std::nullopt;
    it->lastAccess = ++m_accessCounter;
    return CachedLookup{it->image, exact};
}

void BlurCacheManager::scheduleAsyncRender(const RenderRequest& request)
{
    const auto running = m_inFlightRenders.constFind(request.annotationId);
    if (running == m_inFlightRenders.cend()) {
        startAsyncRender(request);
        return;
    }
    if (!running->descriptor.matches(request.descriptor))
        m_pendingRenders.insert(request.annotationId, request);
}

void BlurCacheManager::startAsyncRender(const RenderRequest& request)
{
    const QUuid token = QUuid::createUuid();
    m_inFlightRenders.insert(request.annotationId, InFlightRender{token, request.descriptor});
    // The task reads only its own copies; the step back checks that the manager still exists.
    m_dependencies.threadPool->start([request, token, render = m_dependencies.render, manager = QPointer<BlurCacheManager>(this)]() mutable {
        QImage image = render ? render(request) : QImage();
        auto* app = QCoreApplication::instance();
        if (!app)
            return;
        QMetaObject::invokeMethod(
            app,
            [manager = std::move(manager), id = request.annotationId, token, descriptor = request.descriptor, image = std::move(image)] {
                if (manager)
                    manager->finishRender(id, token, descriptor, image);
            },
            Qt::QueuedConnection);
    });
}

void BlurCacheManager::finishRender(const QUuid& id, const QUuid& token, const RenderDescriptor& descriptor, const QImage& image)
{
    const auto running = m_inFlightRenders.constFind(id);
    if (running == m_inFlightRenders.cend() || running->token != token)
        return;
    m_inFlightRenders.erase(running);
    if (!image.isNull()) {
        store(image, id, descriptor);
        emit renderCompleted(id, descriptor.bounds);
    }
    if (const auto pending = m_pendingRenders.find(id); pending != m_pendingRenders.end()) {
        const RenderRequest next = *pending;
        m_pendingRenders.erase(pending);
        startAsyncRender(next);
    }
}

void BlurCacheManager::store(const QImage& image, const QUuid& id, const RenderDescriptor& descriptor)
{
    CacheEntry entry;
    entry.image = image;
    entry.descriptor = descriptor;
    entry.cost = std::max<std::int64_t>(std::int64_t(image.width()) * image.height(), 1);
    entry.lastAccess = ++m_accessCounter;
    m_cache.insert(id, entry);
    trimCacheIfNeeded(id);
}

void BlurCacheManager::trimCacheIfNeeded(const QUuid& protectedId)
{
    while (totalCacheCost() > maxTotalCachedPixels) {
        auto oldest = m_cache.end();
        for (auto it = m_cache.begin(); it != m_cache.end(); ++it) {
            if (it.key() != protectedId && (oldest == m_cache.end() || it->lastAccess < oldest->lastAccess))
                oldest = it;
        }
        if (oldest == m_cache.end())
            return;
        m_cache.erase(oldest);
    }
}

std::int64_t BlurCacheManager::totalCacheCost() const
{
    std::int64_t total = 0;
    for (const CacheEntry& entry : m_cache)
        total += entry.cost;
    return total;
}

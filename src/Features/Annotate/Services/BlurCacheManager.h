#pragma once

#include "Features/Annotate/Models/BlurType.h"
#include "Features/Annotate/Services/BlurRenderQuality.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QUuid>

#include <cstdint>
#include <functional>
#include <optional>

class QThreadPool;

// What the cache needs of one blur annotation: its id and the look to render over its bounds.
struct BlurCacheRegion {
    QUuid annotationId;
    QRectF bounds;  // image points, y up, aligned to the source's pixel grid
    BlurType blurType = BlurType::gaussian;
    qreal effectValue = 0;  // the look's strength
};

// The rendered pixels of one canvas's blur and mosaic regions, one image per annotation. Missing
// or outdated images are rendered on a thread pool, at most one render per annotation at a time;
// results are stored and announced (`renderCompleted`) on the thread that owns the manager.
// Every member is called on that thread (the GUI thread); only the render runs elsewhere.
class BlurCacheManager : public QObject {
    Q_OBJECT

public:
    struct SourceSignature {
        int pixelWidth = 0, pixelHeight = 0;  // the source bitmap
        int pointWidth = 0, pointHeight = 0;  // the source image, rounded
        friend bool operator==(const SourceSignature&, const SourceSignature&) = default;
    };

    struct RenderDescriptor {
        QRectF bounds;  // standardised, image points
        BlurType blurType = BlurType::gaussian;
        qreal effectValue = 0;
        SourceSignature sourceSignature;
        qreal cacheScale = 1;  // bitmap pixels per image point of the cached image
        // Equal bounds (exactly, as rectangles) and every other field equal.
        bool matches(const RenderDescriptor& other) const;
    };

    // A value copy of everything one render reads; it keeps its own reference to the bitmap.
    struct RenderRequest {
        QUuid annotationId;
        RenderDescriptor descriptor;
        QImage sourceBitmap;
        QSizeF sourceSize;  // points
        BlurRenderQuality quality = BlurRenderQuality::settled;
    };

    // Makes the image of a request; runs on a pool thread. A null image stores nothing.
    using Renderer = std::function<QImage(const RenderRequest&)>;

    struct Dependencies {
        QThreadPool* threadPool = nullptr;
        Renderer render;
    };
    // The global thread pool and `renderBlurToImage` (App's wiring builds them).
    static Dependencies defaultDependencies();

    explicit BlurCacheManager(Dependencies dependencies = defaultDependencies(), QObject* parent = nullptr);
    ~BlurCacheManager() override;

    // The image to draw over `region.bounds`, or a null image. The bitmap is `resolvedSourceBitmap`
    // when given, else `sourceImage`; the source's point size is `sourceImage`'s
    // device-independent size. An exact entry is returned as it is; an entry rendered for other
    // bounds or another scale (same look, strength and source) only when `allowApproximateReuse`,
    // and a render is started for the region then, as on a miss. Without a bitmap: null, nothing
    // started. `quality` is that of a render this call starts.
    QImage getCachedBlur(const BlurCacheRegion& region, const QImage& sourceImage, bool allowApproximateReuse, BlurRenderQuality quality,
        const QImage& resolvedSourceBitmap = QImage());

    // Drops the annotation's entry, running render (its result is thrown away) and waiting request.
    void invalidate(const QUuid& id);
    // Drops every entry and request; results of running renders are thrown away.
    void clearAll();

    // The look over (0, 0, bounds size) of a new image of ceil(cacheScale × size) pixels, premultiplied
    // ARGB, its top row at the region's top; null for a region without pixels. Any thread.
    static QImage renderBlurToImage(const QRectF& bounds, const QImage& sourceBitmap, const QSizeF& sourceSize, BlurType blurType, qreal effectValue,
        qreal cacheScale, BlurRenderQuality quality);
    // Pixels per point of a cached image: the bitmap's own density, lowered so that the image has
    // at most `maxCachedPixelsPerBlur` pixels, but never below 1.
    static qreal renderScale(const QSizeF& imagePointSize, const QSize& bitmapSize, const QRectF& bounds);
    static SourceSignature makeSourceSignature(const QSizeF& imagePointSize, const QSize& bitmapSize);

    static constexpr qreal maxCachedPixelsPerBlur = 1600000;
    static constexpr std::int64_t maxTotalCachedPixels = 8000000;

signals:
    // A render of the annotation was stored; `bounds` (image points) is the region it covers.
    void renderCompleted(const QUuid& annotationId, const QRectF& bounds);

private:
    struct InFlightRender {
        QUuid token;
        RenderDescriptor descriptor;
    };
    struct CacheEntry {
        QImage image;
        RenderDescriptor descriptor;
        std::int64_t cost = 1;
        std::uint64_t lastAccess = 0;
    };
    struct CachedLookup {
        QImage image;
        bool isExact = false;
    };

    std::optional<CachedLookup> cachedImage(const QUuid& id, const RenderDescriptor& descriptor, bool allowApproximateReuse);
    void scheduleAsyncRender(const RenderRequest& request);
    void startAsyncRender(const RenderRequest& request);
    void finishRender(const QUuid& id, const QUuid& token, const RenderDescriptor& descriptor, const QImage& image);
    void store(const QImage& image, const QUuid& id, const RenderDescriptor& descriptor);
    void trimCacheIfNeeded(const QUuid& protectedId);
    std::int64_t totalCacheCost() const;

    Dependencies m_dependencies;
    QHash<QUuid, CacheEntry> m_cache;
    QHash<QUuid, InFlightRender> m_inFlightRenders;
    QHash<QUuid, RenderRequest> m_pendingRenders;
    std::uint64_t m_accessCounter = 0;
};

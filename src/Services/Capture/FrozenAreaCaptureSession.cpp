#include "Services/Capture/FrozenAreaCaptureSession.h"

#include "Services/Capture/DisplayGeometry.h"
#include "Services/Capture/FrozenDisplaySnapshotCapture.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "Services/Capture/ScalePromotion.h"
#include "Shared/Localization/Texts/ScreenCapture.h"

#include <QColorSpace>
#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

CaptureError outsideDisplayBounds()
{
    return CaptureError::captureFailed(L10n::ScreenCapture::selectionOutsideDisplayBounds());
}

CaptureError cropFailed()
{
    return CaptureError::captureFailed(L10n::ScreenCapture::failedToCropCapturedImage());
}

int roundedCoordinate(double value)
{
    return int(std::round(value));  // halves away from zero
}

// The rows of `pixels` (inside `frame`) read in place: the view holds a reference to the frame
// and drops it when its last copy goes. Rows of 32-bit pixels start on a 4-byte boundary at any
// column, as a QImage's rows must.
QImage sharedCut(const QImage& frame, const QRect& pixels)
{
    if (frame.depth() != 32 || !frame.rect().contains(pixels))
        return frame.copy(pixels);
    const uchar* first = frame.constBits() + qsizetype(pixels.y()) * frame.bytesPerLine() + qsizetype(pixels.x()) * 4;
    auto* held = new QImage(frame);
    QImage view(first, pixels.width(), pixels.height(), frame.bytesPerLine(), frame.format(),
                [](void* image) { delete static_cast<QImage*>(image); }, held);
    if (view.isNull()) {
        delete held;
        return frame.copy(pixels);
    }
    view.setDevicePixelRatio(frame.devicePixelRatio());
    view.setDotsPerMeterX(frame.dotsPerMeterX());
    view.setDotsPerMeterY(frame.dotsPerMeterY());
    view.setColorSpace(frame.colorSpace());
    return view;
}

// The image pixels of a display-local, bottom-up rectangle at scale `s` on a display of height
// `frameHeight`, clipped to the image.
QRect pixelRectangle(const QRectF& local, double s, double frameHeight, const QSize& imageSize)
{
    const QRect pixels(roundedCoordinate(s * local.left()), roundedCoordinate(s * (frameHeight - local.top() - local.height())),
                       roundedPixelLength(s * local.width()), roundedPixelLength(s * local.height()));
    return pixels.intersected(QRect(QPoint(0, 0), imageSize));
}

// The smallest rectangle of whole numbers that holds `rect` (floor of the minimum edges, ceiling
// of the maximum edges); values a rounding error away from a whole number count as that number.
QRectF integralRect(const QRectF& rect)
{
    const auto snap = [](double v) {
        const double nearest = std::round(v);
        return std::abs(v - nearest) <= 1e-9 * std::max(1.0, std::abs(v)) ? nearest : v;
    };
    const QRectF r = rect.normalized();
    const double minX = std::floor(snap(r.left())), minY = std::floor(snap(r.top()));
    const double maxX = std::ceil(snap(r.right())), maxY = std::ceil(snap(r.bottom()));
    return QRectF(minX, minY, maxX - minX, maxY - minY);
}

} // namespace

double FrozenDisplaySnapshot::pixelScaleFactor() const
{
    if (auto scale = dimensionScale(image.width(), image.height(), screenFrame))
        return *scale;
    return std::max(scaleFactor, 1.0);
}

FrozenAreaCaptureSession FrozenAreaCaptureSession::fromSnapshot(FrozenDisplaySnapshot snapshot)
{
    FrozenAreaCaptureSession session;
    session.addSnapshot(std::move(snapshot));
    return session;
}

FrozenAreaCaptureSession FrozenAreaCaptureSession::fromSnapshots(std::vector<FrozenDisplaySnapshot> snapshots)
{
    FrozenAreaCaptureSession session;
    for (FrozenDisplaySnapshot& s : snapshots)
        session.addSnapshot(std::move(s));
    return session;
}

FrozenAreaCaptureSession FrozenAreaCaptureSession::fromSnapshots(FrozenSnapshots snapshots)
{
    FrozenAreaCaptureSession session;
    session.m_snapshots = std::move(snapshots);
    return session;
}

std::set<uint32_t> FrozenAreaCaptureSession::displayIDs() const
{
    std::set<uint32_t> ids;
    for (const auto& [id, snapshot] : m_snapshots)
        ids.insert(id);
    return ids;
}

void FrozenAreaCaptureSession::addSnapshot(FrozenDisplaySnapshot snapshot)
{
    const uint32_t id = snapshot.displayID;
    m_snapshots.insert_or_assign(id, std::move(snapshot));
}

std::set<uint32_t> FrozenAreaCaptureSession::missingSnapshotDisplayIDs(const std::set<uint32_t>& ids) const
{
    std::set<uint32_t> missing;
    for (uint32_t id : ids)
        if (!m_snapshots.contains(id))
            missing.insert(id);
    return missing;
}

std::map<uint32_t, AreaSelectionBackdrop> FrozenAreaCaptureSession::backdrops() const
{
    std::map<uint32_t, AreaSelectionBackdrop> result;
    for (const auto& [id, snapshot] : m_snapshots)
        result.emplace(id, AreaSelectionBackdrop{id, snapshot.image, snapshot.pixelScaleFactor(), true});
    return result;
}

std::optional<AreaSelectionBackdrop> FrozenAreaCaptureSession::backdrop(uint32_t displayID) const
{
    const auto it = m_snapshots.find(displayID);
    if (it == m_snapshots.end())
        return std::nullopt;
    return AreaSelectionBackdrop{displayID, it->second.image, it->second.pixelScaleFactor(), true};
}

FrozenAreaCaptureSession::CropResult FrozenAreaCaptureSession::cropImage(const AreaCropSelection& selection,
                                                                         double minimumOutputScaleFactor) const
{
    return cropImage(m_snapshots, selection, minimumOutputScaleFactor);
}

FrozenAreaCaptureSession::CropResult FrozenAreaCaptureSession::cropCompositeImage(const AreaCropSelection& selection,
                                                                                  double minimumOutputScaleFactor) const
{
    return cropCompositeImage(m_snapshots, selection, minimumOutputScaleFactor);
}

FrozenAreaCaptureSession::CropResult FrozenAreaCaptureSession::cropImage(const FrozenSnapshots& snapshots,
                                                                         const AreaCropSelection& selection,
                                                                         double minimumOutputScaleFactor, CropPixels cropPixels)
{
    const auto it = snapshots.find(selection.displayID);
    if (it == snapshots.end())
        return std::unexpected(outsideDisplayBounds());
    const FrozenDisplaySnapshot& snapshot = it->second;
    const double s = snapshot.pixelScaleFactor();
    const QRectF& frame = snapshot.screenFrame;
    const QRectF displayBounds(0, 0, frame.width(), frame.height());

    const QRectF local = selection.rect.normalized().translated(-frame.topLeft()).intersected(displayBounds);
    if (local.isEmpty())
        return std::unexpected(outsideDisplayBounds());
    const QRectF aligned = pixelAlignedRect(local, s, displayBounds);
    if (aligned.isEmpty())
        return std::unexpected(outsideDisplayBounds());

    const QRect pixels = pixelRectangle(aligned, s, frame.height(), snapshot.image.size());
    if (pixels.isEmpty() || snapshot.image.isNull())
        return std::unexpected(cropFailed());
    const QImage cut = cropPixels == CropPixels::sharedWithFrame ? sharedCut(snapshot.image, pixels) : snapshot.image.copy(pixels);
    if (cut.isNull())
        return std::unexpected(cropFailed());

    PromotedImage promoted = imageByPromotingScaleIfNeeded(cut, aligned.size(), s, minimumOutputScaleFactor, snapshot.colorSpaceName);
    return FrozenAreaCropResult{std::move(promoted.image), promoted.scaleFactor, aligned.translated(frame.topLeft())};
}

FrozenAreaCaptureSession::CropResult FrozenAreaCaptureSession::cropCompositeImage(const FrozenSnapshots& snapshots,
                                                                                  const AreaCropSelection& selection,
                                                                                  double minimumOutputScaleFactor)
{
    const QRectF r = selection.rect.normalized();
    const std::set<uint32_t> wanted = selection.displayIDs.empty() ? std::set<uint32_t>{selection.displayID} : selection.displayIDs;

    std::vector<const FrozenDisplaySnapshot*> contributing;
    for (const auto& [id, snapshot] : snapshots)
        if (wanted.contains(id) && snapshot.screenFrame.intersects(r))
            contributing.push_back(&snapshot);
    if (contributing.empty())
        return std::unexpected(outsideDisplayBounds());

    double o = minimumOutputScaleFactor;
    QRectF united;
    for (const FrozenDisplaySnapshot* s : contributing) {
        o = std::max(o, s->pixelScaleFactor());
        united = united.isNull() ? s->screenFrame : united.united(s->screenFrame);
    }
    const QRectF w = pixelAlignedRect(r.intersected(united), o, united);
    if (w.isEmpty())
        return std::unexpected(outsideDisplayBounds());

    std::vector<const FrozenDisplaySnapshot*> pieces;
    for (const FrozenDisplaySnapshot* s : contributing)
        if (s->screenFrame.intersects(w))
            pieces.push_back(s);
    if (pieces.empty())
        return std::unexpected(outsideDisplayBounds());

    const QSize canvasSize = roundedPixelSize(o * w.width(), o * w.height());
    QImage canvas(canvasSize, QImage::Format_ARGB32_Premultiplied);
    if (canvas.isNull())
        return std::unexpected(cropFailed());
    canvas.fill(Qt::transparent);
    QColorSpace space(QColorSpace::SRgb);
    for (const FrozenDisplaySnapshot* s : pieces)
        if (auto named = captureColorSpace(s->colorSpaceName)) {
            space = *named;
            break;
        }
    canvas.setColorSpace(space);

    {
        QPainter painter(&canvas);
        const auto topDown = [&](double bottomUpY, double height) { return canvasSize.height() - (bottomUpY + height); };
        for (const FrozenDisplaySnapshot* piece : pieces) {
            const double p = piece->pixelScaleFactor();
            const QRectF& frame = piece->screenFrame;
            const QRectF bounds(0, 0, frame.width(), frame.height());
            const QRectF part = pixelAlignedRect(w.intersected(frame).translated(-frame.topLeft()), p, bounds);
            if (part.isEmpty())
                continue;
            const QRect pixels = pixelRectangle(part, p, frame.height(), piece->image.size());
            if (pixels.isEmpty() || piece->image.isNull())
                continue;
            const QImage cut = piece->image.copy(pixels);
            if (cut.isNull())
                continue;

            const QRectF global = part.translated(frame.topLeft());
            const QRectF destination = integralRect(QRectF(o * (global.left() - w.left()), o * (global.top() - w.top()),
                                                           o * global.width(), o * global.height()));
            const QRectF target(destination.left(), topDown(destination.top(), destination.height()), destination.width(),
                                destination.height());
            if (o - p > 0.0001) {
                const PromotedImage promoted = imageByPromotingScaleIfNeeded(cut, part.size(), p, o, piece->colorSpaceName);
                if (promoted.scaleFactor != p) {
                    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
                    painter.drawImage(QPointF(destination.left(), topDown(destination.top(), promoted.image.height())),
                                      promoted.image);
                } else {
                    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
                    painter.drawImage(target, cut);
                }
            } else {
                painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
                painter.drawImage(target, cut);
            }
        }
    }
    if (canvas.isNull())
        return std::unexpected(cropFailed());
    return FrozenAreaCropResult{std::move(canvas), o, w};
}

void FrozenAreaCaptureSession::prepare(ScreenCaptureManager& captureManager, const DisplaySnapshotRequest& request,
                                       ShareableContentTask prefetchedContentTask,
                                       std::function<void(std::expected<FrozenAreaCaptureSession, CaptureError>)> done)
{
    captureManager.captureDisplaySnapshots(request, std::move(prefetchedContentTask),
                                    [done = std::move(done)](std::expected<FrozenSnapshots, CaptureError> snapshots) {
                                        if (!snapshots)
                                            done(std::unexpected(snapshots.error()));
                                        else
                                            done(FrozenAreaCaptureSession::fromSnapshots(*std::move(snapshots)));
                                    });
}

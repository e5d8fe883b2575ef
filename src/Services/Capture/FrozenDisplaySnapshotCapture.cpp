#include "Services/Capture/FrozenDisplaySnapshotCapture.h"

#include "Platform/ScreenCaptureServices.h"
#include "Platform/ScreenGrabber.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/CaptureError.h"
#include "Services/Capture/DisplayGeometry.h"
#include "Services/Capture/OneShotCapture.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

FrozenDisplaySnapshotCapture::FrozenDisplaySnapshotCapture(Dependencies dependencies) : d(std::move(dependencies))
{
    Q_ASSERT(d.defaults && d.logger);
}

FrozenDisplaySnapshotCapture::Dependencies FrozenDisplaySnapshotCapture::defaultDependencies(const ScreenCaptureServices& services)
{
    Dependencies deps;
    deps.screens = services.topology;
    deps.grabber = services.grabber;
    deps.windows = services.windows;
    deps.ownProcessId = int32_t(QCoreApplication::applicationPid());
    return deps;
}

ShareableContentResult FrozenDisplaySnapshotCapture::loadContent(bool includeDesktopWindows) const
{
    if (d.loadContent)
        return d.loadContent(includeDesktopWindows);
    if (!d.screens || !d.windows)
        return std::unexpected(ScreenGrabError{ScreenGrabErrorCode::displayUnavailable, u"no screen-capture services"_s});
    return queryShareableContent(*d.screens, *d.windows, shareableContentCacheMode(includeDesktopWindows));
}

std::expected<FrozenSnapshots, CaptureError> FrozenDisplaySnapshotCapture::captureDisplaySnapshotsCore(
    const DisplaySnapshotRequest& request) const
{
    // Windows that close when our overlay takes the focus are grabbed before anything else.
    const ImmediateWindowPainter painter = d.grabImmediateWindows ? d.grabImmediateWindows() : ImmediateWindowPainter{};

    const ShareableContentResult content = loadContent(request.excludeDesktopIcons || request.excludeDesktopWidgets);
    if (!content)
        return std::unexpected(CaptureError::captureFailed(content.error().description()));
    if (!*content)
        return std::unexpected(CaptureError::noDisplayFound());
    return captureDisplaySnapshotsCore(request, **content, painter);
}

std::expected<FrozenSnapshots, CaptureError> FrozenDisplaySnapshotCapture::captureDisplaySnapshotsCore(
    const DisplaySnapshotRequest& request, const ShareableContent& content, const ImmediateWindowPainter& painter) const
{
    std::vector<DisplayInfo> screens;
    if (d.screens) {
        auto topology = d.screens->currentTopology();
        if (!topology)
            return std::unexpected(CaptureError::captureFailed(topology.error().description()));
        for (const DisplayInfo& screen : topology->displays())
            if (screen.id != 0 && (!request.displayIDs || request.displayIDs->contains(screen.id)))
                screens.push_back(screen);
    }
    if (screens.empty() || !d.grabber)
        return std::unexpected(CaptureError::noDisplayFound());

    const UserDefaults& defaults = *d.defaults;
    std::vector<DisplayCaptureRequest> requests;
    std::vector<double> captureScales;
    for (const DisplayInfo& screen : screens) {
        const DisplayInfo* display = content.topology.display(screen.id);
        if (!display)
            return std::unexpected(CaptureError::noDisplayFound());
        DisplayCaptureFilter filter = buildFilter(*display, d.ownProcessId, request.excludeDesktopIcons,
                                                  request.excludeDesktopWidgets, request.excludeOwnApplication);
        const double scale = displaySnapshotScaleFactor(&screen, *display, &filter);
        DisplaySnapshotConfiguration configuration = makeDisplaySnapshotConfiguration(
            screen, scale, request.showCursor, defaults, d.colorSpaceName ? d.colorSpaceName(screen) : std::nullopt);
        requests.push_back({std::move(filter), std::move(configuration)});
        captureScales.push_back(scale);
    }

    // One grab serves every display, so freezing costs about one capture however many there are.
    auto images = captureImages(*d.grabber, requests);
    if (!images)
        return std::unexpected(CaptureError::captureFailed(images.error().description()));

    FrozenSnapshots snapshots;
    for (size_t i = 0; i < screens.size(); ++i) {
        const DisplayInfo& screen = screens[i];
        FrozenDisplaySnapshot snapshot{screen.id, screen.frame, 0, requests[i].configuration.colorSpaceName,
                                       std::move((*images)[i])};
        snapshot.scaleFactor = imageScaleFactor(snapshot.image, screen.frame, captureScales[i]);
        if (painter) {
            QImage painted = painter(screen.id, snapshot.image, screen.frame);
            if (!painted.isNull() && painted.cacheKey() != snapshot.image.cacheKey()) {
                snapshot.image = std::move(painted);
                snapshot.scaleFactor = imageScaleFactor(snapshot.image, screen.frame, snapshot.scaleFactor);
            }
        }
        snapshots.insert_or_assign(screen.id, std::move(snapshot));
    }
    if (snapshots.empty())
        return std::unexpected(CaptureError::noDisplayFound());
    return snapshots;
}

std::expected<FrozenAreaCropResult, CaptureError> FrozenDisplaySnapshotCapture::captureAreaComposite(
    const QRectF& rect, const std::set<uint32_t>& displayIDs, const DisplaySnapshotRequest& switches) const
{
    DisplaySnapshotRequest request = switches;
    request.displayIDs = displayIDs;
    auto snapshots = captureDisplaySnapshotsCore(request);
    if (!snapshots)
        return std::unexpected(snapshots.error());
    const FrozenAreaCaptureSession session = FrozenAreaCaptureSession::fromSnapshots(*std::move(snapshots));

    uint32_t primary = 0;
    std::optional<ScreenTopology> topology;
    if (d.screens)
        if (auto current = d.screens->currentTopology())
            topology = *std::move(current);
    if (topology) {
        std::vector<QRectF> frames;
        for (const DisplayInfo& screen : topology->displays())
            frames.push_back(screen.frame);
        if (auto index = indexOfLargestIntersectingFrame(frames, rect))
            primary = topology->displays()[size_t(*index)].id;
    }
    if (primary == 0 && !displayIDs.empty())
        primary = *displayIDs.begin();
    if (primary == 0 && topology && topology->mainDisplay())
        primary = topology->mainDisplay()->id;

    auto result = session.cropCompositeImage({rect, primary, displayIDs}, 1.0);
    if (!result)
        return std::unexpected(result.error());
    d.logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Area composite completed"_s,
                  {{u"displays"_s, int(displayIDs.size())},
                   {u"outputSize"_s, u"%1x%2"_s.arg(result->image.width()).arg(result->image.height())},
                   {u"scaleFactor"_s, QString::asprintf("%.2f", result->scaleFactor)}});
    return result;
}

// Whole-display images taken at once, and crops of them off the GUI thread.

#include "Features/Capture/FastDisplaySnapshots.h"

#include "Features/Capture/AreaSelectionPresenter.h"

#include "Platform/ScreenGrabber.h"
#include "Platform/ScreenTopology.h"
#include "Services/Capture/ScreenCaptureManager.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QThreadPool>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

// A grabbed display as a frozen snapshot: scale by the image's width over the frame, else the
// display's scale (at least 1); no colour-space name on X11.
std::optional<FrozenDisplaySnapshot> snapshotFromGrab(const DisplayImage& grabbed)
{
    if (grabbed.image.isNull())
        return std::nullopt;
    FrozenDisplaySnapshot snapshot;
    snapshot.displayID = grabbed.display.id;
    snapshot.screenFrame = grabbed.display.frame;
    const double width = grabbed.display.frame.width();
    const double measured = width > 0 ? grabbed.image.width() / width : 0.0;
    snapshot.scaleFactor = std::isfinite(measured) && measured > 0 ? measured : std::max(1.0, grabbed.display.scaleFactor);
    snapshot.image = grabbed.image;
    return snapshot;
}

}  // namespace

FastDisplaySnapshots::FastDisplaySnapshots(QObject* owner, ScreenCaptureManager& captureManager,
                                           std::shared_ptr<AreaSelectionPresenter> presenter,
                                           std::function<void(std::function<void()>)> runInBackground)
    : m_owner(owner), m_captureManager(captureManager), m_presenter(std::move(presenter)), m_runInBackground(std::move(runInBackground))
{
}

std::vector<uint32_t> FastDisplaySnapshots::ownOverlayWindowNumbers(const ScreenTopology& topology,
                                                                    const std::set<uint32_t>& displayIDs) const
{
    QSet<QString> names;
    for (const uint32_t id : displayIDs)
        if (const DisplayInfo* display = topology.display(id))
            names.insert(display->name);
    std::vector<uint32_t> out;
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
        if (!w->isVisible() || !w->handle())
            continue;
        const bool aboveNormal = w->flags().testFlag(Qt::WindowStaysOnTopHint) || w->flags().testFlag(Qt::X11BypassWindowManagerHint);
        if (aboveNormal && (!w->screen() || names.contains(w->screen()->name())))
            out.push_back(uint32_t(w->winId()));
    }
    for (const uint32_t number : m_presenter->overlayWindowNumbers(displayIDs))
        if (std::ranges::find(out, number) == out.end())
            out.push_back(number);
    return out;
}

std::optional<std::vector<FrozenDisplaySnapshot>> FastDisplaySnapshots::grab(const std::set<uint32_t>& displayIDs) const
{
    const ScreenCaptureServices& services = m_captureManager.services();
    if (!services.topology || !services.grabber || displayIDs.empty())
        return std::nullopt;
    const auto topology = services.topology->currentTopology();
    if (!topology)
        return std::nullopt;
    GrabOptions options;
    options.hiddenWindows = ownOverlayWindowNumbers(*topology, displayIDs);
    const auto images = services.grabber->grabDisplays(std::vector<uint32_t>(displayIDs.begin(), displayIDs.end()), options);
    if (!images || images->size() != displayIDs.size())
        return std::nullopt;
    std::vector<FrozenDisplaySnapshot> out;
    for (const DisplayImage& grabbed : *images) {
        std::optional<FrozenDisplaySnapshot> snapshot = snapshotFromGrab(grabbed);
        if (!snapshot)
            return std::nullopt;
        out.push_back(std::move(*snapshot));
    }
    return out;
}

std::set<uint32_t> FastDisplaySnapshots::connectedDisplayIDs() const
{
    std::set<uint32_t> ids;
    const ScreenCaptureServices& services = m_captureManager.services();
    if (!services.topology)
        return ids;
    if (const auto topology = services.topology->currentTopology())
        for (const DisplayInfo& display : topology->displays())
            ids.insert(display.id);
    return ids;
}

void FastDisplaySnapshots::runInBackground(std::function<void()> work) const
{
    if (m_runInBackground)
        m_runInBackground(std::move(work));
    else
        QThreadPool::globalInstance()->start(std::move(work));
}

void FastDisplaySnapshots::grabOffMain(uint32_t displayID, bool excludeOwnApplication, OffMainDone done)
{
    m_presenter->withDisplayOverlayHiddenAsync(displayID, [weak = weak_from_this(), displayID, excludeOwnApplication,
                                                           done = std::move(done)](std::function<void()> reshow) mutable {
        const std::shared_ptr<FastDisplaySnapshots> self = weak.lock();
        if (!self || !self->m_owner) {
            done(std::nullopt, std::move(reshow));
            return;
        }
        const ScreenCaptureServices& services = self->m_captureManager.services();
        std::shared_ptr<ScreenGrabber> grabber = services.grabber;
        const auto topology = services.topology ? services.topology->currentTopology()
                                                : std::expected<ScreenTopology, ScreenGrabError>{std::unexpected(ScreenGrabError{})};
        if (!grabber || !topology || !topology->display(displayID)) {
            done(std::nullopt, std::move(reshow));
            return;
        }
        // The overlay is out already; our other windows there go for the grab itself.
        GrabOptions options;
        options.hiddenWindows = self->ownOverlayWindowNumbers(*topology, {displayID});
        if (excludeOwnApplication)
            options.hiddenProcess = self->m_captureManager.ownProcessId();
        self->runInBackground([grabber, displayID, options, done = std::move(done), reshow = std::move(reshow)]() mutable {
            std::optional<FrozenDisplaySnapshot> snapshot;
            if (const auto images = grabber->grabDisplays({displayID}, options); images && images->size() == 1)
                snapshot = snapshotFromGrab(images->front());
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [done = std::move(done), reshow = std::move(reshow), snapshot = std::move(snapshot)]() mutable {
                    done(std::move(snapshot), std::move(reshow));
                },
                Qt::QueuedConnection);
        });
    });
}

void FastDisplaySnapshots::cropSelection(const AreaSelectionResult& selection, FrozenSnapshots snapshots,
                                         std::function<void(FrozenAreaCaptureSession::CropResult)> done)
{
    const AreaCropSelection crop{selection.rect(), selection.displayID, selection.displayIDs};
    const bool composite = selection.spansMultipleDisplays();
    auto work = [owner = m_owner, crop, composite, snapshots = std::move(snapshots), done = std::move(done)]() mutable {
        auto result = composite ? FrozenAreaCaptureSession::cropCompositeImage(snapshots, crop, 1.0)
                                : FrozenAreaCaptureSession::cropImage(snapshots, crop, 1.0);
        snapshots.clear();
        // Back on the GUI thread; the owner is looked at only there.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [owner, done = std::move(done), result = std::move(result)]() mutable {
                if (owner)
                    done(std::move(result));
            },
            Qt::QueuedConnection);
    };
    runInBackground(std::move(work));
}

#pragma once

#include "Services/Capture/AreaSelection/AreaSelectionResult.h"
#include "Services/Capture/FrozenAreaCaptureSession.h"

#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class AreaSelectionPresenter;
class ScreenCaptureManager;
class ScreenTopology;

// Whole-display images taken at once with this program's overlays left out, and crops of them
// off the GUI thread. Called on the GUI thread; results arrive there, and are dropped once
// `owner` (the view model) is gone.
class FastDisplaySnapshots : public std::enable_shared_from_this<FastDisplaySnapshots> {
public:
    FastDisplaySnapshots(QObject* owner, ScreenCaptureManager& captureManager, std::shared_ptr<AreaSelectionPresenter> presenter,
                         std::function<void(std::function<void()>)> runInBackground);

    // This program's stay-on-top windows (overlays, toasts) shown now on the displays: a grab of
    // our own hides them around itself.
    std::vector<uint32_t> ownOverlayWindowNumbers(const ScreenTopology& topology, const std::set<uint32_t>& displayIDs) const;
    // One image per display, taken at once with the overlays of those displays left out; none
    // when a display gives no image.
    std::optional<std::vector<FrozenDisplaySnapshot>> grab(const std::set<uint32_t>& displayIDs) const;
    // The displays connected now (engine display ids).
    std::set<uint32_t> connectedDisplayIDs() const;
    // One display's whole image taken off the GUI thread while its overlay is hidden (our other
    // stay-on-top windows there are left out of the grab); none when it gives no image. `done`
    // runs on the GUI thread, also after the owner is gone, and brings the overlay back with
    // `reshow`. With `excludeOwnApplication` our other windows on the display (a toast) are
    // hidden for the grab too, as they stand at grab time.
    using OffMainDone = std::function<void(std::optional<FrozenDisplaySnapshot> snapshot, std::function<void()> reshow)>;
    void grabOffMain(uint32_t displayID, bool excludeOwnApplication, OffMainDone done);
    // Cuts the selection from the snapshots off the GUI thread (across displays when it spans
    // several, at least one pixel per point); `done` runs back on the GUI thread while the owner
    // lives.
    void cropSelection(const AreaSelectionResult& selection, FrozenSnapshots snapshots,
                       std::function<void(FrozenAreaCaptureSession::CropResult)> done);
    void runInBackground(std::function<void()> work) const;

private:
    QPointer<QObject> m_owner;
    ScreenCaptureManager& m_captureManager;
    std::shared_ptr<AreaSelectionPresenter> m_presenter;
    std::function<void(std::function<void()>)> m_runInBackground;
};

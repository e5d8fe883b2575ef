#pragma once

#include "Services/Capture/CaptureError.h"
#include "Services/Capture/ShareableContent.h"

#include <QImage>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <expected>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

class ScreenCaptureManager;
struct DisplaySnapshotRequest;

// One whole display as an image, taken when a selection starts.
struct FrozenDisplaySnapshot {
    uint32_t displayID = 0;
    QRectF screenFrame;  // bottom-left global points
    double scaleFactor = 1.0;  // pixels per point measured when the image was taken
    std::optional<QString> colorSpaceName;
    QImage image;

    // Pixels per point of `image` over `screenFrame`; `scaleFactor` (at least 1) when unmeasurable.
    double pixelScaleFactor() const;
};

// The frozen image shown under one display's selection overlay.
struct AreaSelectionBackdrop {
    uint32_t displayID = 0;
    QImage image;
    double scaleFactor = 1.0;
    bool isVisible = true;
};

// A selection cut out of frozen images.
struct FrozenAreaCropResult {
    QImage image;
    double scaleFactor = 1.0;  // pixels per point of `image`
    QRectF screenRect;         // the area covered, bottom-left global points, on the pixel grid
};

// What the crops need of a committed selection: its rectangle (a window target's frame for a
// window) in bottom-left global points, the display it is on and the displays it touches.
struct AreaCropSelection {
    QRectF rect;
    uint32_t displayID = 0;
    std::set<uint32_t> displayIDs;
};

using FrozenSnapshots = std::map<uint32_t, FrozenDisplaySnapshot>;

// The frozen displays of one area capture, owned by the pipeline that made it and used on the
// GUI thread. The crops only read their inputs and may run on any thread.
class FrozenAreaCaptureSession {
public:
    using CropResult = std::expected<FrozenAreaCropResult, CaptureError>;

    // The snapshots the manager takes of the asked displays.
    static void prepare(ScreenCaptureManager& captureManager, const DisplaySnapshotRequest& request,
                        ShareableContentTask prefetchedContentTask,
                        std::function<void(std::expected<FrozenAreaCaptureSession, CaptureError>)> done);
    static FrozenAreaCaptureSession fromSnapshot(FrozenDisplaySnapshot snapshot);
    // Keyed by display id; of two snapshots of one display the later one wins.
    static FrozenAreaCaptureSession fromSnapshots(std::vector<FrozenDisplaySnapshot> snapshots);
    static FrozenAreaCaptureSession fromSnapshots(FrozenSnapshots snapshots);

    std::set<uint32_t> displayIDs() const;
    const FrozenSnapshots& allSnapshots() const { return m_snapshots; }
    void addSnapshot(FrozenDisplaySnapshot snapshot);
    bool containsSnapshot(uint32_t displayID) const { return m_snapshots.contains(displayID); }
    std::set<uint32_t> missingSnapshotDisplayIDs(const std::set<uint32_t>& displayIDs) const;
    void invalidate() { m_snapshots.clear(); }

    std::map<uint32_t, AreaSelectionBackdrop> backdrops() const;
    std::optional<AreaSelectionBackdrop> backdrop(uint32_t displayID) const;

    CropResult cropImage(const AreaCropSelection& selection, double minimumOutputScaleFactor) const;
    CropResult cropCompositeImage(const AreaCropSelection& selection, double minimumOutputScaleFactor) const;

    // How a single display's crop holds its pixels: a copy of its own, or a read-only view of the
    // frozen image's rows that keeps the whole frozen image while it lives (writing to it copies
    // it first). The view costs nothing at crop time; a frozen image of other than 32-bit pixels
    // is copied either way.
    enum class CropPixels { copied, sharedWithFrame };

    // The selection on its own display, aligned outwards to that snapshot's pixels, promoted to at
    // least the minimum output scale.
    static CropResult cropImage(const FrozenSnapshots& snapshots, const AreaCropSelection& selection,
                                double minimumOutputScaleFactor, CropPixels pixels = CropPixels::copied);
    // The selection across the displays it names (its own display when it names none), drawn into
    // one image at the largest pixel scale among them, at least the minimum.
    static CropResult cropCompositeImage(const FrozenSnapshots& snapshots, const AreaCropSelection& selection,
                                         double minimumOutputScaleFactor);

private:
    FrozenAreaCaptureSession() = default;

    FrozenSnapshots m_snapshots;
};

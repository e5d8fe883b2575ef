#pragma once

#include "Services/Capture/ScrollingCapture/ScrollingCaptureRaster.h"

#include <optional>
#include <vector>

// An independent estimate of how far the content moved between two frames, from translational
// image registration (phase correlation) of a few regions of the content area.
namespace ScrollingStitch {

struct VisionAlignmentEstimate {
    int deltaPixels = 0;     // estimated shift magnitude in rows, above 0
    int agreementCount = 0;  // region measurements that agree with it
    int sampleCount = 0;     // region measurements that were usable
    int spreadPixels = 0;    // largest minus smallest agreeing measurement

    bool operator==(const VisionAlignmentEstimate&) const = default;
};

// The estimate from the content area (the rows between header and footer, the matching columns);
// none when the area is too small or no region gives a measurement.
std::optional<VisionAlignmentEstimate> estimateVisionAlignment(const RasterImage& previous, const RasterImage& current,
                                                               const StitchBands& bands);
// One region's measured shift magnitude in rows; none for a weak or sideways registration, a shift
// below 6 rows or one that leaves too little overlap.
std::optional<int> estimateVisionTranslation(const RasterImage& previous, const RasterImage& current, int xStart,
                                             int xEnd, int startRow, int rowCount);
// The largest cluster of measurements (the first of equal size) as an estimate; none without any.
std::optional<VisionAlignmentEstimate> clusterMeasurements(std::vector<int> measurements);

}  // namespace ScrollingStitch

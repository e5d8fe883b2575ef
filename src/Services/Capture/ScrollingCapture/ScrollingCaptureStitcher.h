#pragma once

#include "Services/Capture/ScrollingCapture/ScrollingCaptureOutput.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureOverlapSearch.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureShiftCheck.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureStitchUpdate.h"

#include <QImage>

#include <optional>

// Stitches the frames of one scrolling capture into one tall image: finds how many rows the
// content moved since the last accepted frame, cuts the newly revealed rows out of the new frame
// and adds them below the output. The fixed bands at the region's edges are measured once and left
// out of every comparison; the top and bottom ones also out of the output. No rows are added at a
// shift that the whole overlap, compared row by row, does not single out.
//
// Not thread-safe and without locks: every call is made on one thread (the coordinator's serial
// processing queue). Returned images and updates are values that may go to any thread.
class ScrollingCaptureStitcher {
public:
    // previewPixelWidth: the live preview's width in pixels (at least 1 is used).
    explicit ScrollingCaptureStitcher(int previewPixelWidth);

    // The first frame; none (and nothing changed) when it cannot be read.
    std::optional<ScrollingCaptureStitchUpdate> start(const QImage& image);
    // The next frame. expectedSignedDeltaPixels: the shift the content should have moved (only its
    // magnitude guides the search); renderMergedImage: the update carries the output image;
    // allowsSettledPartialStep: the frame is the settled picture of a scroll step that may have
    // moved less than asked; expectedDeltaIsHint: the expected shift is only a hint. None only when
    // the frame cannot be read. Before start() this is start().
    std::optional<ScrollingCaptureStitchUpdate> append(const QImage& image, int maxOutputHeight,
                                                       std::optional<int> expectedSignedDeltaPixels = std::nullopt,
                                                       bool renderMergedImage = false,
                                                       bool allowsSettledPartialStep = false,
                                                       bool expectedDeltaIsHint = false);

    // The whole output (cached until the next accepted frame); the first frame itself until a
    // frame is accepted.
    std::optional<QImage> mergedImage() { return m_output.mergedImage(); }
    // The newest end of the output at the preview width, at most maxPixelHeight rows.
    std::optional<QImage> previewImage(int maxPixelHeight) const { return m_output.previewImage(maxPixelHeight); }

    int previewPixelWidth() const { return m_output.previewPixelWidth(); }
    // The fixed top and bottom bands, as stored at the first accepted frame (0 before).
    int headerHeight() const { return m_bands.headerHeight; }
    int footerHeight() const { return m_bands.footerHeight; }

private:
    ScrollingCaptureStitchUpdate currentUpdate(ScrollingCaptureStitchOutcome outcome, bool includeMergedImage,
                                               bool likelyReachedBoundary,
                                               std::optional<ScrollingCaptureStitchSafety> safety,
                                               std::optional<ScrollingCaptureAlignmentDebugInfo> alignmentDebug);

    std::optional<ScrollingStitch::RasterImage> m_baseRaster;
    std::optional<ScrollingStitch::RasterImage> m_lastRaster;
    std::optional<ScrollingStitch::RowSignatures> m_lastSignatures;  // of m_lastRaster, for its columns
    ScrollingStitch::StitchedOutput m_output;
    ScrollingStitch::StitchBands m_bands;
    ScrollingCaptureMergeDirection m_mergeDirection = ScrollingCaptureMergeDirection::unresolved;
    std::optional<ScrollingStitch::Match> m_lastMatch;
    int m_matchNotFoundCount = 0;
    int m_requestedPreviewPixelWidth = 1;
    int m_acceptedFrameCount = 0;
};

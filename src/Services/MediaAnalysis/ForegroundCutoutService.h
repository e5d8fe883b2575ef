#pragma once

#include "Platform/Media/SubjectMaskEstimator.h"
#include "Services/MediaAnalysis/ForegroundCutoutResult.h"

#include <QImage>
#include <QRect>

#include <cstdint>
#include <functional>
#include <optional>

class DiagnosticLogger;

// When a crop around a lifted subject is worth suggesting. The defaults are the policy the
// program uses.
struct ForegroundAutoCropPolicy {
    uint8_t alphaThreshold = 8;               // a pixel is subject when its alpha is above this
    int edgeInsetPixels = 2;                  // bounds this close to a side touch the edge
    int minimumSubjectDimensionPixels = 24;   // minimum width and height of the bounds
    double minimumSubjectAreaRatio = 0.004;   // minimum share of the image the bounds cover
    double minimumReductionRatio = 0.08;      // the crop must shrink width, height or area this much
    double paddingRatio = 0.01;               // padding, as a share of the shorter image side
    int minimumPaddingPixels = 2;
    int maximumPaddingPixels = 16;            // applied before the minimum
};

struct ForegroundAutoCropEvaluation {
    std::optional<QRect> rect;  // pixels, origin top-left; present exactly with `suggested`
    ForegroundAutoCropDecision decision = ForegroundAutoCropDecision::skippedNoOpaquePixels;
};

// Lifts the foreground subject out of an image onto a transparent canvas of the same pixel size
// and judges whether a crop around it is worth suggesting. Holds no state; the mask work runs on
// the global thread pool, several cutouts may run at once. Logs to category capture.
class ForegroundCutoutService {
public:
    ForegroundCutoutService(const SubjectMaskEstimator& estimator, DiagnosticLogger& logger);

    // The process's service over GrabCut and the diagnostic log; never destroyed.
    static ForegroundCutoutService& shared();

    // Call on the GUI thread. Logs "Foreground cutout started", does the work off the GUI thread
    // and calls `done` once on the GUI thread, after logging "Foreground cutout completed" or
    // "Foreground cutout failed".
    void extractForegroundResult(const QImage& image, std::function<void(ForegroundCutoutOutcome)> done) const;
    void extractForegroundResult(const QImage& image, const ForegroundAutoCropPolicy& policy,
                                 std::function<void(ForegroundCutoutOutcome)> done) const;

    // The cutout and its evaluation on the calling thread, without logging.
    ForegroundCutoutOutcome extractForegroundResultBlocking(const QImage& image, const ForegroundAutoCropPolicy& policy) const;

    // The smallest rectangle (pixels, origin top-left) holding every pixel whose alpha is above
    // `alphaThreshold`; none when there is no such pixel.
    static std::optional<QRect> alphaBounds(const QImage& image, uint8_t alphaThreshold);
    // The auto-crop verdict on a cut-out image; the first rule that applies decides.
    static ForegroundAutoCropEvaluation evaluateAutoCropSuggestion(const QImage& cutout,
                                                                   const ForegroundAutoCropPolicy& policy);

private:
    const SubjectMaskEstimator& m_estimator;
    DiagnosticLogger& m_logger;
};

#pragma once

#include "Services/MediaAnalysis/QRCodeDetection.h"

#include <vector>

// The outcome of one detection.
struct QRCodeDetectionResult {
    // One per distinct payload, in reading order.
    std::vector<QRCodeDetection> detections;
    // Codes found whose content has no text form; not in `detections`.
    int unsupportedPayloadCount = 0;

    static const QRCodeDetectionResult empty;

    bool hasCopyablePayloads() const { return !detections.empty(); }
    bool operator==(const QRCodeDetectionResult&) const = default;
};

inline const QRCodeDetectionResult QRCodeDetectionResult::empty{};

#pragma once

#include "Platform/ScreenTopology.h"
#include "Services/Capture/DisplayGeometry.h"
#include "Services/Capture/ShareableContent.h"
#include "Services/Recording/RecordingError.h"

#include <QRect>
#include <QRectF>

#include <cstdint>
#include <expected>
#include <optional>

class DiagnosticLogger;

// What a recording captures. Both rectangles have the same size, in points.
struct CaptureGeometry {
    // The captured part of the display: display-local points, origin at its top-left, y down.
    QRectF sourceRect;
    // The same rectangle in bottom-left global points (the engine's recordingRect).
    QRectF globalRect;
    // Size of the video in pixels, each at least 1; odd sizes stay odd.
    int outputWidth = 1;
    int outputHeight = 1;

    bool operator==(const CaptureGeometry&) const = default;
};

// The display chosen for a requested rectangle at preparation.
struct RecordingDisplayChoice {
    // The screen with the largest overlap, else the main display.
    uint32_t targetDisplayID = 0;
    // That display in the content, else the content's first; none when the content has none.
    std::optional<DisplayInfo> display;
    // Pixels per point of the best screen, else of the chosen display's screen, else 2.
    double scaleFactor = 2.0;
    bool usedFallback = false;
};

// `screens` are the displays as the desktop lists them now (the screen list, in its order); the
// content's displays are those capture can record. Both come from ScreenTopology on X11. A
// display id of 0 is no usable number. GUI thread.

// Picks the display for `requested` (bottom-left global points) and writes the debug entry
// "Recording display resolved".
RecordingDisplayChoice chooseRecordingDisplay(const QRectF& requested, const ScreenTopology& screens, const ShareableContent& content,
                                              DiagnosticLogger& logger);

// The capture of `rect` (bottom-left global points) on `display` at `scaleFactor` pixels per
// point: noDisplayFound when no screen carries the display's id, setupFailed("Selection area is
// outside display bounds") when nothing of the rectangle is on it. Failures are logged.
std::expected<CaptureGeometry, RecordingError> resolveCaptureGeometry(const DisplayInfo& display, const QRectF& rect, double scaleFactor,
                                                                      const ScreenTopology& screens, DiagnosticLogger& logger);

// pixelAlignedRect(rect, scaleFactor, bounds) is the one of DisplayGeometry.h: edges grown outwards
// to whole pixels, then clipped to the bounds.

// The display a running recording is on: the first screen that meets `recordingRect`, else the
// main display, found in the content (else its first display); none when the content has none.
std::optional<DisplayInfo> currentDisplay(const ShareableContent& content, const QRectF& recordingRect, const ScreenTopology& screens);

// The root-window pixels of a geometry's source rectangle on `display` (edges grown outwards to
// whole pixels), for the frame stream.
QRect sourcePixelsOnDisplay(const DisplayInfo& display, const QRectF& sourceRect);

#pragma once

#include "Services/Capture/CaptureContext.h"
#include "Services/Capture/ImageFormat.h"

#include <QImage>
#include <QString>

#include <optional>

// What one image save is asked to do: the picture, where and how its file is written, and whether
// the saved file is announced so that the after-capture actions (the card, the clipboard …) run.
struct ImageSaveRequest {
    QImage image{};
    QString saveDirectory{};
    // None: the name template's file name.
    std::optional<QString> fileName = std::nullopt;
    ImageFormat format = ImageFormat::png();
    // The image's pixels per point, for the resolution; none: 72 DPI.
    std::optional<double> scaleFactor = std::nullopt;
    // Whether the capture-completed event announces the saved file, which runs the after-capture
    // actions; off for working copies and files the caller hands on itself.
    bool runsAfterCaptureActions = false;
    CaptureContext context{};
};

#pragma once

#include "Services/Capture/CaptureContext.h"
#include "Services/Capture/ImageFormat.h"

#include <QImage>
#include <QString>

#include <optional>

// What one image save is asked to do: the picture, and where and how its file is written.
struct ImageSaveRequest {
    QImage image{};
    QString saveDirectory{};
    // None: the name template's file name.
    std::optional<QString> fileName = std::nullopt;
    ImageFormat format = ImageFormat::png();
    // The image's pixels per point, for the resolution; none: 72 DPI.
    std::optional<double> scaleFactor = std::nullopt;
    CaptureContext context{};
};

#pragma once

#include "Services/Capture/CaptureContext.h"
#include "Services/Capture/ImageFormat.h"
#include "Services/Capture/PreparedAreaCaptureContext.h"
#include "Services/Capture/ShareableContent.h"

#include <QString>

#include <optional>

// What one capture that saves a file is asked to do: where and how the file is written, what the
// grab leaves out, and the content to start from.
struct CaptureRequest {
    QString saveDirectory{};
    // None: the name template's file name.
    std::optional<QString> fileName = std::nullopt;
    ImageFormat format = ImageFormat::png();
    CaptureSwitches switches{};
    // The caller's own content query, or none to use the manager's cache.
    ShareableContentTask prefetchedContentTask{};
    CaptureContext context{};
};

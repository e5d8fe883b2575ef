#pragma once

#include <QString>

#include <optional>

// The front application and window at capture time, for the file-name template.
struct CaptureContext {
    std::optional<QString> appName;
    std::optional<QString> windowTitle;

    bool operator==(const CaptureContext&) const = default;
};

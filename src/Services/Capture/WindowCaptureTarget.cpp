#include "Services/Capture/WindowCaptureTarget.h"

QStringView toRaw(WindowCaptureTargetKind kind)
{
    for (const auto& info : kWindowCaptureTargetKinds)
        if (info.kind == kind)
            return info.raw;
    return {};
}

std::optional<WindowCaptureTargetKind> windowCaptureTargetKindFromRaw(QStringView raw)
{
    for (const auto& info : kWindowCaptureTargetKinds)
        if (info.raw == raw)
            return info.kind;
    return std::nullopt;
}

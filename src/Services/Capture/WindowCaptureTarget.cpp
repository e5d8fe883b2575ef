#include "Services/Capture/WindowCaptureTarget.h"

#include "Shared/Extensions/RawValueTable.h"

QStringView toRaw(WindowCaptureTargetKind kind)
{
    return RawValueTable::rawOf(kWindowCaptureTargetKinds, &WindowCaptureTargetKindInfo::kind, kind);
}

std::optional<WindowCaptureTargetKind> windowCaptureTargetKindFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kWindowCaptureTargetKinds, &WindowCaptureTargetKindInfo::kind, raw);
}

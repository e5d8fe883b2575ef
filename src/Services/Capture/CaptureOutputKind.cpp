#include "Services/Capture/CaptureOutputKind.h"

const CaptureOutputKindInfo& captureOutputKindInfo(CaptureOutputKind kind)
{
    for (const CaptureOutputKindInfo& entry : kCaptureOutputKinds) {
        if (entry.kind == kind)
            return entry;
    }
    return kCaptureOutputKinds.front();
}

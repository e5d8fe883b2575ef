#include "Services/Capture/CaptureResult.h"

CaptureResult MultiDisplayDadevovizaResult::primaryCaptureResult() const
{
    if (!savedURLs.isEmpty())
        return CaptureResult::success(savedURLs.first());
    if (!failures.isEmpty())
        return CaptureResult::failure(failures.begin().value());
    return CaptureResult::failure(CaptureError::noDisplayFound());
}

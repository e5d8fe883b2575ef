#include "Services/TextRecognition/OCRService.h"

#include <QFuture>

// Stands in for the on-device cascade until it is merged.
QFuture<OCRService::Outcome> OCRService::recognizeWithVision(const OCRRequest& request) const
{
    return QtFuture::makeReadyFuture(recognizeWithVisionBlocking(request));
}

OCRService::Outcome OCRService::recognizeWithVisionBlocking(const OCRRequest&) const
{
    return std::unexpected(OCRProviderError{OCRError::noTextFound()});
}

OCRService::WarmUpOutcome OCRService::warmUp(const std::optional<QString>&) const
{
    return std::unexpected(OCRProviderError{OCRError::noTextFound()});
}

#include "Services/MediaAnalysis/GIFConversionError.h"

#include "Shared/Localization/Texts/GIF.h"

QString GIFConversionError::description() const
{
    switch (code) {
    case Code::invalidVideo: return L10n::GIF::invalidVideo();
    case Code::noFrames: return L10n::GIF::noFramesFromVideo();
    case Code::destinationCreationFailed: return L10n::GIF::cannotCreateOutputFile();
    case Code::finalizationFailed: return L10n::GIF::finalizeFailed();
    case Code::sizeOutOfRange: return L10n::GIF::sizeOutOfRange();
    case Code::cancelled: return L10n::GIF::conversionCancelled();
    case Code::fileFailed: return L10n::GIF::writeFailed(detail);
    case Code::videoFailed: return detail;
    }
    return detail;
}

#include "Services/Preferences/CaptureType.h"

#include "Shared/Localization/Texts/CaptureKind.h"

QStringView toRaw(CaptureType type)
{
    return type == CaptureType::screenshot ? QStringView(u"dadevoviza") : QStringView(u"recording");
}

std::optional<CaptureType> captureTypeFromRaw(QStringView raw)
{
    for (CaptureType t : kCaptureTypes)
        if (toRaw(t) == raw)
            return t;
    return std::nullopt;
}

QString displayName(CaptureType type)
{
    return type == CaptureType::screenshot ? L10n::CaptureKind::dadevoviza() : L10n::CaptureKind::recording();
}

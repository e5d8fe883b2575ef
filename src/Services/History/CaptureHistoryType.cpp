#include "Services/History/CaptureHistoryType.h"

#include "Shared/Extensions/RawValueTable.h"

namespace {

const CaptureHistoryTypeInfo& infoOf(CaptureHistoryType type)
{
    for (const auto& info : kCaptureHistoryTypes) {
        if (info.type == type)
            return info;
    }
    return kCaptureHistoryTypes.front();
}

} // namespace

QStringView toRaw(CaptureHistoryType type)
{
    return infoOf(type).raw;
}

QStringView systemIconName(CaptureHistoryType type)
{
    return infoOf(type).systemIconName;
}

std::optional<CaptureHistoryType> captureHistoryTypeFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kCaptureHistoryTypes, &CaptureHistoryTypeInfo::type, raw);
}

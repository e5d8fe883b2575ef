#include "Services/Capture/AreaSelection/AreaSelectionInteractionMode.h"

QStringView toRaw(AreaSelectionInteractionMode mode)
{
    for (const auto& info : kAreaSelectionInteractionModes)
        if (info.mode == mode)
            return info.raw;
    return {};
}

std::optional<AreaSelectionInteractionMode> areaSelectionInteractionModeFromRaw(QStringView raw)
{
    for (const auto& info : kAreaSelectionInteractionModes)
        if (info.raw == raw)
            return info.mode;
    return std::nullopt;
}

#include "Services/Capture/AreaSelection/SelectionMode.h"

QStringView toRaw(SelectionMode mode)
{
    for (const auto& info : kSelectionModes)
        if (info.mode == mode)
            return info.raw;
    return {};
}

std::optional<SelectionMode> selectionModeFromRaw(QStringView raw)
{
    for (const auto& info : kSelectionModes)
        if (info.raw == raw)
            return info.mode;
    return std::nullopt;
}
